// The growths that swell out of the air and fire beams: Gout Xingtian calls both, and the bloated venerable the first.
// Each is a pooled copy whose rig fires "attack", "attack_over" and "返回对象池".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

class Skeleton;
class 激光;

/// One eye and one beam, which it turns at a point or by an angle of its own.
class 肿瘤激光 : public Component {
 public:
  Handle<Object> 激光;
  Handle<class 激光> 激光脚本;
  int 攻击力 = 10;
  int 护甲穿透 = 0;

  /// Each copy taken from the pool is handed its harm and its aim at once, and goes back at its end.
  void 传入激活(int 传入攻击力, int 传入护甲穿透, Vec2 传入目标位置, bool 传入是否有目标位置, bool 传入是否有旋转角度,
                float 传入旋转角度);

 private:
  void on_create() override;
  void on_enable() override;
  void HandleAnimationEvent(const std::string& event);

  Handle<Skeleton> skeletonAnimation;
  Vec2 目标位置{};
  bool 是否有目标位置 = false;
  bool 是否有旋转角度 = false;
  float 旋转角度 = 0;
  bool 是否对象池 = false;
  int 记录攻击力 = 0, 记录护甲穿透 = 0;
};

/// A wheel of eyes, each with its beam, that turns while they fire.
class 肿瘤旋转激光 : public Component {
 public:
  std::vector<Handle<Object>> 激光列表;
  int 攻击力 = 10;
  int 护甲穿透 = 0;
  /// Tens of degrees a second.
  float 自转速度 = 100;

  bool 是否开始自转 = false;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void HandleAnimationEvent(const std::string& event);
  Routine start_turning();

  Handle<Skeleton> skeletonAnimation;
  RoutineHandle turning_;
};

}  // namespace ink
