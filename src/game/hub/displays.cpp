/*
 * Writes run and sect state onto the hub's displays. The smithy's sign checks for a change of hero
 * every frame, while the others are written at their start and whenever their refresh is called.
 */
#include "game/hub/displays.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/names.h"
#include "game/run/hero_state.h"
#include "game/run/mount_state.h"
#include "game/run/sect_state.h"

namespace ink {

COMPONENT(声望塔, 声望, 门派称号, 刷新声望塔显示);
COMPONENT(神兽图鉴, 坐骑数量, 刷新坐骑数量);
COMPONENT(天赋房, 刷新天赋房显示);
COMPONENT(铁匠铺, 路牌);

void 铁匠铺::on_frame() {
  // The flag forces the first writing, even if the current hero's name equals the record's initial
  // empty one.
  if (!路牌 || (已写 && 记录角色 == 角色状态::当前角色)) return;
  已写 = true;
  记录角色 = 角色状态::当前角色;
  路牌->set_term(记录角色 == 英雄::机械师 ? "路牌_铁匠铺_零件" : "路牌_铁匠铺");
}

void 声望塔::刷新声望塔显示() {
  声望->set_text(to_text(门派状态::声望));
  门派称号->set_term("门派称号_" + 门派状态::门派称号);
}

void 神兽图鉴::刷新坐骑数量() { 坐骑数量->set_text(to_text(坐骑状态::坐骑数量)); }

void 天赋房::刷新天赋房显示() {
  for (Object* statue : object().children()) {
    // A talent in the bag at level 0 leaves its statue hidden.
    statue->set_active(std::ranges::any_of(背包::天赋背包_已解锁().物品列表, [&](const 天赋* talent) {
      return talent && talent->name() == "天赋_" + statue->name() && talent->天赋当前等级 > 0;
    }));
  }
}

}  // namespace ink
