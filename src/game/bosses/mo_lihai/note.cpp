/*
 * Flies a pooled note along a sine-bent path and bursts it at the end. on_enable puts a reused
 * note back on the enemy's side, and 传入目标位置 then gives it owner, damage and path. A hero's attack
 * swaps its hit boxes and starts a second flight with the same damage.
 */
#include "game/bosses/mo_lihai/note.h"

#include <cmath>
#include <numbers>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/enemies/burst.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/hero/hero_hit_box.h"
#include "game/names.h"
#include "game/sound/sound_controller.h"

namespace ink {

void 音符攻击::on_enable() {
  take_side(true);
  // The hero's hit box switches it off for a moment whenever that is enabled.
  get<Collider>()->set_enabled(true);
  当前图像->picture = 图像.at(cosmetic_dice().whole(0, 2));
  // Gives -1, 0 or 1: the path sags, runs straight or rises.
  弧度高度 = static_cast<float>(dice().whole(-1, 2));
}

void 音符攻击::传入目标位置(Vec2 传入目标点位置, Vec2 传入起始点位置, 敌人_基础属性& 传入敌人基础属性) {
  敌人基础属性 = &传入敌人基础属性;
  get<敌人攻击碰撞>()->set_owner(敌人基础属性);
  攻击力 = 敌人基础属性->属性_攻击力;
  记录目标 = 传入目标点位置;
  fly(传入起始点位置, 传入目标点位置);
}

void 音符攻击::fly(Vec2 from, Vec2 to) {
  起始点位置 = from;
  目标点位置 = to;
  计时器 = 0;
}

void 音符攻击::on_step() {
  计时器 += kStepLength * 移动速度;
  // The arc is highest halfway: from (0, 0) to (4, 0) with height 1, progress 0.5 puts the note at
  // (2, 1).
  const Vec2 arc{0, std::sin(std::numbers::pi_v<float> * 计时器) * 弧度高度};
  set_position(起始点位置 + (目标点位置 - 起始点位置) * std::min(计时器, 1.0f) + arc);
  if (计时器 >= 1) burst(object());
}

void 音符攻击::take_side(bool enemy) {
  是否敌人攻击 = enemy;
  当前图像->color = enemy ? 敌方颜色 : 角色颜色;
  // A disabled component still hears of contacts, hence the flags.
  const auto against_hero = get<敌人攻击碰撞>();
  against_hero->是否不对角色造成伤害 = !enemy;
  against_hero->set_enabled(enemy);
  const auto against_enemies = get<角色攻击碰撞>();
  against_enemies->是否不对敌人造成伤害 = enemy;
  against_enemies->set_enabled(!enemy);
}

void 音符攻击::on_trigger_enter(Object& other) {
  if (!是否敌人攻击 || !other.has_tag(标签::角色攻击碰撞)) return;
  take_side(false);
  音效控制器::播放弹反();
  const auto hit_box = get<角色攻击碰撞>();
  hit_box->读取角色脚本();
  hit_box->攻击力 = 攻击力;
  // It aims at where the owner is now and does not track him; with the owner gone, it flies to the
  // hero's old place.
  fly(position(), 敌人基础属性 ? 敌人基础属性->center() : 记录目标);
}

COMPONENT(音符攻击, 图像, 当前图像, 敌方颜色, 角色颜色, 移动速度);

}  // namespace ink
