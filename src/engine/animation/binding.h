// Carries a clip's values to one object, and takes them off again.
#pragma once

#include <optional>

#include "engine/animation/state_machine.h"
#include "engine/core/handle.h"

namespace ink {

/// Only changes are written, so whatever the game sets in between stands.
class Binding {
 public:
  Binding(const AnimatedPart& part, Object& owner);

  /// Its values at rest. Those of `keyed` that it does not yet hold are read from the object first.
  Channels hold(ChannelSet keyed);
  /// What was written last.
  const Channels& shown() const { return shown_; }
  void write(const Channels& values, std::span<const Picture> pictures);
  /// Puts the object back to rest.
  void release();

 private:
  /// A quantity that both the game and the clip have a part in.
  template <class T>
  struct Overlay {
    T base{};
    /// If the object no longer has this, the game has set it since.
    std::optional<T> written;
  };

  float read(Channel channel);
  void write_motion(const Channels& values, const Channels& before);
  void write_look(const Channels& values, const Channels& before, std::span<const Picture> pictures);
  void write_switches(const Channels& values, const Channels& before);
  Picture* picture_field() const;

  Handle<Object> object_;
  Handle<Component> component_;
  /// An animator may switch its own object off, and must not switch it back on.
  bool own_object_;

  ChannelSet held_;
  Channels rest_;
  Channels shown_;
  Picture rest_picture_;
  Overlay<Vec2> position_, scale_;
  Overlay<float> rotation_;
};

}  // namespace ink
