// The War-Clan Girl's skills that do more at the cast than play their clip.
#include "game/enemies/enemy.h"
#include "game/hero/hero_anchors.h"
#include "game/names.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"

namespace ink {

/// Damage taken is cut further while the clip plays; "技能_结束" ends it.
SKILL_MOVE(冥想, {.施放 = [](角色_技能& s, const 技能&) {
             s.是否冥想抵挡伤害 = true;
             return 播放动画;
           }});

/// For a while, no hit is lethal.
SKILL_MOVE(战争怒吼, {.施放 = [](角色_技能& s, const 技能&) {
             s.是否触发战争怒吼 = true;
             s.战争怒吼持续计时器.start(s.战争怒吼持续时间);
             set_active(s.角色通用脚本->战争怒吼, true);
             return 播放动画;
           }});

/// Its clip strikes, and marks the enemy it hits; cast again, it dashes to the marked enemy.
SKILL_MOVE(火刃掌, {.施放 = [](角色_技能& s, const 技能&) {
             const Handle<敌人_基础属性> marked = s.记录火刃掌标记敌人;
             if (!marked) return 播放动画;
             s.是否触发火刃掌移动 = true;
             s.开启无敌(true);
             s.object().set_layer(图层::角色_不与墙壁碰撞);
             marked->火刃掌标记计时器.stop();
             s.记录火刃掌前往位置 = marked->center();
             return 不播放动画;
           }});

}  // namespace ink
