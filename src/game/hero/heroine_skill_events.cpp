// What the Heroine's skills do on their clips' events. The cast itself is the skills' shared one (角色_技能).
#include "engine/animation/skeleton.h"
#include "game/hero/hero_stats.h"
#include "game/hero/heroine.h"
#include "game/skills/hero_skills.h"

namespace ink {

void 操作_女主::on_create() {
  if (const auto skeleton = get<Skeleton>()) skeleton->events.subscribe(this, &操作_女主::HandleAnimationEvent);
}

void 操作_女主::HandleAnimationEvent(const std::string& 事件) {
  const Handle<角色_技能> skills = get<角色_技能>();
  if (!skills) return;
  if (事件 == "技能_剑影") {
    skills->剑影的剑效果();
  } else if (事件 == "技能_领悟剑意") {
    skills->领悟剑意效果();
  }
  // TODO(unbuilt): 技能_剑诀, 技能_月光斩, 技能_旋风斩, 技能_疾风剑舞, 技能_回旋刃, 技能_雷霆一闪 and 技能_飞镖.
}

}  // namespace ink
