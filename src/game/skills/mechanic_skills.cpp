// The Mechanic's skills that do more at the cast than play their clip.
// TODO(unbuilt): 小飞机 and 黄铁侠, the vehicles 坐骑_小飞机 and 坐骑_操纵机器人, once mounts can be ridden.
#include "game/hero/hero_anchors.h"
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

}  // namespace ink
