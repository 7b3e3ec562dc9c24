// Plays the game from wherever it is. It reads the world freely, but acts only through the keys.
#pragma once

#include <memory>
#include <stdexcept>

#include "playtest/bot/pages.h"
#include "playtest/bot/run_log.h"
#include "playtest/bot/skill.h"

namespace ink::bot {

class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A sturdy hero's HP is kept full, and so she neither dodges nor drinks.
enum class Health { mortal, sturdy };

class Bot {
 public:
  /// Every choice is drawn from `dice`, never from the game's.
  Bot(Random& dice, Health health, Skill skill = Skill::fair, Riding riding = Riding::now_and_then);
  ~Bot();

  /// Call it before each frame. Gives a run's report once the hero is home from it, and throws Stuck after two minutes
  /// without progress.
  std::optional<RunReport> step();

 private:
  class Room;

  void check_progress();

  Random& dice_;
  Health health_;
  Skill skill_;
  Riding riding_;
  Keys keys_;
  PageReader pages_{keys_, dice_};
  RunLog log_;
  Ledger ledger_;
  std::unique_ptr<Room> room_;
  double progress_time_;
};

}  // namespace ink::bot
