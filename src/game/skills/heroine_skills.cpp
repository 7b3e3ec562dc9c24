// The Heroine's skills that do more at the cast than play their clip, and those whose clips' events any hero's rig
// may fire: the sword shadow, the sword intent, the sword art and the gale dance. The rest (月光斩 and the others)
// are her own clips' events, which her script handles (hero/heroine_skill_events.cpp).
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/assets/assets.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/sound/sound_controller.h"
#include "game/summons/skill_objects.h"
#include "game/world/movers.h"

namespace ink {
namespace {

/// While the sword art is on.
constexpr float kSwordArtSpeedShare = 0.4f;
constexpr float kSwordArtLifeSteal = 8;
/// While the ghost step lasts.
constexpr float kGhostStepLifeSteal = 30;
/// The gale dance's blades land within this much of the hero.
constexpr float kGaleReach = 4, kGaleHeight = 1;

}  // namespace

/// The first cast puts a sword down (its clip's event "技能_剑诀"); the next flies the hero to it.
SKILL_MOVE(剑诀, {.施放 =
                      [](角色_技能& s, const 技能&) {
                        技能状态& art = s.状态("剑诀");
                        art.加成(角色属性::移动速度) =
                            static_cast<float>(s.角色基础属性->属性_基础移动速度) * kSwordArtSpeedShare;
                        art.加成(角色属性::生命偷取) = kSwordArtLifeSteal;
                        art.刷新属性(s);
                        art.持续计时器.start(art.持续时间);
                        if (!art.是否触发) return 播放动画;
                        s.剑诀触发效果();
                        return 不播放动画;
                      },
                  .在技能事件 =
                      [](角色_技能& s) {
                        const Handle<角色通用> anchors = s.角色通用脚本;
                        const Handle<Object> sword = 对象池::获得(池::剑诀的剑, anchors->脚下中点位置->position());
                        if (!sword) return;
                        s.记录剑诀的剑 = sword;
                        s.状态("剑诀").是否触发 = true;
                        if (const auto line = sword->get<生成连线>()) line->传入连线物体位置 = anchors->中点位置;
                      }});

/// A shadow of the blade hangs over the hero.
SKILL_MOVE(剑影, {.在技能事件 = [](角色_技能& s) { s.剑影的剑效果(); }});

/// More attack and less damage taken for a while.
SKILL_MOVE(领悟剑意, {.在技能事件 = [](角色_技能& s) { s.领悟剑意效果(); }});

/// Each cut of the clip drops a blade somewhere about the hero.
SKILL_MOVE(疾风剑舞, {.在技能事件 = [](角色_技能& s) {
             const Vec2 at{dice().fraction(s.position().x - kGaleReach, s.position().x + kGaleReach),
                           dice().fraction(s.position().y, s.position().y + kGaleHeight)};
             对象池::获得(池::疾风剑舞, at, {.旋转角度 = static_cast<float>(dice().whole(0, 360))});
             音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.4f, 0.7f));
           }});

/// A dash to the enemy ahead, if there is one, then life steal for a while.
SKILL_MOVE(鬼影步, {.施放 = [](角色_技能& s, const 技能&) {
             s.中点文本("鬼影步");
             音效控制器::播放音效(Sound::find("技能_鬼影步"), 1);
             技能状态& life_steal = s.状态("鬼影步");
             life_steal.开始(s);
             life_steal.加成(角色属性::生命偷取) = kGhostStepLifeSteal;
             life_steal.刷新属性(s);
             const Handle<Object> enemy = s.角色通用操作->检测敌人位置;
             if (!enemy) return 播放动画;
             s.记录鬼影步前往位置 = enemy->position();
             s.开启无敌(true);
             s.是否触发鬼影步 = true;
             s.鬼影步防止有墙遮挡做的防护计时器.start(s.鬼影步防止有墙遮挡做的防护时间);
             return 不播放动画;
           }});

/// A flying sword to ride, at her middle on the ground or where she is in the air.
SKILL_MOVE(御剑飞行, {.施放 = [](角色_技能& s, const 技能& skill) {
             s.头顶文本("剑来");
             s.召唤载具("御剑飞行", s.角色通用操作->是否站在地上 ? s.中点() : s.position(), skill.技能持续时间);
             return 播放动画;
           }});

}  // namespace ink
