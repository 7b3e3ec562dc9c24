/*
 * Holds the room's dangers: a collider that hurts what stays in it, a flower that bursts, and
 * three sources of lava, flame and fireballs. The damage collider passes its settings to the
 * victim's own damage method and spaces its hits with a timer. The shooter and the vent run on
 * countdowns that they start again themselves, while a fireball is launched once each time it is
 * enabled.
 */
#include "game/world/hazards.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"

namespace ink {

void 障碍物攻击碰撞::on_trigger_stay(Object& other) {
  // One timer serves everything in the collider, so a hit on the hero also holds off the next hit
  // on an enemy.
  if (一直造成伤害计时器.running()) return;
  if (other.has_tag(标签::角色) && !是否不对角色造成伤害) {
    hurt_hero(other);
  } else if (other.has_tag(标签::敌人) && !是否不对敌人造成伤害) {
    hurt_enemy(other);
  } else {
    return;
  }
  if (是否会一直造成伤害) 一直造成伤害计时器.start(一直造成伤害时间);
}

void 障碍物攻击碰撞::on_trigger_exit(Object& other) {
  // Stopping the timer lets a victim who comes back be hurt at once, without waiting out the old
  // interval.
  if (other.has_tag(标签::角色) || (other.has_tag(标签::敌人) && !是否不对敌人造成伤害)) 一直造成伤害计时器.stop();
}

void 障碍物攻击碰撞::hurt_hero(Object& hero) {
  角色_基础属性& stats = *hero.get<角色_基础属性>();
  // Decided before 角色受伤 runs, on the hero's state as the blow lands; a dead or invulnerable hero
  // is not thrown.
  if (是否击中造成角色跳跃 && !stats.是否死亡 && !stats.是否无敌状态) stats.角色通用操作->击中跳跃(击飞力度);
  stats.角色受伤({.传入是否击飞 = 是否可以击飞角色,
                  .传入敌人攻击力 = 攻击力,
                  .传入敌人护甲穿透 = 护甲穿透,
                  .传入是否有负面效果 = 是否有负面效果,
                  .传入负面效果名称 = 负面效果名称,
                  .传入负面效果持续时间 = static_cast<float>(负面效果持续时间),
                  .传入负面效果伤害 = 负面效果伤害,
                  .是否击中造成角色跳跃 = 是否击中造成角色跳跃,
                  .传入是否火焰攻击 = 是否火焰攻击,
                  .传入是否毒素攻击 = 是否毒素攻击});
}

void 障碍物攻击碰撞::hurt_enemy(Object& enemy) {
  // The touched collider may sit on a child of the enemy, so the stats are looked up through its
  // parents.
  enemy.get_in_parents<敌人_基础属性>()->敌人受伤({.传入攻击力 = 攻击力,
                                                   .传入攻击物体位置 = position(),
                                                   .传入护甲穿透 = 护甲穿透,
                                                   .传入敌人弱点位置 = position(),
                                                   .传入是否火焰攻击 = 是否火焰攻击});
}
COMPONENT(障碍物攻击碰撞, 是否不对角色造成伤害, 是否不对敌人造成伤害, 攻击力, 护甲穿透, 是否可以击飞角色,
          是否有负面效果, 负面效果名称, 负面效果持续时间, 负面效果伤害, 是否会一直造成伤害, 一直造成伤害时间,
          是否击中造成角色跳跃, 击飞力度, 是否火焰攻击, 是否毒素攻击);

void 火焰花::on_start() { get<Skeleton>()->loop("idle"); }

// Does not remove the object: it stays, looping its death animation, with 是否已销毁 set for others to
// read.
void 火焰花::销毁() {
  是否已销毁 = true;
  get<Skeleton>()->loop("死亡");
  对象池::获得(池::火焰花爆开, position() + kUp);
}
COMPONENT(火焰花, 是否已销毁, 销毁);

/// Shoots blobs of lava along its own rotation.
class 敌人喷射器 : public Component {
 public:
  float 喷射冷却时间 = 0.1f;
  bool 是否开始自转 = false;
  /// Degrees clockwise in a physics step.
  float 自转速度 = 0.05f;

 private:
  void on_enable() override {
    after(next_frame(), [this] { 喷射冷却计时器.start(喷射冷却时间); });
  }

  void on_frame() override {
    if (喷射冷却计时器.tick()) 开始喷射();
  }

  void on_step() override {
    // Counted in physics steps and not frames: at 0.05 a full turn takes 7200 steps.
    if (是否开始自转) object().set_rotation(object().rotation() - 自转速度);
  }

  void 开始喷射() {
    喷射冷却计时器.start(喷射冷却时间);
    // Brings any rotation into 0 up to, but not including, 360. The inner fmod keeps the sign, so
    // -90 becomes 270 after adding 360, while 450 goes to 90, 450 and back to 90.
    const float angle = std::fmod(std::fmod(object().rotation(), 360.0f) + 360, 360.0f);
    对象池::获得(池::岩浆, position(), {.移动角度 = angle, .尺寸 = 1});
  }

  Countdown 喷射冷却计时器;
};
COMPONENT(敌人喷射器, (喷射冷却时间, positive), 是否开始自转, 自转速度);

/// Now and then shows a flame, which warns before it burns.
class 火焰喷射口 : public Component {
 public:
  Handle<Object> 火焰;
  Handle<Collider> 火焰碰撞体;
  /// The shortest rest between bursts.
  float 喷火时间 = 5;

 private:
  static constexpr float kWarning = 1.5f, kBurning = 1, kDyingOut = 1;

  void on_start() override {
    rest();
    火焰->set_active(false);
  }

  void on_frame() override {
    if (喷火计时器.tick()) start(协程喷火());
  }

  // At the default this gives 5 to 9 seconds.
  void rest() { 喷火计时器.start(喷火时间 + dice().whole(0, 5)); }

  Routine 协程喷火() {
    火焰碰撞体->set_enabled(false);
    火焰->set_active(true);
    co_await seconds(kWarning);
    火焰碰撞体->set_enabled(true);
    co_await seconds(kBurning);
    火焰碰撞体->set_enabled(false);
    // The rest begins while the flame is still dying out, so that second is part of it. Keep 喷火时间
    // above kDyingOut, or a new burst could start first and have its flame hidden by this
    // routine's last line.
    rest();
    co_await seconds(kDyingOut);
    火焰->set_active(false);
  }

  Countdown 喷火计时器;
};
COMPONENT(火焰喷射口, 火焰, 火焰碰撞体, 喷火时间);

/// Throws a pooled fireball straight up, or out at a slight angle, a frame after it is taken.
class 喷出火球 : public Component {
 public:
  bool 是否90度力 = false;

 private:
  void on_enable() override {
    after(next_frame(), [this] { launch(*get<Body>()); });
  }

  void launch(Body& body) {
    // Assigned in both cases, because a reused body may still carry the speed of its last flight.
    // Straight up, the speed is set directly; at an angle it starts from zero and comes from the
    // force below.
    body.velocity = 是否90度力 ? kUp * dice().fraction(10, 14) : Vec2{};
    if (是否90度力) return;
    const float 随机角度 = dice().fraction(-20, 20);
    const float 速度 = dice().whole(150, 200);
    object().set_rotation(随机角度);
    body.add_force(direction_of(随机角度) * 速度);
  }
};
COMPONENT(喷出火球, 是否90度力);

}  // namespace ink
