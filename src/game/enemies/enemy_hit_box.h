// The trigger by which an enemy's blow, a projectile or a hazard hurts the hero.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/pool/kinds.h"

namespace ink {

class Collider;
class 敌人_基础属性;

class 敌人攻击碰撞 : public Component {
 public:
  /// Its owner. Content sets a melee box's; code uses set_owner.
  Handle<敌人_基础属性> 敌人基础属性;
  /// Both come from the owner, if there is one.
  int 攻击力 = 10;
  int 护甲穿透 = 10;
  float 攻击力倍数 = 1;

  /// A hazard: hurts without an owner.
  bool 是否障碍物 = false;
  bool 是否不对角色造成伤害 = false;
  bool 是否近战攻击 = false;
  bool 是否近战可弹反攻击 = false;
  bool 是否火焰攻击 = false;
  bool 是否毒素攻击 = false;
  bool 是否真实伤害 = false;
  bool 是否可以击碎平台 = false;
  /// While set it does nothing to the hero; a hero's attack clears it.
  bool 是否近战弹反抵消伤害 = false;
  /// The owner's animation sets both.
  bool 是否可以击飞角色 = false;
  bool 是否弹反状态 = false;

  /// The status effect that it gives.
  bool 是否有负面效果 = false;
  std::string 负面效果名称;
  float 负面效果持续时间 = 5;
  int 负面效果伤害 = 0;
  float 负面效果伤害的攻击力倍数 = 0.3f;

  /// From each activation, the collider comes on late, or goes off early.
  bool 是否延迟显示碰撞盒 = false;
  float 延迟显示碰撞盒时间 = 1;
  bool 是否自动隐藏碰撞盒 = false;
  float 隐藏碰撞盒时间 = 4;
  /// Hurts again and again while the hero stays inside.
  bool 是否会一直造成伤害 = false;
  float 一直造成伤害时间 = 1;
  /// The ground counts as an impact. What an impact does goes by the pool kind: see burst.h.
  bool 是否触碰地面返回对象池 = false;

  /// Makes it that enemy's attack, with the enemy's present attack and penetration.
  void set_owner(敌人_基础属性* owner);
  /// The same for an enemy that is about to be destroyed: this activation goes on hurting without it.
  void outlive(敌人_基础属性& owner);
  void 攻击力和护甲穿透赋值();
  void 角色受伤(Object& 角色);
  void 刷新攻击碰撞体大小(Vec2 偏移, Vec2 大小);

  struct Impact {
    bool hero = false;
    bool hero_attack = false;
    bool ground = false;
  };
  /// With none of them set, it has hit an air wall.
  void 击中返回对象池(Impact impact);

  void on_trigger_enter(Object& other) override;
  void on_trigger_stay(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  bool can_hurt_hero() const;
  void touch_hero(Object& hero);
  void be_parried();
  void switch_collider(bool on);

  bool outlives_owner_ = false;
  /// The template's values.
  int 记录攻击力 = 0, 记录护甲穿透 = 0, 记录负面效果伤害 = 0;
  bool 记录是否有负面效果 = false;
  std::string 记录负面效果名称;
  Countdown 延迟显示碰撞盒计时器, 隐藏碰撞盒计时器, 一直造成伤害计时器;
};

/// Takes a projectile or a ground effect from the pool, as an attack of that enemy.
Handle<Object> take_enemy_attack(敌人_基础属性& owner, 池 kind, Vec2 position, const 取用参数& options = {});

}  // namespace ink
