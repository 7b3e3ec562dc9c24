#include "playtest/bot/arms.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/mechanic.h"
#include "game/hero/sword_thirteen.h"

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

/// Where Sword Thirteen's first spirit hangs from his feet, facing right, while his chain is out.
constexpr Vec2 kFirstSpirit{-0.6f, 2};
/// With no enemy about, a flying sword goes straight ahead at his spirits' height, well past the screen.
constexpr Rect kStraightFlight{{-8, 1.8f}, {8, 2.2f}};
/// Spirits after the first hang this much further behind, each.
constexpr float kSpiritGap = 0.3f;
/// He senses enemies about his middle, and the bot keeps well within what he senses.
constexpr float kSenseHeight = 1, kSenseSlack = 0.5f;
/// Over an enemy's feet: a sword aims up to a unit higher, and one aimed at the lowest would stick in the ground at
/// them before it hit.
constexpr float kAimRise = 0.5f;
/// What is lower he cuts with the slash that ends a dash, which carries him some way past it.
constexpr Rect kDashCut{{-4, 0}, {4, 1.5f}};

/// Half a flying sword's blade, along it and across it.
constexpr Vec2 kHalfBlade{0.46f, 0.15f};

/// Whether a sword could fly that far along that line without its blade, long and thick, touching the ground.
bool flies_clear(const 角色_通用操作& hero, Vec2 from, Vec2 to) {
  const Vec2 along = normalized(to - from), across{-along.y, along.x};
  const float reach = distance(from, to) + kHalfBlade.x;
  constexpr std::array kAcross{-kHalfBlade.y, 0.0f, kHalfBlade.y};
  return std::ranges::none_of(kAcross, [&](float side) {
    return static_cast<bool>(raycast(from - along * kHalfBlade.x + across * side, along, reach, hero.可抓墙));
  });
}

/// A spirit there would leave its sword in the ground as soon as it flew at that point: the blade leaves pointed at it,
/// its middle where the spirit hung, and sticks at once where it already touches the ground. Over a pit's corner it
/// may hang level with the lip and still fly clear, down and away from it.
bool is_in_the_ground(const 角色_通用操作& hero, Vec2 spirit, Vec2 aim) {
  const Vec2 along = normalized(aim - spirit);
  return !flies_clear(hero, spirit, spirit + (along == Vec2{} ? Vec2{1, 0} : along) * kHalfBlade.x);
}

bool sword_flies(const 角色_通用操作& hero, Vec2 spirit, Vec2 aim) {
  return !is_in_the_ground(hero, spirit, aim) && flies_clear(hero, spirit, aim);
}

/// Whether he senses that body standing there, whichever way he faces.
bool senses_surely(const 角色_通用操作& hero, Vec2 feet, const Rect& body) {
  const Vec2 middle = feet + kUp * kSenseHeight;
  const Vec2 nearest{std::clamp(middle.x, body.min.x, body.max.x), std::clamp(middle.y, body.min.y, body.max.y)};
  return distance(middle, nearest) <= hero.圆形半径 - kSenseSlack;
}

Vec2 aim_at_enemy(const Rect& body) { return {body.center().x, body.min.y + kAimRise}; }

// Each blow sends the last spirit of his chain at the nearest enemy that he senses about him, through whatever stands
// between them; the ground stops it, even where the spirit hangs inside a wall at his back or in a low roof.
Loosed sword_reaches(const 角色_通用操作& hero, const Rect& target) {
  const auto swords = hero.get<操作_剑十三>();
  if (!swords) return Loosed::misses;
  const Vec2 feet = hero.position();
  const Vec2 from = swords->剑灵列表.empty() ? feet + Vec2{kFirstSpirit.x * hero.facing(), kFirstSpirit.y}
                                             : swords->剑灵列表.back()->position();
  Vec2 to{};
  const Handle<Object> enemy = hero.找到最近的敌人();
  const Handle<Collider> body = enemy ? enemy->get<Collider>() : Handle<Collider>();
  if (enemy) {
    if (!body || !body->bounds().overlaps(target)) return Loosed::misses;
    to = aim_at_enemy(body->bounds());
  } else {
    // It flies straight the way he faces, from where the spirit hangs.
    if (!target.overlaps({feet + kStraightFlight.min, feet + kStraightFlight.max})) {
      return target.overlaps({feet + kDashCut.min, feet + kDashCut.max}) ? Loosed::meets_from_a_dash : Loosed::misses;
    }
    // Level at the spirit's height, its blade meets only what reaches over or under that by more than a hair.
    if (target.min.y >= from.y + kHalfBlade.y || target.max.y <= from.y - kHalfBlade.y) return Loosed::misses;
    // What lies behind the spirit he must turn round for, his chain swinging over to his other side; and one that
    // the ground stops is no throw at all.
    to = {std::clamp(from.x, target.min.x, target.max.x), from.y};
    const bool ahead = hero.facing() > 0 ? target.max.x > from.x : target.min.x < from.x;
    if (ahead) return sword_flies(hero, from, to) ? Loosed::meets : Loosed::misses;
    const Vec2 turned{2 * feet.x - from.x, from.y};
    to.x = std::clamp(turned.x, target.min.x, target.max.x);
    return sword_flies(hero, turned, to) ? Loosed::meets_once_turned : Loosed::misses;
  }
  if (sword_flies(hero, from, to)) return Loosed::meets;
  // Turned round, his chain swings over to hang at his other side, where a spirit in the ground at his back, or one
  // behind him whose way the corner of a ledge stands in, may fly clear. One that still swings over is let be.
  const bool behind = (from.x - feet.x) * hero.facing() < 0;
  if (!behind && !is_in_the_ground(hero, from, to)) return Loosed::misses;
  // He senses from his middle, which a turn moves: an enemy at the edge of what he senses he would lose by turning,
  // and throw the sword straight on away from it, so he goes nearer instead.
  if (!senses_surely(hero, feet, body->bounds())) return Loosed::misses;
  return sword_flies(hero, {2 * feet.x - from.x, from.y}, to) ? Loosed::meets_once_turned : Loosed::misses;
}

bool sword_reaches_from(const 角色_通用操作& hero, Vec2 feet, const Rect& enemy) {
  const Vec2 aim = aim_at_enemy(enemy);
  const auto swords = hero.get<操作_剑十三>();
  if (!swords || distance(feet + kUp * kSenseHeight, enemy.center()) > hero.圆形半径 - kSenseSlack) return false;
  const float behind = std::abs(kFirstSpirit.x) + kSpiritGap * std::max<float>(0, std::ssize(swords->剑灵列表) - 1);
  const Vec2 right = feet + Vec2{-behind, kFirstSpirit.y}, left = feet + Vec2{behind, kFirstSpirit.y};
  return sword_flies(hero, right, aim) || sword_flies(hero, left, aim);
}

const std::map<std::string, Arms, std::less<>> kArms = {
    // His stock clubs low and close; his shots fly straight, or up at 45 or 90 degrees from the ground.
    {"机械师", {.reach = {{-1.1f, 0.1f}, {1.1f, 0.8f}}, .muzzle = 0.85f, .range = &mechanic_range}},
    // Her jab is short and no higher than her head: an enemy a step above her she must jump or climb to.
    {"战族少女", {.reach = {{-0.9f, 0.3f}, {0.9f, 1.2f}}}},
    // His blows are his spirits, thrown at whichever enemy he senses nearest; what is too low for them he cuts out of
    // a dash.
    {"剑十三", {.reach = kStraightFlight, .looses_at = &sword_reaches, .looses_from = &sword_reaches_from}},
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
