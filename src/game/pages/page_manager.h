// The page manager: opens and closes every page, and offers the toast, the function tip, the scene switch and rumble.
// There is one, so all of it is static: `UI界面::系统页面显示()`. See docs/pages.md. The build switches are in
// settings.h.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 技能;
struct 祝福;
struct 坐骑;
class 坐骑通用;
class 宝藏猎人机器;
class Text;

enum class 页面 : std::uint8_t {
#define PAGE(name, manner) name,
#define SPECIAL_PAGE PAGE
#include "game/pages/pages.inc"
#undef SPECIAL_PAGE
#undef PAGE
};
/// Its name on the stack, which its object and its template bear too.
std::string_view name_of(页面 page);
/// Every page, in the order of pages.inc.
std::span<const 页面> all_pages();
/// Whether it goes on the stack and takes the input, as all but the overlays do.
bool is_stacked(页面 page);

/// What the show operations were given: page_params.h.
struct 页面参数;

class UI界面 : public Component {
 public:
  static inline Handle<UI界面> UI界面静态实例;

  // The stack: page_stack.cpp.
  /// The open pages' names, bottom first.
  static inline std::vector<std::string> 打开UI页面列表;
  /// The page that receives input; empty for none.
  static inline std::string 打开UI页面;
  /// The hero and the mount ignore their controls while it is set.
  static inline bool 是否打开UI界面 = false;

  /// For an inner panel that goes on the stack without being a page. It is pushed at once, and popped a frame later.
  static void 打开UI页面调用(std::string_view 当前打开页面, bool 是否切换到UI控制 = true);
  static void 关闭UI界面调用(bool 是否切换到GamePlay控制 = true);

  static bool 页面是否显示(页面 page);
  /// Empty until the page has been shown once.
  static Handle<Object> 页面物体(页面 page);
  /// A page that is showing, or a showing panel inside one.
  static Handle<Object> 查找显示中页面(std::string_view 名称);
  /// Whether the content has a template for it. Showing one that has none only logs a warning.
  static bool 页面是否存在(页面 page);

#define PAGE(name, manner)                       \
  static void name##显示() { show(页面::name); } \
  static void name##隐藏() { hide(页面::name); }
#define SPECIAL_PAGE(name, manner)
#include "game/pages/pages.inc"
#undef SPECIAL_PAGE
#undef PAGE

  // Pages with more to do: special_pages.cpp.
  static void 首页显示();
  static void 首页延迟显示();
  static void 首页隐藏();
  /// Stops time, which the page's own buttons start again.
  static void 暂停页面显示();
  static void 暂停页面隐藏() { hide(页面::暂停页面); }
  static void 人物页面显示();
  static void 人物页面隐藏();
  static void 对话页面显示(std::string_view 传入对话人物, int 传入对话序号);
  static void 对话页面隐藏();
  static void 选择房间显示() { show(页面::选择房间); }
  static void 选择房间隐藏();
  static void 祝福页面显示(bool 传入是否在商店页面中祝福, int 传入祝福数量, Object* 传入祝福来源 = nullptr);
  static void 祝福页面隐藏() { hide(页面::祝福页面); }
  static void 获得新骑宠页面显示(坐骑* 传入坐骑);
  static void 获得新骑宠页面隐藏() { hide(页面::获得新骑宠页面); }
  static void 羁绊出现页面显示(祝福* 传入羁绊);
  static void 羁绊出现页面隐藏();
  static void 商店祝福页面显示(祝福* 传入祝福, Object* 当前祝福);
  static void 商店祝福页面隐藏();
  static void 技能详情显示显示(技能* 传入技能);
  static void 技能详情显示隐藏() { hide(页面::技能详情显示); }
  static void 驯兽师页面显示(Handle<坐骑通用> 传入坐骑通用脚本);
  static void 驯兽师页面隐藏() { hide(页面::驯兽师页面); }
  static void 宝藏猎人页面显示(Handle<宝藏猎人机器> 传入脚本);
  static void 宝藏猎人页面隐藏() { hide(页面::宝藏猎人页面); }
  /// Asks before a choice that cannot be undone, over the page that offers it. Nothing changes until the player takes
  /// the other answer than the safe one, which is selected; then `确认动作` is done once.
  static void 确认操作页面显示(std::string 询问文本, std::string 确认文本, std::function<void()> 确认动作,
                               std::string 取消文本 = {});
  static void 确认操作页面隐藏() { hide(页面::确认操作页面); }
  static void taptap未成年人不可登录页面显示() { show(页面::taptap未成年人不可登录页面); }
  static void taptap未成年人不可登录页面隐藏() { hide(页面::taptap未成年人不可登录页面); }

