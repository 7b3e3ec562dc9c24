// The divine beasts, as a player takes them: landing on a wild one and repeating the arrows over its head, calling up
// the carried one in a fight now and then, riding it until it throws her, and getting off when there is no one left.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "playtest/bot/fighter.h"
#include "playtest/bot/skill.h"

namespace ink {
class 坐骑_控制;
}

namespace ink::bot {

class Rider {
 public:
  Rider(const 角色_通用操作& hero, Keys& keys, Walker& walker, Random& dice, Skill skill, Riding riding)
      : hero_(hero), keys_(keys), walker_(walker), dice_(dice), skill_(skill), riding_(riding) {}

  /// Presses this frame's keys while she rides, or goes for a beast to ride. False when the beasts need nothing.
  bool play(const std::vector<Collider*>& enemies);
  /// Arrows entered right: her progress while she tames.
  int deeds() const { return deeds_; }

 private:
  /// On a beast's back: the arrows while it is wild, and otherwise the enemies until it throws her off.
  void ride(坐骑_控制& mount, const std::vector<Collider*>& enemies);
  void enter_arrow(坐骑_控制& mount);
  void fight_on(坐骑_控制& mount, const std::vector<Collider*>& enemies);
  /// Calls up the carried beast when a fight is on and she has the energy, once in a while. True when she does.
  bool summon(const std::vector<Collider*>& enemies);
  /// Jumps on a beast that is there to be ridden. True while she goes for it.
  bool board(坐骑_控制& mount);

  const 角色_通用操作& hero_;
  Keys& keys_;
  Walker& walker_;
  Random& dice_;
  Skill skill_;
  Riding riding_;
  double next_press_ = 0;
  /// Whether she has made up her mind on calling her beast up in this fight.
  bool fight_judged_ = false;
  /// Whether she goes on to ride the beast she has called.
  bool wants_ride_ = false;
  /// A wild beast is left alone once she has tried it, or after this moment.
  double gives_up_at_ = 0;
  bool tried_wild_ = false;
  /// Her second jump of this flight is spent.
  bool jumped_twice_ = false;
  int deeds_ = 0;
};

}  // namespace ink::bot
