/*
 * Shows a power's count and its small seal; where no icon is found for the name, the picture stays
 * as it was.
 */
#include "game/pages/hud/origin_badge.h"

#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/pages/blessings/blessing_tag.h"
#include "game/pages/hud/hud_seal.h"

namespace ink {

COMPONENT(本源之力显示, 图片, 本源之力数量, 印章图集);

void 本源之力显示::显示(std::string_view 传入本源之力名称, int 传入本源之力数量) {
  本源之力数量->set_text(to_text(传入本源之力数量));
  if (const Picture icon = 标签图标(传入本源之力名称)) 图片->picture = hud_seal(印章图集, icon);
}

}  // namespace ink
