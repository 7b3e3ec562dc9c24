// Staying alive as a fair player does: potions in time, and a dash out of some of the attacks that she sees coming,
// on foot or on her beast.
#pragma once

#include <map>
#include <vector>

#include "engine/core/random.h"
#include "playtest/bot/skill.h"
#include "playtest/bot/walker.h"

namespace ink {
class 坐骑_控制;
}

namespace ink::bot {

/// From 0 to 1; 1 when there is no hero.
float health_share();
/// She is low enough to drink, and has a potion to.
bool needs_potion();

class Reflexes {
 public:
  Reflexes(const 角色_通用操作& hero, Keys& keys, Random& dice, Skill skill)
      : hero_(hero), keys_(keys), dice_(dice), skill_(skill), health_before_(health_share()) {}

  /// True when they need the keys in this frame.
  bool react(const std::vector<Collider*>& enemies);
  /// The same on her beast's back, which takes no potion: she gets out of the way of what she sees coming, with the
  /// beast's dash if it has one, and gets off to drink. False while it is wild, and when she leaves the keys to it.
  bool react_riding(坐骑_控制& mount, const std::vector<Collider*>& enemies);

 private:
  struct Threat {
    Vec2 place{};
    bool judged = false;
  };
  struct Dodge {
    double time = 0;
    float lean = 0;
    bool pressed = false;
  };

  bool wants_potion();
  /// A newcomer drinks at the first blow that hurts, whether she needs it or not.
  bool is_rattled();
  void watch(const std::vector<Collider*>& enemies);
  void consider_dodge(float delay, float lean);
  bool dodge();
  bool evade(坐骑_控制& mount);
  /// A newcomer takes a moment to see that she is low.
  bool sees_she_is_low();

  const 角色_通用操作& hero_;
  Keys& keys_;
  Random& dice_;
  Skill skill_;
  float health_before_;
  std::optional<double> rattled_since_;
  /// By collider id. Each attack is judged once.
  std::map<std::uint64_t, Threat> threats_;
  std::optional<Dodge> dodge_;
  std::optional<double> low_since_;
};

}  // namespace ink::bot
