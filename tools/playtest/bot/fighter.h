// Closes in on enemies and cuts them down, at a human pace.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/bot/arms.h"
#include "playtest/bot/skill.h"
#include "playtest/bot/walker.h"

namespace ink::bot {

/// She turns to fight an enemy that comes this near, while one that merely stands further on in the room can wait.
inline constexpr float kAlertRange = 8;

/// The bodies of the living enemies, oldest first.
std::vector<Collider*> find_enemies();
/// Where each hazard sits that hurts whoever stands on it or beside it, a vent whose flame is out too.
std::vector<Vec2> find_hazards();
/// No place to stand still and throw from: a slab that crumbles under her feet, or the reach of one of those hazards.
bool is_poor_stand(Vec2 feet, const std::vector<Vec2>& hazards);

class Fighter {
 public:
  Fighter(const 角色_通用操作& hero, Keys& keys, Walker& walker, Random& dice, Skill skill)
      : hero_(hero), arms_(arms_of(hero)), keys_(keys), walker_(walker), dice_(dice), skill_(skill) {}

  /// Presses this frame's keys against the handiest of them; with `saves_energy`, casting no skill.
  void fight(const std::vector<Collider*>& enemies, bool saves_energy = false);
  /// The same against anything that can be hit. True while it is within her blow's reach, or her shot's.
  bool strike(const Rect& target);

 private:
  Collider* choose(const std::vector<Collider*>& enemies);
  /// A newcomer does not know the parry. Her cut would turn a blow whose parry window is open, or opens while her
  /// blade is out, so she hesitates instead, as one does when a big blow is coming.
  bool would_parry(const std::vector<Collider*>& enemies);
  /// Casts the selected carried skill at a target within reach, when she has the energy. True when she does.
  bool cast_skill(const Rect& target);
  bool is_in_reach(const Rect& target) const;
  /// Which spots to prefer for getting at it, for a hero whose blow picks its own way.
  std::function<bool(Vec2 feet)> fits_for(const Rect& target) const;
  /// Where a shot would hit it from here, with a bullet ready and nothing in the way.
  std::optional<int> aim(const Rect& target) const;
  bool is_in_sight(const Rect& target) const;
  void swing(const Rect& target);
  /// A blow that picks its own way, turning first where it must leave the other way.
  void loose(const Rect& target);
  /// What lies too low for such a blow, she cuts with the blow that ends a dash.
  void dash_and_cut(const Rect& target);
  void jump_at(const Rect& target);

  const 角色_通用操作& hero_;
  const Arms& arms_;
  Keys& keys_;
  Walker& walker_;
  Random& dice_;
  Skill skill_;
  Handle<Collider> target_;
  double next_choice_ = 0, next_swing_ = 0;
  bool was_in_reach_ = false;
  double dashed_at_ = -INFINITY;
  /// Until when she stays turned round to throw, while her chain swings over to her other side.
  double turned_until_ = -INFINITY;
  float turning_to_ = 0;

  /// What each enemy is playing, and how far into it.
  struct Playing {
    std::string clip;
    float into = 0;
  };
  std::map<std::uint64_t, Playing> playing_;
};

}  // namespace ink::bot
