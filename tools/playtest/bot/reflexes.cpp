#include "playtest/bot/reflexes.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/queries.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"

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

/// On a beast, whose dash leaves her open, she steers out of the way for this long.
constexpr float kEvasion = 0.45f;

bool can_dash(const 坐骑_控制& mount) {
  return mount.skeletonAnimation && mount.skeletonAnimation->rig.has_clip("冲刺");
}

}  // namespace

float health_share() {
  const auto hero = find_hero();
  return hero && hero->属性_最大生命值 > 0 ? hero->属性_当前生命值 / static_cast<float>(hero->属性_最大生命值) : 1;
}

bool needs_potion() {
  const auto hero = find_hero();
  return hero && hero->属性_当前血瓶 > 0 && health_share() < kPotionBelow;
}

bool Reflexes::react(const std::vector<Collider*>& enemies) {
  watch(enemies);
  if (dodge()) return true;
  if (!wants_potion()) return false;
  keys_.tap(Key::potion);
  return true;
}

bool Reflexes::react_riding(坐骑_控制& mount, const std::vector<Collider*>& enemies) {
  if (mount.是否神兽未驯化 || mount.是否开始驯化游戏) return false;
  watch(enemies);
  if (evade(mount)) return true;
  if (!sees_she_is_low()) return false;
  // Off, to drink; the beast's time stands still until she is back on it.
  keys_.tap(Key::summon);
  return true;
}

bool Reflexes::sees_she_is_low() {
  if (!needs_potion()) {
    low_since_.reset();
    return false;
  }
  if (!low_since_) low_since_ = real_time();
  return skill_ != Skill::novice || real_time() >= *low_since_ + kNoviceLag;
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

bool Reflexes::evade(坐骑_控制& mount) {
  if (dodge_ && real_time() > dodge_->time + kEvasion) dodge_.reset();
  if (!dodge_ || real_time() < dodge_->time - kQuickestReaction / 2) return false;
  if (real_time() < dodge_->time) return true;
  // Through it would be into it: the beast is no shield, so she turns away from what comes.
  const float away = dodge_->lean != 0 ? -dodge_->lean : (mount.是否面向右() ? -1.0f : 1.0f);
  if (can_dash(mount)) {
    const bool dashing = mount.是否冲刺中 || mount.skeletonAnimation->current() == "冲刺";
    dodge_->pressed |= dashing;
    // Hands off the arrows while it dashes, or its stride cuts the dash short. The beast takes no dash while its blow
    // lasts: she presses until it has, and only that once.
    if (dashing) return true;
    if (!dodge_->pressed && (away > 0) == mount.是否面向右()) {
      keys_.tap(Key::dash);
      return true;
    }
  }
  keys_.lean(away);
  const bool flies = !mount.是否可以点击跳跃;
  if (flies) {
    keys_.hold(Key::up);
  } else if (!can_dash(mount) && !dodge_->pressed) {
    dodge_->pressed = mount.是否在跳跃中;
    if (!dodge_->pressed && mount.是否站在地上) keys_.tap(Key::jump);
  }
  return true;
}

}  // namespace ink::bot
