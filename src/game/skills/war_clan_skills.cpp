// The War-Clan Girl's skills that do more at the cast than play their clip, and the states they leave on her.
#include "game/enemies/enemy.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/skills/skill_states.h"

namespace ink {

/// Damage taken is cut further while the clip plays; "技能_结束" ends it.
SKILL_STATE(是否冥想抵挡伤害, {.随技能结束 = true});
SKILL_MOVE(冥想, {.施放 = [](角色_技能& s, const 技能&) {
             s.状态("是否冥想抵挡伤害").开始(s);
             return 播放动画;
           }});

/// For a while, no hit is lethal.
SKILL_STATE(是否触发战争怒吼, {.持续时间 = 3, .效果 = &角色通用::战争怒吼});
SKILL_MOVE(战争怒吼, {.施放 = [](角色_技能& s, const 技能&) {
             s.状态("是否触发战争怒吼").开始(s);
             return 播放动画;
           }});

/// The giant form: shares of her base stats and a few points outright, while her script keeps her grown.
SKILL_STATE(法天象地, {.加成 = {{角色属性::攻击力, "法天象地攻击力加成"},
                                {角色属性::移动速度, "法天象地移动速度加成"},
                                {角色属性::暴击率, "法天象地暴击率加成"},
                                {角色属性::暴击伤害, "法天象地暴击伤害加成"},
                                {角色属性::护甲穿透, "法天象地护甲穿透加成"},
                                {角色属性::护甲, "法天象地护甲加成"},
                                {角色属性::生命偷取, "法天象地生命偷取加成"},
                                {角色属性::韧性, "法天象地韧性加成"}}});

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
