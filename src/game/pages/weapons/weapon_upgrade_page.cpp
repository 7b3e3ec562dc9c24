/*
 * Runs the two-column page on which a held or carried weapon is forged into one of its evolutions.
 * Clicking a weapon button fills the panel and spawns entries for its cached options; selecting an
 * entry shows its stats, and a second click or confirm asks the question, whose answer pays and
 * swaps the weapon. Clicks and navigation share 按键列表, 移动x轴序号 and 是否在升级列表, which have to change
 * together, since confirm and the next move read them to tell which column is current.
 */
#include "game/pages/weapons/weapon_upgrade_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/pages/weapons/upgrade_options.h"
#include "game/pages/weapons/weapon_text.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// A step across the weapon column, with no upgrades to step into, moves this many rows.
constexpr int kRowJump = 4;

bool pays_parts() {
  const 角色_基础属性* hero = find_hero();
  return hero && hero->角色名字 == 英雄::机械师名字;
}

}  // namespace

COMPONENT_OF(武器升级页面, Page, 武器列表, 武器升级按键位置, 武器升级列表按键, 武器升级页面_升级武器, 当前武器,
             未选中提示, 当前武器显示, 当前武器名称, 当前武器描述, 间距, 点击关闭武器升级页面);
COMPONENT(武器升级列表按键, 武器图标, 装备中, 点击按键);
COMPONENT(武器升级页面_升级武器, 武器显示, 武器名称, 武器描述, 武器属性, 武器升级零件数量, 武器属性显示, 枪升级零件,
          点击升级武器);

void 武器升级页面::on_show() {
  重置武器列表();
  重置武器升级列表();
  // Taken after both resets, so that navigation gets the new buttons and none of the destroyed
  // ones.
  按键列表 = 记录武器列表按键;
  移动x轴序号 = 0;
  是否在升级列表 = false;
  记录移动y轴序号 = kNothingSelected;
  显示武器按键 = nullptr;
  框到列(0);
  隐藏当前选中();
  当前武器->set_active(false);
  if (未选中提示) 未选中提示->set_active(true);
  // A new room draws new upgrades.
  if (UI界面::是否重新刷新房间) 清空武器升级缓存();
}

void 武器升级页面::重置武器列表() {
  // The frame is drawn beside the column, never inside what is about to go.
  记录武器列表按键.clear();
  武器列表->destroy_children();
  const auto add = [this](枪& weapon, bool in_hand, int index) {
    Handle<Object> button = spawn(武器升级列表按键, {.parent = &*武器列表});
    button->get<ink::武器升级列表按键>()->刷新显示(weapon, in_hand, index);
    记录武器列表按键.push_back(button);
  };
  const 角色_基础属性* hero = find_hero();
  if (hero && hero->当前武器) add(*hero->当前武器, true, -1);
  // Empty slots get no button but still count: in a bag of A, nothing, B the button of B keeps
  // index 2, the slot that 成功升级武器 writes to.
  const auto& carried = 背包::武器背包_当前().物品列表;
  for (int i = 0; i < static_cast<int>(carried.size()); ++i)
    if (carried[i]) add(*carried[i], false, i);
}

void 武器升级页面::重置武器升级列表() {
  for (Handle<Object>& option : 记录武器升级按键)
    if (option) option->destroy();
  记录武器升级按键.clear();
  // Forgotten with the entries, so that the first click on a new one cannot count as the second.
  记录点击按键 = nullptr;
  点击按键次数 = 0;
}

void 武器升级页面::框到列(int 列) {
  if (!选中框) return;
  Object* holder = (列 == 0 ? 武器列表 : 武器升级按键位置)->parent();
  if (选中框->object().parent() != holder) 选中框->object().set_parent(holder);
  选中框->object().set_sibling_index(holder->child_count() - 1);
}

void 武器升级页面::刷新当前武器显示(枪* 传入武器, bool 是否当前使用武器, Object& 传入点击物体) {
  if (!传入武器) return;
  if (未选中提示) 未选中提示->set_active(false);
  当前武器->set_active(true);
  当前武器显示->picture = 传入武器->枪图片;
  当前武器名称->set_text(武器名称文本(*传入武器));
  当前武器描述->set_text(fmt::format("{}\n\n{}", 武器属性文本(*传入武器), 武器描述文本(*传入武器)));

  移动x轴序号 = 0;
  按键列表 = 记录武器列表按键;
  是否在升级列表 = false;
  显示武器按键 = 传入点击物体;
  刷新武器升级(*传入武器, 是否当前使用武器, 传入点击物体);
  记录移动y轴序号 = 移动y轴序号;
}

const std::vector<枪*>& 武器升级页面::升级选项(枪& 武器) {
  // The map is keyed by address, and inserting into it moves no other entry, so the returned
  // reference holds until the cache is cleared.
  if (const auto cached = 枪升级缓存.find(&武器); cached != 枪升级缓存.end()) return cached->second;
  return 枪升级缓存[&武器] = 抽取升级选项(武器);
}

