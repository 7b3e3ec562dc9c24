/*
 * Finds out whether she can get from one cell to another in a single leap, by flying it step by
 * step over the terrain. find_leap tries the ways to start in turn, each on a fresh Model, which
 * asks steer for the lean and jump of a step, runs, then falls. A landing is judged by ends_at;
 * spikes or too long a flight fail it.
 */
#include "playtest/bot/leap.h"

namespace ink::bot {
namespace {

// The model of the Heroine.
constexpr float kJumpSpeed = 16.5f;
constexpr float kRisingGravity = 54, kFallingGravity = 27;
constexpr float kHalfWidth = 0.3f, kHeight = 1.5f, kGripHeight = 1.1f;
constexpr float kDropDepth = 0.3f;
constexpr float kLongestFlight = 3;

constexpr float kNearEnough = 0.15f;
constexpr float kLandingSlack = 0.8f;
/// The second jump waits until she has sunk to this height over the goal, which makes it carry furthest.
constexpr float kLastMoment = 0.4f;

class Model {
 public:
  Model(const Terrain& terrain, Cell from, Leap leap) : terrain_(terrain), from_(from), leap_(leap) {}

  bool arrives() {
    // Puts her feet under the top of the planks, or fall would land her on them again: from 5.0 to
    // 4.7, the next floor it looks for is at 4.
    if (leap_.start == Leap::Start::drop) feet_.y -= kDropDepth;
    if (leap_.start >= Leap::Start::jump) rise_ = kJumpSpeed;
    bool airborne = leap_.start != Leap::Start::step_off;
    for (float time = 0; time < kLongestFlight; time += kStepLength) {
      const Leap::Steering steering = leap_.steer(feet_, rise_);
      if (airborne && steering.jump && jumps_left_ > 0) {
        --jumps_left_;
        rise_ = kJumpSpeed;
      }
      const bool moved = run(steering.lean);
      const bool landed = fall();
      if (is_on_spikes()) return false;
      // After step_off she lands anew at every step while she walks, so a landing counts only if
      // she came from the air or has stopped moving.
      if (landed && (airborne || !moved)) return leap_.ends_at(feet_);
      airborne = !landed;
    }
    return false;
  }

 private:
  bool run(float lean) {
    if (lean == 0) return false;
    const float front = feet_.x + lean * (kHalfWidth + kRunSpeed * kStepLength);
    const auto ahead = [&](float height) { return cell_at({front, feet_.y + height}); };
    const Tile grip = terrain_.at(ahead(kGripHeight));
    // Leaning on a wall while not rising stops her fall and gives back both jumps, so she can
    // climb by it.
    if (rise_ <= 0 && (grip == Tile::ground || grip == Tile::breakable)) {
      rise_ = 0;
      jumps_left_ = 2;
    }
    for (const float height : {0.01f, kHeight / 2, kHeight}) {
      if (terrain_.blocks(ahead(height))) return false;
    }
    feet_.x += lean * kRunSpeed * kStepLength;
    return true;
  }

  /// True on a floor.
  bool fall() {
    rise_ -= (rise_ > 0 ? kRisingGravity : kFallingGravity) * kStepLength;
    const float y = feet_.y + rise_ * kStepLength;
    for (const float x : {feet_.x - kHalfWidth, feet_.x + kHalfWidth}) {
      if (rise_ > 0 && terrain_.blocks(cell_at({x, y + kHeight}))) {
        rise_ = 0;
        return false;
      }
      // She lands only on crossing a whole height, as from 5.1 to 4.9, and either edge of her body
      // is enough to hold her.
      if (rise_ <= 0 && y < std::floor(feet_.y) && terrain_.carries(cell_at({x, y}))) {
        feet_.y = std::floor(feet_.y);
        rise_ = 0;
        return true;
      }
    }
    feet_.y = y;
    return false;
  }

  bool is_on_spikes() const {
    const Cell cell = cell_at(feet_);
    // The cell she starts from is let off, so that she can leap away from spikes.
    return cell != from_ && terrain_.at(cell) == Tile::spikes;
  }

  const Terrain& terrain_;
  Cell from_;
  Leap leap_;
  Vec2 feet_ = feet_at(from_);
  float rise_ = 0;
  int jumps_left_ = 1;
};

}  // namespace

float lean_towards(float x, float goal) {
  return std::abs(goal - x) <= kNearEnough ? 0 : std::copysign(1.0f, goal - x);
}

Leap::Steering Leap::steer(Vec2 feet, float rise) const {
  const Vec2 goal = feet_at(to);
  const float height = feet.y - goal.y;
  // How far she can run before she sinks to the goal's height: from 0.375 above it with no rise,
  // sqrt(20.25) / 27, or about 0.17 seconds of running.
  const float glide =
      kRunSpeed * (std::sqrt(rise * rise + 2 * kFallingGravity * std::max(height, 0.0f)) + rise) / kFallingGravity;
  const bool falls_short = height < -kNearEnough || std::abs(goal.x - feet.x) > glide + 0.5f;
  return {.lean = start == Start::jump_upright && height < 0 && rise > 0 ? 0 : lean_towards(feet.x, goal.x),
          .jump = rise <= 0 && height < kLastMoment && falls_short};
}

bool Leap::ends_at(Vec2 feet) const {
  const Vec2 miss = glm::abs(feet - feet_at(to));
  return miss.x <= kLandingSlack && miss.y < 0.5f;
}

std::optional<Leap> find_leap(const Terrain& terrain, Cell from, Cell to) {
  using Start = Leap::Start;
  for (const Start start : {Start::step_off, Start::drop, Start::jump, Start::jump_upright}) {
    // Relies on the order of Start: the ways before jump only lead down.
    if (start < Start::jump && to.y >= from.y) continue;
    if (start == Start::drop && terrain.at({from.x, from.y - 1}) != Tile::planks) continue;
    if (start == Start::jump_upright && to.y <= from.y) continue;
    if (Model(terrain, from, {to, start}).arrives()) return Leap{to, start};
  }
  return std::nullopt;
}

}  // namespace ink::bot
