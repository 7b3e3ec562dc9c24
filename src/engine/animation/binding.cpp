/*
 * Lays a clip's channel values over one object or component and can restore what was there. Before
 * a channel is first used, hold reads its value into both the rest and the shown set. From then on
 * write compares new values with those shown last and touches only what differs. Position, turn
 * and scale are kept as a base with the clip's part on top, so that the game can go on changing
 * them. Release writes the rest values back and lets go of the channels.
 */
#include "engine/animation/binding.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace ink {
namespace {

Tint& tint_on(Object& object) {
  Tint* tint = object.get<Tint>();
  return tint ? *tint : object.add<Tint>();
}

}  // namespace

// The last member is worked out from the two before it, so their order of declaration matters. It
// is true only where the part is the owner as a whole, not one of its components.
Binding::Binding(const AnimatedPart& part, Object& owner)
    : object_(part.find_object(owner)),
      component_(object_ ? part.find_component(*object_) : nullptr),
      own_object_(object_ == &owner && !component_) {}

Channels Binding::hold(ChannelSet keyed) {
  const ChannelSet fresh = keyed & ~held_;
  if (fresh.none() || !object_) return rest_;
  // Only the first hold reads the colour. Later on the tint may carry a clip's colour, which must
  // not be taken for rest.
  if (const Tint* tint = object_->get<Tint>(); tint && held_.none()) {
    // A colour is written whole, even where only its alpha is keyed.
    for (Channels* values : {&rest_, &shown_}) {
      (*values)[Channel::red] = tint->color.r;
      (*values)[Channel::green] = tint->color.g;
      (*values)[Channel::blue] = tint->color.b;
      (*values)[Channel::alpha] = tint->color.a;
    }
  }
  // The channels before width are not read here: motion is laid over a base found at writing time,
  // and colour is dealt with above.
  for (int i = static_cast<int>(Channel::width); i < kChannelCount; ++i) {
    // Setting both means that the first write compares against what the object really has.
    if (fresh[i]) rest_.values[i] = shown_.values[i] = read(static_cast<Channel>(i));
  }
  held_ |= fresh;
  return rest_;
}

float Binding::read(Channel channel) {
  switch (channel) {
    case Channel::width: return Widget::of(*object_).width();
    case Channel::height: return Widget::of(*object_).height();
    case Channel::fill: return object_->get<Image>()->fill;
    case Channel::show: return component_ ? component_->enabled() : object_->active_self();
    case Channel::collider: return object_->get<Collider>()->enabled();
    // A picture has no numeric value to read, so it is kept aside and the channel gets the rest
    // marker.
    default: rest_picture_ = *picture_field(); return kAtRest;
  }
}

// A sprite is preferred. Without one the object must have an Image.
Picture* Binding::picture_field() const {
  Sprite* sprite = object_->get<Sprite>();
  return sprite ? &sprite->picture : &object_->get<Image>()->picture;
}

void Binding::write(const Channels& values, std::span<const Picture> pictures) {
  if (!object_) return;
  Channels next = values;
  for (Channel channel : {Channel::show, Channel::collider}) {
    // A clip can leave a switch at rest, which here becomes the on or off state that was read from
    // the object.
    if (next[channel] == kAtRest) next[channel] = rest_[channel];
  }
  // Recorded before anything is written, because switching may run game code that comes back to
  // this binding, and release must then compare with the new values.
  const Channels before = std::exchange(shown_, next);
  write_motion(next, before);
  write_look(next, before, pictures);
  // Last, since it can run game code: motion and look are already in place by then.
  write_switches(next, before);
}

void Binding::write_motion(const Channels& values, const Channels& before) {
  if (values.move() != before.move()) {
    Widget* widget = Widget::find(*object_);
    const Vec2 present = widget ? widget->anchored_position() : object_->local_position();
    // The game moves things by steps from where they are, with the clip's offset included.
    if (position_.written != present) position_.base = present - before.move();
    position_.written = position_.base + values.move();
    widget ? widget->set_anchored_position(*position_.written) : object_->set_local_position(*position_.written);
  }
  if (values[Channel::turn] != before[Channel::turn]) {
    // Unlike a position, a rotation that the game has set becomes the base whole: set to 90, with
    // a clip turn of 40, it gives 130.
    if (rotation_.written != object_->local_rotation()) rotation_.base = object_->local_rotation();
    object_->set_local_rotation(rotation_.base + values[Channel::turn]);
    // Read back rather than computed, so that the next comparison is with the angle as the object
    // reports it.
    rotation_.written = object_->local_rotation();
  }
  if (values.scale() != before.scale()) {
    if (scale_.written != object_->local_scale()) scale_.base = object_->local_scale();
    scale_.written = scale_.base * values.scale();
    object_->set_local_scale(*scale_.written);
  }
}

void Binding::write_look(const Channels& values, const Channels& before, std::span<const Picture> pictures) {
  const auto changed = [&](Channel channel) { return values[channel] != before[channel]; };
  // Goes through tint_on, so an object without a Tint gets one only when a clip first changes its
  // colour.
  if (values.color() != before.color()) tint_on(*object_).color = values.color();
  if (changed(Channel::width)) Widget::of(*object_).set_width(values[Channel::width]);
  if (changed(Channel::height)) Widget::of(*object_).set_height(values[Channel::height]);
  if (changed(Channel::fill)) object_->get<Image>()->fill = values[Channel::fill];
  if (changed(Channel::picture)) {
    const int number = static_cast<int>(values[Channel::picture]);
    *picture_field() = number < 0 ? rest_picture_ : pictures[number];
  }
}

void Binding::write_switches(const Channels& values, const Channels& before) {
  if (values[Channel::collider] != before[Channel::collider]) {
    // Goes by index and asks for the list anew each time, as switching a collider may run code
    // that changes the components.
    for (size_t i = 0; i < object_->components().size(); ++i) {
      Component* component = object_->components()[i];
      if (dynamic_cast<Collider*>(component)) component->set_enabled(values[Channel::collider] > 0);
    }
  }
  if (values[Channel::show] != before[Channel::show]) {
    const bool on = values[Channel::show] > 0;
    component_ ? component_->set_enabled(on) : object_->set_active(on);
  }
}

void Binding::release() {
  // Makes the switch look unchanged to write, which then leaves the object's active state alone.
  if (own_object_) shown_[Channel::show] = rest_[Channel::show];
  write(rest_, {});
  // With nothing held, the next hold reads the object again, including what the game has changed
  // since.
  held_.reset();
}

}  // namespace ink
