// The room spawner: places the room's reward as it loads, creates bosses and what they summon, and can hold a small
// fight of its own. Its object bears its name, and its enemies are that object's children.
#pragma once

#include "game/world/wave_spawner.h"

namespace ink {

class 敌人生成存放对象池 : public WaveSpawner {
 public:
  /// Releases a first group by itself, at the markers under the object "敌人生成位置列表".
  bool 是否普通关卡战斗房间 = false;
  /// Without one the room has no reward.
  Handle<Object> 战斗奖励生成位置;
  float 恢复慢动作时间 = 0.3f;

  /// A boss room counts nothing: its fight ends with the boss.
  void 敌人数量减少() override;
  void 结束战斗() override;

  /// A boss's fight trigger brings it in through this, as one of the room's enemies.
  Handle<Object> 生成boss(const Template& 传入boss, Vec2 传入生成位置);

  // A count is drawn from `最小数量` up to, but not including, `最大数量`.
  void 生成敌人(int 生成敌人数量);
  void 生成空中敌人(int 最小数量, int 最大数量);
  void 生成特定地面敌人特定位置(int 最小数量, int 最大数量, const Template& 传入生成敌人, Vec2 传入位置);

 private:
  void on_create() override;
  void on_start() override;
  Object& holder() override { return object(); }
  void release_next_wave() override;

  void place_reward();
};

/// The scene's; empty when it has none.
Handle<敌人生成存放对象池> find_room_spawner();

}  // namespace ink
