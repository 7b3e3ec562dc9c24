/*
 * Shows and hides the small objects on an enemy, times its warning sign, aims and arms its beam,
 * and gives its rings back to the pool.
 */
#include "game/enemies/enemy_anchors.h"

#include "engine/content/describe.h"
#include "game/enemies/beam.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/pool/object_pool.h"

namespace ink {

void 敌人通用::on_create() {
  for (Object* part : {无敌特效, 火刃掌印记, 预警, 对角色造成伤害标识, 敌人攻击碰撞, 激光}) set_active(part, false);
}

void 敌人通用::on_frame() {
  if (预警计时器.tick()) set_active(预警, false);
}

void 敌人通用::预警显示() {
  set_active(预警, true);
  预警计时器.start(预警时间);
}

void 敌人通用::激光显示(int 攻击力, int 护甲穿透, Vec2 目标位置, bool 是否翻转) {
  激光->set_active(true);
  // This undoes the mirroring of an enemy that faces left.
  激光->set_local_scale({是否翻转 ? -1 : 1, 1});
  激光->set_rotation(angle_of(目标位置 - 激光->position()));
  const auto beam = 激光->get<ink::激光>();
  // The beam is already switched on, but it reads these only when it hits, which comes after its
  // warning.
  beam->攻击力 = 攻击力;
  beam->护甲穿透 = 护甲穿透;
}

void 敌人通用::环上所有子物体返回对象池() {
  // Each ring leaves this parent before it is pooled, so the count falls and the loop ends.
  while (const int count = 环_多个对象池->child_count()) {
    Object* ring = 环_多个对象池->child(count - 1);
    ring->set_parent(&对象池::物体());
    对象池::返回(池::环, ring);
  }
}

void 敌人通用::刷新攻击碰撞体大小(Vec2 偏移, Vec2 大小) { 敌人攻击碰撞脚本->刷新攻击碰撞体大小(偏移, 大小); }

COMPONENT(敌人通用, 敌人中心位置, 敌人身后位置, 敌人头顶位置, 格挡特效位置, 远程攻击生成位置, 远程攻击生成位置2,
          环_多个对象池, 对角色造成伤害标识, 预警, 火刃掌印记, 无敌特效, 激光, 预警时间, 敌人攻击碰撞,
          敌人攻击碰撞脚本);
COMPONENT(敌人弱点, 敌人基础属性);

}  // namespace ink
