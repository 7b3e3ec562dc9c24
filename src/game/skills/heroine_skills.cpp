// The Heroine's skills that do more at the cast than play their clip. The rest (剑影, 领悟剑意, 月光斩 and the others)
// are their clips' events, which her script handles (hero/heroine_skill_events.cpp).
#include "engine/audio/sound.h"
#include "engine/physics/body.h"
#include "game/assets/assets.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// While the sword art is on.
constexpr float kSwordArtSpeedShare = 0.4f;
constexpr float kSwordArtLifeSteal = 8;
/// While the ghost step lasts.
constexpr int kGhostStepLifeSteal = 30;

}  // namespace

/// The first cast puts a sword down (its clip's event "技能_剑诀"); the next flies the hero to it.
SKILL_MOVE(剑诀, {.施放 = [](角色_技能& s, const 技能&) {
             角色_基础属性& stats = *s.角色基础属性;
             s.剑诀移动速度加成 = static_cast<float>(stats.属性_基础移动速度) * kSwordArtSpeedShare;
             s.剑诀生命偷取加成 = kSwordArtLifeSteal;
             stats.角色移动速度赋值();
             stats.角色生命偷取赋值();
             s.剑诀自动返回计时器.start(s.剑诀自动返回时间);
             if (!s.是否触发剑诀) return 播放动画;
             s.剑诀触发效果();
             return 不播放动画;
           }});

/// A dash to the enemy ahead, if there is one, then life steal for a while.
SKILL_MOVE(鬼影步, {.施放 = [](角色_技能& s, const 技能&) {
             s.中点文本("鬼影步");
             音效控制器::播放音效(Sound::find("技能_鬼影步"), 1);
             s.鬼影步生命偷取加成 = kGhostStepLifeSteal;
             s.鬼影步持续计时器.start(s.鬼影步持续时间);
             s.角色基础属性->角色生命偷取赋值();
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
