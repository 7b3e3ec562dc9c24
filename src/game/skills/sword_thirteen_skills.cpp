// Sword Thirteen's skills that do more at the cast than play their clip. Those that rain swords send one more for
// each origin power of creation; those that leave a skill object tell it the slot that cast it.
#include "engine/core/random.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/skills/skill_states.h"
#include "game/sound/sound_controller.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {
namespace {

/// Swords pointing down.
constexpr float kDown = -90;
constexpr float kHalfTurn = 180;
/// A stick pushed further than this chooses a formation of the sword array.
constexpr float kFormationTilt = 0.6f;
/// The phantom swords stand in a ring this far out, at least eight of them.
constexpr float kPhantomRadius = 2;
constexpr int kPhantomSwords = 8;
/// Nearer than this, a phantom sword has no direction to point in.
constexpr float kNoDistance = 0.00001f;
/// The sword wheel hangs this far beside and above the nearest enemy.
constexpr float kWheelAside = 2, kWheelAboveLeast = 1, kWheelAboveMost = 3;

int 造物(const 角色_技能& s) { return s.角色祝福->造物本源之力数量(); }

/// Giant swords falling from one point above the hero, each a little askew.
Routine 七剑(角色_技能& s, int count) {
  const Vec2 from = s.position() + Vec2(dice().fraction(-2, 2), 10);
  for (int i = 0; i < count; ++i) {
    对象池::获得(池::巨剑, from, {.旋转角度 = dice().fraction(-110, -70)});
    co_await seconds(dice().fraction(0, 0.1f));
  }
}

/// Giant swords falling in a row that walks ahead of the hero.
Routine 六剑(角色_技能& s, int count) {
  const float step = s.是否人物翻转() ? -1 : 1;
  Vec2 at = s.position() + Vec2(0, 7);
  for (int i = 0; i < count; ++i) {
    at.x += step;
    对象池::获得(池::巨剑, at, {.旋转角度 = kDown});
    co_await seconds(0.2f);
  }
}

/// Slashes in a row that walks ahead of the hero.
Routine 三剑(角色_技能& s, int count) {
  const bool flipped = s.是否人物翻转();
  Vec2 at = s.中点();
  for (int i = 0; i < count; ++i) {
    at.x += flipped ? -1 : 1;
    if (const Handle<Object> slash = 对象池::获得(池::剑十三斩击, at)) {
      slash->set_local_scale(s.object().local_scale().x > 0 ? Vec2(-4, 4) : Vec2(4, 4));
    }
    音效控制器::播放剑鸣(0.5f);
    co_await seconds(0.2f);
  }
}

/// Blades that land around the hero, a handful of them, for the slot that cast them.
Routine 十剑(角色_技能& s) {
  const int slot = s.角色基础属性->技能序号;
  for (int done = 0;; ++done) {
    // Each step draws again how many there are to be.
    if (done >= dice().whole(5, 8)) co_return;
    const Vec2 at{dice().fraction(s.position().x - 4, s.position().x + 4),
                  dice().fraction(s.position().y, s.position().y + 2)};
    const auto turn = static_cast<float>(dice().whole(0, 360));
    if (const Handle<Object> blade = 对象池::获得(池::剑舞, at, {.旋转角度 = turn})) {
      if (const auto box = blade->get_in_children<角色攻击碰撞>()) box->手动传入技能序号 = slot;
    }
    音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.4f, 0.7f));
    co_await seconds(dice().fraction(0.1f, 0.2f));
  }
}

/// One wave out of the hero's middle, the hero's way.
施放方式 wave(角色_技能& s, 池 kind) {
  if (const Handle<Object> copy = 对象池::获得(kind, s.角色基础属性->中点())) {
    copy->set_local_scale({s.是否人物翻转() ? -1.0f : 1.0f, 1});
  }
  return 播放动画;
}

Vec2 身前(const 角色_技能& s) {
  return s.角色通用脚本 && s.角色通用脚本->身前位置 ? s.角色通用脚本->身前位置->position() : s.position();
}

/// Which formation the stick chooses: sideways before up and down.
const char* 阵法(const 角色_通用操作& hero) {
  if (hero.输入左右按键 > kFormationTilt) return "回春阵";
  if (hero.输入左右按键 < -kFormationTilt) return "凌风阵";
  if (hero.输入上下按键 > kFormationTilt) return "铁壁阵";
  if (hero.输入上下按键 < -kFormationTilt) return "破锋阵";
  return "摄魂阵";
}

/// Takes a skill object and hands its component the cast's slot.
template <typename T>
Handle<T> take(池 kind, Vec2 at, const 取用参数& how = {}) {
  const Handle<Object> copy = 对象池::获得(kind, at, how);
  return copy ? copy->get<T>() : Handle<T>{};
}

}  // namespace

