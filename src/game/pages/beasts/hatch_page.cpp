/*
 * Lists the bag's eggs and puts the chosen one into the nest the page was opened for. Opening
 * takes that nest from the page parameters and builds a button for each kind of egg; clicking one
 * stores its egg, and confirm only asks. The answer checks silver and nest again before anything
 * is spent.
 */
#include "game/pages/beasts/hatch_page.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/mounts/hatchery.h"
#include "game/mounts/hatching.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pool/object_pool.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kSetGlowScale = 2;
constexpr int kSecondsAMinute = 60;

}  // namespace

COMPONENT_OF(孵蛋页面, Page, 物品格子, 孵蛋页面按键, 物品背包_当前, 描述, 蛋的描述, 蛋的名称, 需求银子, 数量不足提示,
             点击关闭孵蛋页面);
COMPONENT(孵蛋页面按键, 图片, 数量, 点击按键);

std::string 孵蛋页面::描述文本(const 物品& 神兽蛋) {
  // The time is in seconds and rounds down to whole minutes: 630 gives "10", 59 gives "00", and a
  // negative time counts as zero.
  const int minutes = to_int(std::floor(std::max(神兽蛋.基础孵化时间, 0.0f) / kSecondsAMinute));
  return labelled(translate("孵化时间"), fmt::format("{:02}{}", minutes, translate("分钟")))
      .append("\n")
      .append(translate("物品_" + 神兽蛋.物品名称 + "描述"));
}

void 孵蛋页面::on_show() {
  // Taking the nest also clears the parameter, so a later opening cannot pick up this one by
  // mistake.
  孵化点 = std::exchange(UI界面::传入().孵化点, nullptr);
  清空按键(*物品格子);
  记录当前神兽蛋 = nullptr;
  描述->set_active(false);
  // The bag holds more than eggs: only an egg listed keeps the note of where eggs come from away.
  bool holds_any = false;
  if (物品背包_当前) {
    // Eggs of a quality first, then the named ones, each in the bag's order.
    for (const bool named : {false, true}) {
      for (物品* item : *物品背包_当前) {
        if (!item || !item->是否为蛋 || item->是否指定神兽蛋 != named) continue;
        生成按键(*item);
        holds_any = true;
      }
    }
  }
  数量不足提示->set_active(!holds_any);
}

void 孵蛋页面::生成按键(物品& 神兽蛋) {
  Object& cell = 添加按键(孵蛋页面按键, *物品格子);
  ink::孵蛋页面按键& button = *cell.get<ink::孵蛋页面按键>();
  button.神兽蛋 = &神兽蛋;
  button.图片->picture = 神兽蛋.物品图片;
  // The number is written once, which is enough because a successful hatch closes the page.
  button.数量->set_text(to_text(神兽蛋.物品数量));
}

void 孵蛋页面::on_navigated(Object& entry) { entry.get<ink::孵蛋页面按键>()->点击按键(); }

void 孵蛋页面::刷新点击显示(物品& 神兽蛋, Object& 按键) {
  记录当前神兽蛋 = &神兽蛋;
  描述->set_active(true);
  蛋的名称->set_text(translate("物品_" + 神兽蛋.物品名称));
  蛋的描述->set_text(描述文本(神兽蛋));
  需求银子->set_text(to_text(神兽蛋.物品孵化需求银子));
  选中(按键);
}

void 孵蛋页面::点击确认按键() {
  if (!记录当前选中按键 || !记录当前神兽蛋) return Page::点击确认按键();
  const 物品& egg = *记录当前神兽蛋;
  // A negative fee counts as 0; otherwise subtracting it would add silver.
  const int fee = std::max(egg.物品孵化需求银子, 0);
  if (资源状态::资源_银子 < fee) return UI界面::UI提示_银子不足();
  UI界面::确认操作页面显示(fmt::format(fmt::runtime(translate("孵蛋_询问")), translate("物品_" + egg.物品名称), fee),
                           translate("孵蛋_孵化"), 若仍在则调用(*this, &孵蛋页面::确认孵化));
}

void 孵蛋页面::确认孵化() {
  if (!记录当前神兽蛋) return;
  物品& egg = *记录当前神兽蛋;
  const int fee = std::max(egg.物品孵化需求银子, 0);
  // Checked a second time because the silver may have changed while the question was open.
  if (资源状态::资源_银子 < fee) return UI界面::UI提示_银子不足();
  // A nest that went, or filled, while the page was open takes nothing, and costs nothing.
  if (!孵化点 || !孵蛋系统::孵化蛋(egg, 孵化点->序号)) return;
  // Paid only after 孵化蛋 has accepted the egg, so a refusal leaves both silver and bag untouched.
  资源状态::刷新银子文本(-fee);
  存储控制器::保存资源_银子();
  孵化点->刷新神兽蛋显示(&egg);
  孵化点->神兽蛋 = &egg;
  // The pool may give no glow; the hatch goes on without it.
  if (const Handle<Object> glow = 对象池::获得(池::获得重要物品特效, 孵化点->position())) {
    glow->set_local_scale({kSetGlowScale, kSetGlowScale});
  }
  音效控制器::播放获得物品音效();
  存储控制器::刷新物品背包(egg, -1);
  点击关闭孵蛋页面();
}

void 孵蛋页面::点击关闭孵蛋页面() {
  隐藏当前选中();
  UI界面::孵蛋页面隐藏();
}

void 孵蛋页面按键::点击按键() {
  const auto page = object().get_in_parents<孵蛋页面>();
  if (page && 神兽蛋) page->刷新点击显示(*神兽蛋, object());
}

}  // namespace ink
