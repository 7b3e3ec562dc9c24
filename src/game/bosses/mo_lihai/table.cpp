/*
 * Counts the hero's strikes while the boss has the table open, and at the limit knocks him off.
 */
#include "game/bosses/mo_lihai/table.h"

#include "engine/content/describe.h"
#include "engine/scene/shake.h"
#include "game/bosses/mo_lihai/mo_lihai.h"
#include "game/names.h"
#include "game/sound/sound_controller.h"

namespace ink {

void 魔礼海台面::reset() {
  可攻击台面 = false;
  当前击中次数 = 0;
}

void 魔礼海台面::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::角色攻击碰撞) || !可攻击台面 || !魔礼海脚本) return;
  shake(object(), 0.1f, Vec2(0.3f, 0));
  if (++当前击中次数 < 最高击中次数) return 音效控制器::播放箱子碎掉();
  // Must happen here, since the call below replaces the boss's routine that would have reset the
  // table.
  reset();
  魔礼海脚本->攻击5被击落();
  音效控制器::播放箱子碎掉大声();
}

COMPONENT(魔礼海台面, 最高击中次数, 当前击中次数, 可攻击台面);

}  // namespace ink
