#include "game/bosses/mo_lihai/mo_lihai.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/bosses/mo_lihai/note.h"
#include "game/bosses/mo_lihai/table.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/names.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

using Boss = boss_天王_魔礼海;

constexpr float kFirstAttackDelay = 1;
/// The attack countdown fires this much early.
constexpr float kAttackDue = 0.01f;
constexpr float kCooldownSpread = 0.5f;
constexpr float kJumpChance = 0.5f;
constexpr float kSwingChance = 0.6f;
constexpr float kLaughChance = 0.3f;
constexpr float kJumpSpeedSpread = 2;
constexpr float kFallingSpeed = -1;

/// Ranged attacks are numbered from 1, and the one after these is the table attack.
constexpr const char* kFloorAttacks[] = {"攻击1", "攻击2", "攻击3"};
constexpr int kTableAttack = 4;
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
  敌人基础属性 = get<敌人_基础属性>();
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &Boss::HandleAnimationEvent);
  刚体 = get<Body>();
  记录重力 = 刚体->gravity_scale;
}

void boss_天王_魔礼海::on_start() { 敌人基础属性->face(false); }

void boss_天王_魔礼海::on_frame() {
  check_ground();
  const 敌人_基础属性& self = *敌人基础属性;
  if (self.held()) return;

  aim();
  run_table_timers();
  if (是否被击落 && 刚体->velocity.y <= kFallingSpeed) skeletonAnimation->loop("攻击5_掉落");
  if (跳跃计时器.tick() && 是否播放跳跃空中动画) land();
  if (!self.是否被击飞中() && !self.是否攻击状态() && !self.是否停止敌人移动()) count_down_to_attack();
}

void boss_天王_魔礼海::check_ground() {
  if (!raycast(position() + Vec2(0, 检测脚下距离), kDown, 检测跟地板位置, 地面)) {
    是否跳跃中 = true;
    return;
  }
  if (是否跳跃中) land();
  if (是否攻击5状态中) land_from_table();
}

void boss_天王_魔礼海::aim() {
  const 敌人_基础属性& self = *敌人基础属性;
  if (self.是否前方有角色) {
    检测角色位置 = self.是否前方有墙壁 && self.检测角色在后方位置 ? self.检测角色在后方位置 : self.检测角色位置;
  } else {
    检测角色位置 = self.是否后方有角色 ? self.检测角色在后方位置 : nullptr;
  }
}

Handle<Object> boss_天王_魔礼海::target() {
  if (!检测角色位置) 检测角色位置 = find_tagged(标签::角色);
  return 检测角色位置;
}

void boss_天王_魔礼海::count_down_to_attack() {
  if (攻击计时器.idle()) return;
  攻击计时器.tick();
  if (攻击计时器.left() >= kAttackDue) return;

  攻击计时器.stop();
  刚体->velocity = {};
  敌人基础属性->开始攻击();
  敌人基础属性->翻转();
  跳跃计时器.stop();
  是否播放跳跃空中动画 = false;
  dice().chance(kJumpChance) ? jump() : 攻击();
}

void boss_天王_魔礼海::jump() {
  skeletonAnimation->play("跳_起跳", this, &Boss::结束动画切换到跳_空中);
  跳跃计时器.start(跳跃时间);
}

void boss_天王_魔礼海::lift_off() {
  刚体->gravity_scale = 记录重力;
  敌人基础属性->翻转();
  const float speed = dice().fraction(跳跃X速度 - kJumpSpeedSpread, 跳跃X速度 + kJumpSpeedSpread);
  刚体->velocity = {speed * object().local_scale().x, 跳跃Y速度};
}

void boss_天王_魔礼海::结束动画切换到跳_空中() {
  skeletonAnimation->loop("跳_空中");
  是否播放跳跃空中动画 = true;
}

void boss_天王_魔礼海::land() {
  跳跃计时器.stop();
  是否跳跃中 = 是否播放跳跃空中动画 = false;
  if (敌人基础属性->是否播放出场动画() || 是否攻击5状态中) return;
  敌人基础属性->翻转();
  skeletonAnimation->play("跳_落地", this, &Boss::结束动画切换到攻击);
  音效控制器::播放跳起后落地();
  perhaps_laugh();
}

void boss_天王_魔礼海::结束动画切换到攻击() {
  刚体->velocity = {};
  攻击();
}

void boss_天王_魔礼海::攻击() {
  if (敌人基础属性->是否前方有角色 && dice().chance(kSwingChance)) return 敌人基础属性->play_action("攻击4");
  远程攻击();
}

void boss_天王_魔礼海::远程攻击() {
  const int last = 记录攻击顺序;
  while (记录攻击顺序 == last) 记录攻击顺序 = dice().whole(1, 攻击序号);
  if (记录攻击顺序 == kTableAttack) return leap_to_table();
  敌人基础属性->play_action(kFloorAttacks[记录攻击顺序 - 1]);
}

