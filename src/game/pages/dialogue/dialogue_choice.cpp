/*
 * Gives each dialogue choice its effect through a table keyed by the choice's text. 是否可以提供 asks
 * the table whether a choice may be offered, and a click looks the text up again and runs the
 * effect on the button, from which it reads its price. An effect may charge silver or spirit and
 * change the state of the run or the hub; it then closes the dialogue, moves it to another stage,
 * or returns false to keep the buttons.
 */
#include "game/pages/dialogue/dialogue_choice.h"

#include <algorithm>
#include <optional>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/hub/guides.h"
#include "game/mounts/hatching.h"
#include "game/pages/dialogue/dialogue_page.h"
#include "game/pages/dialogue/speakers.h"
#include "game/pages/page_manager.h"
#include "game/pages/shop/payment.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr float kFullHeal = 10000;
constexpr int kSpiritPerExchange = 200;
constexpr int kIncomeRaise = 100;
constexpr int kDisplaySlotsAdded = 3;
constexpr float kHatchSecondsSaved = 10;

/// Each effect is false when it refused and leaves the choices standing.
using Effect = bool (*)(对话按键&);

// Not checked for null: a choice has to sit beneath a 对话页面.
对话页面& page_of(const 对话按键& choice) { return *choice.object().get_in_parents<对话页面>(); }

bool close() {
  UI界面::对话页面隐藏();
  return true;
}

// Closes first, so that a page opened by the action comes up after the dialogue is hidden.
template <void (*action)()>
bool close_then(对话按键&) {
  close();
  action();
  return true;
}

template <int stage>
bool go_to(对话按键& choice) {
  // The stage has to be set before the page is activated again, as it is what tells the page where
  // the talk stands.
  UI界面::对话序号 = stage;
  page_of(choice).激活对话页面();
  return true;
}

// On the road.

bool heal(对话按键& choice) {
  角色_基础属性& hero = *find_hero();
  // Nothing is charged at full health: 100 of 100 goes straight to the message, while 80 of 100
  // must pay first. A refused payment closes the dialogue without healing.
  if (hero.属性_当前生命值 < static_cast<float>(hero.属性_最大生命值)) {
    if (!支付灵性(choice.灵性数量)) return close();
    hero.回复生命值(kFullHeal);
  }
  UI界面::UI提示(translate("UI提示_生命值已满"));
  return close();
}

bool restock(对话按键& choice) {
  if (支付灵性(choice.灵性数量)) find_interaction()->刷新祝福();
  return close();
}

// The counter is a template argument, so the shop and the black market share this code but count
// their purchases apart. A refused payment leaves the counter alone.
template <int& times_bought>
bool buy_spirit(对话按键& choice) {
  if (支付银子(choice.银子数量)) {
    ++times_bought;
    资源状态::刷新灵性文本(kSpiritPerExchange);
  }
  return close();
}

bool repay(对话按键& choice) {
  if (资源状态::资源_灵性 < 商人往来::赊账灵性金额) {
    // Read before go_to overwrites the stage: it decides whether the lack of spirit leads to a
    // fight. With a debt of 300, 299 spirit ends up here and 300 pays.
    const bool overdue = UI界面::对话序号 == 商人_2次赊账;
    return overdue ? go_to<商人_还账时灵性不足直接战斗>(choice) : go_to<商人_还账时灵性不足>(choice);
  }
  // Copied first, because the debt is cleared before the spirit is taken.
  const int debt = 商人往来::赊账灵性金额;
  商人往来::清除赊账();
  资源状态::刷新灵性文本(-debt);
  商人往来::是否开启收账 = false;
  return go_to<商人_把账都还了>(choice);
}

// Building up the hub.

void pay_for_building(const 对话按键& choice, std::string_view toast, int amount) {
  UI界面::UI提示(translate(toast) + to_text(amount));
  资源状态::刷新银子文本(-choice.银子数量);
  存储控制器::保存资源_银子();
}

bool 增加展区最大收入(对话按键& choice) {
  if (!银子是否足够(choice.银子数量)) return false;
  孵蛋系统::增加观赏收入 += kIncomeRaise;
  ++孵蛋系统::增加观赏收入次数;
  孵蛋系统::保存增加观赏收入();
  pay_for_building(choice, "UI提示_神兽放置位置增加", kIncomeRaise);
  return close();
}

// Takes two counters by reference, one of places and one of purchases: each purchase adds 3 to the
// first and 1 to the second. Both are raised before they are saved.
template <int& slots_bought, int& times_bought>
bool 增加展区位置(对话按键& choice) {
  if (!银子是否足够(choice.银子数量)) return false;
  pay_for_building(choice, "UI提示_神兽放置位置增加", kDisplaySlotsAdded);
  slots_bought += kDisplaySlotsAdded;
  ++times_bought;
  孵蛋系统::保存展区位置();
  return close();
}

template <int count>
bool 增加孵化位(对话按键& choice) {
  log_debug("{}", choice.银子数量);
  const auto hatchery = find_object<神兽蛋孵化点>("神兽蛋孵化点");
  if (!hatchery || !银子是否足够(choice.银子数量)) return false;
  // Checked before paying, so a refusal costs nothing. With 8 places of at most 10, adding 2
  // passes and adding 3 is refused.
  if (孵蛋系统::最大孵蛋位置数量 < 孵蛋系统::当前孵蛋位置数量 + count) {
    UI界面::UI提示(translate("UI提示_已超过孵化点最大数量"));
    return false;
  }
  pay_for_building(choice, "UI提示_孵化点增加", count);
  hatchery->增加孵化点(count);
  return close();
}