SKILL_MOVE(七剑凌霄, {.施放 = [](角色_技能& s, const 技能&) {
             s.start(七剑(s, 造物(s) + 7));
             return 播放动画;
           }});
SKILL_MOVE(六剑天垂, {.施放 = [](角色_技能& s, const 技能&) {
             s.start(六剑(s, 造物(s) + 6));
             return 播放动画;
           }});
SKILL_MOVE(三剑剑鸣, {.施放 = [](角色_技能& s, const 技能&) {
             s.start(三剑(s, 造物(s) + 3));
             return 播放动画;
           }});
SKILL_MOVE(十剑剑舞, {.施放 = [](角色_技能& s, const 技能&) {
             s.start(十剑(s));
             return 播放动画;
           }});
SKILL_MOVE(一剑破空, {.施放 = [](角色_技能& s, const 技能&) { return wave(s, 池::一剑破空); }});
SKILL_MOVE(二剑圆月, {.施放 = [](角色_技能& s, const 技能&) { return wave(s, 池::圆月); }});

/// For a while his spirits strike together.
SKILL_STATE(是否九剑并辉状态, {.持续时间 = 5, .效果 = &角色通用::九剑并辉效果});
SKILL_MOVE(九剑并辉, {.施放 = [](角色_技能& s, const 技能&) {
             s.状态("是否九剑并辉状态").开始(s);
             return 播放动画;
           }});

/// A formation of swords, chosen by the stick: each shows a zone of its own.
SKILL_MOVE(四剑剑阵, {.施放 = [](角色_技能& s, const 技能&) {
             const std::string formation = 阵法(*s.角色通用操作);
             if (const auto array = take<剑阵>(池::剑阵_剑十三, s.中点())) array->激活阵法 = formation;
             s.头顶文本(formation);
             return 播放动画;
           }});

SKILL_MOVE(五剑锁魂, {.施放 = [](角色_技能& s, const 技能&) {
             const float turn = s.是否人物翻转() ? kHalfTurn : 0;
             if (const auto sword = take<锁魂剑>(池::锁魂剑, s.中点(), {.旋转角度 = turn}))
               sword->技能序号 = s.角色基础属性->技能序号;
             return 播放动画;
           }});

/// A ring of phantom swords around him, which fly out and back.
SKILL_MOVE(八剑幻影, {.施放 = [](角色_技能& s, const 技能&) {
             const int count = 造物(s) + kPhantomSwords;
             const Vec2 middle = s.中点();
             for (int i = 0; i < count; ++i) {
               const Vec2 at =
                   middle + direction_of(360.0f / static_cast<float>(count) * static_cast<float>(i)) * kPhantomRadius;
               const Handle<Object> sword = 对象池::获得(池::幻影剑, at);
               if (!sword) continue;
               if (const auto box = sword->get_in_children<角色攻击碰撞>())
                 box->手动传入技能序号 = s.角色基础属性->技能序号;
               if (length(at - middle) >= kNoDistance) sword->set_local_rotation(angle_of(at - middle));
               if (const auto phantom = sword->get<幻影剑>()) {
                 phantom->有角度的移动(s.角色通用脚本 ? s.角色通用脚本->中点位置 : Handle<Object>{});
               }
             }
             return 播放动画;
           }});

SKILL_MOVE(十一剑逐影, {.施放 = [](角色_技能& s, const 技能&) {
             if (const auto launcher = take<十一剑逐影生成点>(池::十一剑逐影生成点, s.中点())) {
               launcher->角色祝福 = s.角色祝福;
               launcher->角色基础属性 = s.角色基础属性;
               launcher->技能序号 = s.角色基础属性->技能序号;
             }
             return 播放动画;
           }});

SKILL_MOVE(十二剑月轮, {.施放 = [](角色_技能& s, const 技能&) {
             if (const auto wheel = take<月轮>(池::月轮, 身前(s))) {
               wheel->角色祝福 = s.角色祝福;
               wheel->技能序号 = s.角色基础属性->技能序号;
             }
             return 播放动画;
           }});

/// A wheel of swords over the nearest enemy, or before him when there is none.
SKILL_MOVE(十三剑葬月, {.施放 = [](角色_技能& s, const 技能&) {
             const Handle<Object> enemy = s.角色通用操作->找到最近的敌人();
             const Vec2 at = enemy ? enemy->position() + Vec2(dice().fraction(0, kWheelAside),
                                                              dice().fraction(kWheelAboveLeast, kWheelAboveMost))
                                   : 身前(s);
             if (const auto wheel = take<剑轮>(池::剑轮, at)) {
               wheel->角色祝福 = s.角色祝福;
               wheel->技能序号 = s.角色基础属性->技能序号;
             }
             return 播放动画;
           }});

}  // namespace ink
