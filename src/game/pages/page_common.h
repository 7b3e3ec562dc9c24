// What of the page manager names no page: the stack's state, the toast and the function tip, the scene switch, the
// device in use. UI界面 (page_manager.h) is this and the pages; code that shows no page by name needs only this, and
// reaches it as `UI界面通用::`, so that adding a page does not rebuild it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 祝福;

class UI界面通用 {
 public:
  // The stack: page_stack.cpp.
  /// The open pages' names, bottom first.
  static inline std::vector<std::string> 打开UI页面列表;
  /// The page that receives input; empty for none.
  static inline std::string 打开UI页面;
  /// The hero and the mount ignore their controls while it is set.
  static inline bool 是否打开UI界面 = false;

  /// A page that is showing, or a showing panel inside one.
  static Handle<Object> 查找显示中页面(std::string_view 名称);
  /// The page of that name, through its own hide operation; for a name that is no page's, nothing.
  static void 隐藏页面(std::string_view 名称);

  // What pages share with their callers and with each other.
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
  /// The same from the usual place, unless it would pass over `避开` (on the screen, in pixels from the middle) as it
  /// rises and fades: then from below it.
  static void UI提示(std::string_view 传入翻译好的提示文本, const Rect& 避开);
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
};

}  // namespace ink
