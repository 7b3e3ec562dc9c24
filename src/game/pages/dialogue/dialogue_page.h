// The dialogue page: types a speaker's script line by line, and then closes or offers choices.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/controls/player_input_system.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 对话文档;

/// What a choice costs. Nothing is shown for a price of 0.
struct 对话价格 {
  int 银子 = 0;
  int 灵性 = 0;
};

/// Who speaks, and at which stage, are `UI界面::对话人物` and `UI界面::对话序号`.
class 对话页面 : public Page {
 public:
  对话页面() { 是否可以返回 = false; }

  Handle<Text> 对话人物名字文本, 对话文本;
  /// Shows the speaker's portrait from `folk/portraits`, if they have one.
  Handle<Image> 头像;
  /// The key hints for reading on, and for choosing.
  Handle<Object> 继续提示, 选择提示;
  Handle<Object> 对话按键列表格子;
  Template 对话按键;
  float 记录延迟出字时间 = 0.02f;
  float 点击冷却时间 = 0.1f;

  /// The script's lines, translated, and which of them is being typed or comes next.
  std::vector<std::string> 对话列表;
  int 编号 = 0;
  /// The line is all there.
  bool 是否可以点击 = false;
  bool 是否出现对话按键 = false;

  /// Begins the present speaker's script for the present stage.
  void 激活对话页面();
  /// Hurries the line that is being typed, or goes on from one that is whole.
  void 点击继续对话按键();
  /// Each stands above the last. One whose outcome the game lacks is left out.
  void 添加对话选择按键(std::string_view 文本, 对话价格 价格 = {});
  void 销毁按键列表() { 清空按键(*对话按键列表格子); }

  void UI移动选择房间按键() override;
  /// A single answer needs no choosing: the first confirm takes it.
  void 点击确认按键() override;

 private:
  void on_create() override;
  void on_show() override;
  void on_frame() override;
  void on_disable() override { 输入.UI.Disable(); }

  void 获得对话文档文本(const 对话文档& 文档);
  void type_next_line();
  Routine 对话文字动画();
  void 结束对话();
  void 出现对话按键();

  PlayerInputSystem 输入;
  float 延迟出字时间 = 0;
  Countdown 点击冷却计时器;
  RoutineHandle typing_;
};

}  // namespace ink
