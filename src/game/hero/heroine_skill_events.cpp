// What the Heroine's skills do on their clips' events. The cast itself is the skills' shared one (角色_技能).
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/heroine.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/world/movers.h"

namespace ink {
namespace {

/// The moonlight slashes: so many, this far apart, this often.
constexpr int kMoonSlashes = 3;
constexpr float kMoonSlashStep = 1;
constexpr float kMoonSlashInterval = 0.2f;
/// The whirlwind starts this far ahead of her.
constexpr float kWhirlwindAhead = 1;
/// The gale dance's blades land within this much of her.
constexpr float kGaleReach = 4, kGaleHeight = 1;
/// The flash of the lightning cut, and the hit box that the cut takes.
constexpr float kFlashAhead = 2;
constexpr HitShape kFlashShape{{0.77f, 0}, {1.15f, 0.8f}};

Routine 协程生成月光斩(Handle<角色通用> anchors, bool flipped) {
  Vec2 at = anchors->中点位置->position();
  for (int i = 0; i < kMoonSlashes; ++i) {
    if (const Handle<Object> slash = 对象池::获得(池::月光斩, at)) slash->set_local_scale({flipped ? -1.0f : 1.0f, 1});
    at.x += flipped ? -kMoonSlashStep : kMoonSlashStep;
    co_await seconds(kMoonSlashInterval);
  }
}

}  // namespace

void 操作_女主::on_create() {
  if (const auto skeleton = get<Skeleton>()) skeleton->events.subscribe(this, &操作_女主::HandleAnimationEvent);
}

void 操作_女主::HandleAnimationEvent(const std::string& 事件) {
  const Handle<角色_技能> skills = get<角色_技能>();
  const Handle<角色通用> anchors = 角色基础属性 ? 角色基础属性->角色通用脚本 : Handle<角色通用>{};
  if (!skills || !anchors) return;
  const bool flipped = 角色基础属性->是否人物翻转();
  const float ahead = flipped ? -1 : 1;
  if (事件 == "技能_剑影") {
    skills->剑影的剑效果();
  } else if (事件 == "技能_领悟剑意") {
    skills->领悟剑意效果();
  } else if (事件 == "技能_剑诀") {
    const Handle<Object> sword = 对象池::获得(池::剑诀的剑, anchors->脚下中点位置->position());
    if (!sword) return;
    skills->记录剑诀的剑 = sword;
    skills->是否触发剑诀 = true;
    if (const auto line = sword->get<生成连线>()) line->传入连线物体位置 = anchors->中点位置;
  } else if (事件 == "技能_月光斩") {
    start(协程生成月光斩(anchors, flipped));
  } else if (事件 == "技能_旋风斩") {
    对象池::获得(池::旋风斩, position() + Vec2(kWhirlwindAhead * ahead, 0), {.移动角度 = flipped ? 180.0f : 0.0f});
  } else if (事件 == "技能_疾风剑舞") {
    const Vec2 at{dice().fraction(position().x - kGaleReach, position().x + kGaleReach),
                  dice().fraction(position().y, position().y + kGaleHeight)};
    对象池::获得(池::疾风剑舞, at, {.旋转角度 = static_cast<float>(dice().whole(0, 360))});
    音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.4f, 0.7f));
  } else if (事件 == "技能_雷霆一闪") {
    音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.3f, 0.5f));
    对象池::获得(池::剑击中刀光, 角色基础属性->中点() + Vec2(kFlashAhead * ahead, 0), {.旋转角度 = 0});
    角色通用操作->shape_hit_box(kFlashShape);
  }
  // TODO(unbuilt): 技能_回旋刃 and 技能_飞镖, whose blades and darts are skill objects that do not stand yet.
}

}  // namespace ink
