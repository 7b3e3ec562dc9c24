// The Mechanic's skills that do more at the cast than play their clip. The rest of his skills put out their machines on
// their clips' events (hero/mechanic_skill_events.cpp).
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/mounts/mount_controller.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_moves.h"

namespace ink {

/// For a while the magazine does not empty.
SKILL_MOVE(无限子弹, {.施放 = [](角色_技能& s, const 技能&) {
             s.是否无限子弹状态 = true;
             s.无限子弹持续计时器.start(s.无限子弹持续时间);
             set_active(s.角色通用脚本->无限图标, true);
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
