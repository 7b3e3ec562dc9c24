/*
 * Finds the baked .wav and .ogg files, keys them by bare name, and lets components start and stop
 * them by that name. A Sound holds a name only if the lookup knew it, so playing can fetch the
 * path without checking again. A start is recorded before the device is asked for, so the list is
 * the same with or without one.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sound_device.h"
#include "engine/content/describe.h"
#include "engine/content/library.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

constexpr size_t kRememberedStarts = 500;

struct SoundFiles {
  SoundFiles() {
    add("sounds", ".wav");
    add("music", ".ogg");
  }

  void add(std::string_view folder, std::string_view extension) {
    std::error_code no_such_folder;
    for (const fs::path& file : fs::recursive_directory_iterator(baked_folder() / folder, no_such_folder)) {
      if (file.extension() != extension) continue;
      const auto [known, added] = by_name.emplace(file.stem().string(), file);
      // The first file found keeps the name. Folder and extension are dropped, so
      // sounds/ui/click.wav and music/click.ogg are both "click".
      if (!added) log_error("two sounds have one name: {} and {}", known->second.string(), file.string());
    }
  }

  StringMap<fs::path> by_name;
};

}  // namespace

Sound Sound::find(std::string_view name) {
  Sound sound;
  if (per_game<SoundFiles>().by_name.contains(name)) sound.name_ = name;
  return sound;
}

void read_field(const Node& node, Sound& sound, const ReadContext&) {
  sound = node.is_nothing() ? Sound() : Sound::find(node.text());
  if (!sound && !node.is_nothing()) node.fail(fmt::format("unknown sound \"{}\"", node.text()));
}

void SoundSource::play() {
  if (!sound || !live()) return stop();
  std::deque<PlayedSound>& played = played_sounds();
  if (played.size() == kRememberedStarts) played.pop_front();
  played.push_back({sound.name(), volume_, loop});
  if (SoundDevice* device = SoundDevice::current()) {
    device->play(id(), per_game<SoundFiles>().by_name.at(sound.name()), volume_, loop);
  }
}

void SoundSource::stop() {
  if (SoundDevice* device = SoundDevice::current()) device->stop(id());
}

void SoundSource::set_volume(float volume) {
  // Compared this way round, NaN fails the test and becomes 0 like a negative volume.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  if (SoundDevice* device = SoundDevice::current()) device->set_volume(id(), volume_);
}

std::deque<PlayedSound>& played_sounds() { return per_game<std::deque<PlayedSound>>(); }

COMPONENT(SoundSource, sound, loop, play, stop);

}  // namespace ink
