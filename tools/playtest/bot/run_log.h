// Follows a run from its first room until the hero is home again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ink::bot {

struct Visit {
  std::string scene;
  float seconds = 0;
  /// The HP that the hero lost there.
  float hurt = 0;
};

struct RunReport {
  bool cleared = false;
  std::vector<Visit> visits;

  /// One line.
  std::string json() const;
};

class RunLog {
 public:
  /// Once a frame. Gives the report in the frame in which a run is over.
  std::optional<RunReport> follow(bool is_new_scene);

 private:
  RunReport run_;
  bool decided_ = false;
  float hurt_before_ = 0;
};

}  // namespace ink::bot
