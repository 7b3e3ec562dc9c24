/*
 * Turns drags into the content's anchored y, held between 0 and the hidden height; late in the
 * frame it is clamped again and the thumb is fitted to it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT_OF(ScrollView, Interactive, content, thumb, wheel_step);

void ScrollView::on_assembled() {
  Interactive::on_assembled();
  widget().clips = true;
}

float ScrollView::range() const { return std::max(content->height() - widget().height(), 0.0f); }

void ScrollView::scroll_by(float pixels) {
  if (content) content->set_anchored_y(std::clamp(content->anchored_position().y + pixels, 0.0f, range()));
}

void ScrollView::on_late_frame() {
  // Moves nothing, but clamps again in case the content has shrunk.
  scroll_by(0);
  if (!content || !thumb) return;
  const float hidden = range(), height = widget().height();
  thumb->object().set_active(hidden > 0);
  if (hidden <= 0) return;
  // A view of 400 on 1000 hides 600: the scale is 0.4, the thumb 160 high, and at the far end 240
  // down, flush with the bottom.
  const float scale = height / (height + hidden);
  thumb->set_height(height * scale);
  thumb->set_anchored_y(-content->anchored_position().y * scale);
}

void ScrollView::on_press(Vec2 point) { last_y_ = point_in(object(), point).y; }

void ScrollView::on_drag(Vec2 point) {
  // Measured in the view, as the content moves under the finger.
  const float y = point_in(object(), point).y;
  scroll_by(y - std::exchange(last_y_, y));
}

}  // namespace ink
