// Sword Thirteen's skills that do more at the cast than play their clip. Those that rain swords send one more for
// each origin power of creation.
// TODO(unbuilt): 四剑剑阵, 五剑锁魂, 八剑幻影, 十一剑逐影, 十二剑月轮 and 十三剑葬月, which hand their slot to skill
// objects of their own; until those stand, such a cast only plays its clip.
#include "engine/core/random.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// Swords pointing down.
constexpr float kDown = -90;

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
SKILL_MOVE(九剑并辉, {.施放 = [](角色_技能& s, const 技能&) {
             s.是否九剑并辉状态 = true;
             s.九剑并辉持续计时器.start(s.九剑并辉持续时间);
             set_active(s.角色通用脚本->九剑并辉效果, true);
             return 播放动画;
           }});

}  // namespace ink
