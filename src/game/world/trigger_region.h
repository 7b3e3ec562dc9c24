// Encounter fights: the hero walks into a region, its walls close, and they open when its last wave has fallen.
#pragma once

#include "game/world/walled_area.h"
#include "game/world/wave_spawner.h"

namespace ink {

/// A fight area's walls and camera bounds. The region hangs below it.
class 区域敌人 : public WalledArea {
 public:
  Vec2 区域镜头最小位置{}, 区域镜头最大位置{};
  /// The chance that the whole area is absent on a visit.
  float 隐藏概率 = 0;

 private:
  void on_start() override;
};

/// Its triggers are the colliders on and below its object, and its markers that object's direct children.
class 区域触发敌人 : public WaveSpawner {
 public:
  Handle<区域敌人> 区域敌人脚本;
  Handle<Object> 区域敌人存放点;
  Handle<Object> 区域奖励生成点;
  /// So many waves after the first group, and never an elite region.
  bool 是否生成固定波次 = false;
  int 固定波次 = 0;
  bool 是否只生成地面敌人 = false, 是否只生成空中敌人 = false;

  bool 是否已触发敌人 = false;
  /// An elite leads the first group, and no wave follows.
  bool 是否生成精英怪 = false;
  /// The one foe of a region that its room names, such as the fox sword immortal's arena: she comes alone, and no wave
  /// follows.
  Template 固定敌人;

  // A count is drawn from `最小数量` up to, but not including, `最大数量`.
  void 生成普通敌人(int 最小数量, int 最大数量);
  void 生成精英敌人(int 最小数量, int 最大数量);
  /// Whichever of those two the region is for.
  void 生成敌人(int 最小数量, int 最大数量);
  void 生成空中敌人(int 最小数量, int 最大数量);
  void 生成特定地面敌人(int 最小数量, int 最大数量, const Template& 传入生成敌人);
  void 生成特定地面敌人特定位置(int 最小数量, int 最大数量, const Template& 传入生成敌人, const Object& 传入位置);

  void 结束战斗() override;
  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_start() override;
  /// A fight that its room takes with it is over.
  void on_destroy() override;
  Object& holder() override { return *区域敌人存放点; }
  void release_next_wave() override;
  void on_enemy_created(Object& enemy) override;
  /// A group that created nobody brings no death to count.
  void on_releases_ended() override { 敌人数量减少(); }

  void release_at_markers(int count, const std::vector<Template>& kinds, bool in_air);
  /// False for a region that has both kinds.
  bool release_single_kind_group();
  void release_first_group();
  void release_elite_group();
  void drop_reward();
  void open_up();

  bool cleared_ = false;
};

}  // namespace ink
