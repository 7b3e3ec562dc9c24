// The machine that the game runs on, or pretends to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace ink {

enum class Platform { pc, mobile, console };
Platform platform();
void set_platform(Platform platform);

/// Seconds since 1970, UTC.
std::int64_t wall_clock();
/// From now on the wall clock runs from this moment, by frames, and no longer follows the machine's.
void set_wall_clock(std::int64_t seconds);

/// Where saves live.
const std::filesystem::path& data_folder();
/// The usual place for that: the game's own folder among the user's data. Throws when there is none.
std::filesystem::path user_data_folder(const std::string& game);

/// Shows an address in the user's browser. Without a window it is only recorded.
void open_url(const std::string& url);
/// Ends the game after this frame.
void request_quit();
/// For content, a baked file or a font that is broken or missing. A game in a window ends after this frame, with the
/// first such reason as its last word. Without a window it is logged as an error.
void break_down(const std::string& reason);

struct Application {
  /// The player has left for another program (true) or come back (false).
  Signal<bool> paused;
  /// The last moment at which every object still stands.
  Signal<> quitting;

  bool quit_requested = false;
  /// Why the game cannot go on; empty while it can.
  std::string breakdown;
  bool has_window = false;
  std::filesystem::path data_folder;
  std::vector<std::string> opened_urls;
};
Application& application();

}  // namespace ink
