/*
 * Sells percentage bonuses to the hero for silver. A click on a brew pays first, then applies the
 * effect, marks the brew bought, saves, and has the page show the silver left. The bought mark
 * lives in the button; the page clears it on opening if the flag in 角色状态 asks for that.
 */
#include "game/pages/shop/apothecary_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/hero/hero_stats.h"
#include "game/pages/page_manager.h"
#include "game/pages/shop/payment.h"
#include "game/percent.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"

namespace ink {

COMPONENT(药剂师按键, 效果名称, 加成数值, 消耗银子数量, 名称, 加成描述, 银子数量, 购买按键, 点击药剂师按键);
COMPONENT_OF(药剂师页面, Page, 银子数量文本, 点击关闭药剂师页面);

void 药剂师按键::on_enable() {
  名称->set_term(效果名称);
  加成描述->set_text(fmt::format("{}+{}%", translate("药剂师_" + 效果名称 + "_描述"), 加成数值));
  银子数量->set_text(to_text(消耗银子数量));
}

void 药剂师按键::点击药剂师按键() {
  药剂师页面& page = *object().get_in_parents<药剂师页面>();
  page.选中(object());
  if (是否已购买) return UI界面::UI提示(translate("UI提示_已购买"));
  if (!支付银子(消耗银子数量)) return;

  施加效果();
  设置已购买(true);
  存储控制器::保存角色药剂师增加属性();
  page.刷新银子显示();
}

void 药剂师按键::设置已购买(bool 已购买) {
  是否已购买 = 已购买;
  购买按键->set_active(!已购买);
}

void 药剂师按键::施加效果() const {
  角色_基础属性& hero = *find_hero();
  if (效果名称 == "最大生命值") {
    // The share is taken of the base value, so earlier brews do not compound: 20 percent of a base
    // of 100 adds 20. Current health rises by the same amount.
    const int gain = whole_percent_of(加成数值, hero.属性_基础生命值);
    hero.药剂师增加最大生命值 += gain;
    hero.属性_当前生命值 += gain;
    hero.角色生命值赋值();
    hero.刷新当前生命值();
  } else if (效果名称 == "移动速度") {
    hero.药剂师增加移动速度 += whole_percent_of(加成数值, hero.属性_基础移动速度);
    hero.角色移动速度赋值();
  } else if (效果名称 == "掉落资源") {
    hero.药剂师增加掉落资源 += 加成数值;
    hero.角色掉落资源赋值();
  } else if (效果名称 == "免伤") {
    hero.药剂师增加免伤 += 加成数值;
    hero.角色免伤赋值();
  }
}

void 药剂师页面::on_show() {
  刷新银子显示();
  // Reading the flag also lowers it, so one raising puts the brews back on sale once.
  if (!std::exchange(角色状态::是否重新刷新药剂师按键, false)) return;
  for (Object* brew : 按键列表) brew->get<药剂师按键>()->刷新重置已购买();
}

void 药剂师页面::刷新银子显示() {
  银子数量文本->set_text(to_text(资源状态::资源_银子));
  资源状态::刷新银子文本(0);
}

void 药剂师页面::点击关闭药剂师页面() { UI界面::药剂师页面隐藏(); }

}  // namespace ink
