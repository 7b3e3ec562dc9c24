#include "playtest/bot/errands.h"

#include "engine/physics/queries.h"
#include "game/hero/hero_controller.h"
#include "game/names.h"
#include "playtest/bot/chores.h"

namespace ink::bot {
namespace {

// In seconds.
constexpr float kRethinkInterval = 0.5f;
constexpr float kLongestTravel = 25;
/// Makes an exit dearer than any other errand.
constexpr float kExitCost = 1000;
/// How far into a way out she goes, from its far side.
constexpr float kExitDepth = 0.8f;

/// What is further than this from every spot is out of reach.
constexpr float kArmsLength = 1.2f;
/// What must overlap a thing for her to be well at it, from her feet.
constexpr Rect kTouch{{-0.1f, 0.2f}, {0.1f, 1.4f}};

}  // namespace

void Errands::run() {
  if (current_ && !(current_->thing && current_->thing->live() && chore_for(current_->thing->object())))
    current_.reset();
  if (!current_ || (real_time() >= next_choice_ && !walker_.is_leaping())) {
    current_ = choose();
    next_choice_ = real_time() + kRethinkInterval;
  }
  if (!current_) return explore();

  const Chore& chore = *current_->chore;
  Effort& effort = efforts_[current_->thing->id()];
  (pursue(*current_) ? effort.work : effort.travel) += kFrameLength;
  if (chore.exit || (effort.work < chore.duration && effort.travel < kLongestTravel)) return;
  done_.insert(current_->thing->id());
  current_.reset();
}

std::optional<Errands::Errand> Errands::choose() {
  std::optional<Errand> best;
  float lowest = INFINITY;
  for (Collider* thing : colliders_in(kEverywhere, LayerMask::of({图层::默认, 图层::物品}))) {
    const Chore* chore = thing->trigger && !done_.contains(thing->id()) ? chore_for(thing->object()) : nullptr;
    const auto approach = chore ? walker_.approach(thing->bounds()) : std::nullopt;
    if (!approach) continue;
    // Having set out, she waits for a crumbled slab, and does not turn back for what is only a little nearer.
    const bool under_way = current_ && current_->thing == thing;
    if (!under_way && !chore->exit && (approach->gap > kArmsLength || approach->cost > chore->detour)) continue;
    const float cost = approach->cost * (under_way ? 0.5f : 1) + (chore->exit ? kExitCost : 0);
    if (cost >= lowest) continue;
    lowest = cost;
    best = Errand{thing, chore};
  }
  return best;
}

bool Errands::pursue(const Errand& errand) {
  const Rect whole = errand.thing->bounds();
  // She walks well into a way out, past what lies before it, such as a skill offer that she passes up: rooms run from
  // left to right.
  const Rect bounds = errand.chore->exit ? Rect{{whole.max.x - kExitDepth, whole.min.y}, whole.max} : whole;
  const Deed deed = errand.chore->deed;
  if (deed == Deed::strike) return fighter_.strike(bounds);
  if (!reach(bounds)) return false;
  if (deed == Deed::interact) keys_.tap(Key::interact);
  if (deed == Deed::buy) keys_.tap(Key::buy);
  return true;
}

bool Errands::reach(const Rect& thing) {
  const Vec2 feet = hero_.position();
  if (!walker_.is_leaping() && thing.overlaps({feet + kTouch.min, feet + kTouch.max})) return true;
  if (const auto approach = walker_.approach(thing); approach && walker_.go_to(approach->spot)) {
    keys_.lean(lean_towards(feet.x, thing.center().x));
    if (thing.min.y > feet.y + kTouch.max.y) keys_.tap(Key::jump);
  }
  return false;
}

void Errands::explore() {
  // Rooms run from left to right.
  const std::vector<Cell>& spots = walker_.terrain().spots();
  if (!spots.empty()) reach(Rect::around(feet_at(spots.back()) + kUp, {1, 1}));
}

std::string Errands::describe() const { return current_ && current_->thing ? current_->thing->name() : "the far end"; }

}  // namespace ink::bot
