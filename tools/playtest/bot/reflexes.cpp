#include "playtest/bot/reflexes.h"

#include "engine/physics/queries.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"

namespace ink::bot {
namespace {

constexpr float kPotionBelow = 0.45f;
constexpr float kDodgeChance = 0.6f;
// In seconds.
constexpr float kQuickestReaction = 0.2f, kSlowestReaction = 0.35f;
constexpr float kShotWarning = 0.25f;
constexpr float kLatestDodge = 0.3f;

// A newcomer's habits.
constexpr float kNoviceDodgeChance = 0.4f;
constexpr float kMistimedDodge = 0.4f;
constexpr float kLeastMistimed = 0.2f, kMostMistimed = 0.35f;
/// Hurt with more than this left, she may still reach for a potion.
constexpr float kWastedPotionBelow = 0.9f;
constexpr float kWastedPotionChance = 0.5f;

constexpr Vec2 kMeleeZone{6, 3}, kShotZone{16, 12};
constexpr float kNearMiss = 1;

}  // namespace

float health_share() {
  const auto hero = find_hero();
  return hero && hero->属性_最大生命值 > 0 ? hero->属性_当前生命值 / static_cast<float>(hero->属性_最大生命值) : 1;
}

bool Reflexes::react(const std::vector<Collider*>& enemies) {
  watch(enemies);
  if (dodge()) return true;
  if (!wants_potion()) return false;
  keys_.tap(Key::potion);
  return true;
}

bool Reflexes::wants_potion() {
  const bool rattled = skill_ == Skill::novice && is_rattled();
  if (find_hero()->属性_当前血瓶 <= 0 || hero_.是否血瓶回复生命值中) return false;
  return rattled || health_share() < kPotionBelow;
}

bool Reflexes::is_rattled() {
  const float health = health_share();
  if (health < std::exchange(health_before_, health) && health < kWastedPotionBelow && !rattled_since_ &&
      dice_.chance(kWastedPotionChance)) {
    rattled_since_ = real_time();
  }
  if (!rattled_since_ || real_time() < *rattled_since_ + kNoviceLag) return false;
  rattled_since_.reset();
  return true;
}

void Reflexes::watch(const std::vector<Collider*>& enemies) {
  const Vec2 chest = hero_.人物碰撞体->bounds().center();
  std::map<std::uint64_t, Threat> seen;
  const auto note = [&](const Collider& collider) -> Threat& {
    const auto known = threats_.find(collider.id());
    return seen[collider.id()] = known == threats_.end() ? Threat{collider.position()} : known->second;
  };

  for (const Collider* body : enemies) {
    const 敌人_基础属性& enemy = *body->get<敌人_基础属性>();
    if (!enemy.是否攻击状态()) continue;
    Threat& threat = note(*body);
    const float side = body->position().x - chest.x;
    if (threat.judged || !body->bounds().overlaps(Rect::around(chest, kMeleeZone)) ||
        enemy.faces_right() == (side > 0)) {
      continue;
    }
    threat.judged = true;
    // Through it, to come out at its back.
    consider_dodge(dice_.fraction(kQuickestReaction, kSlowestReaction), side);
  }

  for (const Collider* shot : colliders_in(Rect::around(chest, kShotZone), LayerMask::of({"敌人攻击"}))) {
    const auto attack = shot->get<敌人攻击碰撞>();
    if (!attack || attack->是否近战攻击 || attack->是否不对角色造成伤害) continue;
    Threat& threat = note(*shot);
    const Vec2 travel = shot->position() - std::exchange(threat.place, shot->position());
    const Vec2 soon = shot->closest_point(chest) + travel * (kShotWarning / kFrameLength);
    if (threat.judged || distance(soon, chest) > kNearMiss) continue;
    threat.judged = true;
    consider_dodge(kShotWarning / 2, shot->position().x - chest.x);
  }
  threats_ = std::move(seen);
}

void Reflexes::consider_dodge(float delay, float lean) {
  if (dodge_ || hero_.是否冲刺冷却) return;
  if (skill_ == Skill::fair) {
    if (dice_.chance(kDodgeChance)) dodge_ = Dodge{real_time() + delay, lean};
    return;
  }
  if (!dice_.chance(kNoviceDodgeChance)) return;
  float error = 0;
  if (dice_.chance(kMistimedDodge)) {
    // Too early or too late, as often as not.
    error = dice_.fraction(kLeastMistimed, kMostMistimed) * (dice_.chance(0.5f) ? -1 : 1);
  }
  dodge_ = Dodge{real_time() + std::max(delay + kNoviceLag + error, 0.0f), lean};
}

bool Reflexes::dodge() {
  if (dodge_ && (hero_.是否冲刺中 || real_time() > dodge_->time + kLatestDodge)) dodge_.reset();
  if (!dodge_ || real_time() < dodge_->time - kQuickestReaction / 2) return false;
  if (real_time() < dodge_->time) return true;
  keys_.lean(dodge_->lean);
  if ((dodge_->lean > 0) == hero_.是否面向右() || dodge_->lean == 0) keys_.tap(Key::dash);
  return true;
}

}  // namespace ink::bot
