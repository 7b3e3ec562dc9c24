// The fixture for the parts that all enemies share: a floor, the Heroine, and enemies with no behaviour of their own.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/status_effects.h"
#include "game/hero/combat_test.h"
#include "game/run/run_state.h"

namespace ink {

class SparringTest : public CombatTest {
 protected:
  /// The hero stands at -20, out of every enemy's sight.
  SparringTest() {
    局内状态::关卡_当前 = 1;
    put_hero(-20);
  }

  Object& block(Vec2 center, Vec2 size, std::string_view kind = "地面") {
    return make(fmt::format("{{at: [{}, {}], tag: {}, layer: {}, BoxCollider: {{size: [{}, {}]}}}}", center.x, center.y,
                            kind, kind, size.x, size.y));
  }

  /// One that is just appearing, facing right, with 1000 HP, 20 attack and no armour unless `fields` say otherwise.
  敌人_基础属性& summon(float x = 0, std::string_view fields = "") {
    std::string all(fields);
    for (const auto& [field, value] :
         {std::pair{"基础生命值", 1000}, {"基础攻击力", 20}, {"基础护甲", 0}, {"基础韧性", 0}}) {
      if (all.find(field) == std::string::npos) all = fmt::format("{}: {}, {}", field, value, all);
    }
    const std::string yaml = fmt::format(
        "{{extends: 地面敌人, at: [{}, 0], Skeleton: {{rig: 人形敌人}}, 敌人_基础属性: {{{}}}, "
        "敌人通用: {{激光: 激光}}, children: {{激光: {{extends: 敌人激光, at: [0, 0.8]}}}}}}",
        x, all);
    return *make(yaml, &holder).get<敌人_基础属性>();
  }

  /// The same, after its entrance.
  敌人_基础属性& enemy_at(float x = 0, std::string_view fields = "") {
    敌人_基础属性& enemy = summon(x, fields);
    run(1);
    return enemy;
  }

  /// The HP that a hit takes.
  static int damage(敌人_基础属性& enemy, const 敌人受伤参数& hit) {
    const int before = enemy.属性_生命值;
    enemy.敌人受伤(hit);
    return before - enemy.属性_生命值;
  }

  /// In game seconds: every hit on the hero slows time.
  void play(float seconds) {
    const double end = game_time() + seconds;
    while (game_time() < end) run_frames(1);
  }

  /// The hero shrugs off a point of whatever is not a blow.
  static constexpr float ranged(int attack) { return static_cast<float>(attack - 1); }
  void put_hero(float x) { hero->set_position({x, 0}); }
  float hero_lost() const { return hero->属性_最大生命值 - hero->属性_当前生命值; }

  Object& holder = make_object("敌人存放点");
};

}  // namespace ink