void shorten_hatching() { 孵蛋系统::减少孵化时间(kHatchSecondsSaved); }

void log_test_choice() { log_debug("测试对话选择"); }

struct Choice {
  std::string_view key;
  Effect effect;
  /// The page that it opens, or without which it would be of no use.
  std::optional<页面> needs = {};
  /// What else must hold for it to be offered.
  bool (*wanted)() = nullptr;
};

/// Beasts are in the game once their charms are: before that, none can be won.
bool beasts_can_be_won() { return !背包::坐骑背包_全部().物品列表.empty(); }

// A key must equal the choice's text exactly. A text without a row is still offered, and clicking
// it does no more than remove the buttons, so renaming a key silently cuts off its effect.
constexpr Choice kChoices[] = {
    {"结束对话", [](对话按键&) { return close(); }},

    {"偷偷售卖神兽", close_then<UI界面::售卖神兽页面显示>, 页面::售卖神兽页面},
    {"恢复生命值", heal},
    {"刷新祝福", restock},
    {"兑换灵性", buy_spirit<商人往来::商店兑换银子次数>},
    {"黑市兑换灵性", buy_spirit<商人往来::黑市兑换银子次数>},
    {"购买零件", close_then<UI界面::兑换零件页面显示>, 页面::兑换零件页面},
    {"枪械升级", close_then<UI界面::枪升级页面显示>, 页面::枪升级页面},
    {"武器升级", close_then<UI界面::武器升级页面显示>, 页面::武器升级页面},
    {"细说赊账", go_to<商人_细说赊账>, 页面::天赋页面},
    {"我就不还", go_to<商人_我就不还>},
    {"把账都还了", repay},

    {"了解声望", go_to<1>},
    // Beasts are explained once one can be won, and every beast won is announced on the new-mount page.
    {"了解神兽", go_to<2>, 页面::获得新骑宠页面, beasts_can_be_won},
    {"了解祝福", go_to<3>},
    {"了解技能", go_to<4>, 页面::技能页面},
    {"了解技能附魔", go_to<5>, 页面::附魔页面},
    {"了解基础信息", close_then<场景控制器::结束新手引导_1>},
    {"我已经是个高手了", close_then<场景控制器::完成引导前往主城>},
    {"弟子遵命", close_then<dismiss_touched_guide>},

    {"增加展区收入上限", 增加展区最大收入, 页面::神兽放置页面},
    {"增加传说展区位置X3", 增加展区位置<孵蛋系统::增加传说展区位置, 孵蛋系统::增加传说展区位置次数>,
     页面::神兽放置页面},
    {"增加稀有展区位置X3", 增加展区位置<孵蛋系统::增加稀有展区位置, 孵蛋系统::增加稀有展区位置次数>,
     页面::神兽放置页面},
    {"增加普通展区位置X3", 增加展区位置<孵蛋系统::增加普通展区位置, 孵蛋系统::增加普通展区位置次数>,
     页面::神兽放置页面},
    {"放置神兽到展区", close_then<UI界面::神兽放置页面显示>, 页面::神兽放置页面},
    {"收取展区收入", close_then<孵蛋系统::收取展区收入>, 页面::神兽放置页面},
    {"增加3个孵化位", 增加孵化位<3>, 页面::孵蛋页面},
    {"增加2个孵化位", 增加孵化位<2>, 页面::孵蛋页面},
    {"增加1个孵化位", 增加孵化位<1>, 页面::孵蛋页面},
    {"减少孵化时间", close_then<shorten_hatching>, 页面::孵蛋页面},
    {"购买神兽蛋", close_then<UI界面::购买神兽蛋页面显示>, 页面::购买神兽蛋页面},
    {"来一杯", close_then<UI界面::药剂师页面显示>, 页面::药剂师页面},

    {"测试对话选择", close_then<log_test_choice>},
    {"测试再次对话", go_to<1>},
};

const Choice* find_choice(std::string_view key) {
  const Choice* found = std::ranges::find(kChoices, key, &Choice::key);
  return found == std::end(kChoices) ? nullptr : found;
}

}  // namespace

COMPONENT(对话按键, 对话按键文本, 银子, 灵性, 银子数量文本, 灵性数量文本, 点击对话按键);

// A text unknown to the table is offered freely; for a known one, the needed page must exist and
// the extra condition must hold, where given.
bool 对话按键::是否可以提供(std::string_view 文本) {
  const Choice* choice = find_choice(文本);
  if (!choice) return true;
  return (!choice->needs || UI界面::页面是否存在(*choice->needs)) && (!choice->wanted || choice->wanted());
}

void 对话按键::显示(std::string_view 文本) {
  对话文本 = 文本;
  // The same text is the key of the table and the end of the term, so neither can change alone.
  对话按键文本->set_term("对话按键_" + 对话文本);
}

void 对话按键::银子显示(int 数量) {
  银子->set_active(true);
  // Stores the number while showing it, so the price on the button is the one that the effects
  // charge.
  银子数量文本->set_text(to_text(银子数量 = 数量));
}

void 对话按键::灵性显示(int 数量) {
  灵性->set_active(true);
  灵性数量文本->set_text(to_text(灵性数量 = 数量));
}

void 对话按键::点击对话按键() {
  // A key and the pointer can both click in the frame before the buttons are gone.
  if (object().doomed()) return;
  const Choice* choice = find_choice(对话文本);
  // The page is looked up after the effect has run, so an effect may hide the page but must leave
  // this button in place beneath it.
  if (!choice || choice->effect(*this)) page_of(*this).销毁按键列表();
}

}  // namespace ink
