#include "game/enemies/mover.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/burst.h"
#include "game/hero/hero_hit_box.h"
#include "game/names.h"
#include "game/pool/ending.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// Seconds until a projectile expires: one that was never sent anywhere, and one that is stuck in the ground.
constexpr float kUnsentLifetime = 5;
constexpr float kStuckLifetime = 1;
/// Anything slower is not turned along its flight, and does not count as rising.
constexpr float kSlowest = 0.1f;

}  // namespace

void 自动移动::on_create() {
  刚体 = get<Body>();
  记录重力大小 = 刚体->gravity_scale;
  记录尺寸 = object().local_scale().x;
}

void 自动移动::on_enable() {
  if (碰撞体) 碰撞体->set_enabled(true);
  刚体->gravity_scale = 记录重力大小;
  stop_routines();
  start(协程返回对象池(kUnsentLifetime));
  if (是否自动移动) start(协程沿朝向移动());
  if (!is_any_of({池::手榴弹})) return;
  返回对象池计时器.start(返回对象池时间);
  log_debug("触发返回");
}

void 自动移动::on_frame() {
  if (length(刚体->velocity) > kSlowest) object().set_rotation(angle_of(刚体->velocity));
  if (返回对象池计时器.tick()) 手榴弹返回对象池();
}

bool 自动移动::is_any_of(std::initializer_list<池> kinds) const {
  const std::optional<池> kind = 对象池::种类(object());
  return kind && std::ranges::find(kinds, *kind) != kinds.end();
}

void 自动移动::设置移动角度(float 移动角度) {
  if (移动角度 == 0) object().set_local_scale({记录尺寸, 记录尺寸});
  // Turned half round, it would be upside down.
  if (移动角度 == 180) object().set_local_scale({记录尺寸, -记录尺寸});
  设置移动方向(direction_of(移动角度));
}

void 自动移动::设置移动方向(Vec2 方向) {
  stop_routines();
  // It only moves from the next frame on, but must not be seen pointing the wrong way in this one.
  if (速度 > kSlowest) object().set_rotation(angle_of(方向));
  start(协程移动(方向));
}

Routine 自动移动::协程移动(Vec2 方向) {
  刚体->velocity = {};
  co_await next_frame();
  刚体->velocity = normalized(方向) * 速度;
}

Routine 自动移动::协程沿朝向移动() {
  刚体->velocity = {};
  co_await next_frame();
  刚体->velocity = object().right() * 速度;
}

Routine 自动移动::协程返回对象池(float 延迟) {
  co_await seconds(延迟);
  const 弹丸结局* ending = ending_of(object());
  if (ending && ending->是否到时爆开) burst(object());
}

void 自动移动::被弹反() {
  刚体->velocity = {};
  if (碰撞体) 碰撞体->set_enabled(false);
}

void 自动移动::手榴弹返回对象池() {
  if (!object().active() || !is_any_of({池::手榴弹})) return;
  返回对象池计时器.stop();
  if (const auto blast = 对象池::获得(池::手榴弹爆炸, position()))
    blast->get<角色攻击碰撞>()->手动传入技能序号 = 技能序号;
  对象池::返回(&object());
  场景控制器::相机抖动(0.5f, 0.3f);
}

void 自动移动::on_trigger_enter(Object& other) {
  if (other.has_tag(标签::地面) || other.has_tag(标签::可跳穿平台)) {
    if (刚体->velocity.y < kSlowest) land();
    if (is_any_of({池::肿瘤怪的肿瘤})) 音效控制器::播放肉球(cosmetic_dice().fraction(0.05f, 0.3f));
  } else if (other.has_tag(标签::敌人)) {
    手榴弹返回对象池();
  } else if (other.has_tag(标签::角色攻击碰撞) && is_any_of({池::肿瘤怪的肿瘤})) {
    burst(object());
  }
}

void 自动移动::land() {
  if (是否会插入墙壁后不动物体) {
    刚体->velocity = {};
    刚体->gravity_scale = 0;
    if (碰撞体 && !是否会插入墙壁后还有伤害) 碰撞体->set_enabled(false);
    start(协程返回对象池(kStuckLifetime));
  }
  if (!object().active()) return;
  const 弹丸结局* ending = ending_of(object());
  if (ending && ending->是否落地溅开) 音效控制器::播放粘液(0.5f);
  if (ending && ending->是否落地爆开) burst(object());
}

COMPONENT(自动移动, 碰撞体, 速度, 是否自动移动, 是否会插入墙壁后不动物体, 是否会插入墙壁后还有伤害, 返回对象池时间,
          技能序号);

}  // namespace ink
