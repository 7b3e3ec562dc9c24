/*
 * Drives the dragon through clips, their events and countdowns. The base's countdown starts 出招,
 * which draws an attack and plays its clip; events come back through 回应事件 and start timers or
 * routines, and on_frame acts when a timer runs out. A dive leaves him looping under the lava
 * until such a timer brings him up. Reaching the next phase's HP share only sets flags, and his
 * sinking and white return then take the place of the next attack. His trigger must call 进入战场
 * before he can choose a side, since that sets both.
 */
#include "game/bosses/fire_dragon/fire_dragon.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/bosses/fire_dragon/dragon_arena.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/hero/hero_controller.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

// The arena's fixed marks, in the world: the floor's span, the lava's bed where pillars rise and the height where
// platforms and stones come in.
constexpr float kArenaLeft = -8.7f, kArenaRight = 12.4f;
constexpr float kPillarY = -5, kDropY = 8.5f;
constexpr float kPhaseSwitchDelay = 3;
/// Stones fall straight down.
constexpr float kStoneFall = 270;

constexpr const char* kMouth = "嘴巴中心";
constexpr const char* kSplash = "熔岩飞溅位置";

// Upper bounds of the draw, not included: 6 draws attacks 1 to 5, and 8 adds the sixth and seventh
// for the white phase.
constexpr int kPhase1Attacks = 6, kPhase2Attacks = 8;
constexpr int kAmbushes = 3;

struct Attack {
  const char* clip;
  /// What loops after it, for a dive; a clip without one returns to idle.
  const char* under = nullptr;
};
constexpr Attack kAttacks[] = {
    {"攻击_1"}, {"攻击_2"}, {"攻击_3_消失", "攻击_3_消失闲置"}, {"攻击_4"},
    {"攻击_5"}, {"攻击_6"}, {"攻击_7_消失", "攻击_7_消失闲置"},
};
constexpr int kAmbushAttack = 7;

constexpr struct {
  std::string_view event;
  void (*play)();
} kSounds[] = {
    {"音效_龙呼噜", [] { 音效控制器::播放龙呼噜(); }}, {"音效_龙咆哮", [] { 音效控制器::播放龙咆哮(); }},
    {"音效_砸地", [] { 音效控制器::播放砸地(); }},     {"音效_入水声", [] { 音效控制器::播放入水声(); }},
    {"音效_咬", [] { 音效控制器::播放咬(); }},
};

/// Each look's slots and the picture that the red look gives them; the white one's ends in "_白".
constexpr struct {
  const char* picture;
  std::initializer_list<const char*> slots;
} kLooks[] = {
    {"头发1", {"头发1"}},
    {"头发3", {"头发4", "头发6", "头发5", "头发3"}},
    {"头发2", {"头发2"}},
    {"背后",
     {"背后15", "背后", "背后14", "背后3", "背后4", "背后5", "背后6", "背后7", "背后8", "背后9", "背后10", "背后11",
      "背后12", "背后13", "背后2"}},
    {"左手7", {"左手7"}},
    {"右手3", {"右手3"}},
};

Handle<Object> hero() { return find_tagged(标签::角色); }

void give_hero_control(bool given) {
  if (const auto hero_object = hero()) {
    if (const auto controls = hero_object->get<角色_通用操作>()) controls->是否停止角色控制 = !given;
  }
}

}  // namespace

void boss_炎龙::on_create() {
  Boss::on_create();
  相机 = find_camera_follow();
  记录尺寸 = object().local_scale().x;
}

void boss_炎龙::on_start() {
  object().set_local_scale({-记录尺寸, 记录尺寸});
  // The entrance looks at his mouth where it comes up, not at the hero.
  if (const Handle<Object> focus = 获取骨骼Transform(kMouth); focus && 相机) 相机->切换镜头到指定对象(focus, 0);
  set_active(嘴巴攻击, false);
  切换红白皮肤(false);
}

Handle<Object> boss_炎龙::获取骨骼Transform(std::string_view bone) {
  const auto at = skeletonAnimation->find_bone(bone);
  if (!at) return nullptr;
  // Where the bone is in the world, as his lava and roar take it.
  Object& marker = make_object(std::string(bone) + "_Transform");
  marker.set_position(*at);
  return &marker;
}

