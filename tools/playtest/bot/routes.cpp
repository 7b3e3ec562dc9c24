/*
 * Finds the quickest routes from a spot by a cheapest-first search that mixes steps on foot with
 * leaps. A leap is priced by a guess from its width and height, and worked out only when the
 * search takes it off its queue. Results are kept by start, spot and link until the terrain
 * changes; failures outlast that and keep making the same leap dearer.
 */
#include "playtest/bot/routes.h"

#include <queue>
#include <tuple>

namespace ink::bot {
namespace {

constexpr int kWidestLeap = 7;
// Limits the way up only: a drop of any depth within the leap's width is considered.
constexpr int kHighestClimb = 12;

// Costs, in seconds.
constexpr float kStride = 1 / kRunSpeed;
constexpr float kTakeOff = 0.3f;
constexpr float kEachRowUp = 0.12f;
/// Times the square of the width, so that a short leap from the edge beats a long one from further back.
constexpr float kDaring = 0.01f;
constexpr float kBreaking = 0.6f;
constexpr float kSpikes = 5;
constexpr float kFailure = 0.7f;

}  // namespace

const Routes& RouteFinder::from(Cell start) {
  const auto [known, is_new] = routes_.try_emplace(start);
  if (is_new) known->second = search(start);
  return known->second;
}

void RouteFinder::forget() {
  routes_.clear();
  moves_.clear();
  leaps_.clear();
}

// Only the moves out of this spot change price, but a kept route from anywhere may lead over the
// leap, so all routes go.
void RouteFinder::distrust(Cell from, Cell to) {
  ++failures_[{from, to}];
  moves_.erase(from);
  routes_.clear();
}

Routes RouteFinder::search(Cell start) {
  struct Candidate {
    float cost;
    Cell from, to;
    bool on_foot;

    // Turned round, because the priority queue hands out its greatest element first.
    bool operator<(const Candidate& other) const {
      return std::tie(other.cost, other.from, other.to) < std::tie(cost, from, to);
    }
  };
  Routes routes;
  std::priority_queue<Candidate> open;
  open.push({0, start, start, true});
  while (!open.empty()) {
    const auto [cost, from, to, on_foot] = open.top();
    open.pop();
    if (routes.contains(to)) continue;
    const std::optional<Leap> flight = on_foot ? std::nullopt : leap({from, to});
    // A leap that cannot be made leaves its target open, so that a dearer way may still reach it.
    if (!on_foot && !flight) continue;

    // Past the first move a route is copied from the spot before it, so next and leap stay those
    // of the first move.
    Route route = from == start ? Route{.next = to, .leap = flight} : routes.at(from);
    route.cost = cost;
    routes.emplace(to, route);
    for (const Move& move : moves_from(to)) {
      if (!routes.contains(move.to)) open.push({cost + move.cost, to, move.to, move.on_foot});
    }
  }
  return routes;
}

const std::vector<RouteFinder::Move>& RouteFinder::moves_from(Cell spot) {
  const auto [known, is_new] = moves_.try_emplace(spot);
  std::vector<Move>& moves = known->second;
  if (!is_new) return moves;

  const auto is_a_walk_to = [&](Cell to) {
    for (int x = std::min(spot.x, to.x); x <= std::max(spot.x, to.x); ++x) {
      if (!terrain_.is_spot({x, spot.y}) || !terrain_.is_safe({x, spot.y})) return false;
    }
    return to.y == spot.y;
  };
  for (const Cell to : terrain_.spots()) {
    const int width = std::abs(to.x - spot.x), height = to.y - spot.y;
    if (width > kWidestLeap || height > kHighestClimb || to == spot) continue;
    if (width == 1 && height == 0) {
      moves.push_back({to,
                       kStride + (terrain_.is_walled_up(to) ? kBreaking
                                  : terrain_.is_safe(to)    ? 0
                                                            : kSpikes),
                       true});
    } else if (terrain_.is_safe(to) && !terrain_.is_walled_up(spot) && !is_a_walk_to(to)) {
      const auto failed = failures_.find({spot, to});
      // Three wide and two up costs 0.3 + 0.09 + 0.24 = 0.63 plus three strides; two failures add
      // 1.4.
      moves.push_back({to, kTakeOff + width * (kStride + width * kDaring) + std::max(height, 0) * kEachRowUp +
                               (failed == failures_.end() ? 0 : failed->second * kFailure)});
    }
  }
  return moves;
}

const std::optional<Leap>& RouteFinder::leap(Link link) {
  const auto [known, is_new] = leaps_.try_emplace(link);
  if (is_new) known->second = find_leap(terrain_, link.first, link.second);
  return known->second;
}

}  // namespace ink::bot
