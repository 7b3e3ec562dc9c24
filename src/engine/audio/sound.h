// Sounds and music, and the component that plays them. The time scale does not affect them.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/content/read.h"
#include "engine/scene/component.h"

namespace ink {

/// Names a baked effect or piece of music, or none. In content, its name. It is loaded when first played.
class Sound {
 public:
  Sound() = default;
  /// None for an unknown name.
  static Sound find(std::string_view name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  bool operator==(const Sound&) const = default;

 private:
  std::string name_;
};
void read_field(const Node& node, Sound& sound, const ReadContext&);

/// Plays one sound at a time, and falls silent when it is disabled.
class SoundSource : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  Sound sound;
  bool loop = false;

  /// From its start, cutting off whatever it was playing. With no sound it only stops.
  void play();
  void stop();
  float volume() const { return volume_; }
  /// Clamped to 0..1.
  void set_volume(float volume);

 private:
  void on_disable() override { stop(); }

  float volume_ = 1;
};

struct PlayedSound {
  std::string name;
  float volume = 1;
  bool loop = false;
};
/// The last few hundred starts, oldest first, with or without a device.
std::deque<PlayedSound>& played_sounds();

}  // namespace ink
