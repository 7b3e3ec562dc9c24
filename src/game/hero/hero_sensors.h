// Two small triggers on the hero's children.
#pragma once

#include "engine/scene/component.h"

namespace ink {

/// Under the feet: starts a ride when the hero drops onto a mount.
class 角色脚下触发器 : public Component {
 public:
  void on_trigger_enter(Object& other) override;
};

/// Inside the body: stops the game and offers a restart when the hero stays in a wall.
class 墙内检测 : public Component {
 public:
  /// In seconds. Each wall that it is in counts them.
  float 卡墙阈值 = 5;
  LayerMask 检测图层;

  void on_trigger_enter(Object& other) override;
  void on_trigger_stay(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  bool IsIn检测图层(Layer layer) const { return 检测图层.contains(layer); }

  float 卡墙累计时间 = 0;
  int 碰撞计数 = 0;
  bool 是否检测卡墙重启页面显示 = false;
};

}  // namespace ink
