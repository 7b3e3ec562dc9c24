// From the start of the program to the home page, and the notices on the way.
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/content/type_info.h"
#include "engine/core/platform.h"
#include "engine/scene/scene.h"
#include "engine/storage/saves.h"
#include "engine/ui/widget.h"
#include "game/names.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/question_page.h"
#include "game/save/storage_kit.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"

namespace ink {

/// The first scene: a health notice on phones, and then the home scene.
class 加载页面 : public Component {
 public:
  Handle<Object> 隐私协议页面, 健康游戏忠告页面;
  float 健康游戏忠告页面隐藏时间 = 2;

 private:
  void on_create() override {
    隐私协议页面->set_active(false);
    if (platform() != Platform::mobile) return go_home();
    // The saved language is not read until the home scene.
    set_language(find_language(Quillon::ApplicationEx::SystemLanguage()).value_or(language()));
    健康游戏忠告页面->set_active(true);
    健康游戏忠告页面隐藏计时器.start(健康游戏忠告页面隐藏时间);
  }
  void on_frame() override {
    if (健康游戏忠告页面隐藏计时器.tick()) go_home();
  }
  void go_home() {
    健康游戏忠告页面->set_active(false);
    load_scene(场景::首页);
  }

  Countdown 健康游戏忠告页面隐藏计时器;
};
COMPONENT(加载页面, 隐私协议页面, 健康游戏忠告页面, 健康游戏忠告页面隐藏时间);

/// The privacy notice, which no build shows at present.
class 隐私协议页面 : public Component {
 public:
  void 点击同意并继续() {
    edit_save(kPreferencesFile).set("HasAgreedToPrivacyPolicy", 1);
    load_scene(场景::首页);
  }
  /// There is no way on without agreeing.
  void 点击关闭隐私协议页面() {}
};
COMPONENT(隐私协议页面, 点击同意并继续, 点击关闭隐私协议页面);

/// The home page.
class 首页 : public Page {
 public:
  首页() { 是否可以返回 = false; }

  Handle<Object> 按键;

  void 点击开始游戏() { UI界面::选择存档页面显示(); }
  void 点击系统按键() { UI界面::系统页面显示(); }
  void 点击制作人员() { UI界面::制作人员页面显示(); }
  void 点击适龄提示按键() { UI界面::适龄提示页面显示(); }

 private:
  void on_show() override {
    constexpr float kMobileScale = 1.2f;
    音效控制器::播放首页();
    if (settings().是否手游) 按键->set_local_scale(Vec2(kMobileScale));
  }
  // Under a page opened over it, the mists, the logo and the selection's breath hold still, as a room does under a
  // page: the page's dimmed backdrop then folds in with them into one picture, where painting them as they moved cost
  // 2.6 to 2.7 screens a frame.
  void on_frame() override {
    const bool on_top = UI界面::打开UI页面 == "首页";
    if (Animator* drift = object().get<Animator>()) drift->speed = on_top ? 1 : 0;
    if (!选中框) return;
    for (const Object* frame : 选中框->object().child_span()) {
      for (Component* component : frame->components()) {
        if (component->type().name == "Pulse") component->set_enabled(on_top);
      }
    }
  }
};
COMPONENT_OF(首页, Page, 按键, 点击开始游戏, 点击系统按键, 点击制作人员, 点击适龄提示按键);

/// The age notice, which stays long enough to be noticed.
class 适龄提示页面 : public Page {
 public:
  float 按键冷却 = 0.3f;

  void 点击关闭适龄提示页面() {
    if (按键冷却计时器.idle()) UI界面::适龄提示页面隐藏();
  }

 private:
  void on_show() override { 按键冷却计时器.start(按键冷却); }
  void on_frame() override { 按键冷却计时器.tick(); }

  Countdown 按键冷却计时器;
};
COMPONENT_OF(适龄提示页面, Page, 按键冷却, 点击关闭适龄提示页面);

/// A quit button: the home page and the pause page each have one. It asks first, so that a key pressed once too often
/// never ends the game.
class 退出游戏 : public Component {
 public:
  void 点击退出游戏() { UI界面::退出游戏提示页面显示(); }
};
COMPONENT(退出游戏, 点击退出游戏);

/// Its first answer, which is preselected, stays; back stays too.
class 退出游戏提示页面 : public 两选一询问页面 {
 public:
  void 点击确认退出() { request_quit(); }
  void 点击取消退出() { UI界面::退出游戏提示页面隐藏(); }
};
COMPONENT_OF(退出游戏提示页面, 两选一询问页面, 点击确认退出, 点击取消退出);

}  // namespace ink