void 武器升级页面::刷新武器升级(枪& 传入武器, bool 是否当前使用武器, Object& 传入点击物体) {
  框到列(0);
  选中(传入点击物体);
  重置武器升级列表();
  const std::vector<枪*>& options = 升级选项(传入武器);
  const int m = static_cast<int>(options.size());
  for (int i = 0; i < m; ++i) {
    Handle<Object> entry = spawn(武器升级页面_升级武器, {.parent = &*武器升级按键位置});
    entry->get<ink::武器升级页面_升级武器>()->刷新显示(*options[i], 是否当前使用武器);
    // Offsets are centred on the holder: entries 200 wide with 间距 10 stand at -210, 0 and 210 when
    // there are three, at -105 and 105 when there are two.
    Widget& place = Widget::of(*entry);
    // The first offered stands lowest.
    place.set_anchored_position({0, (static_cast<float>(i) - (m - 1) * 0.5f) * (place.size().x + 间距)});
    记录武器升级按键.push_back(entry);
  }
  // Spawned from the bottom up, so turned round to make row 0 the top entry.
  std::ranges::reverse(记录武器升级按键);
  是否在升级列表 = false;
}

// 刷新点击物体 records the entry, also when navigation selects it, so a single click on an entry reached
// by keys already counts as the second.
void 武器升级页面::点击武器按键(Object& 传入点击物体) {
  移动x轴序号 = 1;
  if (&传入点击物体 == 记录点击按键.get()) {
    ++点击按键次数;
    log_debug("点击确认按键");
    return 点击确认按键();
  }
  点击按键次数 = 0;
  刷新点击物体(传入点击物体);
  log_debug("刷新点击物体");
}

void 武器升级页面::刷新点击物体(Object& 传入点击物体) {
  框到列(1);
  按键列表 = 记录武器升级按键;
  选中(传入点击物体);
  是否在升级列表 = true;
  移动x轴序号 = 1;
  记录点击按键 = 传入点击物体;
  // Hides the stats of the selected entry too; they are shown again once this returns.
  for (Handle<Object>& option : 记录武器升级按键)
    if (option) option->get<ink::武器升级页面_升级武器>()->隐藏武器属性显示();
}

void 武器升级页面::UI移动选择房间按键() {
  const int x = UI界面点击控制::UI输入移动x, y = UI界面点击控制::UI输入移动y;
  if (按键列表.empty() || (x == 0 && y == 0)) return;
  int row = 移动y轴序号 - y;
  if (x != 0) {
    if (移动x轴序号 == 1 && x < 0 && !记录武器列表按键.empty()) {
      按键列表 = 记录武器列表按键;
      row = 记录移动y轴序号;
      移动x轴序号 = 0;
      是否在升级列表 = false;
    } else if (移动x轴序号 == 0 && x > 0 && !记录武器升级按键.empty()) {
      return 走进升级列表(row);
    } else {
      const int count = static_cast<int>(按键列表.size());
      // Of 10 rows, a step right goes from 3 to 7, and from 7 to 9, as 11 is past the end.
      row = row < 0 ? 0 : row + kRowJump * x < count ? row + kRowJump * x : count - 1;
    }
  }
  const int count = static_cast<int>(按键列表.size());
  // Steps wrap: of 5 rows, -1 becomes 4 and 5 becomes 0.
  row = row < 0 ? count - 1 : row >= count ? 0 : row;
  if (!按键列表[row]) return;

  框到列(移动x轴序号);
  选中(row);
  if (移动x轴序号 == 0) 滚动到选中();
  音效控制器::播放UI移动();
  on_navigated(*按键列表[row]);
}

void 武器升级页面::on_navigated(Object& entry) {
  if (移动x轴序号 == 0) return 记录按键->click();
  // A move only selects: it never takes an upgrade, however often it lands on the same one.
  刷新点击物体(entry);
  entry.get<ink::武器升级页面_升级武器>()->刷新武器属性显示();
}

void 武器升级页面::点击确认按键() {
  if (是否在升级列表 && 记录按键 && 记录当前选中按键) {
    if (auto* option = 记录当前选中按键->get<ink::武器升级页面_升级武器>().get()) return option->询问升级武器();
  }
  if (!记录按键) return 提示选择();
  // Confirm on a weapon goes on to what it forges into, as a step right does, rather than doing nothing.
  if (!是否在升级列表 && !记录武器升级按键.empty()) 走进升级列表(移动y轴序号);
}

