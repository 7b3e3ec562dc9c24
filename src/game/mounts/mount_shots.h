// What the mounts' attacks leave flying: the kun's bubble. Their steel wings and light arrows fly with the lock-on
// mover, in game/summons/lock_on.h.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace ink {

class Animator;
enum class 池 : std::uint8_t;

/// Floats a moment and bursts on the first enemy it meets, in a blast with the kun's values.
class 鲲攻击气泡 : public Component {
 public:
  // The kun that blew it writes these as it takes it.
  std::string 传入坐骑名称;
  int 传入攻击力 = 0, 传入暴击率 = 0, 传入护甲穿透 = 0;
  Handle<Animator> 动画;
  float 自动销毁时间 = 0.5f;
  Countdown 自动销毁计时器;

 private:
  void on_enable() override;
  void on_step() override;
  void on_trigger_enter(Object& other) override;
  void burst(池 kind);
};

}  // namespace ink
