// The region that brings Mo Lihai down and closes the arena. His death opens it again.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "game/bosses/mo_lihai/mo_lihai.h"
#include "game/bosses/mo_lihai/table.h"
#include "game/names.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_follow.h"
#include "game/world/room_spawner.h"

namespace ink {

class boss_天王魔礼海_战斗触发 : public Component {
 public:
  Handle<Object> boss生成位置, 台面位置, 战斗中空气墙;
  std::vector<Handle<Object>> 空气墙特效;
  Handle<魔礼海台面> 魔礼海台面脚本;
  /// The arena's own figure.
  Handle<Skeleton> skeletonAnimation;
  /// An enemy is gone the moment it dies, so this stands in for him while he falls.
  Handle<Object> 落败身影;

  void 结束天王魔礼海战斗() {
    close_arena(false);
    if (!boss_ || !落败身影) return;
    落败身影->set_position(boss_->position());
    落败身影->set_local_scale(boss_->object().local_scale());
    落败身影->set_active(true);
  }

  void on_trigger_enter(Object& other) override {
    if (!other.has_tag(标签::角色) || std::exchange(是否已触发, true)) return;
    other.get<角色_技能>()->触碰区域战斗取消的效果();
    boss_ = find_room_spawner()->生成boss_天王_魔礼海(boss生成位置->position())->get<boss_天王_魔礼海>();
    boss_->台面位置 = 台面位置;
    boss_->魔礼海台面脚本 = 魔礼海台面脚本;
    魔礼海台面脚本->魔礼海脚本 = boss_;
    close_arena(true);
    音效控制器::播放背景音乐_天王魔礼海();
    skeletonAnimation->loop("attack");
  }

 private:
  void on_start() override { 音效控制器::背景音乐静音(); }

  void close_arena(bool closed) {
    战斗中空气墙->set_active(closed);
    find_camera_follow()->是否切换到第二镜头位置 = closed;
    for (const Handle<Object>& effect : 空气墙特效) effect->set_active(closed);
  }

  Handle<boss_天王_魔礼海> boss_;
  bool 是否已触发 = false;
};

COMPONENT(boss_天王魔礼海_战斗触发, boss生成位置, 台面位置, 战斗中空气墙, 空气墙特效, 魔礼海台面脚本, skeletonAnimation,
          落败身影, 结束天王魔礼海战斗);

}  // namespace ink
