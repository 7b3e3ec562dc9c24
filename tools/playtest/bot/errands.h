// What there is to do in a room besides fighting: rewards, shopping, rest, and last of all the way out.
#pragma once

#include <map>
#include <set>

#include "playtest/bot/fighter.h"

namespace ink::bot {

struct Chore;

class Errands {
 public:
  Errands(const 角色_通用操作& hero, Keys& keys, Walker& walker, Fighter& fighter)
      : hero_(hero), keys_(keys), walker_(walker), fighter_(fighter) {}

  /// Presses this frame's keys for the nearest errand.
  void run();
  int done_count() const { return static_cast<int>(done_.size()); }
  /// The name of what she is making for.
  std::string describe() const;

 private:
  struct Errand {
    Handle<Collider> thing;
    const Chore* chore = nullptr;
  };
  /// Seconds on the way, and at the thing.
  struct Effort {
    float travel = 0, work = 0;
  };

  std::optional<Errand> choose();
  /// True while she is at it.
  bool pursue(const Errand& errand);
  bool reach(const Rect& thing);
  void explore();

  const 角色_通用操作& hero_;
  Keys& keys_;
  Walker& walker_;
  Fighter& fighter_;
  std::optional<Errand> current_;
  double next_choice_ = 0;
  // By collider id. What was given up counts as done.
  std::map<std::uint64_t, Effort> efforts_;
  std::set<std::uint64_t> done_;
};

}  // namespace ink::bot