void boss_炎龙::进入战场(boss战斗触发& 触发) {
  Boss::进入战场(触发);
  战斗触发脚本 = 触发.get<boss_炎龙_战斗触发>();
  if (!战斗触发脚本) return;
  // A missing marker leaves the x where he was spawned, so he comes up there.
  左边x = 战斗触发脚本->左边位置 ? 战斗触发脚本->左边位置->position().x : position().x;
  右边x = 战斗触发脚本->右边位置 ? 战斗触发脚本->右边位置->position().x : position().x;
}

void boss_炎龙::被击败() {
  Boss::被击败();
  // The figure that sinks in his place is drawn from his rig at rest, in his red look.
  const Handle<Object> fallen = 战斗触发 ? 战斗触发->落败身影 : nullptr;
  if (const auto figure = fallen ? fallen->get<Skeleton>() : nullptr; figure && 是否状态2) 穿上皮肤(*figure, true);
}

bool boss_炎龙::露面() const {
  // Each dive and his sinking before the white phase loop a clip of this ending under the lava.
  return !skeletonAnimation->current().ends_with("消失闲置");
}

void boss_炎龙::出场结束() {
  give_hero_control(true);
  镜头回到角色();
}

void boss_炎龙::镜头回到角色() {
  if (相机) 相机->切换镜头到指定对象(hero(), 0);
}

void boss_炎龙::on_frame() {
  // Death stops the countdowns below, so that no pending rise or pillar comes from them
  // afterwards.
  if (敌人基础属性->是否死亡()) return;
  // This can fall in the middle of an attack, which is left to finish: 出招 uses up the second flag
  // when the next one is due. The first flag keeps the switch from happening twice.
  if (!是否状态2 && 该换阶段()) {
    进入下一阶段();
    是否状态2 = 是否刚切换到状态2 = true;
  }
  行动计时();
  倒计时出招();

  if (攻击3出现计时器.tick()) {
    到一边出现();
    skeletonAnimation->clear();
    敌人基础属性->play_action("攻击_3_出现");
  }
  if (攻击3潜水攻击计时器.tick()) {
    // While his rise is pending, each pillar sets up the next. At the defaults a long dive lasts 8
    // to 11 seconds, with its first pillar after 2 and then one about every second; once the rise
    // has come, the chain is not renewed.
    if (攻击3出现计时器.running()) 攻击3潜水攻击计时器.start(攻击3潜水攻击时间);
    熔岩柱({dice().fraction(kArenaLeft, kArenaRight), kPillarY});
  }
  if (喷出熔岩计时器.tick()) {
    喷出熔岩计时器.start(喷出熔岩时间);
    喷出一团熔岩(0);
  }
  if (岩浆开始下降计时器.tick() && 战斗触发脚本) {
    战斗触发脚本->岩浆开始下降();
    销毁炎龙平台(平台列表);
  }
  if (状态2切换计时器.tick()) {
    set_position({右边x, position().y});
    next_side_x_.reset();
    object().set_local_scale({-记录尺寸, 记录尺寸});
    skeletonAnimation->clear();
    敌人基础属性->play_action("切换状态2_出现");
    音效控制器::播放背乐_炎龙();
    切换红白皮肤(true);
  }
  if (攻击6计时器.tick()) {
    攻击6计时器.start(攻击6时间);
    喷出一团熔岩(敌人基础属性->faces_right() ? dice().fraction(-70, -20) : dice().fraction(-10, 50));
  }
  if (攻击7出现计时器.tick()) {
    // Counts 1, 2 and 3 are ambushes, and the fourth brings him up at a side. Only the event
    // 攻击_7_出现时间 starts this timer, so each round needs it again from a clip.
    ++攻击7攻击次数;
    skeletonAnimation->clear();
    if (攻击7攻击次数 <= kAmbushes) {
      start(伏击());
    } else {
      到一边出现();
      敌人基础属性->play_action("攻击_7_出现");
    }
  }
}

Routine boss_炎龙::出招() {
  skeletonAnimation->clear();
  if (std::exchange(是否刚切换到状态2, false)) {
    攻击序号 = kPhase2Attacks;
    co_await 沉入("切换状态2_消失", "切换状态2_消失闲置");
    co_return;
  }
  攻击序号 = 是否状态2 ? kPhase2Attacks : kPhase1Attacks;
  // Attacks count from 1 and the table from 0: a 3 takes kAttacks[2], which has a loop to follow
  // and so goes through 沉入.
  const int drawn = 抽取攻击(1, 攻击序号);
  // The last set of ambushes left the count at 4, which would send him straight to a side without
  // an ambush.
  if (drawn == kAmbushAttack) 攻击7攻击次数 = 0;
  const Attack& attack = kAttacks[drawn - 1];
  if (attack.under) {
    co_await 沉入(attack.clip, attack.under);
  } else {
    敌人基础属性->play_action(attack.clip);
  }
}

