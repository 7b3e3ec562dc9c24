#include "playtest/bot/fighter.h"

#include <numbers>

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/bosses/mo_lihai/table.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/skills/hero_skills.h"
#include "game/world/hazards.h"

namespace ink::bot {
namespace {

constexpr float kChestHeight = 0.8f;
/// How far inside its edge a level shot must pass to be sure of meeting a target.
constexpr float kGraze = 0.3f;
/// She jumps at what is overhead from this far to the side.
constexpr float kJumpInWidth = 2.5f;
constexpr float kHighestJump = 4.6f;
/// Around her, what her blows may meet by the time a blow lands: it may lunge, and she may step.
constexpr Vec2 kParryZone{9, 4};

// In seconds.
constexpr float kShortestPause = 0.12f, kLongestPause = 0.24f;
constexpr float kAttentionSpan = 0.6f;
constexpr float kCostOfInvincible = 5;

/// From the press of the key until her cut is over, with one more cut waiting its turn.
constexpr float kBladeOut = 0.4f;
/// From the press of the dash key until its own blow is no longer to be had.
constexpr float kDashCutWindow = 0.45f;
/// The least way to a thing that a dash needs to end with it within the cut that follows.
constexpr float kDashRunUp = 1.5f;
/// Turned round to throw, she keeps that way this long for the throw: her chain takes a moment to swing over.
constexpr float kSwingOver = 0.5f;
/// How near the middle of her spot she stands once she has stepped in to it.
constexpr float kMiddleSlack = 0.15f;

/// Her count of how far a clip has gone runs a few frames ahead of the clip itself, so she waits a little past the
/// moment it names.
constexpr float kLateWindow = 0.12f;

/// Only a blow of this kind turns aside on her blade.
bool is_parryable(const 敌人_基础属性& enemy) {
  const auto anchors = enemy.敌人通用脚本;
  const auto box = anchors ? anchors->敌人攻击碰撞脚本 : nullptr;
  return box && box->object().has_tag(标签::敌人近战可弹反攻击);
}

float side_gap(const Rect& target, float x) { return std::clamp(x, target.min.x, target.max.x) - x; }

}  // namespace

std::vector<Vec2> find_hazards() {
  std::vector<Vec2> found;
  // A vent's flame is switched off between its bursts; the vent that holds it is not.
  for (Object* root : root_objects()) {
    for (const 障碍物攻击碰撞* hazard : root->all_in_children<障碍物攻击碰撞>()) {
      const Handle<Object> holder = hazard->object().parent();
      if (hazard->object().active() || (holder && holder->active())) found.push_back(hazard->position());
    }
  }
  return found;
}

bool is_poor_stand(Vec2 feet, const std::vector<Vec2>& hazards) {
  const Rect under{feet + Vec2{-0.3f, -0.3f}, feet + Vec2{0.3f, 0.05f}};
  const auto crumbles = [](const Collider* each) { return each->object().has_operation("消失"); };
  const auto near = [feet](Vec2 hazard) { return std::abs(hazard.x - feet.x) < 1 && std::abs(hazard.y - feet.y) < 1; };
  return std::ranges::any_of(hazards, near) ||
         std::ranges::any_of(colliders_in(under, LayerMask::of({图层::可跳穿平台})), crumbles);
}

std::vector<Collider*> find_enemies() {
  std::vector<Collider*> bodies = colliders_in(kEverywhere, LayerMask::of({图层::敌人, 图层::敌人_不与跳穿平台触碰}));
  std::erase_if(bodies, [](const Collider* body) {
    const auto enemy = body->get<敌人_基础属性>();
    return !enemy || enemy->是否死亡();
  });
  return bodies;
}

void Fighter::fight(const std::vector<Collider*>& enemies, bool saves_energy) {
  if (const auto table = find_object<魔礼海台面>("魔礼海台面"); table && table->可攻击台面) {
    strike(table->get<Collider>()->bounds());
    return;
  }
  // Her mind is made up in the air: chosen mid-leap from the spot she left, the other enemy could be the nearer, and
  // she would leap straight back on landing.
  const bool may_change = real_time() >= next_choice_ && !walker_.is_leaping();
  if (may_change || std::ranges::count(enemies, target_.get()) == 0) {
    target_ = choose(enemies);
    next_choice_ = real_time() + kAttentionSpan;
  }
  // A blow that picks its own way never turns another aside, so nothing gives her pause.
  if (skill_ == Skill::novice && would_parry(enemies) && !arms_.looses_at) return;
  if (!saves_energy && cast_skill(target_->bounds())) return;
  strike(target_->bounds());
}

bool Fighter::cast_skill(const Rect& target) {
  const Handle<角色_基础属性> hero = find_hero();
  if (!hero || !hero->角色技能) return false;
  const 角色_基础属性& stats = *hero;
  const 角色_技能& skills = *hero->角色技能;
  const auto& carried = 背包::技包_当前携带().物品列表;
  const int slot = stats.技能序号;
  const 技能* skill = slot >= 0 && slot < std::ssize(carried) ? carried[slot] : nullptr;
  if (!skill || stats.属性_当前能量 < skills.下次施放消耗() || hero_.是否攻击状态 || real_time() < next_swing_)
    return false;
  const float side = target.center().x - hero_.position().x;
  if (!is_in_reach(target) || (side > 0) != hero_.是否面向右()) return false;
  keys_.tap(Key::skill);
  next_swing_ = real_time() + dice_.fraction(kShortestPause, kLongestPause);
  return true;
}

bool Fighter::would_parry(const std::vector<Collider*>& enemies) {
  const Rect reach = Rect::around(hero_.position(), kParryZone);
  std::map<std::uint64_t, Playing> playing;
  bool would = false;
  for (const Collider* body : enemies) {
    const auto enemy = body->get<敌人_基础属性>();
    const Handle<Skeleton> skeleton = enemy->skeletonAnimation;
    if (!skeleton) continue;
    // How far the clip has gone, as she sees it move: a blow that a hit holds still holds its wind-up too.
    Playing& now = playing[body->id()];
    const auto known = playing_.find(body->id());
    if (known != playing_.end() && known->second.clip == skeleton->current()) now = known->second;
    if (now.clip != skeleton->current()) now = {skeleton->current(), 0};
    now.into += frame_time() * skeleton->time_scale;

    if (would || !body->bounds().overlaps(reach) || !is_parryable(*enemy)) continue;
    would = enemy->是否弹反状态;
    // A stance that the blow follows at once.
    if (enemy->是否准备攻击状态()) would |= now.into > skeleton->rig.length(now.clip) - kBladeOut;
    for (const ClipEvent& event : skeleton->rig.events(now.clip)) {
      if (event.name != "弹反状态") continue;
      would |= now.into > event.time - kBladeOut && now.into < event.time + kLateWindow;
    }
  }
  playing_ = std::move(playing);
  return would;
}

Collider* Fighter::choose(const std::vector<Collider*>& enemies) {
  // A blow that picks its own way goes at the nearest enemy that she senses, whichever she would rather hit.
  if (const Handle<Object> nearest = arms_.looses_at ? hero_.找到最近的敌人() : nullptr) {
    const auto body =
        std::ranges::find_if(enemies, [&](const Collider* one) { return &one->object() == nearest.get(); });
    if (body != enemies.end()) return *body;
  }
  return *std::ranges::min_element(enemies, {}, [&](const Collider* body) {
    const float reluctance = body->get<敌人_基础属性>()->是否无敌 ? kCostOfInvincible : 0;
    if (is_in_reach(body->bounds())) return reluctance - (body == target_.get() ? 1 : 0);
    const auto approach = walker_.approach(body->bounds());
    return reluctance + (approach ? approach->cost + approach->gap / 2 : 0);
  });
}

bool Fighter::strike(const Rect& target) {
  // Who throws from afar does not stand still beside a hazard to do it: she steps off first.
  const bool poor_stand = arms_.looses_from && hero_.是否站在地上 && is_poor_stand(hero_.position(), find_hazards());
  // Turned round to throw, she waits there for it: while her chain swings over, the spirit that she would throw passes
  // in front of her, whence it may not reach, and walking back to a spot she would turn round again.
  const bool in_reach = !poor_stand && (is_in_reach(target) || real_time() < turned_until_);
  // A newcomer takes a moment to see that it has come within reach.
  if (in_reach && !std::exchange(was_in_reach_, true) && skill_ == Skill::novice) {
    next_swing_ = std::max(next_swing_, real_time() + kNoviceLag);
  }
  was_in_reach_ = in_reach;
  if (in_reach) {
    walker_.abandon_leap();
    swing(target);
    return true;
  }
  // In the air, what she cannot be sure of she throws at all the same, as a player does: it may find its way.
  if (arms_.looses_at && !hero_.是否站在地上 && fits_for(target)) loose(target);
  const Vec2 feet = hero_.position();
  const Rect& reach = arms_.reach;
  const float height = target.min.y - (feet.y + reach.max.y);
  const bool near = std::abs(side_gap(target, feet.x)) < kJumpInWidth && target.max.y > feet.y + reach.min.y;
  if (near && !walker_.is_leaping() && !walker_.is_standing() && is_in_sight(target)) {
    jump_at(target);
  } else if (const auto approach = walker_.approach(target, fits_for(target));
             approach && walker_.go_to(approach->spot)) {
    // A spot is judged by its middle: on its edge beside a hazard she steps in, and where even its middle is poor she
    // throws from there, having nowhere better.
    const float to_middle = feet_at(approach->spot).x - feet.x;
    if (!poor_stand) {
      height > 0 ? jump_at(target) : keys_.lean(side_gap(target, feet.x));
    } else if (std::abs(to_middle) > kMiddleSlack) {
      keys_.lean(to_middle);
    } else if (is_in_reach(target)) {
      swing(target);
      return true;
    }
  }
  return false;
}

std::function<bool(Vec2)> Fighter::fits_for(const Rect& target) const {
  // Only an enemy draws the blow that picks its way.
  if (!arms_.looses_from || !hero_.找到最近的敌人()) return {};
  return [this, target, hazards = find_hazards()](Vec2 feet) {
    return !is_poor_stand(feet, hazards) && arms_.looses_from(hero_, feet, target);
  };
}

bool Fighter::is_in_reach(const Rect& target) const {
  if (arms_.looses_at) return arms_.looses_at(hero_, target) != Loosed::misses;
  const Rect& reach = arms_.reach;
  return target.overlaps({hero_.position() + reach.min, hero_.position() + reach.max}) || aim(target);
}

std::optional<int> Fighter::aim(const Rect& target) const {
  const float range = arms_.range ? arms_.range(hero_) : 0;
  const Vec2 muzzle = hero_.position() + kUp * arms_.muzzle;
  const std::optional<int> elevation = aim_at(arms_, range, hero_.position(), hero_.是否站在地上, target);
  // With an enemy close in front she clubs rather than shoots ahead.
  if (!elevation || (*elevation == 0 && hero_.是否前方有敌人)) return std::nullopt;
  // The shot must reach it with no wall or ledge in its way.
  const Vec2 toward{target.center().x > muzzle.x ? 1.0f : -1.0f, 0};
  const Vec2 line = *elevation == 0 ? toward : *elevation == 90 ? kUp : normalized(toward + kUp);
  const float gap = std::max(0.0f, std::max(std::abs(side_gap(target, muzzle.x)), target.min.y - muzzle.y));
  const float along = *elevation == 45 ? gap * std::numbers::sqrt2_v<float> : gap;
  if (along > 0 && raycast(muzzle, line, along, hero_.可抓墙)) return std::nullopt;
  // A level shot that meets it only by a hair, over its back or under its feet, is stopped where it would meet it by
  // the edge of a ledge that stands as high as its back: she does not fire over the edge at what waits below it.
  if (*elevation == 0) {
    const float middle = target.center().y;
    const Vec2 meets{
        std::clamp(muzzle.x, target.min.x, target.max.x),
        std::clamp(muzzle.y, std::min(target.min.y + kGraze, middle), std::max(target.max.y - kGraze, middle))};
    if (raycast(muzzle, meets - muzzle, distance(muzzle, meets), hero_.可抓墙)) return std::nullopt;
  }
  return elevation;
}

bool Fighter::is_in_sight(const Rect& target) const {
  const Vec2 chest = hero_.position() + kUp * kChestHeight;
  return !raycast(chest, target.center() - chest, distance(chest, target.center()), hero_.可抓墙);
}

void Fighter::swing(const Rect& target) {
  const float side = target.center().x - hero_.position().x;
  const bool faces_it = (side > 0) == hero_.是否面向右();
  if (arms_.looses_at) return loose(target);
  const std::optional<int> elevation = aim(target);
  // A gun that fires while attack is held keeps firing for as long as the aim holds.
  if (elevation && hero_.holds_to_fire()) {
    if (!faces_it && !hero_.是否长按攻击中) keys_.lean(side);
    if (*elevation > 0) keys_.hold(Key::up);
    keys_.hold(Key::attack);
    return;
  }
  if (real_time() < next_swing_) return;
  if (!faces_it || elevation == 45) keys_.lean(side);
  if (elevation > 0) keys_.hold(Key::up);
  keys_.tap(Key::attack);
  next_swing_ = real_time() + dice_.fraction(kShortestPause, kLongestPause);
}

void Fighter::loose(const Rect& target) {
  const Loosed loosed = arms_.looses_at(hero_, target);
  if (loosed == Loosed::meets_from_a_dash) return dash_and_cut(target);
  // Turned round for it, she waits for a throw that meets, leaning on until she has turned: a moment's lean may not be
  // enough.
  if (real_time() < turned_until_ && loosed != Loosed::meets) {
    if (hero_.facing() != turning_to_) keys_.lean(turning_to_);
    return;
  }
  if (real_time() < next_swing_) return;
  // Aimed at an enemy, it needs her to face no way in particular; only the wall at her back stops it. With none about
  // it flies the way she faces.
  if (loosed == Loosed::meets_once_turned) {
    turning_to_ = -hero_.facing();
    keys_.lean(turning_to_);
    turned_until_ = real_time() + kSwingOver;
  } else {
    keys_.tap(Key::attack);
    turned_until_ = -INFINITY;
  }
  next_swing_ = real_time() + dice_.fraction(kShortestPause, kLongestPause);
}

void Fighter::dash_and_cut(const Rect& target) {
  const float gap = side_gap(target, hero_.position().x);
  if (hero_.是否冲刺中) return;
  if (real_time() < dashed_at_ + kDashCutWindow) {
    // Leaning the way she cuts, or her blow out of the dash is only the ordinary one.
    keys_.lean(gap);
    keys_.tap(Key::attack);
    dashed_at_ = -INFINITY;
    return;
  }
  // Too near, her dash would carry her past it beyond the cut's reach: she steps back for a run-up first.
  if (std::abs(gap) < kDashRunUp) return keys_.lean(-gap);
  keys_.lean(gap);
  if ((gap > 0) != hero_.是否面向右() || hero_.是否冲刺冷却) return;
  keys_.tap(Key::dash);
  dashed_at_ = real_time();
}

void Fighter::jump_at(const Rect& target) {
  const Vec2 feet = hero_.position();
  const Rect& reach = arms_.reach;
  if (const float gap = side_gap(target, feet.x); std::abs(gap) > reach.max.x / 2) keys_.lean(gap);
  if (target.min.y <= feet.y + reach.max.y || hero_.刚体->velocity.y > 1) return;
  keys_.tap(Key::jump);
  // With both jumps spent, the up-slash goes higher still.
  if (walker_.spot() && feet.y - feet_at(*walker_.spot()).y > kHighestJump) {
    keys_.hold(Key::up);
    keys_.tap(Key::attack);
  }
}

}  // namespace ink::bot
