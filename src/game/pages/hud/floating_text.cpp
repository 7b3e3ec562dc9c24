#include "game/pages/hud/floating_text.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/pages/hud/clear_of_hud.h"

namespace ink {

// Late, so that a reused copy is never drawn with its last text.
void 伤害文本::on_late_frame() {
  伤害文本显示->set_text(文本);
  伤害文本显示->color = 是否角色受伤 ? 角色受伤颜色 : 是否暴击 ? 暴击颜色 : 颜色;
  const float scale = 是否暴击 && !是否角色受伤 ? 暴击缩放 : 1;
  object().set_local_scale({scale, scale});
  if (std::exchange(placed_, true)) return;
  // Where it first shows, at its largest, and as high as it climbs.
  Text& text = *伤害文本显示;
  Rect path = text.bounds(text.object().transform());
  path.max.y += rise;
  const Affine to_screen = world_to_screen();
  object().translate(clear_of(to_screen.bounds(path), hud_panels()) / length(to_screen.x));
}

void 物体提示::刷新文本(int 数量) { 数量文本->set_text("X" + to_text(数量)); }

COMPONENT(伤害文本, 伤害文本显示, 文本, 颜色, 角色受伤颜色, 暴击颜色, 暴击缩放, rise);
COMPONENT(物体提示, 数量文本);

}  // namespace ink
