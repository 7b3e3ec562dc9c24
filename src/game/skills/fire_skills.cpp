// The fire skills: each casts its fire on its clip's event "skill", from the hero's `技能生成点`.
#include "engine/core/log.h"
#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// The fan of fireballs: this many degrees apart.
constexpr float kFanStep = 20;
constexpr int kFanCount = 3;
/// Turned to face left.
constexpr float kHalfTurn = 180;

Vec2 hand(const 角色_技能& s) { return s.技能生成点 ? s.技能生成点->position() : s.position(); }

/// A projectile out of the hand, turned the hero's way.
Handle<Object> cast(角色_技能& s, 池 kind) {
  音效控制器::播放施放火焰(1);
  const Handle<Object> fire = 对象池::获得(kind, hand(s));
  if (fire) s.对象旋转角度(*fire);
  return fire;
}

void blast(角色_技能& s) {
  const Handle<Object> fire = cast(s, 池::大火球术);
  if (const auto box = fire ? fire->get_in_children<角色攻击碰撞>() : Handle<角色攻击碰撞>{})
    box->触发炎爆(s.当前技能名称);
}

}  // namespace

void 角色_技能::多重火球术(int 数量) {
  const float turn = object().local_scale().x < 0 ? kHalfTurn : 0;
  for (int i = 0; i < 数量; ++i) {
    const float angle = static_cast<float>(i) * kFanStep - static_cast<float>(数量 - 1) * kFanStep * 0.5f + turn;
    对象池::获得(池::火球术, hand(*this), {.旋转角度 = angle});
  }
}

SKILL_MOVE(火球术, {.在施放事件 = [](角色_技能& s) { cast(s, 池::火球术); }});
SKILL_MOVE(大火球术, {.在施放事件 = [](角色_技能& s) { cast(s, 池::大火球术); }});
SKILL_MOVE(炎爆术, {.在施放事件 = blast});
SKILL_MOVE(大炎爆术, {.在施放事件 = blast});
SKILL_MOVE(多重火球术, {.在施放事件 = [](角色_技能& s) {
             音效控制器::播放施放火焰(1);
             s.多重火球术(kFanCount);
           }});
SKILL_MOVE(地狱烈焰术, {.在施放事件 = [](角色_技能& s) {
             音效控制器::播放施放火焰(1);
             if (const Handle<Object> beam = 对象池::获得(池::火焰能量炮, hand(s))) {
               beam->set_local_scale({s.是否人物翻转() ? -1.0f : 1.0f, 1});
             }
           }});
SKILL_MOVE(火焰风暴术, {.在施放事件 = [](角色_技能& s) {
             音效控制器::播放施放火焰(1);
             对象池::获得(池::火焰风暴术, s.position());
           }});

}  // namespace ink
