#include "game/pages/beasts/egg_shop_page.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/hatching.h"
#include "game/pages/beasts/hatch_page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/shop/payment.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

/// The eggs that its shelves can show, whose pictures the buttons take from the eggs themselves as it opens.
const PickedPictures kEggs(页面::购买神兽蛋页面, [] {
  std::vector<const Texture*> textures;
  for (const 物品* item : 背包::物品背包_全部()) {
    const Texture* texture = item && item->是否为蛋 && item->物品图片 ? item->物品图片.texture() : nullptr;
    if (texture && std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
  }
  return textures;
});

}  // namespace

COMPONENT_OF(购买神兽蛋页面, Page, 物品背包_指定神兽蛋, 更换购买神兽蛋按键列表, 详情, 神兽蛋名称, 神兽蛋描述, 需求银子,
             银子, 按键冷却时间, 点击关闭购买神兽蛋页面);
COMPONENT(购买神兽蛋按键, 当前神兽蛋, 神兽蛋图片, 需求银子显示, 是否固定神兽蛋, 点击按键);

void 购买神兽蛋页面::on_show() {
  清除选中();
  银子->set_text(to_text(资源状态::资源_银子));
  if (孵蛋系统::是否更新购买神兽蛋) {
    刷新更换购买神兽蛋按键列表();
    孵蛋系统::更新神兽蛋计时器();
  }
}

void 购买神兽蛋页面::on_frame() { 按键冷却计时器 = std::max(0.0f, 按键冷却计时器 - frame_time()); }

void 购买神兽蛋页面::on_navigated(Object& entry) { entry.get<购买神兽蛋按键>()->点击按键(); }

void 购买神兽蛋页面::清除选中() {
  隐藏当前选中();
  详情->set_active(false);
  记录当前神兽蛋 = nullptr;
}

void 购买神兽蛋页面::刷新更换购买神兽蛋按键列表() {
  if (!物品背包_指定神兽蛋 || 物品背包_指定神兽蛋->empty()) return;
  // Each egg drawn leaves the draw with all its copies, so the offers differ, and a bag with fewer eggs than offers
  // leaves the rest empty rather than drawing for ever.
  std::vector<物品*> left;
  std::ranges::copy_if(*物品背包_指定神兽蛋, std::back_inserter(left), [](const 物品* egg) { return egg; });
  for (Object* button : 更换购买神兽蛋按键列表) {
    if (!button) continue;
    物品* egg = left.empty() ? nullptr : dice().pick(left);
    std::erase(left, egg);
    button->get<购买神兽蛋按键>()->显示神兽蛋(egg);
  }
}

void 购买神兽蛋页面::刷新点击显示(物品* 神兽蛋, Object& 按键) {
  选中(按键);
  记录当前神兽蛋 = 神兽蛋;
  详情->set_active(神兽蛋 != nullptr);
  if (!神兽蛋) return;
  神兽蛋名称->set_term("物品_" + 神兽蛋->物品名称);
  神兽蛋描述->set_text(孵蛋页面::描述文本(*神兽蛋));
  需求银子->set_text(to_text(神兽蛋->物品购买价格));
}

void 购买神兽蛋页面::点击确认按键() {
  if (!记录当前神兽蛋) return Page::点击确认按键();
  if (按键冷却计时器 > 0) return;
  物品& egg = *记录当前神兽蛋;
  if (!支付银子(egg.物品购买价格)) return;

  按键冷却计时器 = 按键冷却时间;
  银子->set_text(to_text(资源状态::资源_银子));
  UI界面::UI提示(translate("UI提示_买下神兽蛋") + translate("物品_" + egg.物品名称));
  存储控制器::保存资源_银子();
  存储控制器::刷新物品背包(egg, 1);
  if (egg.是否为蛋) 存储控制器::保存累计数值("累计获得神兽蛋");

  // A fixed offer stays selected for another; a changing one is sold, and the changing offers are drawn anew.
  const auto bought = 记录当前选中按键 ? 记录当前选中按键->get<购买神兽蛋按键>() : nullptr;
  if (bought && bought->是否固定神兽蛋) return;
  清除选中();
  刷新更换购买神兽蛋按键列表();
  孵蛋系统::更新神兽蛋计时器();
}

void 购买神兽蛋页面::点击关闭购买神兽蛋页面() { UI界面::购买神兽蛋页面隐藏(); }

void 购买神兽蛋按键::on_enable() {
  if (是否固定神兽蛋) 显示神兽蛋(当前神兽蛋);
}

void 购买神兽蛋按键::显示神兽蛋(物品* 神兽蛋) {
  当前神兽蛋 = 神兽蛋;
  神兽蛋图片->object().set_active(神兽蛋 != nullptr);
  if (神兽蛋) 神兽蛋图片->picture = 神兽蛋->物品图片;
  需求银子显示->set_text(神兽蛋 ? to_text(神兽蛋->物品购买价格) : "");
}

void 购买神兽蛋按键::点击按键() {
  if (const auto page = object().get_in_parents<购买神兽蛋页面>()) page->刷新点击显示(当前神兽蛋, object());
}

}  // namespace ink
