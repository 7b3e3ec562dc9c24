// Sword Thirteen's sword array: a formation on the ground that shows one zone for three seconds, and the six zones,
// which lend the hero a bonus or take from the enemies inside.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {
namespace {

constexpr float kLingfengSpeed = 50, kLingfengDodge = 15;
constexpr float kPofengAttack = 0.5f;
constexpr float kTiebiReduction = 30;
constexpr float kShehunAttackCut = 0.2f;
constexpr float kSuohunSlow = 0.6f;
/// The first heal a second after the hero steps in, then one each half second.
constexpr float kFirstHeal = 1, kNextHeal = 0.5f;
constexpr float kHeal = 5;

}  // namespace

// The array.

void 剑阵::ResetAll() {
  // Turns off all six, so that no zone of an earlier life shows beside the new one.
  for (Handle<Object>* zone : {&凌风阵, &回春阵, &摄魂阵, &破锋阵, &铁壁阵, &锁魂阵}) set_active(zone->get(), false);
  object().set_local_scale({0, 0});
}

void 剑阵::on_enable() {
  // Stopped before the new one starts, so that two routines never scale the same array at once.
  激活协程.stop();
  ResetAll();
  激活协程 = start(协程激活());
}

void 剑阵::on_disable() {
  激活协程.stop();
  ResetAll();
}

Routine 剑阵::协程激活() {
  // Whoever took it writes its zone's name just after.
  co_await next_frame();
  const std::array<std::pair<const char*, Handle<Object>>, 6> zones{{{"凌风阵", 凌风阵},
                                                                     {"回春阵", 回春阵},
                                                                     {"摄魂阵", 摄魂阵},
                                                                     {"破锋阵", 破锋阵},
                                                                     {"铁壁阵", 铁壁阵},
                                                                     {"锁魂阵", 锁魂阵}}};
  const auto shown = std::ranges::find(zones, 激活阵法, [](const auto& zone) { return zone.first; });
  // A name that matches none of the six shows no zone, yet the array still grows, stays and
  // shrinks.
  if (shown != zones.end()) set_active(shown->second.get(), true);

  for (float t = 0; t < 激活缩放动画时长; co_await next_frame()) {
    // Time is added before the scale is set, so the first step already shows something. With a
    // duration of 0.5, 0.25 seconds in gives a scale of 0.5.
    t += frame_time();
    const float s = std::clamp(t / 激活缩放动画时长, 0.0f, 1.0f);
    object().set_local_scale({s, s});
  }
  // Sets full size outright before the hold, whatever the last step came to.
  object().set_local_scale({1, 1});
  co_await seconds(持续时间);
  for (float t = 0; t < 回收缩放动画时长; co_await next_frame()) {
    t += frame_time();
    const float s = 1 - std::clamp(t / 回收缩放动画时长, 0.0f, 1.0f);
    object().set_local_scale({s, s});
  }
  object().set_local_scale({0, 0});
  对象池::返回(&object());
}

COMPONENT(剑阵, 凌风阵, 回春阵, 摄魂阵, 破锋阵, 铁壁阵, 锁魂阵, (激活缩放动画时长, positive), (持续时间, positive),
          (回收缩放动画时长, positive));

// A zone.

