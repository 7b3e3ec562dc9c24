/*
 * Shows the blessing of the stand being touched and sells it for spirit or on credit. Opening the
 * card starts a routine that copies the stand's price, builds the blessing button and only then
 * lets purchases through. Both ways of paying end in the same closing step, which clicks that
 * button and removes the stand.
 */
#include "game/pages/shop/shop_blessing_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/hero/hero_stats.h"
#include "game/hero/talents.h"
#include "game/pages/blessings/blessing_button.h"
#include "game/pages/page_params.h"
#include "game/pages/shop/payment.h"
#include "game/pages/shop/shop_stands.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"

namespace ink {
namespace {

constexpr int kMostCredits = 2;
constexpr float kStandLingers = 0.05f;

bool has_credit_talent() {
  const auto hero = find_hero();
  return hero && hero->角色天赋->是否天赋解锁赊账;
}

}  // namespace

COMPONENT(商店祝福页面, 祝福按键, 祝福按键位置, 灵性文本, 赊账购买按键, 点击灵性购买商店祝福, 点击赊账购买商店祝福);

void 商店祝福页面::on_enable() {
  // Purchases stay shut until the routine has filled in the price and the button.
  是否可以点击 = false;
  祝福按键位置->destroy_children();
  赊账购买按键->set_active(has_credit_talent() && !商人往来::是否在本房间赊账());
  start(协程生成祝福按键());
}

Routine 商店祝福页面::协程生成祝福按键() {
  // A stand that was just put out has no price yet.
  co_await next_frame();
  触碰商店祝福 = UI界面::传入().触碰商店祝福->get<商店祝福>();
  记录物品价格 = 触碰商店祝福->祝福当前价格;
  灵性文本->set_text(to_text(记录物品价格));

  记录当前祝福按键 = spawn(祝福按键, {.parent = 祝福按键位置})->get<ink::祝福按键>();
  记录当前祝福按键->祝福物品 = UI界面::传入().祝福物品;
  记录当前祝福按键->是否商店祝福 = true;
  记录当前祝福按键->刷新显示();
  co_await seconds(ink::祝福按键::kTakeGuard);
  是否可以点击 = true;
}

void 商店祝福页面::点击灵性购买商店祝福() {
  if (!是否可以点击) return;
  if (商人往来::是否开启收账) return UI界面::UI提示(translate("UI提示_帐还没还"));
  if (支付灵性(记录物品价格)) 成交();
}

void 商店祝福页面::点击赊账购买商店祝福() {
  if (!has_credit_talent()) return;
  if (商人往来::是否在本房间赊账()) return log_debug("不可以赊账了");
  if (!是否可以点击) return;
  if (商人往来::赊账次数 >= kMostCredits) return UI界面::UI提示(translate("UI提示_不能再赊账了"));
  ++商人往来::赊账次数;
  商人往来::赊账灵性金额 += 记录物品价格;
  // Credit takes no spirit now, hence the 0; the price has gone onto the debt.
  资源状态::刷新灵性文本(0);
  成交();
}

void 商店祝福页面::成交() {
  // Shut first, so that a second press cannot buy the same blessing while the stand lingers.
  是否可以点击 = false;
  记录当前祝福按键->点击祝福();
  // The stand does the waiting, for this page's routines end if the hero steps off it meanwhile.
  Object& stand = 触碰商店祝福->object();
  触碰商店祝福->after(seconds(kStandLingers), [&stand] { stand.destroy(); });
}

}  // namespace ink
