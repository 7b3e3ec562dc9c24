/*
 * Draws the offers, tracks which card is selected and lets the confirmed card take itself. Opening
 * the page either keeps a shop's cards or draws new ones, and then refreshes each card. Navigation
 * and a first click both end in 刷新点击物体, which moves the marks and texts to the new card.
 * Confirming hands over to the card, which pays and closes the page.
 */
#include "game/pages/blessings/blessing_page.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/render/picture.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/blessings/offers.h"
#include "game/pages/blessings/blessing_button.h"
#include "game/pages/blessings/blessing_texts.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_pictures.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {
constexpr int kOrdinaryOffers = 2;

/// No pickup offers more.
constexpr int kMostOffers = 3;

/// The cards that it would offer if it opened now, with the tags that they pick by name.
const PickedPictures kOffered(页面::祝福页面, [] {
  std::vector<const Texture*> textures = sheet_textures("blessings/tags");
  for (const 祝福* blessing : 预见抽取祝福(kMostOffers)) {
    if (blessing && blessing->物品图片) textures.push_back(blessing->物品图片.texture());
  }
  return textures;
});
}  // namespace

COMPONENT_OF(祝福页面, Page, 物品格子, 物品按键, 羁绊提示, 选择, 引导提示, 引导羁绊提示, 关闭, 点击关闭祝福页面);

void 祝福页面::on_show() {
  // Both requests are moved out of the shared parameters, so that the next opening does not repeat
  // them.
  是否引导祝福 = std::exchange(UI界面::传入().是否引导祝福, false);
  是否引导羁绊 = std::exchange(UI界面::传入().是否引导羁绊, false);
  for (Object* part : {引导提示, 引导羁绊提示, 选择}) part->set_active(false);
  关闭->set_active(UI界面::是否在商店页面中祝福);
  羁绊提示->set_text("");

  // A shop's offers stay until one is taken or the room is left.
  const bool keeps_offers =
      UI界面::是否在商店页面中祝福 && !std::exchange(UI界面::是否重新刷新商店页面中祝福, false) && !按键列表.empty();
  // The request for new offers is read and cleared only in a shop, so one set by a blessing taken
  // elsewhere waits for the next shop page.
  if (!keeps_offers) 刷新祝福();
  // Kept cards are refreshed as well, since the spirit held may have changed.
  for (Object* card : 按键列表) card->get<祝福按键>()->刷新显示();
  // With nothing to offer the page closes itself, but a frame later, so that it is not hidden in
  // the middle of being shown.
  if (按键列表.empty()) after(next_frame(), UI界面::祝福页面隐藏);
}

void 祝福页面::刷新祝福() {
  清空按键(*物品格子);
  // Until the tutorial is done there are two offers, whatever the pickup asked for.
  const int 祝福数量 = 存储控制器::是否完成新手引导 ? UI界面::传入().祝福数量 : kOrdinaryOffers;
  for (祝福* blessing : 抽取祝福(祝福数量)) {
    祝福按键& card = *添加列按键(物品按键, *物品格子).get<祝福按键>();
    card.祝福物品 = blessing;
    card.是否灵性直接购买祝福 = UI界面::是否在商店页面中祝福;
    // Two offers give one level each; with three, the card may draw more.
    card.是否普通祝福 = 祝福数量 == kOrdinaryOffers;
  }
  按键列表自上而下();
}

void 祝福页面::on_navigated(Object& entry) { 刷新点击物体(*entry.get<祝福按键>()); }

void 祝福页面::点击祝福按键(祝福按键& 按键) {
  记录当前选中按键 == &按键.object() ? 点击确认按键() : 刷新点击物体(按键);
}

void 祝福页面::刷新点击物体(祝福按键& 按键) {
  选中(按键.object());
  选择->set_active(true);
  选择->get<Animator>()->trigger("出现");
  刷新羁绊提示(按键);

  // One card at a time shows its tag descriptions, so all are cleared before the selected one
  // starts its own.
  for (Object* card : 按键列表) card->get<祝福按键>()->清除祝福标签描述();
  按键.刷新祝福标签描述();
  按键.get<Animator>()->trigger("点击");

  // The first selection shows the pointer, and the next one hides it, as the flag is then spent.
  引导提示->set_active(std::exchange(是否引导祝福, false));
  引导提示->set_position(按键.position());
}

void 祝福页面::刷新羁绊提示(const 祝福按键& 按键) {
  std::vector<连携> pairs = 连携列表(*按键.祝福物品);
  std::erase_if(pairs, [](const 连携& pair) { return !pair.是否可以形成(); });
  羁绊提示->set_text(形成羁绊文本(pairs));
  // The flag is spent only when a bond can be formed, so the pointer waits for the first selected
  // offer that has one.
  引导羁绊提示->set_active(!pairs.empty() && std::exchange(是否引导羁绊, false));
}

void 祝福页面::点击确认按键() {
  if (!记录当前选中按键) return 提示选择();
  记录当前选中按键->get<祝福按键>()->点击祝福按键();
}

void 祝福页面::点击关闭祝福页面() {
  if (UI界面::是否在商店页面中祝福) UI界面::祝福页面隐藏();
}

}  // namespace ink
