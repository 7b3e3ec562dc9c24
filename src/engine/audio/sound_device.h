// The loudspeakers. The game is heard while a SoundDevice exists, and runs just the same without one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ink {

class SoundDevice {
 public:
  /// A machine with no sound output is no error: the device stays closed.
  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  /// The open device, if there is one.
  static SoundDevice* current();

  /// Each voice, known by any number, plays one file at a time.
  void play(std::uint64_t voice, const std::filesystem::path& file, float volume, bool loop);
  void set_volume(std::uint64_t voice, float volume);
  void stop(std::uint64_t voice);
  bool playing(std::uint64_t voice) const;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
  /// SDL's audio without a device, kept until the end: letting go of it waits for ALSA's watch for new devices to wake.
  bool idle_driver_ = false;
};

}  // namespace ink
