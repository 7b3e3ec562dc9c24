/*
 * Runs the boss as routines: 出招 may leap first, then 攻击 draws an attack, and events in the clips
 * come back through 回应事件 to launch notes, lightning and pillars. Each frame check_ground probes
 * for the floor, and land rings landed_ to wake a routine waiting in until_landed. Boss and table
 * hold handles to each other: 台面攻击 opens the table to strikes, and the last strike calls 攻击5被击落,
 * which puts 掉落 in place of the running routine. Gravity is off on the table, so each way down has
 * to restore it.
 */
#include "game/bosses/mo_lihai/mo_lihai.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/bosses/fight_trigger.h"
#include "game/bosses/mo_lihai/note.h"
#include "game/bosses/mo_lihai/table.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

using Self = boss_天王_魔礼海;

constexpr float kJumpChance = 0.5f;
constexpr float kSwingChance = 0.6f;
constexpr float kLaughChance = 0.3f;
constexpr float kJumpSpeedSpread = 2;
constexpr float kFallingSpeed = -1;

/// His ranged attacks are drawn from 1 up to the table attack, never the same twice running; the swing stands apart.
constexpr const char* kFloorAttacks[] = {"攻击1", "攻击2", "攻击3"};
constexpr int kSmash = 3;
constexpr int kTableAttack = 4;
// One past the last attack, since 抽取攻击 leaves out its upper bound: drawing from 1 to 5 gives 1, 2,
// 3 or 4.
constexpr int 攻击序号 = kTableAttack + 1;

constexpr int kPillars = 5;
constexpr float kPillarSpacing = 1.5f;
constexpr float kPillarInterval = 0.3f;

constexpr struct {
  std::string_view event;
  void (*play)();
} kSounds[] = {
    {"起跳", [] { 音效控制器::播放跳起(); }},
    {"音效_起跳", [] { 音效控制器::播放跳起(); }},
    {"音效_落地", [] { 音效控制器::播放跳起后落地(); }},
    {"琵琶音", [] { 音效控制器::播放琵琶音(); }},
    {"琵琶扫音", [] { 音效控制器::播放琵琶扫音(); }},
    {"砸地", [] { 音效控制器::播放砸地(0.5f); }},
    {"挥舞大棒", [] { 音效控制器::播放挥舞大棒(); }},
    {"击中石头", [] { 音效控制器::播放击中石头(); }},
    {"天王大笑", [] { 音效控制器::播放天王大笑(); }},
};

void perhaps_laugh() {
  if (cosmetic_dice().chance(kLaughChance)) 音效控制器::播放天王大笑();
}

}  // namespace

void boss_天王_魔礼海::on_create() {
  Boss::on_create();
  记录重力 = 刚体->gravity_scale;
}

void boss_天王_魔礼海::on_start() { 敌人基础属性->face(false); }

void boss_天王_魔礼海::进入战场(boss战斗触发& 触发) {
  Boss::进入战场(触发);
  const Handle<Object> table = 触发.场地物体("魔礼海台面");
  if (!table) return log_warning("{}: 场地缺少魔礼海台面", name());
  魔礼海台面脚本 = table->get<魔礼海台面>();
  台面位置 = table->child("台面位置");
  魔礼海台面脚本->魔礼海脚本 = this;
}

void boss_天王_魔礼海::on_frame() {
  // Probed even while he is held, so a landing in that time still rings landed_.
  check_ground();
  if (held()) return;
  瞄准();
  行动计时();
  if (是否被击落 && 刚体->velocity.y <= kFallingSpeed) skeletonAnimation->loop("攻击5_掉落");
  if (跳跃计时器.tick() && 是否播放跳跃空中动画) land();
  倒计时出招();
}

Routine boss_天王_魔礼海::出招() {
  // A jump cut short can leave its timer and flag set, and the timeout in on_frame would then call
  // land during the new move.
  跳跃计时器.stop();
  是否播放跳跃空中动画 = false;
  if (dice().chance(kJumpChance)) co_await 跳跃();
  co_await 攻击();
}

Routine boss_天王_魔礼海::跳跃() {
  跳跃计时器.start(跳跃时间);
  // Its event "起跳" lifts him off.
  co_await play_through(skeletonAnimation, "跳_起跳");
  skeletonAnimation->loop("跳_空中");
  是否播放跳跃空中动画 = true;
  co_await until_landed();
  敌人基础属性->翻转();
  音效控制器::播放跳起后落地();
  perhaps_laugh();
  co_await play_through(skeletonAnimation, "跳_落地");
  刚体->velocity = {};
}

Routine boss_天王_魔礼海::攻击() {
  if (敌人基础属性->是否前方有角色 && dice().chance(kSwingChance)) {
    swing_club("攻击4", 横扫攻击力倍数);
    co_return;
  }
  const int drawn = 抽取攻击(1, 攻击序号);
  if (drawn == kTableAttack) {
    co_await 台面攻击();
  } else if (drawn == kSmash) {
    swing_club(kFloorAttacks[drawn - 1], 砸地攻击力倍数);
  } else {
    敌人基础属性->play_action(kFloorAttacks[drawn - 1]);
  }
}

void boss_天王_魔礼海::swing_club(const char* clip, float multiplier) {
  // The club's box takes its harm from the multiple when its clip turns it on.
  if (const auto club = 敌人基础属性->敌人通用脚本->敌人攻击碰撞脚本) club->攻击力倍数 = multiplier;
  敌人基础属性->play_action(clip);
}

