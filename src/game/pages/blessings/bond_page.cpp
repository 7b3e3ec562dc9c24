// The page that presents a new bond, and then the second one if the same blessing formed two.
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/blessings/offers.h"
#include "game/pages/blessings/blessing_button.h"
#include "game/pages/blessings/blessing_texts.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_pictures.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// No pickup offers more.
constexpr int kMostOffers = 3;

/// The blessing that the shop's stand where she stands sells, or those on the offer page, or those that it would offer
/// if it opened now.
std::vector<祝福*> offered() {
  if (UI界面::是否激活商店祝福页面 && UI界面::传入().祝福物品) return {UI界面::传入().祝福物品};
  const Object* page = UI界面::查找显示中页面(name_of(页面::祝福页面));
  if (!page) return 预见抽取祝福(kMostOffers);
  std::vector<祝福*> shown;
  for (const Object* card : page->get<Page>()->按键列表) {
    if (const auto button = card ? card->get<祝福按键>() : Handle<祝福按键>()) shown.push_back(button->祝福物品);
  }
  return shown;
}

/// A bond that a blessing on offer can form, and the blessings that it is made of.
const PickedPictures kFormed(页面::羁绊出现页面, [] {
  std::vector<const Texture*> textures;
  const auto add = [&](const 祝福* blessing) {
    if (blessing && blessing->物品图片) textures.push_back(blessing->物品图片.texture());
  };
  const auto add_bond = [&](const 祝福* bond) {
    add(bond);
    for (const 祝福* part : bond->组合羁绊祝福) add(part);
  };
  // The bonds that the blessing just taken formed, which the page is about to present, or presents, in turn.
  if (UI界面::传入().传入当前羁绊) {
    for (const 祝福* bond : UI界面::记录新获得祝福列表) add_bond(bond);
    return textures;
  }
  for (const 祝福* blessing : offered()) {
    for (const 连携& pair : blessing ? 连携列表(*blessing) : std::vector<连携>()) {
      if (pair.是否可以形成()) add_bond(pair.羁绊);
    }
  }
  return textures;
});

}  // namespace

class 羁绊出现页面 : public Page {
 public:
  羁绊出现页面() { 是否可以返回 = false; }

  Handle<Image> 羁绊祝福1图片, 羁绊祝福2图片, 羁绊图片;
  Handle<Text> 羁绊名字, 羁绊描述;
  float 可以点击关闭时间 = 1;

  void 点击关闭羁绊出现页面() {
    if (可以点击关闭计时器.running()) return;
    const std::vector<祝福*>& formed = UI界面::记录新获得祝福列表;
    ++显示羁绊序号 < std::ssize(formed) ? 显示羁绊(*formed[显示羁绊序号]) : UI界面::羁绊出现页面隐藏();
  }

  void 播放获得音效() { 音效控制器::播放获得物品音效(); }

 private:
  void on_show() override {
    显示羁绊序号 = 0;
    显示羁绊(*UI界面::传入().传入当前羁绊);
  }

  void on_frame() override { 可以点击关闭计时器.tick(); }

  void 显示羁绊(const 祝福& 羁绊) {
    可以点击关闭计时器.start(可以点击关闭时间);
    get<Animator>()->trigger("出现");
    羁绊图片->picture = 羁绊.物品图片;
    羁绊名字->set_text(祝福名称文本(羁绊));
    羁绊描述->set_text(祝福描述文本(羁绊));
    const std::vector<祝福*>& parts = 羁绊.组合羁绊祝福;
    if (std::ssize(parts) < 2)
      log_warning("missing reference: the bond {} is made of fewer than two blessings", 羁绊.物品名称);
    const Handle<Image>* pictures[] = {&羁绊祝福1图片, &羁绊祝福2图片};
    for (size_t i = 0; i < std::size(pictures); ++i) {
      if (i < parts.size() && parts[i]) (*pictures[i])->picture = parts[i]->物品图片;
    }
  }

  int 显示羁绊序号 = 0;
  Countdown 可以点击关闭计时器;
};

COMPONENT_OF(羁绊出现页面, Page, 羁绊祝福1图片, 羁绊祝福2图片, 羁绊图片, 羁绊名字, 羁绊描述, 可以点击关闭时间,
             点击关闭羁绊出现页面, 播放获得音效);

}  // namespace ink
