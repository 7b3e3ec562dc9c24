// One running game: its start, its frames and its end.
#pragma once

#include <cstdint>
#include <filesystem>

namespace ink {

struct EngineOptions {
  /// Holds the folders "content" and "baked".
  std::filesystem::path content_root;
  std::filesystem::path data_folder;
  /// Overrides content/settings.yaml.
  std::filesystem::path settings_file = {};
  std::uint64_t seed = 0;
};

/// Only one may exist at a time. It needs no window and no sound device.
class Engine {
 public:
  /// Throws a ContentError when the content or the settings cannot be read.
  explicit Engine(const EngineOptions& options);
  /// Finishes, and resets all shared state.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Simulates 1/60 s of real time. Drawing is separate.
  void run_frame();
  /// Announces the quit, destroys every object and flushes the saves. False when some could not be written.
  bool finish();
};

}  // namespace ink