Routine boss_炎龙::沉入(const char* clip, const char* under) {
  // The clip has to play out before the loop starts, and it is the loop's name, ending in 消失闲置,
  // that tells 露面 he is hidden.
  co_await play_through(skeletonAnimation, clip);
  skeletonAnimation->loop(under);
}

void boss_炎龙::到一边出现() {
  // The chosen side is a copy of one of these two values, so plain equality finds it. With none
  // chosen, as after the ambushes, a coin decides.
  const bool left = next_side_x_ ? *next_side_x_ == 左边x : dice().chance(0.5f);
  next_side_x_.reset();
  set_position({left ? 左边x : 右边x, position().y});
  object().set_local_scale({left ? 记录尺寸 : -记录尺寸, 记录尺寸});
}

Routine boss_炎龙::伏击() {
  const Handle<Object> target = 目标();
  if (!target) co_return;
  // Her x is taken once, for both the warning and his place, so she has the second's wait to step
  // away.
  const float x = target->position().x;
  对象池::获得(池::预警, {x, position().y});
  set_position({x, position().y});
  object().set_local_scale({position().x > x ? -记录尺寸 : 记录尺寸, 记录尺寸});
  co_await seconds(1);
  // The callback may run after he is gone, so it checks a handle to him before it touches the
  // skeleton.
  skeletonAnimation->play("攻击_7_出现攻击", [this, alive = Handle<boss_炎龙>(this)] {
    if (alive) skeletonAnimation->loop("攻击_7_消失闲置");
  });
}
void boss_炎龙::回应事件(const std::string& event) {
  for (const auto& sound : kSounds) {
    if (sound.event == event) sound.play();
  }
  if (event == "炎龙吼叫") {
    对象池::获得(池::吼叫, skeletonAnimation->bone_position(kMouth));
  } else if (event == "视角切换") {
    if (相机) 相机->切换镜头到指定对象(find_object("视角切换"), 0);
  } else if (event == "熔岩飞溅") {
    对象池::获得(池::熔岩飞溅, skeletonAnimation->bone_position(kSplash));
  } else if (event == "炎龙身体出现" || event == "炎龙身体消失") {
    set_active(炎龙身体, event == "炎龙身体出现");
  } else if (event == "攻击_3_出现时间") {
    // The side is chosen along with the timer, so that 将露面x can answer while he is hidden. Half
    // the dives stay short; the rest last 6 to 9 seconds longer and send up pillars meanwhile.
    next_side_x_ = dice().chance(0.5f) ? 左边x : 右边x;
    if (dice().chance(0.5f)) {
      攻击3出现计时器.start(攻击3出现时间);
    } else {
      攻击3出现计时器.start(攻击3出现时间 + dice().fraction(6, 9));
      攻击3潜水攻击计时器.start(攻击3潜水攻击时间 + 1);
    }
  } else if (event == "炎龙抖动") {
    场景控制器::相机抖动(0.5f, 0.3f);
  } else if (event == "喷出熔岩") {
    是否喷出熔岩 = true;
    喷出熔岩计时器.start(喷出熔岩时间);
  } else if (event == "喷出熔岩结束") {
    是否喷出熔岩 = false;
    喷出熔岩计时器.stop();
  } else if (event == "岩浆开始上升") {
    if (!战斗触发脚本) return;
    战斗触发脚本->岩浆开始上升();
    // With the default of 10, the fall begins 8 to 12 seconds after the rise.
    岩浆开始下降计时器.start(岩浆开始下降时间 + static_cast<float>(dice().whole(-2, 3)));
  } else if (event == "炎龙平台") {
    start(放下平台());
  } else if (event == "熔岩柱") {
    start(是否状态2 ? 追踪熔岩柱() : 升起熔岩柱());
  } else if (event == "嘴巴攻击" || event == "嘴巴攻击结束") {
    set_active(嘴巴攻击, event == "嘴巴攻击");
  } else if (event == "掉落石头") {
    start(落下石头());
  } else if (event == "状态2出现时间") {
    状态2切换计时器.start(kPhaseSwitchDelay);
    next_side_x_ = 右边x;
  } else if (event == "攻击6开始") {
    攻击6计时器.start(攻击6时间);
  } else if (event == "攻击6结束") {
    攻击6计时器.stop();
  } else if (event == "攻击_7_出现时间") {
    攻击7出现计时器.start(攻击7出现时间);
  } else if (event == "攻击7_熔岩飞溅") {
    if (攻击7攻击次数 == kAmbushes) start(熔岩飞溅());
  }
}

