/*
 * Keeps one value, shown as the bar's fill and the knob's anchor, and sets it from the finger's
 * place along the widget.
 */
#include "engine/ui/slider.h"

#include "engine/content/describe.h"
#include "engine/ui/image.h"

namespace ink {

COMPONENT_OF(Slider, Interactive, bar, knob);

void Slider::on_assembled() {
  Interactive::on_assembled();
  set_value(value_);
}

void Slider::set_value(float value) {
  // Written so that NaN, as from 0 / 0 on a track without width, becomes 0.
  value_ = value > 0 ? std::min(value, 1.0f) : 0;
  if (bar) bar->fill = value_;
  if (knob) {
    knob->anchor.min.x = knob->anchor.max.x = value_;
    knob->pivot = Vec2(0.5f);
  }
}

void Slider::on_drag(Vec2 point) {
  const Rect track = widget().rect();
  const float before = value_;
  set_value((point_in(object(), point).x - track.min.x) / track.size().x);
  if (value_ != before) changed.emit(value_);
}

}  // namespace ink
