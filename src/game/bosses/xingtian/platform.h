// One of Gout Xingtian's platforms. His blows shake it away and his bursts break it; it comes back a little later.
// Its animator's states: 痛风刑天平台_消失 (its first, gone: it answers 消失), 出现, 震动消失 and the one it stands in.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class Animator;

class 痛风刑天平台 : public Component {
 public:
  static constexpr char kGone[] = "痛风刑天平台_消失";

  /// Seconds until a platform that has gone comes back.
  float 出现时间 = 2;

  /// His blow: it shakes, goes, and comes back.
  void 震荡消失();
  /// A burst through it: it breaks at once, unless it has gone already.
  void 震荡直接消失();
  /// Appears so many seconds from now; at once for 0.
  void 稍后出现(float seconds);
  void 消失();
  bool 已消失() const;

  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_frame() override;

  Handle<Animator> 动画;
  Countdown 出现计时器;
};

}  // namespace ink
