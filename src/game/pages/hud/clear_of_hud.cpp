#include "game/pages/hud/clear_of_hud.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/pages/hud/hud_panel.h"

namespace ink {
namespace {

/// Panels that only touch a box leave it clear.
bool intersects(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect moved(const Rect& box, Vec2 by) { return {box.min + by, box.max + by}; }

const Rect kRoom{kScreenRect.min + Vec2(kScreenMargin), kScreenRect.max - Vec2(kScreenMargin)};
/// Between a box and a panel that it was moved off, so that rounding never lays the one on the other.
constexpr float kGap = 2;

/// The least move along one axis that brings [low, high] within [least, most], or its low end to `least` when it is
/// longer, or its high end to `most` when `from_high`.
float into(float low, float high, float least, float most, bool from_high) {
  if (high - low > most - least) return from_high ? most - high : least - low;
  if (low < least) return least - low;
  if (high > most) return most - high;
  return 0;
}

Vec2 within_screen(const Rect& box) {
  return {into(box.min.x, box.max.x, kRoom.min.x, kRoom.max.x, false),
          into(box.min.y, box.max.y, kRoom.min.y, kRoom.max.y, true)};
}

bool clear(const Rect& box, std::span<const Rect> panels) {
  return kRoom.contains(box) && std::ranges::none_of(panels, [&](const Rect& p) { return intersects(box, p); });
}

/// The moves that take a box off one panel, to each of its four sides, and then within the screen.
void add_escapes(const Rect& box, Vec2 from, std::span<const Rect> panels, std::vector<Vec2>& moves) {
  const Rect at = moved(box, from);
  for (const Rect& panel : panels) {
    if (!intersects(at, panel)) continue;
    for (const Vec2& step : {Vec2(0, panel.min.y - at.max.y - kGap), Vec2(0, panel.max.y - at.min.y + kGap),
                             Vec2(panel.min.x - at.max.x - kGap, 0), Vec2(panel.max.x - at.min.x + kGap, 0)}) {
      moves.push_back(from + step + within_screen(moved(at, step)));
    }
  }
}

void widen(Rect& rect, const Rect& other) {
  rect.min = {std::min(rect.min.x, other.min.x), std::min(rect.min.y, other.min.y)};
  rect.max = {std::max(rect.max.x, other.max.x), std::max(rect.max.y, other.max.y)};
}

}  // namespace

std::vector<Rect> hud_panels() { return HUD面板::全部屏幕范围(); }

Vec2 clear_of(const Rect& box, std::span<const Rect> panels) {
  const Vec2 inside = within_screen(box);
  // Off one panel, and then off whichever that move took it onto: a text never needs to clear more than two.
  std::vector<Vec2> moves{inside};
  add_escapes(box, inside, panels, moves);
  for (size_t i = 1, first = moves.size(); i < first; ++i) add_escapes(box, moves[i], panels, moves);
  const Vec2* best = nullptr;
  for (const Vec2& move : moves) {
    if (clear(moved(box, move), panels) && (!best || length(move) < length(*best))) best = &move;
  }
  return best ? *best : inside;
}

void KeepsInView::on_enable() {
  if (!home_) home_ = object().local_position();
  if (tail) tail_home_ = tail->anchored_position().x;
}

void KeepsInView::on_late_frame() {
  object().set_local_position(*home_);
  if (tail) tail->set_anchored_position({tail_home_, tail->anchored_position().y});
  const Canvas* canvas = object().get<Canvas>().get();
  if (!canvas) return;
  std::optional<Rect> box;
  for (const Graphic* graphic : object().all_in_children<Graphic>()) {
    if (!graphic->object().active()) continue;
    const Rect rect = graphic->widget().world_rect();
    box ? widen(*box, rect) : void(box = rect);
  }
  if (!box) return;
  const Affine to_screen = canvas->to_screen();
  const Vec2 move = clear_of(to_screen.bounds(*box), hud_panels());
  if (move == Vec2()) return;
  // From the screen's pixels back to the world, and on to the canvas's own pixels for the tail.
  const Vec2 by = move / length(to_screen.x);
  object().translate(by);
  if (tail) {
    const float room = std::max(Widget::of(*tail->object().parent()).width() / 2 - tail->width(), 0.0f);
    const float back = std::clamp(-by.x / std::max(std::abs(object().scale().x), 1e-6f), -room, room);
    tail->set_anchored_position({tail_home_ + back, tail->anchored_position().y});
  }
}

COMPONENT(KeepsInView, tail);

}  // namespace ink