  /// The page of that name, through its own hide operation; for a name that is no page's, nothing.
  static void 隐藏页面(std::string_view 名称);

  // What pages share with their callers and with each other.
  /// The show operations' arguments, which only the pages that take them and their callers need.
  static 页面参数& 传入();
  static inline bool 是否在首页 = false;
  static inline std::string 对话人物;
  static inline int 对话序号 = 0;
  static inline bool 是否激活商店祝福页面 = false;
  static inline bool 是否在商店页面中祝福 = false;
  static inline bool 是否重新刷新商店页面中祝福 = false;
  static inline bool 是否重新刷新房间 = false;
  /// The bonds that the latest blessing formed.
  static inline std::vector<祝福*> 记录新获得祝福列表;

  // Messages: page_manager.cpp.
  /// Shows a toast, near the top of the screen or where the page on top wants it, in pixels from the middle.
  static void UI提示(std::string_view 传入翻译好的提示文本);
  static void UI提示(std::string_view 传入翻译好的提示文本, Vec2 位置);
  static void UI提示_银子不足();
  static void UI提示_灵性不足();
  static inline std::string 记录提示文本;
  /// A count that floats up from a place in the world.
  static void 获得物体提示(Vec2 生成位置, int 传入数量);
  /// Says what the interact key would do: the term "功能提示显示_" and this, with the text of the term `名字` in
  /// the place of its "{}".
  static void 功能提示显示(std::string_view 传入功能提示文本, std::string_view 名字 = {});
  static void 功能提示隐藏();
  static void 手游确认按键显示();
  static void 手游确认按键隐藏();
  /// Says that the progress cannot be saved, over every page, for as long as it is shown.
  static void 无法保存提示显示(bool 是否显示);

  // From scene to scene.
  /// Covers the screen, and after 0.3 s of game time saves and loads that scene.
  static void 切换场景(std::string 传入切换场景);
  /// Lifts the cover, if it is up, once the scene's pictures are in. Each new hero calls it.
  static void 切场页面淡入();
  /// Whether the cover is up in a window, over the scene being loaded: its pictures are decoded behind it while it
  /// stays. Without a window, nothing is decoded behind the scenes, and the scene's first frame decodes them all.
  static bool 是否切场遮住();
  static inline std::string 当前场景名称;
  /// From 切换场景 until the new scene's first frame is over.
  static inline bool 是否正在切换场景 = false;

  // The device in use.
  static inline bool 是否使用手柄操作 = false;
  static inline bool 是否是PS手柄 = false;
  static void 键盘点击任意按键();
  static void 手柄点击任意按键();
  /// Only while the gamepad is in use.
  static void 手柄震动反馈(float 震动幅度, float 震动时间);

  // The Fate Elegy bond's cooldown, which outlasts the hero of each scene.
  static inline float 命运挽歌冷却时间 = 300;
  static inline Countdown 命运挽歌冷却计时器;
  static void 命运挽歌倒计时() { 命运挽歌冷却计时器.start(命运挽歌冷却时间); }

  // Set in content.
  /// The parents of the HUD's objects and of the pages.
  Handle<Object> 常驻层, 页面层;
  Handle<Object> 功能提示, 功能提示_手游;
  Handle<Text> 功能提示文本, 功能提示文本_手游;
  Handle<Object> 切场页面;
  Handle<Object> 手游确认按键;
  Handle<Object> 无法保存提示;

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  /// False when the page has no template.
  static bool show(页面 page);
  static void hide(页面 page);
  /// Once what it shows, if it is being decoded behind the scenes, is in: a frame at a time, at most this many.
  static void open_when_pictures_are_in(页面 page, int frames);
  static void activate(页面 page);
  static void pop(std::string_view name);
  /// Toasts that still show move to where the page on top raises its own, if it names a place, stacked there in
  /// the order that they came.
  static void gather_toasts();
  void on_scene_loaded(const std::string& scene);

  /// Hidden, but on the stack until the next frame.
  std::vector<std::string> closing_;
  /// Shown, but yet to open; hiding one keeps it shut.
  std::vector<页面> opening_;
};

/// What an answer of 确认操作页面 does to a component that may have gone before the player answers: the operation,
/// if it is still there.
template <class T>
std::function<void()> 若仍在则调用(T& 对象, void (T::*操作)()) {
  return [target = Handle<T>(&对象), 操作] {
    if (target) (target.get()->*操作)();
  };
}

}  // namespace ink
