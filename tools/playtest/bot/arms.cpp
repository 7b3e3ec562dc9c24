#include "playtest/bot/arms.h"

#include <map>
#include <string>

#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/mechanic.h"

namespace ink::bot {
namespace {

/// The Heroine's sword, and any hero's blow that has no row of its own.
constexpr Arms kBlade{.reach = {{-1.6f, 0.2f}, {1.6f, 1.3f}}};

/// How near over her a target must be for a shot straight up, and how much a slanted shot's line may miss by.
constexpr float kOverhead = 0.6f;
constexpr float kSlack = 0.3f;

/// How far the Mechanic's shots fly: his streams are short, his shotgun's pellets go out less far than a bullet.
const std::map<std::string, float, std::less<>> kGunRanges = {{"喷火枪", 2.2f}, {"低温喷射枪", 2.2f}, {"散弹", 4}};
constexpr float kBulletRange = 6;

float mechanic_range(const 角色_通用操作& hero) {
  const auto gun = hero.get<操作_机械师>();
  const auto stats = hero.get<角色_基础属性>();
  if (!gun || gun->当前子弹数量 <= 0 || !stats) return 0;
  const auto row = kGunRanges.find(stats->当前武器名称);
  return row == kGunRanges.end() ? kBulletRange : row->second;
}

const std::map<std::string, Arms, std::less<>> kArms = {
    // His stock clubs low and close; his shots fly straight, or up at 45 or 90 degrees from the ground.
    {"机械师", {.reach = {{-1.1f, 0.1f}, {1.1f, 0.8f}}, .muzzle = 0.85f, .range = &mechanic_range}},
    // Her jab is short and no higher than her head: an enemy a step above her she must jump or climb to.
    {"战族少女", {.reach = {{-0.9f, 0.3f}, {0.9f, 1.2f}}}},
};

}  // namespace

const Arms& arms_of(const 角色_通用操作& hero) {
  const auto row = kArms.find(hero.角色名称);
  return row == kArms.end() ? kBlade : row->second;
}

std::optional<int> aim_at(const Arms& arms, float range, Vec2 feet, bool standing, const Rect& target) {
  if (range <= 0) return std::nullopt;
  const Vec2 muzzle = feet + Vec2{0, arms.muzzle};
  const float near = std::max(0.0f, std::max(target.min.x - muzzle.x, muzzle.x - target.max.x));
  const float far = std::max(std::abs(target.min.x - muzzle.x), std::abs(target.max.x - muzzle.x));
  if (near > range) return std::nullopt;
  if (target.min.y - kSlack <= muzzle.y && target.max.y + kSlack >= muzzle.y) return 0;
  if (!standing || target.min.y <= muzzle.y) return std::nullopt;
  if (near <= kOverhead && target.min.y - muzzle.y <= range) return 90;
  // A slanted shot climbs as far as it goes out.
  const bool crosses = near <= target.max.y - muzzle.y && far >= target.min.y - muzzle.y;
  if (crosses && target.min.y - muzzle.y <= range) return 45;
  return std::nullopt;
}

}  // namespace ink::bot
