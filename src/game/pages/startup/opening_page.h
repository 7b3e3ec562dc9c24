// The opening: eight pictures with typed captions, which lead a new slot into the tutorial.
#pragma once

#include <string>

#include "game/pages/page.h"

namespace ink {

class Text;

class 开场动画 : public Page {
 public:
  开场动画() { 是否可以返回 = false; }

  Handle<Object> 跳过按键;
  Handle<Text> 对话文本;
  float 跳过开场动画时间 = 5;
  float 延迟出字时间 = 0.06f;

  bool 是否可以点击跳过() const { return 跳过开场动画计时器.idle(); }
  /// Does nothing until skipping is allowed.
  void 结束开场动画前往主城();
  /// The animation calls it through an operation for each caption.
  void 显示字幕(std::string_view 词条);

 private:
  void on_show() override;
  void on_frame() override;
  Routine 协程出字();

  Countdown 跳过开场动画计时器;
  RoutineHandle typing_;
};

}  // namespace ink
