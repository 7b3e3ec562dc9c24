// A pooled note from Mo Lihai's lute. It arcs to where the hero stood, and any attack of hers turns it back on him.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ink {

class Sprite;
class 敌人_基础属性;

/// Its object carries a hit box of each side, of which one is on at a time.
class 音符攻击 : public Component {
 public:
  /// It shows one of the first two.
  std::vector<Picture> 图像;
  Handle<Sprite> 当前图像;
  /// Whose side it is on, for the player to see.
  Color 敌方颜色 = kWhite, 角色颜色 = kWhite;
  /// Flights a second, however far they go.
  float 移动速度 = 5;

  void 传入目标位置(Vec2 传入目标点位置, Vec2 传入起始点位置, 敌人_基础属性& 传入敌人基础属性);

  void on_trigger_enter(Object& other) override;

 private:
  void on_enable() override;
  void on_step() override;

  void take_side(bool enemy);
  void fly(Vec2 from, Vec2 to);

  Handle<敌人_基础属性> 敌人基础属性;
  Vec2 起始点位置{}, 目标点位置{}, 记录目标{};
  float 弧度高度 = 0;
  /// The flight's progress, from 0 to 1.
  float 计时器 = 0;
  int 攻击力 = 0;
  bool 是否敌人攻击 = false;
};

}  // namespace ink
