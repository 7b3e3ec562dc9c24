#include "game/pages/beasts/beast_select_page.h"

#include <fmt/format.h>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/mounts/mount_stats.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// The best first; a beast of any other quality is not listed.
constexpr std::string_view kQualityOrder[] = {"神", "传说", "稀有", "普通"};

std::string charm_text(const 坐骑& beast) {
  // The note in brackets after the sentence, as each language sets it: English wants a blank before it.
  return fmt::format("{}{}{}<color=#808080>{}{}{}</color>", translate("描述"), colon(),
                     translate("技能_召唤符-" + beast.坐骑名称 + "_描述"), translate("标点_左括号"),
                     translate("提示_切换角色控制"), translate("标点_右括号"));
}

}  // namespace

COMPONENT_OF(选择神兽页面, Page, 坐骑背包, 物品格子, 选择神兽按键, 详情, 立绘图片, 坐骑技能描述, 坐骑品质, 坐骑消耗能量,
             坐骑名称, 神兽祝福描述, 点击携带按键, 详情_未点击提示, 当前选中显示, 点击关闭选择神兽页面);
COMPONENT(选择神兽按键, 图片, 点击选择神兽按键);

void 选择神兽页面::on_show() {
  角色技能 = find_tagged<角色_技能>(标签::角色);
  携带按键 = nullptr;
  清空按键(*物品格子);
  if (坐骑背包) {
    for (std::string_view quality : kQualityOrder) {
      for (坐骑* beast : *坐骑背包) {
        if (beast && beast->坐骑品质 == quality) 生成格子(*beast);
      }
    }
  }
  详情->set_active(false);
  详情_未点击提示->set_active(true);
  记录传入坐骑 = nullptr;
}

void 选择神兽页面::生成格子(坐骑& 神兽) {
  Object& cell = 添加按键(选择神兽按键, *物品格子);
  ink::选择神兽按键& button = *cell.get<ink::选择神兽按键>();
  button.当前坐骑 = &神兽;
  if (神兽.坐骑对应技能) button.图片->picture = 神兽.坐骑对应技能->技能图片;
  if (是否携带(神兽)) 刷新当前选中显示(cell);
}

bool 选择神兽页面::是否携带(const 坐骑& 神兽) const {
  return 角色技能 && 神兽.坐骑对应技能 && 神兽.坐骑对应技能 == 角色技能->当前召唤符;
}

void 选择神兽页面::刷新当前选中显示(Object& 按键) { 携带按键 = 按键; }

void 选择神兽页面::on_late_frame() {
  Page::on_late_frame();
  if (!当前选中显示) return;
  当前选中显示->object().set_active(携带按键 && 携带按键->active());
  if (携带按键) 当前选中显示->cover(Widget::of(*携带按键));
}

void 选择神兽页面::on_navigated(Object& entry) { entry.get<ink::选择神兽按键>()->点击选择神兽按键(); }

void 选择神兽页面::刷新神兽详情(坐骑& 神兽, Object& 按键) {
  详情->set_active(true);
  详情_未点击提示->set_active(false);
  // A beast without a charm could not be summoned, so it is not offered for carrying either.
  记录传入坐骑 = 是否携带(神兽) || !神兽.坐骑对应技能 ? nullptr : &神兽;
  点击携带按键->set_active(记录传入坐骑 != nullptr);
  立绘图片->picture = 神兽.坐骑图片;
  坐骑技能描述->set_text(charm_text(神兽));
  坐骑品质->set_text(labelled(translate("品质"), translate(神兽.坐骑品质)));
  const int cost = 神兽.坐骑对应技能 ? 神兽.坐骑对应技能->技能消耗能量 : 0;
  坐骑消耗能量->set_text(labelled(translate("消耗能量"), to_text(cost)));
  坐骑名称->set_text(translate("神兽_" + 神兽.坐骑名称));
  神兽祝福描述->set_text(blessing_line(神兽, 神兽.神兽祝福最大数值));
  // The keys' own steps have put 移动y轴序号 here already; a click leaves it, so they go on from where they were.
  点选(按键);
}

void 选择神兽页面::点击确认按键() {
  if (!记录当前选中按键) return Page::点击确认按键();
  if (!记录传入坐骑 || !角色技能) return;
  角色技能->当前召唤符 = 记录传入坐骑->坐骑对应技能;
  点击携带按键->set_active(false);
  记录传入坐骑 = nullptr;
  if (const auto hud = find_status_hud()) hud->刷新角色骑宠显示(角色技能->当前召唤符);
  存储控制器::保存角色召唤符();
  刷新当前选中显示(*记录当前选中按键);
}

void 选择神兽页面::点击关闭选择神兽页面() { UI界面::选择神兽页面隐藏(); }

void 选择神兽按键::点击选择神兽按键() {
  const auto page = object().get_in_parents<选择神兽页面>();
  if (page && 当前坐骑) page->刷新神兽详情(*当前坐骑, object());
}

}  // namespace ink
