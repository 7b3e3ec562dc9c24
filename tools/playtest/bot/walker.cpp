/*
 * Steers the hero from spot to spot by pressing keys, one decision a frame. look() must come
 * first: it renews the terrain, drops routes that no longer hold, notes her spot and judges the
 * leap under way. go_to() then follows the route's next step, and a leap, once begun, is kept in
 * flight_ over many frames until look() ends it.
 */
#include "playtest/bot/walker.h"

#include "engine/physics/body.h"
#include "game/hero/hero_controller.h"

namespace ink::bot {
namespace {

constexpr float kChestHeight = 0.8f;
/// How far from the middle of its spot a leap may begin.
constexpr float kTakeOffSlack = 0.25f;
// In frames, both counted from the start of the take-off.
constexpr int kLongestTakeOff = 40, kLongestFlight = 300;
/// Seconds of walking that it is worth to stand a unit nearer.
constexpr float kWorthOfNearness = 4;
/// A jump makes up for standing below a thing, and nothing does for standing above it.
constexpr float kShareOfHeightBelow = 0.4f;

}  // namespace

bool Walker::is_standing() const { return hero_.是否站在地上 && std::abs(hero_.刚体->velocity.y) < 0.5f; }

void Walker::look() {
  if (terrain_.refresh()) routes_.forget();
  if (is_standing()) {
    if (const auto under = terrain_.spot_under(hero_.position())) spot_ = under;
  }
  if (flight_) judge_flight();
}

void Walker::judge_flight() {
  // Read before the flag is updated, so she must have been off the ground in an earlier frame;
  // otherwise the take-off itself would pass for a landing.
  const bool landed = flight_->airborne && is_standing();
  flight_->airborne |= !hero_.是否站在地上;
  if (!landed && ++flight_->frames < (flight_->airborne ? kLongestFlight : kLongestTakeOff)) return;
  // A leap that ran out of time is judged by where she is now, just like one that landed.
  if (!flight_->leap.ends_at(hero_.position())) routes_.distrust(flight_->from, flight_->leap.to);
  flight_.reset();
}

std::optional<Walker::Approach> Walker::approach(const Rect& thing, const std::function<bool(Vec2 feet)>& fits) {
  if (!spot_) return std::nullopt;
  std::optional<Approach> best;
  float best_score = 0;
  bool best_fits = false;
  for (const auto& [spot, route] : routes_.from(*spot_)) {
    if (terrain_.at(spot) == Tile::spikes) continue;
    const Vec2 chest = feet_at(spot) + kUp * kChestHeight;
    const Vec2 gap = glm::clamp(chest, thing.min, thing.max) - chest;
    // A thing 2 aside and 1 above her chest feels 2.4 away, and 1 below it 3, which add 9.6 and 12
    // to the cost.
    const float felt_gap = std::abs(gap.x) + (gap.y > 0 ? gap.y * kShareOfHeightBelow : -gap.y);
    const float score = route.cost + kWorthOfNearness * felt_gap;
    // One that fits beats one that does not, whatever the walk.
    if (best && best_fits && score >= best_score) continue;
    const bool this_fits = fits && fits(feet_at(spot));
    // False sorts before true, so a spot that fits comes first and the score decides only between
    // equals.
    if (best && std::pair(!this_fits, score) >= std::pair(!best_fits, best_score)) continue;
    best = {spot, route.cost, length(gap)};
    best_score = score;
    best_fits = this_fits;
  }
  return best;
}

bool Walker::go_to(Cell goal) {
  if (flight_) {
    flight_->airborne ? fly(flight_->leap) : take_off();
  } else if (!is_standing()) {
    come_down();
  } else if (!terrain_.spot_under(hero_.position())) {
    // On a moving platform.
    keys_.lean(feet_at(goal).x - hero_.position().x);
  } else if (*spot_ == goal) {
    // spot_ is this frame's here, since look() found a spot under the same feet.
    return true;
  } else if (const Routes& routes = routes_.from(*spot_); routes.contains(goal)) {
    follow(routes.at(goal));
  }
  return false;
}

void Walker::follow(const Route& route) {
  const float x = hero_.position().x;
  if (!route.leap) {
    keys_.lean(feet_at(route.next).x - x);
    if (terrain_.is_walled_up(route.next)) keys_.tap(Key::attack);
  } else if (const float aside = feet_at(*spot_).x - x; std::abs(aside) > kTakeOffSlack) {
    keys_.lean(aside);
  } else if (!hero_.是否攻击状态 && !hero_.是否停止角色控制) {
    // From here go_to() repeats take_off() each frame until look() sees her airborne.
    flight_ = Flight{*spot_, *route.leap};
    take_off();
  }
}

void Walker::take_off() {
  const Leap& leap = flight_->leap;
  if (leap.start == Leap::Start::drop) {
    keys_.hold(Key::down);
    // The jump waits until she crouches, which may take some frames of holding down.
    if (hero_.是否蹲下 && is_standing()) keys_.tap(Key::jump);
    return;
  }
  // An upright jump gets its first lean from fly(), once she is in the air.
  if (leap.start != Leap::Start::jump_upright) keys_.lean(lean_towards(hero_.position().x, feet_at(leap.to).x));
  if (leap.start != Leap::Start::step_off && is_standing()) keys_.tap(Key::jump);
}

void Walker::fly(const Leap& leap) {
  const Leap::Steering steering = leap.steer(hero_.position(), hero_.刚体->velocity.y);
  keys_.lean(steering.lean);
  if (steering.jump) keys_.tap(Key::jump);
}

void Walker::come_down() {
  const Vec2 feet = hero_.position();
  const auto remoteness = [&](Cell spot) {
    const Vec2 way = feet_at(spot) - feet;
    // A drop counts a tenth: a spot 2 aside and 10 below scores 3 and beats one 4 aside on her
    // level.
    return !terrain_.is_safe(spot) || way.y > 0.5f ? INFINITY : std::abs(way.x) - way.y * 0.1f;
  };
  const auto nearest = std::ranges::min_element(terrain_.spots(), {}, remoteness);
  if (nearest != terrain_.spots().end()) keys_.lean(lean_towards(feet.x, feet_at(*nearest).x));
}

}  // namespace ink::bot
