// The quickest ways from one spot to all the others.
#pragma once

#include <map>

#include "playtest/bot/leap.h"

namespace ink::bot {

struct Route {
  /// Roughly in seconds.
  float cost = 0;
  /// The spot to make for first: by a leap, or else on foot.
  Cell next;
  std::optional<Leap> leap;
};
/// By where they end. A spot that cannot be reached has none.
using Routes = std::map<Cell, Route>;

class RouteFinder {
 public:
  explicit RouteFinder(const Terrain& terrain) : terrain_(terrain) {}

  /// Valid until the next call of either of the others.
  const Routes& from(Cell start);
  /// The terrain has changed.
  void forget();
  /// That leap went wrong, so that others are better from now on.
  void distrust(Cell from, Cell to);

 private:
  using Link = std::pair<Cell, Cell>;
  struct Move {
    Cell to;
    float cost = 0;
    bool on_foot = false;
  };

  Routes search(Cell start);
  /// Its leaps are only hopes: the search tries those that it comes to need.
  const std::vector<Move>& moves_from(Cell spot);
  const std::optional<Leap>& leap(Link link);

  const Terrain& terrain_;
  std::map<Cell, Routes> routes_;
  std::map<Cell, std::vector<Move>> moves_;
  std::map<Link, std::optional<Leap>> leaps_;
  std::map<Link, int> failures_;
};

}  // namespace ink::bot
