// The HUD of a run: resources, the clock, boss bars, origin powers, the touch controls and the names of the keys.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/dictionary.h"

namespace ink {

class Grid;
class Joystick;
class RebingdingController;
class Text;
class Widget;
class 坐骑_控制;
class 角色_技能;
class 角色_祝福;
class 角色_通用操作;

class 常规功能 : public Component {
 public:
  // Resources and boss bars: run_hud.cpp.
  Handle<Widget> 资源;
  /// The part of `资源` that shows only in a run or the tutorial.
  Handle<Object> 战斗中资源;
  Handle<Object> 零件显示;
  Handle<Text> 银子数量文本, 灵性文本, 血瓶碎片文本, 零件数量文本;
  Handle<Text> 游戏时间;
  Handle<Object> boss血量列表, boss血量列表_PC;
  Handle<Grid> 祝福列表;
  Handle<Object> 角色状态显示;
  Handle<Object> 本源之力列表;
  Template 本源之力显示;

  void 战斗中资源显示();
  void 战斗中资源隐藏();
  void 刷新银子文本();
  void 刷新灵性文本();
  void 刷新血瓶碎片文本();
  void 刷新零件数量文本();
  void 战斗中资源位置归零();
  /// Makes room for the boss bars.
  void 战斗中资源位置向上();
  /// Where this build keeps its boss bars.
  Object& 当前boss血量列表() const;
  void 销毁boss列表血量();
  void 消灭boss时销毁血量和资源位置归零();
  void 刷新本源之力列表(const 角色_祝福& 角色祝福);

  // The touch controls: touch_controls.cpp.
  static constexpr int kTouchControls = 7;
  /// The slot's layout, by the names of the seven controls, and its joystick: the layout page writes them.
  static constexpr char kLayoutKey[] = "按键位置字典";
  static constexpr char kFollowingStickKey[] = "是否跟随摇杆";

  Handle<角色_通用操作> 角色通用操作;
  Handle<角色_技能> 角色技能;
  /// The hero sets it on mounting, and clears it on dismounting.
  Handle<坐骑_控制> 坐骑控制;
  /// Content puts it off the screen; it is in play at (0, 0).
  Handle<Widget> 手游按键;
  /// What only the mobile build shows.
  std::vector<Handle<Object>> 记录手游按键;
  Handle<Object> 摇杆位置, 攻击位置, 跳跃位置, 冲刺位置, 技能位置, 回复位置, 召唤骑宠位置;
  Handle<Joystick> 摇杆_固定, 摇杆_跟随;
  bool 是否跟随摇杆 = false;

  void 读取角色脚本(Handle<角色_通用操作> 操作, Handle<角色_技能> 技能脚本);
  void 角色攻击按键();
  void 角色攻击抬手按键();
  void 角色跳跃按键();
  void 角色冲刺按键();
  void 角色回复按键();
  void 角色技能按键();
  void 角色召唤骑宠按键();
  void 角色技能1按键();
  void 角色技能2按键();
  /// The character page and the pause page, for a finger or the mouse.
  void 角色详情按键();
  void 角色退出按键();
  /// Take the controls off the screen, and bring them back. On PC they do nothing.
  void 手游按键位置向下();
  void 手游按键位置归零();
  /// A frame from now, lays the controls out as that slot has them.
  void 读取手游按键存档(const std::string& 存档);
  void 手游按键恢复默认位置();
  /// Places on the screen, in the order of the seven fields above. Each control keeps wholly on the screen.
  void 手游按键位置刷新(const std::array<Vec2, kTouchControls>& 位置);
  /// The name of the control in that place of the order above, which is its key in a layout.
  static std::string_view 手游按键名称(int 序号);
  /// Where the control stands on the screen while the controls are in play, as a layout keeps it, even while they
  /// are out of the way.
  Vec2 手游按键位置(int 序号) const;
  /// The nearest place to that one where the control would stand wholly on the screen.
  Vec2 屏幕内位置(int 序号, Vec2 位置) const;
  void 刷新摇杆(bool 是否通知角色);

  // What the hero's keys are called, as of her creation or the last saved rebinding: key_texts.cpp.
  struct KeyTexts {
    std::string 键盘, 手柄;
  };
  KeyTexts 交互, 键位技能, 键位召唤神兽, 键位使用血瓶, 键位购买, 键位赊账, 键位固定技能1, 键位固定技能2;

  /// What the player reads for a key name such as "Space" or "Button South".
  static std::string 按键文本显示(std::string_view 键名);
  static bool 是否手柄按键(std::string_view 键名);
  /// Notes the interact key.
  void 传递脚本(const RebingdingController& 控制器);
  void 刷新角色键位(KeyTexts 技能键, KeyTexts 召唤神兽键, KeyTexts 使用血瓶键);

 private:
  void on_create() override;

  void 生成本源之力显示(std::string_view 名称, int 数量);

  void set_up_touch_controls();
  /// Null unless the hero is riding.
  坐骑_控制* ridden_mount();
  void act(void (坐骑_控制::*riding)(), void (角色_通用操作::*on_foot)());
  void load_touch_layout();
  void load_default_touch_layout();
  /// Each control that the layout names goes where it says, brought back on the screen with a warning that names
  /// the key where it lies off it.
  void 移动手游按键(const Dictionary<Vec2>& 布局, std::string_view 前缀, std::string_view 存档键);
  void 放置手游按键(int 序号, Vec2 位置);

  Vec2 记录手游按键位置{};
  /// As content has them: what a new slot starts from.
  Dictionary<Vec2> 初始按键位置字典;
  bool 初始是否跟随摇杆 = false;
  Dictionary<Vec2> 默认按键位置字典;
  std::string 存档位置;
};

inline Handle<常规功能> find_hud() { return find_object<常规功能>("常规功能"); }

}  // namespace ink
