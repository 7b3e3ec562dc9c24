// Gives a pooled copy back to the pool by itself. In a template, any of:
//
//   对象返回对象池: {返回对象池时间: 0.4}         after so many seconds of game time
//   对象返回对象池: {播放动画: 爆开}              plays that clip of its skeleton at each take, and returns at its end
//   对象返回对象池: {返回对象池事件: 消失}        at that event of its skeleton
//   对象返回对象池: {}                            when an animator's clip calls 返回对象池
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class 对象返回对象池 : public Component {
 public:
  /// From each activation; 0 is never, and below 0 the first step. A projectile whose 弹丸结局 says so leaves its
  /// remains when its time runs out.
  float 返回对象池时间 = 0;
  std::string 播放动画;
  std::string 返回对象池事件;
  /// Stop it to cancel this activation's timed return.
  Countdown 返回对象池计时器;

  // For animation events. So is each kind's name followed by 返回对象池.
  void 返回对象池();
  /// Switches the copy off without queuing it.
  void 直接关闭对象();
  void 播放砸地音效();
  void 播放爆炸音效();
  void 播放岩浆喷发();

 private:
  void on_create() override;
  void on_enable() override;
  void on_step() override;
  void on_disable() override;
};

}  // namespace ink
