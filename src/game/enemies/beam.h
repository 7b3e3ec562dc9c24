// A beam. Each time its object is switched on it warns, fires, shrinks away and switches itself off.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class Line;
struct RayHit;

class 激光 : public Component {
 public:
  /// Hurts the hero; otherwise it hurts enemies.
  bool 是否敌人攻击 = false;
  /// Whoever fires it sets these, and turns the object.
  int 攻击力 = 0;
  int 护甲穿透 = 0;

  /// It points from the holder `激光位置` through `激光1发射点`, which the pivot `激光1旋转点` may carry round.
  Handle<Object> 激光位置, 激光1发射点, 激光1旋转点;
  /// Where the beam and the warning start.
  Handle<Object> 激光点, 激光点预警;
  Handle<Line> 激光束, 激光点预警物体;
  /// The splash where it ends.
  Handle<Object> 激光击中点;

  /// While it fires, the pivot and the whole object turn at ten times these, in degrees a second.
  float 激光1旋转速度修改 = 0;
  bool 是否会自动旋转 = false;
  float 转动速度 = 0;

  /// The warning shows after the first and is over after the second; then come a pause, the shot and the shrinking.
  float 预警出现时间 = 0.05f;
  float 预警结束时间 = 1;
  float 激光出现时间 = 0.05f;
  float 激光攻击结束时间 = 0.5f;
  float 激光隐藏时间 = 0.5f;
  /// Between two hits.
  float 激光攻击冷却时间 = 1;

  /// The beam is up, and it still hurts.
  bool 是否发射激光 = false;
  bool 是否攻击状态 = false;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  Vec2 aim();
  RayHit trace(Line& line, const Object& start);
  void open_fire();
  void 发射预警激光();
  void 发射激光();
  void hurt(Object& target);
  void shrink();

  LayerMask stoppers_;
  float 初始宽度 = 0;
  Countdown 预警出现计时器, 预警结束计时器, 激光出现计时器, 激光攻击结束计时器, 激光隐藏计时器, 激光攻击冷却计时器;
};

}  // namespace ink
