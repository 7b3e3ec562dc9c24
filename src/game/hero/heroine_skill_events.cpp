// What the Heroine's own skills do on their clips' events. The cast itself is the skills' shared one (角色_技能), which
// also answers the events of the skills that any hero may carry (their rows in skills/heroine_skills.cpp), and plays
// each skill's own sound.
#include "engine/animation/skeleton.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/heroine.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/summons/fan_detection.h"
#include "game/summons/skill_objects.h"
#include "game/world/movers.h"

namespace ink {
namespace {

/// The moonlight slashes: so many, this far apart, this often.
constexpr int kMoonSlashes = 3;
constexpr float kMoonSlashStep = 1;
constexpr float kMoonSlashInterval = 0.2f;
/// The whirlwind starts this far ahead of her.
constexpr float kWhirlwindAhead = 1;
/// The flash of the lightning cut, and the hit box that the cut takes.
constexpr float kFlashAhead = 2;
constexpr HitShape kFlashShape{{0.77f, 0}, {1.15f, 0.8f}};
/// Boomerang blades, and the degrees between them.
constexpr int kBlades = 3;
constexpr float kBladeSpread = 20;
/// Darts: three, and one more for each origin power of creation, over a quarter turn ahead.
constexpr int kDarts = 3;
constexpr float kDartFan = 90;
/// Where her darts leave her hand.
constexpr std::string_view kDartBone = "技能生成点";

void 生成月光斩(bool flipped, Vec2 at) {
  if (const Handle<Object> slash = 对象池::获得(池::月光斩, at)) slash->set_local_scale({flipped ? -1.0f : 1.0f, 1});
}

Routine 协程生成月光斩(Handle<角色通用> anchors, bool flipped) {
  Vec2 at = anchors->中点位置->position();
  for (int i = 0; i < kMoonSlashes; ++i) {
    生成月光斩(flipped, at);
    at.x += flipped ? -kMoonSlashStep : kMoonSlashStep;
    co_await seconds(kMoonSlashInterval);
  }
}

}  // namespace

void 操作_女主::on_create() {
  if (const auto skeleton = get<Skeleton>()) skeleton->events.subscribe(this, &操作_女主::HandleAnimationEvent);
}

void 操作_女主::扇形检测敌人() {
  if (!角色基础属性) return;
  检测敌人 = 扇形检测{角色基础属性->中点(), facing_of(object()), 扇形角度, 扇形半径, 射线数量, 敌人}.第一个敌人();
  是否前方有敌人 = static_cast<bool>(检测敌人);
}

Vec2 操作_女主::获取骨骼位置(std::string_view 骨骼名称) const {
  const auto skeleton = get<Skeleton>();
  return skeleton ? skeleton->bone_position(骨骼名称) : Vec2{};
}

void 操作_女主::生成回旋刃(int 数量) {
  const Handle<Object> middle = 角色基础属性->角色中点位置;
  const float turned = 角色基础属性->是否人物翻转() ? 180 : 0;
  for (int i = 0; i < 数量; ++i) {
    const Handle<Object> blade = 对象池::获得(池::回旋刃, middle->position());
    if (!blade) return;
    if (const auto boomerang = blade->get<回旋刃>()) boomerang->传入位置 = middle;
    blade->set_rotation(static_cast<float>(i) * kBladeSpread - static_cast<float>(数量 - 1) * kBladeSpread / 2 +
                        turned);
  }
}

void 操作_女主::生成飞镖(int 数量) {
  // A point taken now: a dart homes on where the enemy was, not where it goes.
  std::optional<Vec2> target;
  if (检测敌人) {
    const auto enemy = 检测敌人->get_in_parents<敌人_基础属性>();
    const auto anchors = enemy ? enemy->敌人通用脚本 : Handle<敌人通用>{};
    target = anchors && anchors->敌人中心位置 ? anchors->敌人中心位置->position() : 检测敌人->position();
  }
  const Vec2 from = 获取骨骼位置(kDartBone);
  const float first = 角色基础属性->是否人物翻转() ? 180 - kDartFan / 2 : -kDartFan / 2;
  const float step = 数量 > 1 ? kDartFan / static_cast<float>(数量 - 1) : 0;
  for (int d = 0; d < 数量; ++d) {
    const Handle<Object> dart = 对象池::获得(池::飞镖, from);
    const auto homing = dart ? dart->get<追踪枪子弹>() : Handle<追踪枪子弹>{};
    if (!homing) return;
    homing->是否追踪 = target.has_value();
    if (target) homing->前往位置 = *target;
    homing->设置移动角度(first + step * static_cast<float>(d));
  }
}

void 操作_女主::HandleAnimationEvent(const std::string& 事件) {
  const Handle<角色_技能> skills = get<角色_技能>();
  const Handle<角色通用> anchors = 角色基础属性 ? 角色基础属性->角色通用脚本 : Handle<角色通用>{};
  if (!skills || !anchors || !事件.starts_with("技能_")) return;
  const bool flipped = 角色基础属性->是否人物翻转();
  const float ahead = flipped ? -1 : 1;
  if (事件 == "技能_月光斩") {
    start(协程生成月光斩(anchors, flipped));
  } else if (事件 == "技能_旋风斩") {
    对象池::获得(池::旋风斩, position() + Vec2(kWhirlwindAhead * ahead, 0), {.移动角度 = flipped ? 180.0f : 0.0f});
  } else if (事件 == "技能_回旋刃") {
    生成回旋刃(kBlades);
  } else if (事件 == "技能_雷霆一闪") {
    音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.3f, 0.5f));
    对象池::获得(池::剑击中刀光, 角色基础属性->中点() + Vec2(kFlashAhead * ahead, 0), {.旋转角度 = 0});
    角色通用操作->shape_hit_box(kFlashShape);
  } else if (事件 == "技能_飞镖") {
    生成飞镖(kDarts + (角色祝福 ? 角色祝福->造物本源之力数量() : 0));
  }
}

}  // namespace ink
