// The sect's quest board: the quests posted and those taken, and the question before one is given up.
#pragma once

#include <vector>

#include "game/pages/page.h"

namespace ink {

class Button;
class Image;
class Text;
struct 宗门任务;
class 宗门任务页面;

/// One quest on the board. Its action button is a child, since selecting a bar would click a button of its own.
class 宗门任务栏 : public Component {
 public:
  enum class 操作类型 { 接取, 放弃, 领取 };

  宗门任务* 当前宗门任务 = nullptr;
  Handle<Text> 宗门任务名称, 宗门任务描述, 宗门任务进度, 宗门任务奖励数量, 按钮文本;
  Handle<Image> 宗门任务奖励;
  Handle<Button> 领取按钮;
  bool 是进行中任务 = false;
  Handle<宗门任务页面> 宗门任务页面脚本;
  操作类型 当前操作类型 = 操作类型::接取;

  /// Gives the bar its quest and shows it; the action follows the quest's state as it is now.
  void 设置任务(宗门任务& 任务);
  void 执行操作();
  void 尝试接取任务();
  /// Asks first.
  void 尝试放弃任务();
  void 确认放弃任务();
  /// Pays the reward that the quest held before it was handed in, and takes what was delivered.
  void 尝试领取任务();

 private:
  void on_create() override;
  /// The item quests follow what the player holds each time a bar shows.
  void on_enable() override;
  void 刷新显示();
};

class 宗门任务页面 : public Page {
 public:
  static constexpr int kTaken = 0, kPosted = 1;

  Template 宗门任务栏预制体;
  Handle<Object> 任务发布栏列表, 任务进行栏列表;
  int 发布栏最大任务数 = 3;
  Handle<Text> 刷新倒计时文本, 刷新任务需求银子数量;
  Handle<Button> 花费刷新按钮;
  std::vector<Handle<Object>> 按键列表_进行栏, 按键列表_发布栏;
  /// The column being navigated: `kTaken`, `kPosted`, or -1 before either.
  int 移动x轴序号 = -1;
  /// The page's own delay between steps, in game time.
  float 冷却时间 = 0.1f;
  float 冷却计时器 = 0;
  Handle<宗门任务栏> 当前选中的任务栏;

  void UI移动选择房间按键() override;
  void 点击确认按键() override;
  void 点击关闭宗门任务页面();
  /// Asks before every taken quest is given up.
  void 点击清除任务();
  void 确认清除任务();
  void 尝试花费刷新();
  void 刷新发布栏UI();
  void 刷新进行栏UI();
  /// After an action: the taken column, then the posted one.
  void 刷新任务进行栏列表();
  void 记录当前选中任务栏(宗门任务栏& 任务栏);
  /// After the quest of the taken column's bar at that row was handed in and the columns built anew: selects the bar
  /// that took its place, or the column's first where it was the last, or the posted column's first once none is left.
  void 选中交付后的任务栏(std::size_t 行);
  void 更新选中框位置(Object& 物体);
  /// Deals the available quests onto the posted column without drawing the manager's board.
  void 刷新所有任务栏();
  /// What the countdown reads for that many seconds.
  static std::string 倒计时文本(float 剩余秒数);

 private:
  void on_create() override;
  void on_show() override;
  void on_frame() override;
  std::vector<Handle<Object>>& 栏列表(int 列);
  void 重建栏(int 列, const std::vector<宗门任务*>& 任务列表);
  void 设为当前列(int 列);
};

/// The question before quests are given up: one bar's, or all of them.
class 宗门任务提示页面 : public Page {
 public:
  Handle<Text> 提示文字;
  Handle<Object> 宗门任务栏;
  bool 是否放弃全部任务 = false;

  void 点击确认按键() override;
  void 点击关闭宗门任务提示页面();

 private:
  void on_show() override;
  bool 是否可以点击 = false;
};

}  // namespace ink