bool boss_炎龙::嘴巴角度(float& angle) {
  if (!skeletonAnimation->find_bone(kMouth)) return false;
  // In the world, so that it already turns with him.
  angle = skeletonAnimation->bone_angle(kMouth);
  return true;
}

void boss_炎龙::喷出一团熔岩(float 偏移) {
  float angle = 0;
  if (!嘴巴角度(angle)) return;
  take_enemy_attack(*敌人基础属性, 池::岩浆, skeletonAnimation->bone_position(kMouth),
                    {.移动角度 = angle + 偏移, .尺寸 = 1});
}

void boss_炎龙::熔岩柱(Vec2 at) { take_enemy_attack(*敌人基础属性, 池::熔岩柱, at); }

Routine boss_炎龙::熔岩飞溅() {
  for (int thrown = 0; thrown < dice().whole(3, 7); ++thrown) {
    take_enemy_attack(*敌人基础属性, 池::岩浆, position() + Vec2(0, 2),
                      {.移动角度 = 90 + dice().fraction(-20, 20), .尺寸 = 1});
  }
  co_return;
}

float boss_炎龙::错开(float& last) {
  // At least half of the eight numbers lie 2 or more from any last value, so there is one to find.
  // After a 0 it takes -3, -2, 2, 3 or 4.
  float x = last;
  while (std::abs(x - last) < 2) x = static_cast<float>(dice().whole(-3, 5));
  return last = x;
}

Routine boss_炎龙::放下平台() {
  float last = static_cast<float>(dice().whole(-3, 5));
  for (int dropped = 0; dropped < dice().whole(2, 4); ++dropped) {
    if (const auto platform = 对象池::获得(池::炎龙_平台, {错开(last), kDropY})) 平台列表.push_back(platform);
    co_await seconds(dice().fraction(0.3f, 1));
  }
}

Routine boss_炎龙::升起熔岩柱() {
  float last = dice().fraction(kArenaLeft, kArenaRight);
  for (int raised = 0; raised < dice().whole(4, 7); ++raised) {
    熔岩柱({错开(last), kPillarY});
    co_await seconds(dice().fraction(0.3f, 1));
  }
}

Routine boss_炎龙::追踪熔岩柱() {
  for (int raised = 0; raised < dice().whole(7, 10); ++raised) {
    // Her place is read again for each pillar, so they follow her; without a hero the pillar is
    // skipped but the wait stays.
    if (const auto target = 目标()) 熔岩柱({target->position().x, kPillarY});
    co_await seconds(dice().fraction(0.3f, 1));
  }
}

Routine boss_炎龙::落下石头() {
  // The count is settled before the first stone: 3 to 5 in the red phase, 5 to 8 in the white.
  const int stones = 是否状态2 ? dice().whole(5, 9) : dice().whole(3, 6);
  for (int fallen = 0; fallen < stones; ++fallen) {
    take_enemy_attack(*敌人基础属性, 池::掉落石头, {dice().fraction(kArenaLeft, kArenaRight), kDropY},
                      {.移动角度 = kStoneFall});
    co_await seconds(dice().fraction(0, 0.3f));
  }
}

void boss_炎龙::销毁炎龙平台(std::vector<Handle<Object>>& 平台) {
  for (const Handle<Object>& platform : 平台) {
    if (!platform || !platform->active()) continue;
    if (const auto dropped = platform->get<炎龙_平台>()) dropped->销毁平台();
  }
  // The list is emptied while they still stand for 2 to 5 seconds, so that a later fall does not
  // reach a reused platform through an old entry.
  平台.clear();
}

void boss_炎龙::切换红白皮肤(bool 白) { 穿上皮肤(*skeletonAnimation, 白); }

void boss_炎龙::穿上皮肤(Skeleton& 身影, bool 白) {
  for (const auto& look : kLooks) {
    const std::string picture = 白 ? std::string(look.picture) + "_白" : std::string(look.picture);
    for (const char* slot : look.slots) 身影.set_attachment(slot, picture);
  }
}

COMPONENT_OF(boss_炎龙, Boss, 攻击3出现时间, 攻击3潜水攻击时间, 喷出熔岩时间, 岩浆开始下降时间, 攻击6时间,
             攻击7出现时间, 炎龙身体, 嘴巴攻击);

}  // namespace ink