Routine boss_天王_魔礼海::台面攻击() {
  刚体->gravity_scale = 0;
  敌人基础属性->是否无敌 = true;
  co_await play_through(skeletonAnimation, "攻击5_起跳");
  set_position(台面位置->position());
  // Without gravity or friction, any speed left over would carry him off the table.
  刚体->velocity = {};
  敌人基础属性->face(false);
  skeletonAnimation->loop("攻击5_起跳后空中");
  co_await 行动秒数(攻击5移动位置时间);

  perhaps_laugh();
  co_await play_through(skeletonAnimation, "攻击5_落地");
  敌人基础属性->是否无敌 = false;
  魔礼海台面脚本->可攻击台面 = true;
  // Its events are the notes and the lightning that he plays from the table.
  skeletonAnimation->loop("攻击5_攻击中");
  co_await 行动秒数(攻击5落地时间);

  // Unless the table brings him down first. The event "起跳" of the first clip sends him down.
  co_await play_through(skeletonAnimation, "攻击5_攻击结束起跳");
  skeletonAnimation->loop("攻击5_攻击结束空中");
  // The table point is beyond the ray's reach, so he has counted as airborne all along and this
  // waits for the floor itself.
  co_await until_landed();
  敌人基础属性->翻转();
  敌人基础属性->play_action("攻击5_攻击结束落地");
  // A knockdown never gets here, which is why the table resets itself before it calls 攻击5被击落.
  魔礼海台面脚本->reset();
}

void boss_天王_魔礼海::攻击5被击落() { 改招(掉落()); }

Routine boss_天王_魔礼海::掉落() {
  是否被击落 = true;
  skeletonAnimation->loop("攻击5_开始掉落");
  刚体->gravity_scale = 记录重力;
  刚体->velocity = {0, 击落Y速度};
  co_await until_landed();
  是否被击落 = false;
  敌人基础属性->翻转();
  敌人基础属性->play_action("攻击5_掉落地面");
}

// By default the ray starts 0.1 above his position and runs 0.2 down, so a floor up to 0.1 below
// him counts. Only the change from air to floor calls land, so standing still does not ring
// landed_ every frame.
void boss_天王_魔礼海::check_ground() {
  if (!raycast(position() + Vec2(0, 检测脚下距离), kDown, 检测跟地板位置, 地面)) {
    是否跳跃中 = true;
  } else if (是否跳跃中) {
    land();
  }
}

void boss_天王_魔礼海::land() {
  跳跃计时器.stop();
  // Cleared before the ring, so that a woken routine finds him landed. If the timer ended the jump
  // in mid-air, the next check_ground marks him airborne again.
  是否跳跃中 = 是否播放跳跃空中动画 = false;
  landed_.ring();
}

Routine boss_天王_魔礼海::until_landed() {
  if (是否跳跃中) co_await landed_;
}

void boss_天王_魔礼海::lift_off() {
  刚体->gravity_scale = 记录重力;
  // Turned first, because the sign of his scale gives the leap its direction: with a scale of -1
  // and a draw of 7 he leaves at -7.
  敌人基础属性->翻转();
  const float speed = dice().fraction(跳跃X速度 - kJumpSpeedSpread, 跳跃X速度 + kJumpSpeedSpread);
  刚体->velocity = {speed * object().local_scale().x, 跳跃Y速度};
}

void boss_天王_魔礼海::出场结束() { 记录Y轴位置 = position().y; }

void boss_天王_魔礼海::回应事件(const std::string& event) {
  for (const auto& sound : kSounds) {
    if (sound.event == event) sound.play();
  }
  if (event == "起跳") {
    lift_off();
  } else if (event == "音符攻击") {
    play_note();
  } else if (event == "音符攻击多个") {
    start(play_volley());
  } else if (event == "击中石头") {
    start(raise_pillars());
  } else if (event == "雷电") {
    if (const auto hero = 目标()) send_lightning(position().x > hero->position().x ? 180 : 0);
  } else if (event == "雷电_两边") {
    send_lightning(0);
    send_lightning(180);
  }
}

void boss_天王_魔礼海::play_note() {
  const Handle<Object> hero = 目标();
  if (!hero) return;
  const Vec2 strings = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
  const Handle<Object> note = 对象池::获得(池::音符攻击, strings);
  if (note) note->get<音符攻击>()->传入目标位置(hero->position(), strings, *敌人基础属性);
}

// The bound is 3, 4 or 5, so a volley has three notes in 3 of 9 cases, four in 4 and five in 2.
Routine boss_天王_魔礼海::play_volley() {
  // The bound is drawn anew for each note, which favours short volleys.
  for (int played = 0; played < dice().whole(3, 6); ++played) {
    play_note();
    co_await seconds(dice().fraction(0.02f, 0.06f));
  }
}

// Even from the table the lightning starts at the height noted when his entrance ended, not at his
// own.
void boss_天王_魔礼海::send_lightning(float angle) {
  take_enemy_attack(*敌人基础属性, 池::天王魔礼海雷电, {position().x, 记录Y轴位置}, {.移动角度 = angle});
}

// The bone is read once, so the row does not follow his moving skeleton: from x = 10, facing
// right, the pillars rise at 10, 11.5, 13, 14.5 and 16.
Routine boss_天王_魔礼海::raise_pillars() {
  Vec2 place = skeletonAnimation->bone_position("石柱");
  for (int i = 0; i < kPillars; ++i) {
    take_enemy_attack(*敌人基础属性, 池::天王魔礼海石柱, place);
    place.x += 敌人基础属性->faces_right() ? kPillarSpacing : -kPillarSpacing;
    co_await seconds(kPillarInterval);
  }
}

COMPONENT_OF(boss_天王_魔礼海, Boss, 跳跃X速度, 跳跃Y速度, 击落Y速度, 跳跃时间, 地面, 检测跟地板位置, 检测脚下距离,
             攻击5移动位置时间, 攻击5落地时间, 砸地攻击力倍数, 横扫攻击力倍数);

}  // namespace ink
