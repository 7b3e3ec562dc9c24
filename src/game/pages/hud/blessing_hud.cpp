/*
 * Keeps one icon for each blessing or bond added to the HUD's two rows. A new icon is bound to the
 * tagged hero, and 刷新羁绊祝福列表 binds them again when another takes over. Each icon then reads its
 * cooldown and stacks from that hero every frame.
 */
#include "game/pages/hud/blessing_hud.h"

#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/names.h"
#include "game/pages/hud/hud_seal.h"
#include "game/pages/page_manager.h"

namespace ink {
namespace {

void add_icon(const Template& source, Object& row, const 祝福& entry) {
  羁绊显示& icon = *spawn(source, {.parent = &row})->get<羁绊显示>();
  icon.显示(entry);
  icon.角色祝福 = find_tagged<角色_祝福>(标签::角色);
}

/// False when the row has none.
bool remove_icon(Object& row, const 祝福& entry) {
  bool found = false;
  for (羁绊显示* icon : row.all_in_children<羁绊显示>()) {
    // Compared by address, so the caller must pass the same object that was shown, not a copy. The
    // loop runs on, removing repeated icons too.
    if (icon->传入祝福 != &entry) continue;
    icon->object().destroy();
    found = true;
  }
  return found;
}

}  // namespace

COMPONENT(羁绊显示, 当前图片, 冷却图片, 数量, 印章图集);
COMPONENT(羁绊祝福页面, 羁绊, 羁绊初始底, 羁绊列表, 祝福列表, 羁绊显示, 祝福显示);

Handle<羁绊祝福页面> find_blessing_hud() { return find_object<羁绊祝福页面>("羁绊祝福页面"); }

void 羁绊显示::显示(const 祝福& 祝福物品) {
  传入祝福 = &祝福物品;
  当前图片->picture = hud_seal(印章图集, 祝福物品.物品图片);
}

void 羁绊显示::on_frame() {
  if (!角色祝福 || !传入祝福) return;
  // The test for a length above 0 keeps the division valid. A current time of 3 out of 12 fills
  // 0.25.
  if (const auto cooldown = 角色祝福->冷却(传入祝福->物品名称); cooldown && cooldown->冷却时间 > 0) {
    冷却图片->fill = cooldown->冷却当前时间 / cooldown->冷却时间;
  }
  if (const auto stacks = 角色祝福->叠加层数(传入祝福->物品名称)) 数量->set_text(to_text(*stacks));
}

void 羁绊祝福页面::刷新羁绊列表(const 祝福& 新羁绊) {
  设置羁绊区域(true);
  add_icon(羁绊显示, *羁绊列表, 新羁绊);
}

void 羁绊祝福页面::新增祝福(const 祝福& 新祝福) { add_icon(祝福显示, *祝福列表, 新祝福); }

void 羁绊祝福页面::移除羁绊(const 祝福& 旧羁绊) {
  // The resets below run only if the bond had an icon here.
  if (!remove_icon(*羁绊列表, 旧羁绊)) return;
  if (旧羁绊.物品名称 == "命运挽歌") UI界面::命运挽歌冷却计时器 = {};
  if (旧羁绊.物品名称 == "无情处决" && 角色祝福) 角色祝福->是否触发无情处决 = false;
}

void 羁绊祝福页面::移除祝福(const 祝福& 旧祝福) { remove_icon(*祝福列表, 旧祝福); }

void 羁绊祝福页面::刷新羁绊祝福列表(角色_祝福& 传入角色祝福) {
  // The member template 羁绊显示 hides the class of that name, hence `ink::`.
  for (ink::羁绊显示* icon : object().all_in_children<ink::羁绊显示>()) icon->角色祝福 = 传入角色祝福;
}

void 羁绊祝福页面::隐藏羁绊() {
  设置羁绊区域(false);
  重置羁绊列表();
  重置祝福列表();
}

void 羁绊祝福页面::设置羁绊区域(bool 是否显示) {
  羁绊->set_active(是否显示);
  羁绊初始底->set_active(是否显示);
}

}  // namespace ink
