/*
 * Turns a drag into a tilt: a press notes where the base stood, a drag measures the finger from
 * the base, and the release puts both parts back.
 */
#include "engine/ui/joystick.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT_OF(Joystick, Interactive, base, knob, follows, radius, dead_zone);

void Joystick::on_press(Vec2 point) {
  home_ = base->local_position();
  // Moved before the drag is measured, so the landing point reads as no tilt.
  if (follows) base->set_local_position(point_in(*base->parent(), point));
  on_drag(point);
}

void Joystick::on_drag(Vec2 point) {
  const Vec2 pull = point_in(*base, point) / radius;
  const Vec2 tilt = length(pull) > 1 ? normalized(pull) : pull;
  knob->set_local_position(tilt * radius);
  value_ = length(tilt) > dead_zone ? tilt : Vec2();
}

void Joystick::on_release(bool) {
  value_ = {};
  base->set_local_position(home_);
  knob->set_local_position({});
}

}  // namespace ink
