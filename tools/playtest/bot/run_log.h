// Follows a run from its first room until the hero is home again.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/bot/spending.h"

namespace ink::bot {

struct Visit {
  std::string scene;
  float seconds = 0;
  /// The HP that the hero lost there.
  float hurt = 0;
  /// The difficulty factor that the room choice gave it.
  int factor = 0;
};

struct RunReport {
  bool cleared = false;
  std::vector<Visit> visits;
  /// Enemies that her blade turned aside in the window of their blow.
  int parries = 0;
  /// Her beast called up, the seconds that she rode it, and the longest of those rides. A wild one is not hers.
  int summons = 0;
  /// The skill in her first slot at the end, or none.
  std::string skill;
  /// The name of the hero who played it (`角色_通用操作.角色名称`).
  std::string hero;
  float ridden = 0, longest_ride = 0;
  /// The HP that she lost on her beast's back.
  float hurt_riding = 0;
  /// The seconds that she rode a skill's vehicle.
  float driven = 0;
  /// Her silver and talents at the end, and what she did in the town before the run.
  Ledger town;

  /// One line.
  std::string json() const;
};

class RunLog {
 public:
  /// Once a frame. Gives the report in the frame in which a run is over.
  std::optional<RunReport> follow(bool is_new_scene);

 private:
  void count_parries();
  void count_rides();

  RunReport run_;
  bool decided_ = false;
  float hurt_before_ = 0;
  /// Those playing their parried clip now.
  std::set<std::uint64_t> reeling_;
  bool summoned_ = false;
  float ride_ = 0;
  bool rides_ = false;
};

}  // namespace ink::bot
