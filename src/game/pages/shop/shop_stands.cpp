#include "game/pages/shop/shop_stands.h"

#include "engine/content/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/blessings/offers.h"
#include "game/hero/interaction.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_pictures.h"
#include "game/run/bonuses.h"
#include "game/run/merchant_state.h"
#include "game/run/run_state.h"

namespace ink {
namespace {

// Shares of the list price.
constexpr float kMarkUpForLostFight = 0.5f;
constexpr float kMarkUpPerCredit = 0.1f;
constexpr float kMarkUpPerLevel = 0.3f;
constexpr float kBlackMarketFactor = 1.2f;

}  // namespace

COMPONENT(商店祝福, 祝福当前价格, 祝福显示, 灵性价格文本);
COMPONENT(商店祝福生成位置, 生成位置列表, 商店祝福, 祝福对象池);

int 商店祝福::计算价格(int 物品价格) {
  const int for_credit = 商人往来::挑战商人失败次数 > 0 ? to_int(kMarkUpForLostFight * 物品价格)
                                                        : to_int(kMarkUpPerCredit * (物品价格 * 商人往来::赊账次数));
  const int for_level = to_int(kMarkUpPerLevel * (物品价格 * (局内状态::关卡_当前 - 1)));
  const int sum = 物品价格 + for_credit + for_level;
  const int price = to_int(sum + 天赋祝福加成::天赋商店会员折扣 * sum * -0.01f);
  return 局内状态::是否进入黑市 ? to_int(price * kBlackMarketFactor) : price;
}

void 商店祝福::on_enable() {
  after(next_frame(), [this] {
    if (!祝福物品) return;
    // Drawn as the stand is laid out, too late for its group's sheet to be decoded ahead: the icon shows once the sheet
    // is ready, a few frames into its growing in, rather than have that frame wait.
    祝福显示->picture = 祝福物品->物品图片;
    祝福显示->shows_when_ready = true;
    祝福当前价格 = 计算价格(祝福物品->物品价格);
    灵性价格文本->set_text(to_text(祝福当前价格));
  });
}

void 商店祝福::on_trigger_enter(Object& other) {
  if (!祝福物品 || !other.get<角色_选择>()) return;
  UI界面::商店祝福页面显示(祝福物品, &object());
  // Bought, the blessing may form a bond with one she carries, whose page follows at once.
  expect_page_at_hand(页面::羁绊出现页面);
}

void 商店祝福::on_trigger_exit(Object& other) {
  if (!other.get<角色_选择>()) return;
  收起页面();
  // A bond page that is yet to open keeps its reason, and so its pictures: the stand goes as she buys from it.
  if (!UI界面::页面是否显示或将要显示(页面::羁绊出现页面)) page_closed(页面::羁绊出现页面);
}

void 商店祝福::收起页面() {
  if (UI界面::是否激活商店祝福页面 && UI界面::传入().触碰商店祝福 == &object()) UI界面::商店祝福页面隐藏();
}

void 商店祝福生成位置::on_enable() {
  // The scene's new hero puts the pool together as she starts.
  after(next_frame(), [this] { 刷新祝福(); });
}

void 商店祝福生成位置::刷新祝福() {
  祝福对象池->destroy_children();
  const std::vector<祝福*> wares = 抽取祝福(static_cast<int>(生成位置列表.size()));
  for (size_t i = 0; i < wares.size(); ++i) {
    Object& stand = *spawn(商店祝福, {.parent = 祝福对象池, .position = 生成位置列表[i]->position()});
    stand.get<ink::商店祝福>()->祝福物品 = wares[i];
  }
}

}  // namespace ink
