// A flying spirit beast: it makes for the nearest enemy and breathes fire at it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class Skeleton;

class 虚幻灵兽 : public Component {
 public:
  /// Shown at each attack; it may hide itself again.
  Handle<Object> 火焰攻击;
  float 近距离扇形角度 = 360;
  int 射线数量 = 30;
  float 近距离扇形半径 = 7;
  LayerMask 敌人;
  float 默认攻击范围 = 2;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  Handle<Object> 找到最近的敌人() const;
  void 攻击敌人(const Object& 目标);
  void 移动到敌人面前(const Object& 目标);
  void 翻转(Vec2 传入位置);
  void HandleAnimationEvent(const std::string& 事件);
  void 结束动画切换到闲置();

  Handle<Skeleton> skeletonAnimation;
  float 记录尺寸 = 1;
  // Drawn anew for each life, so that a flock does not act as one.
  float 攻击范围 = 0;
  float 攻击冷却时间 = 0;
  Countdown 攻击冷却计时器;
  bool 是否攻击状态 = false;
};

}  // namespace ink
