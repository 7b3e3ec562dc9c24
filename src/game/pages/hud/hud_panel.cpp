/*
 * Measures the HUD's panels on demand: each lists itself while enabled, and every query walks its
 * graphics again, so no stale box is kept.
 */
#include "game/pages/hud/hud_panel.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/per_game.h"
#include "engine/ui/graphic.h"

namespace ink {
namespace {

struct LivePanels {
  std::vector<const HUD面板*> all;
};

}  // namespace

std::optional<Rect> HUD面板::屏幕范围() const {
  const LayoutPass pass;
  std::optional<Rect> box;
  for (const Graphic* graphic : object().all_in_children<Graphic>()) {
    if (!graphic->object().active()) continue;
    const Rect rect = graphic->widget().world_rect();
    // An empty rect must stay out of the union: one of no size at (0, 0) would stretch the box to
    // that corner.
    if (rect.size().x <= 0 || rect.size().y <= 0) continue;
    box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
  }
  return box;
}

std::vector<Rect> HUD面板::全部屏幕范围() {
  const LayoutPass pass;
  std::vector<Rect> rects;
  for (const HUD面板* panel : per_game<LivePanels>().all) {
    if (const auto rect = panel->屏幕范围()) rects.push_back(*rect);
  }
  return rects;
}

void HUD面板::on_enable() { per_game<LivePanels>().all.push_back(this); }
void HUD面板::on_disable() { std::erase(per_game<LivePanels>().all, this); }

COMPONENT(HUD面板);

}  // namespace ink
