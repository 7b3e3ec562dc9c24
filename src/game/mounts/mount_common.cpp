#include "game/mounts/mount_common.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/physics/distance_joint.h"
#include "engine/render/line.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/assets/assets.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"

namespace ink {

COMPONENT(坐骑通用, 坐骑控制, 指示标, 左脚位置, 右脚位置, 中点位置, 头顶位置, 头顶位置_左边, 头顶位置_右边, 身前位置,
          头顶有墙角色跳出位置, 神兽祝福连接点, 血量, 血量显示, 血量显示时间, 坐骑攻击碰撞, 坐骑攻击碰撞脚本, 坐骑对话,
          移动火焰, 大火焰, 蓝色喷火特效, 红色喷火特效, 连接位置x, 连接位置y, 连接距离, 驯兽师按键显示, 按键位置,
          驯兽师按键_上, 驯兽师按键_下, 驯兽师按键_左, 驯兽师按键_右, 完成驯化最大次数, 驯化失败最大次数,
          开始驯化游戏显示, 完成驯化当前次数显示, 驯化失败次数显示, 驯化输入倒计时显示, 驯化输入时间);

namespace {
/// The line fades with the distance, but never quite out while in range.
constexpr float kFarthestFade = 0.95f;
/// The rope is this much shorter than the leash: she runs a step ahead of it before it draws the beast after her,
/// and that step must not read as leaving the beast behind.
constexpr float kRopeGive = 0.3f;

float round_to_even(float value) { return std::nearbyint(value); }
}  // namespace

void 坐骑通用::on_create() {
  lineRenderer = get<Line>();
  distanceJoint = get<DistanceJoint>();
  场景控制器脚本 = find_object<场景控制器>(标签::场景控制器);
  if (!坐骑控制) 坐骑控制 = get<坐骑_控制>();
}

void 坐骑通用::on_start() {
  for (Object* effect :
       {大火焰.get(), 移动火焰.get(), 坐骑对话.get(), 血量.get(), 蓝色喷火特效.get(), 红色喷火特效.get()}) {
    set_active(effect, false);
  }
  if (血量) 记录血量尺寸 = std::abs(血量->local_scale().y);
  坐骑攻击碰撞隐藏();
  set_active(开始驯化游戏显示, false);
  read_quality_limits();
}

void 坐骑通用::on_frame() {
  if (血量显示计时器 > 0) {
    血量显示计时器 -= frame_time();
    if (血量显示计时器 <= 0) {
      血量显示计时器 = 0;
      set_active(血量, false);
    }
  }
  tick_taming();
  连线();
}

void 坐骑通用::on_step() {
  // She moves every step, and so does her end of the rope.
  if (distanceJoint && distanceJoint->anchor && 传入连线物体位置) distanceJoint->anchor = 传入连线物体位置->position();
}

void 坐骑通用::刷新当前血量(float 传入当前血量, float 传入最大血量, float 传入缩放X轴) {
  set_active(血量, true);
  if (血量显示) 血量显示->fill = 传入最大血量 > 0 ? std::clamp(传入当前血量 / 传入最大血量, 0.0f, 1.0f) : 0;
  血量显示计时器 = 血量显示时间;
  if (血量) 血量->set_local_scale({std::copysign(记录血量尺寸, 传入缩放X轴), 记录血量尺寸});
}

void 坐骑通用::坐骑攻击碰撞显示(int 传入技能序号) {
  set_active(坐骑攻击碰撞, true);
  if (坐骑攻击碰撞脚本) 坐骑攻击碰撞脚本->手动传入技能序号 = 传入技能序号;
}

void 坐骑通用::坐骑攻击碰撞隐藏() { set_active(坐骑攻击碰撞, false); }

void 坐骑通用::坐骑对话显示() { set_active(坐骑对话, true); }

bool 坐骑通用::leash_holds() const {
  if (!坐骑控制 || !坐骑控制->坐骑物品 || 坐骑控制->是否在主城自动移动) return false;
  if (!坐骑控制->角色基础属性 || !坐骑控制->角色神兽祝福) return false;
  return !坐骑控制->是否神兽未驯化 && !坐骑控制->是否无法骑行;
}

void 坐骑通用::show_line(bool shown) {
  if (lineRenderer) lineRenderer->set_enabled(shown);
}

void 坐骑通用::tie_rope(Vec2 hero, Vec2 end) {
  if (!distanceJoint) return;
  distanceJoint->anchor = hero;
  distanceJoint->distance = std::max(连接距离 - kRopeGive, 0.0f);
  distanceJoint->held_at = end - position();
}

void 坐骑通用::let_go_rope() {
  if (distanceJoint) distanceJoint->anchor.reset();
}

void 坐骑通用::连线() {
  if (!leash_holds()) return let_go_rope();
  坐骑_控制& mount = *坐骑控制;
  角色_神兽祝福& blessing = *mount.角色神兽祝福;
  传入连线物体位置 = mount.角色基础属性->角色中点位置;
  if (blessing.当前神兽 != mount.坐骑物品) blessing.当前神兽 = mount.坐骑物品;
  if (!传入连线物体位置) return let_go_rope();

  const Vec2 hero = 传入连线物体位置->position();
  const Vec2 end = 神兽祝福连接点 ? 神兽祝福连接点->position() : position();
  const float d = glm::distance(end, hero);
  if (d > 连接距离) {
    // The rope still draws it back, so a dash away costs no time; only a beast held off by a wall starts burning.
    tie_rope(hero, end);
    mount.自毁模式开始计时();
    blessing.取消神兽祝福效果();
    return show_line(false);
  }

  mount.自毁模式停止计时();
  blessing.触发神兽祝福效果();
  if (mount.是否切换到坐骑控制) {
    // The rider goes where she likes.
    let_go_rope();
    存储控制器::神兽共鸣时长(mount.坐骑物品->坐骑名称, frame_time());
    blessing.神兽祝福百分比 = 1;
    return show_line(false);
  }

  const float share = 连接距离 > 0 ? std::clamp(d / 连接距离, 0.0f, 1.0f) : 1;
  blessing.神兽祝福百分比 = round_to_even((1 - share) * 100) / 100;
  show_line(true);
  if (lineRenderer) {
    lineRenderer->color = kWhite.with_alpha(1 - kFarthestFade * share);
    lineRenderer->set_ends(hero, end + Vec2{连接位置x, 连接位置y});
  }
  tie_rope(hero, end);
}

}  // namespace ink
