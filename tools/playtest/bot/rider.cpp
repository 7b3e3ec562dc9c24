#include "playtest/bot/rider.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/taming_ground.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/run_state.h"
#include "game/skills/hero_skills.h"
#include "playtest/bot/reflexes.h"

namespace ink::bot {
namespace {

// In seconds.
/// Between two arrows, as her fingers find the keys; and before the first, as she reads the row.
constexpr float kQuickestArrow = 0.12f, kSlowestArrow = 0.3f;
constexpr float kReadingTime = 0.3f;
/// She gives up on a wild beast that she cannot get onto in this time.
constexpr float kLongestHunt = 60;
/// And on boarding her own, for each go at it.
constexpr float kLongestBoarding = 6;
/// Her beast waits this near her.
constexpr float kBeside = 3;
/// Between two presses of the key that gets her off, while the game keeps her on.
constexpr float kBetweenBlows = 0.25f;
/// Between two blows she strikes on a beast's back, as often as she strikes on foot.
constexpr float kQuickestBlow = 0.12f, kSlowestBlow = 0.24f;

/// The share of arrows that she presses wrong.
constexpr float kFairSlip = 0.01f, kNoviceSlip = 0.02f;
/// How often she calls her beast up in a fight she can afford it in, and then rides it.
constexpr float kSummonChance = 0.5f, kRideChance = 0.7f;
/// She gets off a beast on whose back she has lost a quarter of her HP, and fights the rest of that fight on foot.
constexpr float kLosingRide = 0.25f;
/// How often a newcomer remembers the beast she carries when it is ready in a fight; she always gets on it.
constexpr float kNoviceRemembers = 0.7f;
/// The longest she waits for her blow to finish so that she can call it.
constexpr float kLongestWaitToCall = 1;
/// A newcomer who forgot her beast, or gave up waiting to call it, thinks of it again this long after in the same
/// fight: one who forgot it for good fought a boss's whole hall on foot about a third of the time.
constexpr float kNoviceThinksAgain = 10;

/// Her jump, as measured: each of her two rises this high in this time, slowing fast; she falls more gently.
constexpr float kJumpHeight = 2.45f, kRiseTime = 0.3f;
constexpr float kRisingGravity = 54, kFallingGravity = 30;
/// She comes down on a seat from at least this far above it.
constexpr float kClearance = 0.3f;
/// Near enough to the seat's middle to come down on it.
constexpr float kOverSeat = 0.3f;
/// A beast fights what is this near.
constexpr Vec2 kBeastReach{4, 2.5f};
/// A beast's blow meets what is up to 1.8 ahead of it. She backs off from an enemy whose body comes nearer than the
/// first, or whose body she stands in, until it is as far as the second: there the blow still meets it, and what the
/// enemy swings at close quarters does not.
constexpr float kCrowded = 0.5f, kStandOff = 1;
/// A beast that looses arrows fights from afar: it draws back from an enemy nearer than the first, to the second
/// (beyond what the enemy swings, the longest blades among them), and looses from there at one as far as the third.
/// Its arrows fly straight, no higher than the fourth even from the top of its jump, so she looses at what they
/// reach before what flies higher; that, the light arrows of its fuller volleys find wherever the beast senses it.
constexpr float kTooNear = 4, kFarEnough = 7, kVolleyReach = 12, kVolleyHeight = 4;
/// One that cuts only what it swims through goes this far past its enemy before it turns.
constexpr float kSweepPast = 2;
/// Swimming one way, it has gone at least this far in this time, or something holds it up.
constexpr float kLeastHeadway = 0.5f, kHeadwayTime = 0.6f;

Handle<坐骑_控制> ridden_by(const 角色_通用操作& hero) {
  if (hero.当前控制 != 控制对象::坐骑 || !hero.记录当前骑宠) return {};
  return hero.记录当前骑宠->get<坐骑_控制>();
}

/// The taming ground's beast, while it can still be won.
Handle<坐骑_控制> wild_beast() {
  const auto room = find_object<特殊房间_驯兽师控制器>(特殊房间_驯兽师控制器::kName);
  const Handle<Object> figure = room ? room->placed() : Handle<Object>();
  const Handle<坐骑_控制> mount = figure ? figure->get<坐骑_控制>() : Handle<坐骑_控制>();
  return mount && mount->是否神兽未驯化 && !mount->是否无法骑行 ? mount : Handle<坐骑_控制>();
}

/// How long a fall of that depth takes, from that downward speed (a negative one).
float falling_time(float depth, float speed) {
  if (depth <= 0) return 0;
  return (speed + std::sqrt(speed * speed + 2 * kFallingGravity * depth)) / kFallingGravity;
}

Key key_for(std::string_view arrow) {
  if (arrow == "上") return Key::up;
  if (arrow == "下") return Key::down;
  return arrow == "左" ? Key::left : Key::right;
}

Collider* nearest(const std::vector<Collider*>& enemies, Vec2 from) {
  Collider* best = nullptr;
  for (Collider* enemy : enemies) {
    if (!best || distance(enemy->position(), from) < distance(best->position(), from)) best = enemy;
  }
  return best;
}

/// The nearest that a straight volley from there meets, or the nearest of all when none is.
Collider* nearest_in_line(const std::vector<Collider*>& enemies, Vec2 from) {
  std::vector<Collider*> in_line;
  for (Collider* enemy : enemies) {
    const float rise = enemy->bounds().center().y - from.y;
    if (rise <= kVolleyHeight && rise >= -kVolleyHeight) in_line.push_back(enemy);
  }
  return nearest(in_line.empty() ? enemies : in_line, from);
}

/// Hurt enough to drink, or still drinking.
bool is_low(const 角色_通用操作& hero) { return hero.是否血瓶回复生命值中 || needs_potion(); }

/// A hazard this near ahead of her beast is one she does not ride into.
constexpr Vec2 kHazardBerth{1.5f, 1.5f};

/// The way from the nearest hazard in the way she heads, or 0 when none is near.
float hazard_ahead(Vec2 at, float heading) {
  for (const Vec2& hazard : find_hazards()) {
    const float side = hazard.x - at.x;
    if (std::abs(side) < kHazardBerth.x && std::abs(hazard.y - at.y) < kHazardBerth.y && side * heading >= 0)
      return side > 0 ? -1 : 1;
  }
  return 0;
}

/// Its blow is a volley of arrows.
bool looses_arrows(const 坐骑_控制& mount) {
  if (!mount.skeletonAnimation) return false;
  return std::ranges::any_of(mount.skeletonAnimation->rig.events("攻击/攻击_1"),
                             [](const ClipEvent& event) { return event.name == "箭特效"; });
}

/// Its blow is out already, as a qilin's flame once lit or a dragon's body on the move: another press would only
/// announce the flame again over the play, or check the beast for a step.
bool blow_is_out(const 坐骑_控制& mount) {
  const 坐骑通用* common = mount.坐骑通用脚本.get();
  return common && common->坐骑攻击碰撞 && common->坐骑攻击碰撞->active();
}

bool is_in_a_fight(const std::vector<Collider*>& enemies) {
  return 局内状态::是否区域战斗 ||
         std::ranges::any_of(enemies, [](const Collider* body) { return body->get<敌人_基础属性>()->是否boss; });
}

/// A fight holds her, or an enemy has come near enough to turn on.
bool is_pressed(Vec2 at, const std::vector<Collider*>& enemies) {
  return is_in_a_fight(enemies) || std::ranges::any_of(enemies, [at](const Collider* body) {
           return distance(body->position(), at) < kAlertRange;
         });
}

}  // namespace

bool Rider::play(const std::vector<Collider*>& enemies) {
  if (const Handle<坐骑_控制> mount = ridden_by(hero_)) {
    if (!std::exchange(rode_, true)) boarded_with_ = health_share();
    ride(*mount, enemies);
    return true;
  }
  // Got off to drink, she goes back to her beast once the potion has done its work.
  if (std::exchange(rode_, false) && is_low(hero_) && !spurns_) rests_ = true;
  if (rests_ && !is_low(hero_)) {
    rests_ = false;
    gives_up_at_ = real_time() + kLongestBoarding;
  }
  if (const Handle<坐骑_控制> wild = wild_beast()) {
    if (!tried_wild_) {
      tried_wild_ = true;
      gives_up_at_ = real_time() + kLongestHunt;
    }
    if (real_time() < gives_up_at_ && board(*wild)) return true;
  }
  const Handle<角色_基础属性> stats = find_hero();
  const Handle<Object> called = stats && stats->角色技能 ? stats->角色技能->记录召唤神兽 : Handle<Object>();
  // Once it has gone, its being ready again is a newcomer's next chance to think of it, in the same fight too, and
  // one who rides whenever she can calls it again.
  if (called) {
    beast_out_ = true;
  } else if (std::exchange(beast_out_, false) && (skill_ == Skill::novice || riding_ == Riding::often)) {
    call_ = Call::open;
  }
  // Off her beast while it waits beside her, she goes back to it whenever enemies come on after a lull, and whenever it
  // is beside her again a while after she last gave up on reaching it.
  if (called && wants_ride_ && !rests_ && !spurns_ && real_time() >= gives_up_at_) {
    const bool pressed = is_pressed(hero_.position(), enemies);
    const bool beside = distance(called->position(), hero_.position()) < kBeside;
    if (pressed && (std::exchange(lull_, false) || (beside && real_time() >= gives_up_at_ + kLongestBoarding)))
      gives_up_at_ = real_time() + kLongestBoarding;
    lull_ |= !pressed;
  }
  // Not onto a beast that she would get straight off again, with no one left to fight.
  if (called && wants_ride_ && !rests_ && !spurns_ && real_time() < gives_up_at_ && !enemies.empty()) {
    if (const Handle<坐骑_控制> mount = called->get<坐骑_控制>(); mount && board(*mount)) return true;
  }
  if (!is_in_a_fight(enemies)) {
    call_ = Call::open;
    thinks_again_at_.reset();
    spurns_ = false;
  }
  return summon(enemies);
}

void Rider::ride(坐骑_控制& mount, const std::vector<Collider*>& enemies) {
  if (mount.是否开始驯化游戏) return enter_arrow(mount);
  // Thrown onto a wild beast's back before its game has begun.
  if (mount.是否神兽未驯化) return;
  fight_on(mount, enemies);
}

void Rider::enter_arrow(坐骑_控制& mount) {
  const 坐骑通用* game = mount.坐骑通用脚本.get();
  if (!game || !game->是否可以输入驯兽师按键) {
    next_press_ = real_time() + kReadingTime + (skill_ == Skill::novice ? kNoviceLag : 0);
    return;
  }
  const std::size_t entered = game->输入驯兽师按键列表.size();
  if (entered >= game->驯兽师按键列表.size() || real_time() < next_press_) return;
  const bool slips = dice_.chance(skill_ == Skill::novice ? kNoviceSlip : kFairSlip);
  const std::string& arrow = game->驯兽师按键列表[entered];
  keys_.tap(slips ? key_for(arrow == "上" ? "下" : "上") : key_for(arrow));
  next_press_ = real_time() + dice_.fraction(kQuickestArrow, kSlowestArrow);
  if (!slips) ++deeds_;
}

void Rider::fight_on(坐骑_控制& mount, const std::vector<Collider*>& enemies) {
  const bool archer = looses_arrows(mount);
  const Collider* target = archer ? nearest_in_line(enemies, mount.position()) : nearest(enemies, mount.position());
  // A beast on whose back she only gets hurt is no help to her: she gets off, and has done with it in this fight.
  // Low with a potion left, she gets off to drink instead, and back on once she has.
  if (riding_ != Riding::often && boarded_with_ - health_share() >= kLosingRide && !needs_potion()) spurns_ = true;
  // Between two waves she waits on its back for the next.
  if (!target && !spurns_ && is_in_a_fight(enemies)) return;
  if (!target || spurns_) {
    // The fight over, or it no help to her in it: she gets off and goes on, pressing again while it keeps her.
    if (real_time() < next_press_) return;
    keys_.tap(Key::summon);
    next_press_ = real_time() + kBetweenBlows;
    return;
  }
  const Rect body = target->bounds();
  if (archer) return volley(mount, body);
  const Vec2 gap = body.center() - mount.position();
  const bool faces_it = (gap.x > 0) == mount.是否面向右();
  const float x = mount.position().x;
  const float edge = std::abs(std::clamp(x, body.min.x, body.max.x) - x);
  const bool strikes = mount.是否可以长按攻击 || mount.是否可以点击攻击;
  // Not into a hazard, nor on against a wall that she has backed up to: there she stands and strikes until it is
  // off her.
  const bool crowded = edge < (backs_off_ ? kStandOff : kCrowded);
  cornered_ = crowded && (cornered_ || (backs_off_ && !faces_it && mount.是否前方有墙壁));
  backs_off_ = strikes && crowded && !cornered_ && hazard_ahead(hero_.position(), -gap.x) == 0;
  if (!strikes) {
    sweep(mount, gap.x);
  } else if (backs_off_) {
    // On top of it, or it on top of her: she steps her beast back out of its blows before she strikes again.
    keys_.lean(gap.x != 0 ? -gap.x : (mount.是否面向右() ? -1.0f : 1.0f));
  } else if (const float from = hazard_ahead(hero_.position(), gap.x); from != 0) {
    // Not on into a hazard: she backs off from it, or only turns where it lies beyond her.
    if (std::abs(gap.x) > kBeastReach.x / 2 || !faces_it) keys_.lean(faces_it ? from : gap.x);
  } else if ((std::abs(gap.x) > kBeastReach.x / 2 && edge > kStandOff) || !faces_it) {
    keys_.lean(gap.x);
  }
  if (!mount.是否可以点击跳跃) {
    // Not up into a ledge that it cannot pass.
    if (gap.y > 0.5f && !mount.是否头顶是否有墙) keys_.hold(Key::up);
    if (gap.y < -0.5f) keys_.hold(Key::down);
  } else if (gap.y > kBeastReach.y && mount.是否站在地上) {
    keys_.tap(Key::jump);
  }
  if (backs_off_ || std::abs(gap.x) > kBeastReach.x || std::abs(gap.y) > kBeastReach.y) return;
  if (!strikes && blow_is_out(mount)) return;
  if (mount.是否可以长按攻击) return keys_.hold(Key::attack);
  if (real_time() < next_press_) return;
  keys_.tap(Key::attack);
  next_press_ = real_time() + dice_.fraction(kQuickestBlow, kSlowestBlow);
}

void Rider::volley(坐骑_控制& mount, const Rect& body) {
  const Vec2 gap = body.center() - mount.position();
  const float x = mount.position().x;
  const float edge = std::abs(std::clamp(x, body.min.x, body.max.x) - x);
  const bool faces_it = (gap.x > 0) == mount.是否面向右();
  const float away = gap.x != 0 ? (gap.x > 0 ? -1.0f : 1.0f) : (mount.是否面向右() ? -1.0f : 1.0f);
  const bool above = gap.y > kVolleyHeight;
  // Where its light arrows find what flies too high for the rest.
  const bool senses = distance(body.center(), mount.position()) < mount.近距离扇形半径;
  // Not under one that flies too high for its arrows either, where what it drops finds her.
  if (edge < kTooNear) {
    backs_off_ = true;
  } else if (edge >= kFarEnough) {
    backs_off_ = cornered_ = false;
  }
  // Backed up to a wall, or to a hazard, she turns and looses from there until it is off her.
  cornered_ =
      backs_off_ && (cornered_ || (!faces_it && mount.是否前方有墙壁) || hazard_ahead(hero_.position(), away) != 0);
  if (mount.是否可以点击跳跃 && gap.y > kBeastReach.y && mount.是否站在地上) keys_.tap(Key::jump);
  if (backs_off_ && !cornered_) return keys_.lean(away);
  if (!faces_it) {
    keys_.lean(gap.x);
  } else if ((edge > kVolleyReach || (above && !senses)) && hazard_ahead(hero_.position(), gap.x) == 0) {
    keys_.lean(gap.x);
  }
  if (!faces_it || edge > kVolleyReach || gap.y < -kVolleyHeight || real_time() < next_press_) return;
  keys_.tap(Key::attack);
  next_press_ = real_time() + dice_.fraction(kQuickestBlow, kSlowestBlow);
}

void Rider::sweep(坐骑_控制& mount, float gap) {
  // Once well past it she turns back through it. One that stands against a wall is never passed: at the wall, or held
  // up on the way, she turns back all the same, and comes through it again from the other side.
  const float x = mount.position().x;
  const bool past = sweep_ * gap < 0 && std::abs(gap) > kSweepPast;
  const bool walled = mount.是否前方有墙壁 && mount.是否面向右() == (sweep_ > 0);
  // Not judged on what it made long ago, in another ride.
  const bool judges = real_time() >= headway_due_ && real_time() < headway_due_ + kHeadwayTime;
  const bool held_up = judges && (x - headway_from_) * sweep_ < kLeastHeadway;
  if (sweep_ == 0 || past) {
    sweep_ = gap > 0 ? 1.0f : -1.0f;
  } else if (walled || held_up) {
    sweep_ = -sweep_;
  }
  if (const float from = hazard_ahead(hero_.position(), sweep_); from != 0) sweep_ = from;
  if (sweep_ != std::exchange(headway_way_, sweep_) || real_time() >= headway_due_) {
    headway_from_ = x;
    headway_due_ = real_time() + kHeadwayTime;
  }
  keys_.lean(sweep_);
}

bool Rider::summon(const std::vector<Collider*>& enemies) {
  saves_energy_ = false;
  const Handle<角色_基础属性> stats = find_hero();
  const 角色_技能* skills = stats ? stats->角色技能.get() : nullptr;
  if (call_ == Call::settled && thinks_again_at_ && real_time() >= *thinks_again_at_) {
    call_ = Call::open;
    thinks_again_at_.reset();
  }
  if (call_ == Call::settled || spurns_ || !skills || !skills->当前召唤符 || skills->记录召唤神兽 ||
      !is_in_a_fight(enemies))
    return false;
  const int cost = skills->当前召唤符->技能消耗能量;
  // Who rides whenever she can keeps the energy for her beast while it rests, and casts only with what is over.
  if (riding_ == Riding::often) saves_energy_ = stats->属性_当前能量 - skills->下次施放消耗() < cost;
  const auto hud = find_status_hud();
  if (hud && hud->骑宠图标冷却当前时间 > 0) return false;
  const bool affords = stats->属性_当前能量 >= cost;
  if (skill_ == Skill::novice) return summon_as_novice(affords);
  if (!affords || !walker_.is_standing() || hero_.是否攻击状态) return false;
  call_ = Call::settled;
  const bool often = riding_ == Riding::often;
  if (!often && !dice_.chance(kSummonChance)) return false;
  call(often || dice_.chance(kRideChance));
  return true;
}

bool Rider::summon_as_novice(bool affords) {
  if (call_ == Call::open) {
    call_ = dice_.chance(kNoviceRemembers) ? Call::meant : Call::settled;
    waits_until_.reset();
    if (call_ == Call::settled) {
      thinks_again_at_ = real_time() + kNoviceThinksAgain;
      return false;
    }
  }
  // Her skills would spend what the beast needs.
  saves_energy_ = !affords;
  if (!affords || !walker_.is_standing()) return false;
  if (!waits_until_) waits_until_ = real_time() + kLongestWaitToCall;
  if (hero_.是否攻击状态) {
    // The game takes no call while her blow lasts: she lets it finish, unless it keeps her too long.
    if (real_time() < *waits_until_) return true;
    call_ = Call::settled;
    thinks_again_at_ = real_time() + kNoviceThinksAgain;
    return false;
  }
  call(true);
  return true;
}

void Rider::call(bool rides) {
  keys_.tap(Key::summon);
  call_ = Call::settled;
  thinks_again_at_.reset();
  wants_ride_ = rides;
  lull_ = false;
  gives_up_at_ = real_time() + kLongestBoarding;
}

bool Rider::board(坐骑_控制& mount) {
  if (mount.是否切换到坐骑控制) return false;
  const Object* trigger = mount.object().child("坐骑触发器");
  const Handle<Collider> seat = trigger ? trigger->get<Collider>() : Handle<Collider>();
  // It is still coming out.
  if (!seat || mount.是否无法骑行) return seat.get() != nullptr;

  const Rect bounds = seat->bounds();
  const Vec2 feet = hero_.position();
  const float pace = mount.刚体 ? mount.刚体->velocity.x : 0;
  const float rise = hero_.刚体->velocity.y;
  const float height = bounds.max.y - feet.y;
  // Standing over it, on a floor that no jump comes down through, she first goes down to it.
  if (walker_.is_standing() && height < 0) {
    if (const auto below = walker_.approach(bounds);
        below && below->spot != walker_.spot() && !walker_.go_to(below->spot))
      return true;
  }
  if (walker_.is_standing()) {
    walker_.abandon_leap();
    jumped_twice_ = false;
    // Where the seat will be when a jump now, or two for a high one, bring her down through its height.
    const int jumps = height > kJumpHeight - kClearance ? 2 : 1;
    const float flight = jumps * kRiseTime + falling_time(jumps * kJumpHeight - height, 0);
    const float ahead = bounds.center().x + pace * flight - feet.x;
    if (std::abs(ahead) < kOverSeat) {
      keys_.tap(Key::jump);
    } else if (std::abs(pace) < 1) {
      // It stands: she walks to it. One on the move she waits for, as it comes back from the wall.
      keys_.lean(ahead);
    }
    return true;
  }
  const float apex = feet.y + (rise > 0 ? rise * rise / (2 * kRisingGravity) : 0);
  if (rise < 1 && !jumped_twice_ && apex < bounds.max.y + kClearance) {
    keys_.tap(Key::jump);
    jumped_twice_ = true;
  }
  const float left = (rise > 0 ? rise / kRisingGravity : 0) + falling_time(apex - bounds.max.y, std::min(rise, 0.0f));
  const float ahead = bounds.center().x + pace * left - feet.x;
  if (std::abs(ahead) > kOverSeat / 2) keys_.lean(ahead);
  return true;
}

}  // namespace ink::bot
