// The treasure hunter's claw machine, as a player works it: she watches the swinging claw and drops it when it points
// at a treasure with no bomb in the way.
#pragma once

#include "engine/core/random.h"
#include "playtest/bot/keys.h"
#include "playtest/bot/skill.h"

namespace ink {
class 宝藏猎人机器;
}

namespace ink::bot {

class ClawPlayer {
 public:
  ClawPlayer(Keys& keys, Random& dice, Skill skill) : keys_(keys), dice_(dice), skill_(skill) {}

  /// Presses this frame's keys while she sits in the machine.
  void play(宝藏猎人机器& machine);
  /// Claws dropped: her progress while she sits there.
  int deeds() const { return deeds_; }

 private:
  Keys& keys_;
  Random& dice_;
  Skill skill_;
  double next_look_ = 0;
  int deeds_ = 0;
};

}  // namespace ink::bot
