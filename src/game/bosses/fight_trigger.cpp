#include "game/bosses/fight_trigger.h"

#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy.h"
#include "game/names.h"
#include "game/run/scene_controller.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_control.h"
#include "game/world/camera_follow.h"
#include "game/world/room_spawner.h"

namespace ink {
namespace {

/// The camera is drawn out to the fight's size within this long of the arena closing, before its boss is up.
constexpr float kZoomTime = 0.5f;

}  // namespace

void boss战斗触发::on_start() { 音效控制器::背景音乐静音(); }

void boss战斗触发::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::角色) || std::exchange(是否已触发, true)) return;
  other.get<角色_技能>()->触碰区域战斗取消的效果();
  开始战斗();
}

void boss战斗触发::开始战斗() {
  if (std::exchange(是否已开战, true)) return;
  const auto spawner = find_room_spawner();
  const Handle<Object> spawned = spawner ? spawner->生成boss(boss, boss生成位置->position()) : nullptr;
  boss_ = spawned ? spawned->get<Boss>() : nullptr;
  if (!boss_) return log_warning("{}: 没有生成boss", name());
  boss_->进入战场(*this);
  if (!boss_->等对话开战()) return 封闭场地();
  // He makes his entrance before the dialogue closes the arena: the view already leans toward him, so that it has
  // come to him by the time that he speaks.
  if (const auto follow = find_camera_follow()) follow->框入boss = &boss_->object();
}

void boss战斗触发::封闭场地() {
  close_arena(true);
  const auto music = 音效控制器::音乐的静态实例;
  if (music && 战斗音乐) music->播放背景音乐(战斗音乐, 战斗音乐音量);
  if (skeletonAnimation) skeletonAnimation->loop("attack");
}

void boss战斗触发::开始对话后战斗() {
  if (boss_) boss_->对话开战();
}

void boss战斗触发::开始对话后下一阶段() {
  if (boss_) boss_->对话换阶段();
}

void boss战斗触发::结束战斗() {
  close_arena(false);
  const auto follow = find_camera_follow();
  if (!boss_ || !follow) return zoom_back();
  if (落败身影) {
    落败身影->set_position(boss_->position());
    落败身影->set_local_scale(boss_->object().local_scale());
    落败身影->set_active(true);
  }
  // The fight's view stays out and on his fall a moment, wherever she is; she may walk out meanwhile.
  follow->框入落败(boss_->get<敌人_基础属性>()->center(), 落败身影);
  after(seconds(Camera跟随::kFallSeen), [this] { zoom_back(); });
}

Handle<Object> boss战斗触发::场地物体(std::string_view name) const {
  for (const Handle<Object>& piece : 场地) {
    if (piece && piece->name() == name) return piece;
  }
  return nullptr;
}

void boss战斗触发::close_arena(bool closed) {
  set_active(战斗中空气墙, closed);
  // The camera keeps the boss, and whatever he calls up, clear of the HUD, as it does a room's fight, and leans
  // toward him to keep him in view.
  const auto follow = find_camera_follow();
  follow->是否切换到第二镜头位置 = closed;
  const auto spawner = find_room_spawner();
  follow->框入敌人 = closed && spawner ? &spawner->object() : nullptr;
  follow->框入boss = closed && boss_ ? &boss_->object() : nullptr;
  for (const Handle<Object>& effect : 空气墙特效) set_active(effect, closed);
  const auto camera = 场景控制器::相机控制脚本;
  if (!closed || 战斗镜头大小 <= 0 || settings().是否手游 || !camera) return;
  camera->相机原大小渐变(战斗镜头大小, kZoomTime);
}

void boss战斗触发::zoom_back() {
  const auto camera = 场景控制器::相机控制脚本;
  if (战斗镜头大小 <= 0 || settings().是否手游 || !camera) return;
  camera->相机原大小恢复默认();
  camera->相机镜头拉远后手动恢复();
}

COMPONENT(boss战斗触发, boss, boss生成位置, 战斗中空气墙, 空气墙特效, 场地, 战斗音乐, 战斗音乐音量, skeletonAnimation,
          落败身影, 战斗镜头大小, 开始战斗, 结束战斗, 开始对话后战斗, 开始对话后下一阶段);

}  // namespace ink