void boss_天王_魔礼海::leap_to_table() {
  刚体->gravity_scale = 0;
  skeletonAnimation->play("攻击5_起跳", this, &Boss::结束动画切换攻击5_起跳后空中);
  敌人基础属性->是否无敌 = true;
}

void boss_天王_魔礼海::结束动画切换攻击5_起跳后空中() {
  set_position(台面位置->position());
  // Without gravity or friction, any speed left over would carry him off the table.
  刚体->velocity = {};
  敌人基础属性->face(false);
  skeletonAnimation->loop("攻击5_起跳后空中");
  攻击5移动位置计时器.start(攻击5移动位置时间);
}

void boss_天王_魔礼海::run_table_timers() {
  if (攻击5移动位置计时器.tick()) {
    perhaps_laugh();
    skeletonAnimation->play("攻击5_落地", this, &Boss::结束动画切换攻击5_攻击中);
  }
  if (攻击5落地计时器.tick())
    skeletonAnimation->play("攻击5_攻击结束起跳", this, &Boss::结束动画切换攻击5_攻击结束空中);
}

void boss_天王_魔礼海::结束动画切换攻击5_攻击中() {
  敌人基础属性->是否无敌 = false;
  魔礼海台面脚本->可攻击台面 = true;
  是否攻击5状态中 = true;
  攻击5落地计时器.start(攻击5落地时间);
  skeletonAnimation->loop("攻击5_攻击中");
}

void boss_天王_魔礼海::结束动画切换攻击5_攻击结束空中() { skeletonAnimation->loop("攻击5_攻击结束空中"); }

void boss_天王_魔礼海::攻击5被击落() {
  是否被击落 = true;
  攻击5落地计时器.stop();
  skeletonAnimation->loop("攻击5_开始掉落");
  刚体->gravity_scale = 记录重力;
  刚体->velocity = {0, 跳跃Y速度};
}

void boss_天王_魔礼海::land_from_table() {
  敌人基础属性->翻转();
  是否攻击5状态中 = false;
  if (std::exchange(是否被击落, false)) return 敌人基础属性->play_action("攻击5_掉落地面");
  敌人基础属性->play_action("攻击5_攻击结束落地");
  魔礼海台面脚本->reset();
}

// The enemy component answers "击飞", and its own half of "collider_over".
void boss_天王_魔礼海::HandleAnimationEvent(const std::string& event) {
  for (const auto& sound : kSounds) {
    if (sound.event == event) sound.play();
  }
  if (event == "collider" || event == "collider_over") {
    set_active(敌人基础属性->敌人通用脚本->敌人攻击碰撞, event == "collider");
  } else if (event == "attack_over") {
    end_attack();
  } else if (event == "出场结束") {
    攻击计时器.start(kFirstAttackDelay);
    记录Y轴位置 = position().y;
  } else if (event == "起跳") {
    lift_off();
  } else if (event == "音符攻击") {
    play_note();
  } else if (event == "音符攻击多个") {
    start(play_volley());
  } else if (event == "击中石头") {
    start(raise_pillars());
  } else if (event == "雷电") {
    if (const auto hero = target()) send_lightning(position().x > hero->position().x ? 180 : 0);
  } else if (event == "雷电_两边") {
    send_lightning(0);
    send_lightning(180);
  }
}

void boss_天王_魔礼海::end_attack() {
  敌人基础属性->结束攻击();
  攻击计时器.start(攻击冷却时间 + dice().fraction(-kCooldownSpread, 0));
  是否攻击5状态中 = false;
}

void boss_天王_魔礼海::play_note() {
  const Handle<Object> hero = target();
  if (!hero) return;
  const Vec2 strings = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
  const Handle<Object> note = 对象池::获得(池::音符攻击, strings);
  if (note) note->get<音符攻击>()->传入目标位置(hero->position(), strings, *敌人基础属性);
}

Routine boss_天王_魔礼海::play_volley() {
  // The bound is drawn anew for each note, which favours short volleys.
  for (int played = 0; played < dice().whole(3, 6); ++played) {
    play_note();
    co_await seconds(dice().fraction(0.02f, 0.06f));
  }
}

void boss_天王_魔礼海::send_lightning(float angle) {
  take_enemy_attack(*敌人基础属性, 池::天王魔礼海雷电, {position().x, 记录Y轴位置}, {.移动角度 = angle});
}

Routine boss_天王_魔礼海::raise_pillars() {
  Vec2 place = skeletonAnimation->bone_position("石柱");
  for (int i = 0; i < kPillars; ++i) {
    take_enemy_attack(*敌人基础属性, 池::天王魔礼海石柱, place);
    place.x += 敌人基础属性->faces_right() ? kPillarSpacing : -kPillarSpacing;
    co_await seconds(kPillarInterval);
  }
}

COMPONENT(boss_天王_魔礼海, 攻击冷却时间, 跳跃X速度, 跳跃Y速度, 跳跃时间, 地面, 检测跟地板位置, 检测脚下距离,
          攻击5移动位置时间, 攻击5落地时间);

}  // namespace ink
