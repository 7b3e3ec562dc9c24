// The Mechanic's skills that do more at the cast than play their clip, and the states they leave on him. The rest of
// his skills put out their machines on their clips' events (hero/mechanic_skill_events.cpp).
#include <algorithm>

#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"
#include "game/skills/skill_states.h"

namespace ink {
namespace {

/// A share of each hit that the energy shield turns into attack.
constexpr float kShieldShare = 0.2f;
/// How long the magazine does not empty, in seconds.
constexpr float 无限子弹持续时间 = 5;

}  // namespace

/// The energy shield, which his script puts up on its clip's event and takes down when its time is up: each hit that
/// he survives meanwhile adds attack.
SKILL_STATE(是否触发能量盾, {.效果 = &角色通用::能量盾,
                             .加成 = {{角色属性::攻击力, "能量盾增加攻击力"}},
                             .受伤时 = [](角色_技能& s, 技能状态& shield, int 伤害) {
                               shield.加成值[0] += static_cast<float>(
                                   std::max(1, static_cast<int>(static_cast<float>(伤害) * kShieldShare)));
                               s.角色基础属性->角色攻击力赋值();
                             }});

/// For a while the magazine does not empty.
SKILL_STATE(是否无限子弹状态, {.持续时间 = 无限子弹持续时间, .效果 = &角色通用::无限图标});

SKILL_MOVE(无限子弹, {.施放 = [](角色_技能& s, const 技能&) {
             s.状态("是否无限子弹状态").开始(s);
             return 播放动画;
           }});

/// A little aeroplane, where he stands or in the air.
SKILL_MOVE(小飞机, {.施放 = [](角色_技能& s, const 技能&) {
             s.头顶文本("极速小飞机");
             s.召唤载具("小飞机", s.角色通用操作->是否站在地上 ? s.中点() : s.position());
             return 播放动画;
           }});

/// A machine he climbs into and works.
SKILL_MOVE(黄铁侠, {.施放 = [](角色_技能& s, const 技能&) {
             s.头顶文本("黄铁侠");
             s.召唤载具("操纵机器人", s.position());
             return 播放动画;
           }});

}  // namespace ink