void 武器升级页面::走进升级列表(int 离开的行) {
  if (!记录武器升级按键.front()) return;
  记录移动y轴序号 = 离开的行;
  按键列表 = 记录武器升级按键;
  // Set before on_navigated, which at 0 would click the weapon button instead of selecting the
  // upgrade.
  移动x轴序号 = 1;
  是否在升级列表 = true;
  框到列(1);
  选中(0);
  音效控制器::播放UI移动();
  on_navigated(*按键列表[0]);
}

void 武器升级页面::成功升级武器(枪& 传入升级武器) {
  auto& carried = 背包::武器背包_当前().物品列表;
  // The weapon in hand has index -1 and leaves the bag as it is; so does an index past its end.
  const int index = 显示武器按键 ? 显示武器按键->get<ink::武器升级列表按键>()->背包序号 : -1;
  if (index < 0 || index >= static_cast<int>(carried.size())) return;
  carried[index] = &传入升级武器;
  // Saved at once, or the next hero to appear would bring back the old one from the slot.
  存储控制器::保存当前武器背包数据();
}

const 枪* 武器升级页面::显示中武器() const {
  return 显示武器按键 ? 显示武器按键->get<ink::武器升级列表按键>()->当前武器 : nullptr;
}

void 武器升级页面::点击关闭武器升级页面() { UI界面::武器升级页面隐藏(); }

void 武器升级列表按键::刷新显示(枪& 传入武器, bool 是否在手, int 序号) {
  当前武器 = &传入武器;
  是否当前使用武器 = 是否在手;
  背包序号 = 序号;
  武器图标->picture = 传入武器.枪图片;
  set_active(装备中, 是否在手);
}

void 武器升级列表按键::点击按键() {
  object().get_in_parents<武器升级页面>()->刷新当前武器显示(当前武器, 是否当前使用武器, object());
}

void 武器升级页面_升级武器::刷新显示(枪& 传入武器, bool 是否在手) {
  当前武器 = &传入武器;
  是否当前使用武器 = 是否在手;
  隐藏武器属性显示();
  武器显示->picture = 传入武器.枪图片;
  武器名称->set_text(武器名称文本(传入武器));
  武器描述->set_text(武器描述文本(传入武器));
  武器升级零件数量->set_text(零件数量文本(资源状态::资源_零件, 传入武器.枪升级零件数量));
  set_active(枪升级零件, pays_parts());
}

void 武器升级页面_升级武器::点击升级武器() {
  武器升级页面* page = object().get_in_parents<武器升级页面>().get();
  if (!page) return;
  page->点击武器按键(object());
  if (object().active()) 刷新武器属性显示();
}

void 武器升级页面_升级武器::询问升级武器() {
  武器升级页面* page = object().get_in_parents<武器升级页面>().get();
  if (!当前武器 || !page) return;
  const bool pays = pays_parts();
  // Nothing to ask of a forging that cannot be paid for.
  if (pays && 资源状态::资源_零件 < 当前武器->枪升级零件数量) {
    return UI界面::UI提示(translate("UI提示_升级零件数量不足"));
  }
  const 枪* from = page->显示中武器();
  // For a hero who pays nothing the price is 0, which leaves the cost line out of the question.
  UI界面::确认操作页面显示(锻造询问文本(from ? *from : *当前武器, *当前武器, pays ? 当前武器->枪升级零件数量 : 0),
                           translate("武器升级_锻造"), 若仍在则调用(*this, &武器升级页面_升级武器::确认升级武器));
}

// Checks everything again, since hero, page and parts may have changed while the question stood
// open. With 12 parts and a price of 5, 7 are left; with 4 nothing is taken and the weapon stays.
void 武器升级页面_升级武器::确认升级武器() {
  角色_基础属性* hero = find_hero();
  武器升级页面* page = object().get_in_parents<武器升级页面>().get();
  if (!当前武器 || !hero || !page) return;
  const bool pays = hero->角色名字 == 英雄::机械师名字;
  if (pays) {
    if (资源状态::资源_零件 < 当前武器->枪升级零件数量) return UI界面::UI提示(translate("UI提示_升级零件数量不足"));
    资源状态::资源_零件 -= 当前武器->枪升级零件数量;
    资源状态::刷新零件文本(0);
  }
  枪& upgrade = *当前武器;
  // The held weapon is swapped on the hero, a carried one in its bag slot; the page is hidden
  // last, after its weapon button has been read.
  if (是否当前使用武器) {
    hero->切换武器(upgrade);
    if (pays) UI界面::UI提示(labelled(translate("UI提示_升级成功"), 武器名称文本(upgrade)));
  } else {
    page->成功升级武器(upgrade);
  }
  UI界面::武器升级页面隐藏();
}

void 武器升级页面_升级武器::刷新武器属性显示() {
  if (!当前武器) return;
  武器属性->set_text(武器属性文本(*当前武器));
  set_active(武器属性显示, true);
}

void 武器升级页面_升级武器::隐藏武器属性显示() { set_active(武器属性显示, false); }

}  // namespace ink
