// What the hero's rays find each frame: the ground, walls and targets.
#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/hero/movement_core.h"
#include "game/run/scene_controller.h"
#include "game/summons/fan_detection.h"
#include "game/world/camera_control.h"

namespace ink {

// The order matters: the scans for enemies, the wall and the leading foot come before the early
// return, so they stay current for a rider too. Only the judgement of landing and take-off is
// skipped.
void 角色_通用操作::环境检测() {
  扇形检测敌人();
  扇形检测近距离前方敌人();
  圆形检测周围敌人();

  const 角色通用& anchors = *角色通用脚本;
  const auto stands_on = [this](const Object& anchor, LayerMask layers) {
    return static_cast<bool>(raycast(anchor.position(), kDown, 检测跟地板位置, layers));
  };
  是否可抓墙 = static_cast<bool>(raycast(anchors.可抓墙位置->position(), kRight * facing(), 检测可抓墙, 可抓墙));
  // The anchors turn with the hero, so the right foot is always the leading one.
  是否右脚是否在平台 = stands_on(*anchors.右脚位置, 地面);
  if (当前控制 == 控制对象::坐骑) return;

  // One ray of the three is enough, so a hero with a single foot on a ledge still stands. The
  // other two are cast only when the right foot finds nothing.
  if (是否右脚是否在平台 ||
      any_ray_hits({anchors.脚下中点位置.get(), anchors.左脚位置.get()}, kDown, 检测跟地板位置, 地面)) {
    touch_ground();
  } else {
    leave_ground();
  }
  是否站在可跳穿平台 = stands_on(*anchors.脚下中点位置, 可跳穿平台);
  if (是否播放抓墙动画 && !是否可抓墙) let_go_of_wall();
}

void 角色_通用操作::touch_ground() {
  // A rising hero can still have the floor within reach of the rays, and must not be landed by it.
  if (!rising()) {
    if (是否在跳跃中) land();
    是否在跳跃中 = false;
    在空中时拉远镜头计时器.stop();
  }
  // This also runs on the frame of a take-off and gives that jump back, which is what makes the double jump.
  跳跃序号 = 0;
  空中攻击序号 = 0;
  是否抓墙中 = 是否播放跳跃动画 = 是否播放落下动画 = 是否被击飞中 = false;
  是否站在地上 = true;

  // Only a dive gets past here. Its motion is stopped before the closing clip starts, and the
  // hero's own script hears of it last.
  if (!是否攻击下冲 && !是否攻击斜下冲) return;
  角色停止移动();
  play_once("attack/attack_sky_xiachong_over");
  专属操作->俯冲落地();
}

void 角色_通用操作::land() {
  空中攻击冷却计时器.stop();
  攻击上冲冷却计时器.stop();
  if (!busy()) {
    if (是否蹲下) {
      crouch();
    } else {
      play_once("jump_3");
    }
  }
  if (auto camera = 场景控制器::相机控制脚本) camera->相机镜头拉远后手动恢复();
  角色通用脚本->相机恢复默认位置();
}

// Walking off a ledge counts as a jump too: unless the knock-up clip is playing, the flag set is
// that of jumping.
void 角色_通用操作::leave_ground() {
  是否站在地上 = false;
  (是否播放击飞动画 ? 是否被击飞中 : 是否在跳跃中) = true;
  是否播放移动动画 = false;
  // This runs on each frame in the air, so a timer already under way is left alone. Restarting it
  // every time would keep it from running out.
  if (在空中时拉远镜头计时器.idle()) 在空中时拉远镜头计时器.start(在空中时拉远镜头时间);
}

Handle<Object> 角色_通用操作::scan_fan(float angle, float reach, LayerMask layers) const {
  return 扇形检测{角色基础属性->中点(), facing_of(object()), angle, reach, 射线数量, layers}.第一个敌人();
}

void 角色_通用操作::扇形检测敌人() {
  检测敌人位置 = scan_fan(扇形角度, 扇形半径, 敌人);
  是否前方有敌人 = 检测敌人位置 != nullptr;
}

void 角色_通用操作::扇形检测近距离前方敌人() {
  是否近距离前方有敌人 = scan_fan(近距离扇形角度, 近距离扇形半径, 敌人) != nullptr;
}

void 角色_通用操作::圆形检测周围敌人() {
  敌人列表 =
      扇形检测{.起点 = 角色基础属性->中点(), .扇形半径 = 圆形半径, .射线数量 = 圆形射线数量, .敌人 = 敌人}.所有敌人();
}

Handle<Object> 角色_通用操作::找到最近的敌人() const {
  Handle<Object> nearest;
  float shortest = std::numeric_limits<float>::infinity();
  for (Object* enemy : 敌人列表) {
    if (!enemy) continue;
    const float away = distance(enemy->position(), position());
    // On a tie the later entry wins: at distances 3, 2 and 2 the third is returned. An empty list
    // gives an empty handle.
    if (away > shortest) continue;
    shortest = away;
    nearest = enemy;
  }
  return nearest;
}

}  // namespace ink
