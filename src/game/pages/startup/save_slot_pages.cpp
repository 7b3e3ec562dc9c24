// The save-slot page, its slots, and the prompt before one is deleted.
#include <algorithm>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/render/preload.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mounts/hatching.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/question_page.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"
#include "game/save/saved_field.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"

namespace ink {

/// One slot: its number and its sect, and while it is selected the buttons that enter and delete it. A slot that
/// holds no game has nothing to delete.
class 选择存档按键 : public Component {
 public:
  int 存档序号 = 0;
  Handle<Text> 存档文本, 首次进入游戏;
  /// The word over the sect's name, which an empty slot has not got.
  Handle<Object> 门派说明;
  std::vector<Handle<Object>> 按键列表;

  void 点击选择存档按键();
  void 点击进入游戏();
  void 点击删除存档();
  void 删除存档();
  void 显示按键列表(bool 是否显示) {
    // The last is the delete button.
    for (Object* button : 按键列表) set_active(button, 是否显示 && (button != 按键列表.back().get() || 是否已玩过()));
  }
  bool 是否已玩过() const { return CrossPlatformSave::KeyExists("是否不是首次进入游戏", 存档所属位置()); }

 private:
  void on_enable() override { refresh(); }
  void refresh();
  std::string 存档所属位置() const { return 存储控制器::GetSaveFileName(存档序号); }
};
COMPONENT(选择存档按键, 存档序号, 存档文本, 首次进入游戏, 门派说明, 按键列表, 点击选择存档按键, 点击进入游戏,
          点击删除存档);

namespace {

/// What the pool keeps ready for the fights to come, which nothing on the home page shows: it makes room for the
/// opening's pictures beside the home page's own. The opening leads on to the tutorial, which decodes it again behind
/// its loading cover, as does any other scene that the player goes on to.
void 放下备战图片() {
  std::vector<std::string> kinds;
  for (const 池 kind : all_pool_kinds()) kinds.emplace_back(name_of(kind));
  std::vector<const Texture*> pooled = textures_named_by({}, kinds);
  const std::string manager = "UI界面";
  std::vector<const Texture*> shown = textures_named_by({}, std::span(&manager, 1));
  for (const 页面 page : {页面::首页, 页面::选择存档页面, 页面::开场动画})
    std::ranges::copy(pictures_of(page), std::back_inserter(shown));
  std::erase_if(pooled, [&](const Texture* texture) { return std::ranges::find(shown, texture) != shown.end(); });
  expect_no_more(pooled);
}

}  // namespace

class 选择存档页面 : public Page {
 public:
  void 点击存档按键(Object& 存档按键) {
    选中(存档按键);
    for (Object* slot : 按键列表) slot->get<选择存档按键>()->显示按键列表(slot == &存档按键);
  }
  /// A slot that holds no game is entered through the opening, which is made ready while the page shows one.
  void 准备开场动画() {
    if (开场动画将至 ||
        std::ranges::all_of(按键列表, [](Object* slot) { return slot->get<选择存档按键>()->是否已玩过(); })) {
      return;
    }
    开场动画将至 = true;
    expect_page(页面::开场动画);
    放下备战图片();
  }
  void 点击确认按键() override {
    if (!记录当前选中按键) return 提示选择();
    记录当前选中按键->get<选择存档按键>()->点击进入游戏();
  }
  void 点击删除存档按键() {
    const auto slot = 记录当前选中按键 ? 记录当前选中按键->get<选择存档按键>() : nullptr;
    if (slot && slot->是否已玩过()) slot->点击删除存档();
  }
  void 点击关闭选择存档页面() { UI界面::选择存档页面隐藏(); }
  /// The delete key's hint stands only while some slot holds a game.
  void 刷新删除提示() {
    const bool any =
        std::ranges::any_of(按键列表, [](Object* slot) { return slot->get<选择存档按键>()->是否已玩过(); });
    if (const auto hints = object().child("提示栏"); hints && hints->child("删除存档")) {
      set_active(hints->child("删除存档"), any);
    }
  }

 private:
  void on_show() override {
    刷新删除提示();
    准备开场动画();
  }
  void on_navigated(Object& entry) override { 点击存档按键(entry); }
  void on_disable() override {
    if (std::exchange(开场动画将至, false)) page_closed(页面::开场动画);
  }

  bool 开场动画将至 = false;
};
COMPONENT_OF(选择存档页面, Page, 点击删除存档按键, 点击关闭选择存档页面);

/// Its first button, which is preselected, keeps the slot.
class 删除存档提示页面 : public 两选一询问页面 {
 public:
  删除存档提示页面() { 是否可以返回 = false; }

  Handle<选择存档按键> 记录存档按键;

  void 点击删除() {
    if (记录存档按键) 记录存档按键->删除存档();
    UI界面::删除存档提示页面隐藏();
  }
  void 点击返回() { UI界面::删除存档提示页面隐藏(); }
};
COMPONENT_OF(删除存档提示页面, 两选一询问页面, 点击删除, 点击返回);

namespace {

void begin_new_slot() {
  UI界面::开场动画显示();
  孵蛋系统::是否更新购买神兽蛋 = true;
}

void resume_slot() {
  UI界面::首页隐藏();
  UI界面::选择存档页面隐藏();
  if (存储控制器::是否完成新手引导) {
    场景控制器::清除上一局();
    场景控制器::前往主城();
  } else if (存储控制器::是否完成新手引导场景1) {
    场景控制器::前往新手引导_2();
  } else {
    场景控制器::前往新手引导();
  }
}

}  // namespace

void 选择存档按键::refresh() {
  显示按键列表(false);
  存档文本->set_text(to_text(存档序号 + 1));
  // A slot that has not been played reads as a new game.
  const bool played = CrossPlatformSave::KeyExists("是否不是首次进入游戏", 存档所属位置());
  set_active(门派说明, played);
  if (!played) return 首次进入游戏->set_term("存档_新游戏");
  // As the slot will read it once entered: a file may hold anything.
  const int 声望 = load_within_range<int>("声望", 存档所属位置(), kNotNegative<int>).value_or(0);
  首次进入游戏->set_text(
      fmt::format("{}{}{}{}", 声望称号文本(声望), translate("标点_左括号"), 声望, translate("标点_右括号")));
}

void 选择存档按键::点击选择存档按键() { object().get_in_parents<选择存档页面>()->点击存档按键(object()); }

void 选择存档按键::点击进入游戏() {
  门派状态::是否引导前往战斗 = false;
  门派状态::是否引导技能 = false;
  存储控制器::存档序号 = 存档序号;
  存储控制器::读取游戏存储();
  after(next_frame(), [] {
    constexpr float kSoundVolume = 0.5f;
    门派状态::是否不是首次进入游戏 ? resume_slot() : begin_new_slot();
    音效控制器::播放剑冲刺(kSoundVolume);
  });
}

void 选择存档按键::点击删除存档() {
  UI界面::删除存档提示页面显示();
  UI界面::页面物体(页面::删除存档提示页面)->get<删除存档提示页面>()->记录存档按键 = this;
}

void 选择存档按键::删除存档() {
  存储控制器::删除当前存档(存档所属位置());
  refresh();
  if (const auto page = object().get_in_parents<选择存档页面>()) {
    page->刷新删除提示();
    page->准备开场动画();
  }
}

}  // namespace ink
