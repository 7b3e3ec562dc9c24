/*
 * Fills the grid anew on every showing from the current item bag. A pointer click on a cell, or
 * the click that navigation passes to it, climbs from the cell to the page, which marks it and
 * describes its item. Cells hold bare pointers to the bag's items.
 */
#include "game/pages/character/bag_tab.h"

#include "engine/content/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"

namespace ink {
namespace {

/// Plain eggs, then the eggs of one named mount, then the rest.
int shelf_of(const 物品* item) { return !item->是否为蛋 ? 2 : item->是否指定神兽蛋 ? 1 : 0; }

}  // namespace

COMPONENT_OF(背包页面, Page, 物品格子, 背包页面按键, 描述, 物品名称, 物品描述, 空背包提示);
COMPONENT(背包页面按键, 图片, 数量, 点击按键);

void 背包页面::on_show() {
  描述->set_active(false);
  清空按键(*物品格子);
  std::vector<物品*> items = 背包::物品背包_当前().物品列表;
  // `items` is a copy, so neither this nor the sort disturbs the bag's own order.
  std::erase(items, nullptr);
  std::ranges::stable_sort(items, {}, shelf_of);
  for (const 物品* item : items) 生成格子(*item);
  空背包提示->set_active(items.empty());
  更新拖动栏高度();
}

void 背包页面::生成格子(const 物品& 传入物品) {
  添加按键(背包页面按键, *物品格子).get<ink::背包页面按键>()->刷新显示(传入物品);
}

void 背包页面::更新拖动栏高度() {
  // Rounds up: with 每行数量 at 4, 9 cells make (9 + 3) / 4 = 3 rows, and the height then allows for
  // 4.
  const int rows = (static_cast<int>(按键列表.size()) + 每行数量 - 1) / 每行数量;
  拖动栏->set_height(static_cast<float>(rows + 1) * 上下移动距离);
}

void 背包页面::on_navigated(Object&) { 记录按键->click(); }

void 背包页面::刷新点击显示(const 物品& 传入物品, Object& 传入当前按键) {
  选中(传入当前按键);
  描述->set_active(true);
  物品名称->set_term("物品_" + 传入物品.物品名称);
  物品描述->set_term("物品_" + 传入物品.物品名称 + "描述");
}

void 背包页面按键::刷新显示(const 物品& 传入物品) {
  item_ = &传入物品;
  图片->picture = 传入物品.物品图片;
  数量->set_text(to_text(传入物品.物品数量));
}

void 背包页面按键::点击按键() { object().get_in_parents<背包页面>()->刷新点击显示(*item_, object()); }

}  // namespace ink
