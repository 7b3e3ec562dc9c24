// What every press of attack does before the hero's own script takes it, the combos, and how an attack moves the hero.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"

namespace ink {

namespace {
/// How far the stick must be pushed to the side for a dash attack that goes on forward.
constexpr float kSprintMoveTilt = 0.3f;
constexpr float kGravityAfterRising = 0.4f;

// The weapon's effect after attacks in a row.
constexpr float kLongestPauseInRow = 1;
constexpr float kFirstWaveDistance = 2.5f;
constexpr float kWaveInterval = 0.2f;

/// Counts from 1 to `last`, and round again.
int next_step(int step, int last) { return step < last ? step + 1 : 1; }
}  // namespace

void 角色_通用操作::攻击() {
  if (是否攻击状态 || input_blocked() || work_claw()) return;
  // A direction pressed in this same frame counts, though no step has seen it yet.
  read_stick();
  连续攻击触发效果();
  是否按下攻击按键 = true;
  角色祝福->战意激增触发效果();
  角色祝福->攻击时生成效果(是否面向右() ? 0 : 180, 角色通用脚本->身前位置->position(), 角色基础属性->中点());
  if (holds_to_fire()) 是否冲刺冷却 = false;

  if (std::exchange(是否冲刺后攻击, false)) {
    专属操作->冲刺后攻击(std::abs(输入左右按键) > kSprintMoveTilt);
  } else {
    专属操作->攻击();
  }
}

void 角色_通用操作::攻击通用() {
  face_stick();
  if (是否播放抓墙动画) 翻转();
  是否攻击状态 = true;
  hang_in_air();
  角色祝福->机械师特殊攻击时生成效果();
  冲刺防卡住计时器.stop();
}

int 角色_通用操作::前进地面连击() {
  空中攻击序号 = 0;
  攻击序号 = next_step(攻击序号, 攻击最大序号);
  if (攻击序号 == 攻击最大序号) 攻击上冲冷却计时器.stop();
  return 攻击序号;
}

void 角色_通用操作::播放连击(bool 是否空中) {
  const int step = 是否空中 ? 空中攻击序号 : 攻击序号;
  play_once(是否空中 ? fmt::format("attack/attack_sky_{}", step) : fmt::format("attack/attack_{}", step));
  shape_hit_box(专属操作->连击攻击形状(step, 是否空中));
}

void 角色_通用操作::地面连击() {
  前进地面连击();
  播放连击(false);
}

void 角色_通用操作::空中连击() {
  攻击序号 = 0;
  空中攻击序号 = next_step(空中攻击序号, 空中攻击最大序号);
  播放连击(true);
  if (空中攻击序号 < 空中攻击最大序号) return;
  攻击上冲冷却计时器.stop();
  空中攻击冷却计时器.start(空中攻击冷却时间);
}

void 角色_通用操作::end_rising() {
  是否攻击上冲 = false;
  刚体->velocity = {};
  刚体->gravity_scale = kGravityAfterRising;
  攻击上冲恢复重力计时器.start(攻击上冲恢复重力时间);
}

void 角色_通用操作::move_with_attack() {
  Vec2& velocity = 刚体->velocity;
  if (是否攻击上冲) velocity = {0, 攻击上冲速度};
  专属操作->攻击移动();
  if (是否冲刺攻击) velocity.x = object().local_scale().x * 冲刺攻击速度 * kStepLength;
  if (攻击上冲恢复重力计时器.tick()) 恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::end_attack() {
  是否攻击中受伤不会被击飞跳跃 = false;
  角色停止移动();
  是否攻击状态 = false;
  攻击序号归0计时器.start(攻击序号归0时间);
  恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::刷新攻击碰撞体大小(float offsetX, float offsetY, float sizeX, float sizeY) {
  shape_hit_box({{offsetX, offsetY}, {sizeX, sizeY}});
}

void 角色_通用操作::shape_hit_box(const HitShape& shape) {
  攻击碰撞体->offset = shape.offset;
  攻击碰撞体->size = shape.size;
}

bool 角色_通用操作::holds_to_fire() const { return 角色基础属性->当前武器 && 角色基础属性->当前武器->是否长按攻击; }

void 角色_通用操作::攻击碰撞体隐藏() {
  角色攻击碰撞& box = *角色攻击碰撞脚本;
  box.击中特效类型 = 记录击中特效类型;
  box.是否可以击飞敌人 = false;
  box.击飞敌人方式 = box.记录击飞敌人方式;
  box.是否技能伤害 = 记录是否技能伤害;
  box.是否角色攻击 = 记录是否角色攻击;
  box.object().set_active(false);
}

void 角色_通用操作::连续攻击触发效果() {
  const 武器连击设定& combo = *角色基础属性->武器连击;
  if (!combo.是否连续攻击后有额外效果) return;
  连续攻击归0计时器.start(kLongestPauseInRow);
  if (++连续攻击当前次数 < combo.连续攻击达到次数) return;
  连续攻击当前次数 = 0;
  if (combo.连续攻击效果类型 == "剑气") start(release_sword_qi());
}

Routine 角色_通用操作::release_sword_qi() {
  for (int i = 0; i <= 角色祝福->造物本源之力数量(); ++i) {
    const float x = position().x + facing() * (kFirstWaveDistance + static_cast<float>(i));
    if (auto wave = 对象池::获得(池::额外剑气, {x, 角色基础属性->中点().y})) {
      // It is drawn facing left.
      wave->set_local_scale(Vec2{-facing(), 1} * wave->local_scale().y);
    }
    co_await seconds(kWaveInterval);
  }
}

// The defaults of a hero's own script (hero_moves.h): the melee combo on the ground and in the air.

void 角色专属操作::on_assembled() {
  角色通用操作 = get<角色_通用操作>();
  角色基础属性 = get<角色_基础属性>();
  角色祝福 = get<角色_祝福>();
}

void 角色专属操作::攻击() { 角色通用操作->是否在跳跃中 ? 空中攻击() : 地面攻击(); }

void 角色专属操作::冲刺后攻击(bool 向前) {
  角色通用操作->攻击通用();
  角色通用操作->play_once(向前 ? "attack/attack_sprint_move" : "attack/attack_sprint");
  if (const auto shape = 冲刺攻击形状(向前)) 角色通用操作->shape_hit_box(*shape);
}

void 角色专属操作::地面攻击() {
  角色通用操作->攻击通用();
  角色通用操作->地面连击();
}

void 角色专属操作::空中攻击() {
  if (角色通用操作->空中攻击冷却计时器.running()) return;
  角色通用操作->攻击通用();
  角色通用操作->空中连击();
}

}  // namespace ink
