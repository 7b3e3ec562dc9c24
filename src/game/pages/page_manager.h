// The page manager: opens and closes every page, and offers the toast, the function tip, the scene switch and rumble
// (page_common.h, for code that shows no page by name). There is one, so all of it is static:
// `UI界面::系统页面显示()`. See docs/pages.md. The build switches are in settings.h.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/pages/page_common.h"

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

class UI界面 : public Component, public UI界面通用 {
 public:
  static inline Handle<UI界面> UI界面静态实例;

  // The stack: page_stack.cpp.
  /// For an inner panel that goes on the stack without being a page. It is pushed at once, and popped a frame later.
  static void 打开UI页面调用(std::string_view 当前打开页面, bool 是否切换到UI控制 = true);
  static void 关闭UI界面调用(bool 是否切换到GamePlay控制 = true);

  static bool 页面是否显示(页面 page);
  /// Showing, or shown and yet to open, as a page whose pictures are still being decoded is for a few frames.
  static bool 页面是否显示或将要显示(页面 page);
  /// Empty until the page has been shown once.
  static Handle<Object> 页面物体(页面 page);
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

  // What pages share with their callers and with each other.
  /// The show operations' arguments, which only the pages that take them and their callers need.
  static 页面参数& 传入();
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