void 剑阵效果::hero_enters(bool entering) {
  // Each flag is tested on its own, so a zone with several set applies them all. Bonuses are set
  // and not added: entering twice does not stack them, and leaving puts them back to 0.
  if (!角色基础属性) return;
  角色_基础属性& hero = *角色基础属性;
  if (是否凌风阵) {
    hero.剑阵移动速度加成 = entering ? kLingfengSpeed : 0;
    hero.剑阵闪避加成 = entering ? kLingfengDodge : 0;
    hero.角色移动速度赋值();
    hero.角色闪避赋值();
  }
  // Acts only on a change, so that a second entry while he is inside does not restart the wait for
  // the first heal.
  if (是否回春阵 && entering != 是否触发回春阵效果) {
    是否触发回春阵效果 = entering;
    回春阵回复计时器 = entering ? kFirstHeal : 0;
  }
  if (是否破锋阵) {
    // Half of the base attack, cut to a whole number: 33 gives 16.
    hero.剑阵增加攻击力 = entering ? static_cast<int>(static_cast<float>(hero.属性_基础攻击力) * kPofengAttack) : 0;
    hero.角色攻击力赋值();
    hero.是否剑阵赋值破甲 = entering;
  }
  if (是否铁壁阵) {
    hero.剑阵免伤加成 = entering ? kTiebiReduction : 0;
    hero.角色免伤赋值();
  }
}

void 剑阵效果::enemy_enters(Object& other, bool entering) {
  const auto enemy = other.get<敌人_基础属性>();
  if (!enemy) return;
  if (是否摄魂阵) {
    // A fifth of the base attack, cut towards zero: 33 gives -6.6, stored as -6.
    enemy->剑阵削减攻击力 = entering ? static_cast<int>(-static_cast<float>(enemy->基础攻击力) * kShehunAttackCut) : 0;
    enemy->敌人攻击力赋值();
  }
  if (是否锁魂阵) {
    enemy->剑阵减速移动速度 = entering ? -static_cast<float>(enemy->基础移动速度) * kSuohunSlow : 0;
    enemy->敌人移动速度赋值();
  }
}

void 剑阵效果::on_trigger_enter(Object& other) {
  if (other.has_tag(标签::角色)) {
    if (!角色基础属性) 角色基础属性 = other.get<角色_基础属性>();
    // The object that entered may carry the tag but not the stats; then they are looked up by tag
    // across the scene.
    if (!角色基础属性) 角色基础属性 = find_tagged<角色_基础属性>(标签::角色);
    hero_enters(true);
  } else if (other.has_tag(标签::敌人)) {
    enemy_enters(other, true);
  } else {
    // Anything that is neither hero nor enemy stays out of the list.
    return;
  }
  // Clears an earlier entry of the same object and any dead handles, so that on_disable undoes
  // each one once.
  std::erase_if(阵内, [&](const Handle<Object>& each) { return !each || each.get() == &other; });
  阵内.emplace_back(&other);
}

void 剑阵效果::on_trigger_exit(Object& other) {
  if (other.has_tag(标签::角色)) {
    hero_enters(false);
  } else if (other.has_tag(标签::敌人)) {
    enemy_enters(other, false);
  }
  std::erase_if(阵内, [&](const Handle<Object>& each) { return !each || each.get() == &other; });
}

void 剑阵效果::on_disable() {
  // No bonus and no cut outlives the zone.
  for (const Handle<Object>& each : std::exchange(阵内, {})) {
    // on_trigger_exit erases from 阵内, which would break a loop over that list. The exchange has
    // emptied it first, and the loop runs over what was taken out.
    if (each) on_trigger_exit(*each);
  }
  回春阵回复计时器 = 0;
  是否触发回春阵效果 = false;
}

void 剑阵效果::on_frame() {
  if (回春阵回复计时器 == 0) return;
  回春阵回复计时器 -= frame_time();
  if (回春阵回复计时器 >= 0) return;
  回春阵回复计时器 = 0;
  if (!是否触发回春阵效果) return;
  if (!角色基础属性) 角色基础属性 = find_tagged<角色_基础属性>(标签::角色);
  if (角色基础属性) 角色基础属性->回复生命值(kHeal);
  // Counted from this heal: a hero who stays 2.2 seconds is healed at about 1, 1.5 and 2 seconds,
  // 15 in all.
  回春阵回复计时器 = kNextHeal;
}

COMPONENT(剑阵效果, 是否凌风阵, 是否回春阵, 是否摄魂阵, 是否破锋阵, 是否铁壁阵, 是否锁魂阵);

}  // namespace ink
