#include "game/pages/weapons/gun_upgrade_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/weapons/upgrade_options.h"
#include "game/pages/weapons/weapon_text.h"
#include "game/run/resources.h"

namespace ink {
COMPONENT_OF(枪升级页面, Page, 当前枪显示, 当前枪名称, 当前枪描述, 枪升级页面_升级枪, 枪升级列表位置, 间距, 当前枪位置,
             有升级时位置, 没有升级时位置, 点击关闭枪升级页面);
COMPONENT(枪升级页面_升级枪, 枪显示, 枪名称, 枪描述, 枪升级零件数量, 点击升级枪);

void 枪升级页面::on_show() {
  // The last of those that bear its name. With none, the page offers nothing rather than a gun he does not hold.
  当前枪 = nullptr;
  if (const 角色_基础属性* hero = find_hero()) {
    for (枪* gun : 背包::武器背包_全部())
      if (gun && gun->枪名称 == hero->当前武器名称) 当前枪 = gun;
  }
  当前枪显示->picture = 当前枪 ? 当前枪->枪图片 : Picture();
  当前枪名称->set_text(当前枪 ? 武器名称文本(*当前枪) : "");
  // Labelled as the rebuilds beside it are; its story stands apart below, as the smith's page shows a sword's.
  当前枪描述->set_text(当前枪 ? fmt::format("{}\n\n{}",
                                            labelled(translate("枪弹夹数量"), std::to_string(当前枪->枪弹夹数量)),
                                            武器描述文本(*当前枪))
                              : "");
  刷新枪升级();
  const bool upgrades = 当前枪 && !当前枪->枪进化类型.empty();
  if (当前枪位置) {
    Object& place = upgrades ? *有升级时位置 : *没有升级时位置;
    Widget::of(*当前枪位置).set_anchored_position(Widget::of(place).anchored_position());
  }
  隐藏当前选中();
}

void 枪升级页面::刷新枪升级() {
  按键列表.clear();
  for (Handle<Object>& entry : 记录升级枪列表)
    if (entry) entry->destroy();
  记录升级枪列表.clear();
  // Without a gun in his hands there is nothing to offer, and the page still closes as ever.
  if (!当前枪) return;

  const std::vector<枪*> options = 抽取升级选项(*当前枪);
  if (options.empty()) return;
  const int m = static_cast<int>(options.size());
  log_debug("生成枪升级选项数量: {}", m);
  for (int i = 0; i < m; ++i) {
    Handle<Object> entry = spawn(枪升级页面_升级枪, {.parent = &*枪升级列表位置});
    entry->get<ink::枪升级页面_升级枪>()->刷新显示(*options[i]);
    Widget& place = Widget::of(*entry);
    // The first offered stands lowest.
    place.set_anchored_position({0, (static_cast<float>(i) - (m - 1) * 0.5f) * (place.size().y + 间距)});
    记录升级枪列表.push_back(entry);
    按键列表.push_back(entry);
  }
  按键列表自上而下();
}

void 枪升级页面::点击确认按键() {
  if (!按键列表.empty()) Page::点击确认按键();
}

void 枪升级页面::点击关闭枪升级页面() { UI界面::枪升级页面隐藏(); }

void 枪升级页面_升级枪::刷新显示(枪& 传入枪) {
  当前枪 = &传入枪;
  枪显示->picture = 传入枪.枪图片;
  枪名称->set_text(武器名称文本(传入枪));
  // Its figures, then the sentence about it: a comma before that sentence would run the two together.
  const std::string comma = translate("标点_顿号");
  枪描述->set_text(labelled(translate("枪弹夹数量"), std::to_string(传入枪.枪弹夹数量)) + comma +
                   labelled(translate("换弹夹时间"), to_text(传入枪.枪换弹夹时间)) + comma +
                   labelled(translate("上弹时间"), to_text(传入枪.枪上子弹时间)) + translate("标点_句号") +
                   武器描述文本(传入枪));
  枪升级零件数量->set_text(零件数量文本(资源状态::资源_零件, 传入枪.枪升级零件数量));
}

void 枪升级页面_升级枪::点击升级枪() {
  const 角色_基础属性* hero = find_hero();
  if (!当前枪 || !hero) return;
  if (资源状态::资源_零件 < 当前枪->枪升级零件数量) return UI界面::UI提示(translate("UI提示_升级零件数量不足"));
  const std::string asked = hero->当前武器 ? 锻造询问文本(*hero->当前武器, *当前枪, 当前枪->枪升级零件数量, "改装_询问")
                                           : labelled(translate("锻造_花费零件"), to_text(当前枪->枪升级零件数量));
  UI界面::确认操作页面显示(asked, translate("枪升级_改装"), 若仍在则调用(*this, &枪升级页面_升级枪::确认升级枪));
}

void 枪升级页面_升级枪::确认升级枪() {
  角色_基础属性* hero = find_hero();
  if (!当前枪 || !hero) return;
  if (资源状态::资源_零件 < 当前枪->枪升级零件数量) return UI界面::UI提示(translate("UI提示_升级零件数量不足"));
  资源状态::资源_零件 -= 当前枪->枪升级零件数量;
  资源状态::刷新零件文本(0);
  枪& evolution = *当前枪;
  hero->切换武器(evolution);
  UI界面::枪升级页面隐藏();
  UI界面::UI提示(labelled(translate("UI提示_切换枪"), 武器名称文本(evolution)));
}

}  // namespace ink
