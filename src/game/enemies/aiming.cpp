/*
 * Picks a target from the hero's seen position, or from her centre when the enemy has seen none,
 * and fires the beam at it.
 */
#include "game/enemies/aiming.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/hero/hero_anchors.h"
#include "game/names.h"

namespace ink {

std::optional<Vec2> aim_point(const 敌人_基础属性& enemy, float height, float unseen_height) {
  if (enemy.检测角色位置) return enemy.检测角色位置->position() + kUp * height;
  const Handle<Object> hero = find_tagged(标签::角色);
  if (!hero) return std::nullopt;
  return hero->get<角色通用>()->中点位置->position() + kUp * unseen_height;
}

void fire_beam_at_hero(敌人_基础属性& enemy) {
  // The random height counts only for a seen hero; otherwise the default 0 aims at her centre.
  // With no hero, nothing fires.
  if (const std::optional<Vec2> target = aim_point(enemy, dice().fraction(0.2f, 0.7f))) {
    enemy.敌人通用脚本->激光显示(enemy.属性_攻击力, enemy.属性_护甲穿透, *target, !enemy.faces_right());
  }
}

}  // namespace ink
