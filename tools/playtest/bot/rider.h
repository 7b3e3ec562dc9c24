// The divine beasts, as a player takes them: landing on a wild one and repeating the arrows over its head, calling up
// the carried one in a fight now and then (a newcomer whenever it is ready and she remembers it), riding it until it
// throws her, and getting off when there is no one left, or when she only gets hurt on its back.
#pragma once

#include <optional>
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
  /// She means to call her beast up as soon as she has the energy for it, and casts no skill until then.
  bool saves_energy() const { return saves_energy_; }

 private:
  /// On a beast's back: the arrows while it is wild, and otherwise the enemies until it throws her off.
  void ride(坐骑_控制& mount, const std::vector<Collider*>& enemies);
  void enter_arrow(坐骑_控制& mount);
  void fight_on(坐骑_控制& mount, const std::vector<Collider*>& enemies);
  /// One that looses arrows she keeps out of its enemy's reach, and looses at it from there.
  void volley(坐骑_控制& mount, const Rect& body);
  /// A beast with no blow of its own cuts what it swims through: she rides it through the enemy and back again.
  void sweep(坐骑_控制& mount, float gap);
  /// Calls up the carried beast when a fight is on and she has the energy, once in a while. True when she does, or
  /// while she lets a blow finish to do it.
  bool summon(const std::vector<Collider*>& enemies);
  /// A newcomer's way with it: each time it is ready in a fight she thinks of it, unless she forgets, and then calls
  /// it once she has the energy and stands.
  bool summon_as_novice(bool affords);
  /// Taps the key, and makes up her mind on riding it.
  void call(bool rides);
  /// Jumps on a beast that is there to be ridden. True while she goes for it.
  bool board(坐骑_控制& mount);

  const 角色_通用操作& hero_;
  Keys& keys_;
  Walker& walker_;
  Random& dice_;
  Skill skill_;
  Riding riding_;
  double next_press_ = 0;
  /// Her mind on calling her beast up: not yet made up in this fight, or for a newcomer since it was last ready; set
  /// on calling it as soon as she can; or made up, either way.
  enum class Call { open, meant, settled };
  Call call_ = Call::open;
  bool saves_energy_ = false;
  /// Her beast has been out since she last called it.
  bool beast_out_ = false;
  /// While her blade is out she waits to call it, until this moment, counted from when she first could.
  std::optional<double> waits_until_;
  /// Having let it be in this fight without calling it, a newcomer thinks of it again at this moment.
  std::optional<double> thinks_again_at_;
  /// Whether she goes on to ride the beast she has called.
  bool wants_ride_ = false;
  /// A wild beast is left alone once she has tried it, or after this moment; and so is her own after each go at
  /// reaching it, until enemies come on again after a lull (one has been since) or it has waited beside her a while.
  double gives_up_at_ = 0;
  bool lull_ = false;
  bool tried_wild_ = false;
  /// The way she sweeps through her enemy, or 0 before she starts; and where her beast was when she last took stock
  /// of its headway that way, and when she next does.
  float sweep_ = 0;
  float headway_way_ = 0, headway_from_ = 0;
  double headway_due_ = 0;
  /// She steps her beast back from an enemy that is too close, unless a wall (or, with arrows, a hazard) at her back
  /// has stopped her.
  bool backs_off_ = false, cornered_ = false;
  /// She was on a beast's back in the last frame she played.
  bool rode_ = false;
  /// She got off her beast to drink, and goes back to it once she has.
  bool rests_ = false;
  /// Her share of HP as she last got on; and whether she has lost so much on its back that she is done with it until
  /// the fight is over.
  float boarded_with_ = 1;
  bool spurns_ = false;
  /// Her second jump of this flight is spent.
  bool jumped_twice_ = false;
  int deeds_ = 0;
};

}  // namespace ink::bot
