// The swords that Sword Thirteen's skills throw: the giant swords that fall, the phantom swords that fly out of a
// ring about him and back, and the soul-lock sword that becomes a zone.
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/summons/sword_spirits.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {
namespace {

/// A giant sword lands only on what it meets from above: within about 45 degrees of straight down.
constexpr float kLandsFromAbove = 0.7f;
constexpr float kNoDistance = 0.00001f;
/// It stands still this long before it falls, so that the skill has turned it.
constexpr float kGiantWait = 0.01f;
/// The soul-lock sword holds the first enemy it meets this long.
constexpr float kSoulLockFreeze = 2;
constexpr float kLandShake = 0.2f, kWallShake = 0.3f, kEnemyShake = 0.1f, kShakeStrength = 0.2f;

bool is_wall(const Object& other) {
  return other.has_tag(标签::地面) || other.has_tag(标签::空气墙) || other.has_tag(标签::可跳穿平台);
}

}  // namespace

// What every thrown sword does.

void 掷出的剑::on_create() { 刚体 = get<Body>(); }

void 掷出的剑::on_enable() {
  刚体->velocity = {};
  默认返回计时器.start(默认返回时间);
  start(协程激活());
}

Routine 掷出的剑::协程激活() {
  co_await 出发前();
  刚体->velocity = object().right() * 速度;
  出发();
}

void 掷出的剑::on_frame() {
  if (默认返回计时器.tick()) 对象池::返回(&object());
}

// The giant sword.

void 巨剑::on_create() {
  掷出的剑::on_create();
  碰撞体 = get<Collider>();
}

void 巨剑::on_enable() {
  碰撞体->set_enabled(false);
  返回对象池计时器.stop();
  掷出的剑::on_enable();
}

Wait 巨剑::出发前() const { return seconds(kGiantWait); }

void 巨剑::出发() { 碰撞体->set_enabled(true); }

void 巨剑::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::地面) && !other.has_tag(标签::可跳穿平台)) return;
  const auto surface = other.get<Collider>();
  if (!surface || 返回对象池计时器.running()) return;
  const Vec2 from = position() - surface->closest_point(position());
  const Vec2 up = length(from) > kNoDistance ? normalized(from) : Vec2{};
  if (up.y <= kLandsFromAbove) return;
  刚体->velocity = {};
  碰撞体->set_enabled(false);
  默认返回计时器.stop();
  返回对象池计时器.start(返回对象池时间);
  场景控制器::相机抖动(kLandShake, kShakeStrength);
}

void 巨剑::on_frame() {
  // One that never lands, past the room's edge or through a gap, would otherwise fall for ever.
  if (返回对象池计时器.tick()) {
    对象池::返回(&object());
    return;
  }
  掷出的剑::on_frame();
}

COMPONENT(巨剑, 速度, (返回对象池时间, positive), (默认返回时间, positive));

// The phantom sword.

void 幻影剑::on_create() {
  刚体 = get<Body>();
  碰撞体 = get<Collider>();
}

void 幻影剑::on_enable() {
  if (!角色基础属性) 角色基础属性 = find_tagged<角色_基础属性>(标签::角色);
  是否触碰角色 = 是否返回 = 是否不跟墙壁接触 = false;
  与墙壁接触后返回计时器.stop();
  默认返回计时器.start(默认返回时间);
  碰撞体->set_enabled(true);
}

void 幻影剑::有角度的移动(Handle<Object> 返回位置) {
  刚体->velocity = object().right() * 速度;
  角色位置 = 返回位置;
}

void 幻影剑::turn_back() {
  刚体->velocity = {};
  是否返回 = 是否不跟墙壁接触 = true;
  碰撞体->set_enabled(true);
}

void 幻影剑::on_frame() {
  if (与墙壁接触后返回计时器.tick()) turn_back();
  if (默认返回计时器.tick()) turn_back();
  if (是否返回 && 角色位置 && 飞回角色(object(), 角色位置->position(), 速度)) 返回对象池();
}

void 幻影剑::停止移动后返回角色() {
  碰撞体->set_enabled(false);
  刚体->velocity = {};
  const float reduction = 角色基础属性 ? static_cast<float>(角色基础属性->属性_当前冷却缩减) : 0;
  与墙壁接触后返回计时器.start(与墙壁接触后返回时间 * (1 - reduction * 0.01f));
}

void 幻影剑::返回对象池() {
  if (!是否返回 || 是否触碰角色) return;
  是否触碰角色 = true;
  对象池::返回(&object());
}

void 幻影剑::on_trigger_stay(Object& other) {
  if (other.has_tag(标签::角色)) {
    返回对象池();
  } else if (is_wall(other) && !是否不跟墙壁接触) {
    停止移动后返回角色();
    场景控制器::相机抖动(kWallShake, kShakeStrength);
  } else if (other.has_tag(标签::敌人)) {
    场景控制器::相机抖动(kEnemyShake, kShakeStrength);
  }
}

COMPONENT(幻影剑, (速度, positive), 与墙壁接触后返回时间, (默认返回时间, positive));

// The soul-lock sword.

void 锁魂剑::生成剑阵() {
  const Vec2 at = position();
  对象池::返回(&object());
  if (const Handle<Object> copy = 对象池::获得(池::剑阵_剑十三, at)) {
    if (const auto array = copy->get<剑阵>()) array->激活阵法 = "锁魂阵";
  }
}

void 锁魂剑::on_trigger_enter(Object& other) {
  if (!object().active()) return;
  if (other.has_tag(标签::敌人)) {
    if (!other.get<敌人_基础属性>()) return;
    if (const auto status = other.get<敌人_负面效果>()) status->触发冰霜冻结效果(kSoulLockFreeze);
    生成剑阵();
  } else if (other.has_tag(标签::地面) || other.has_tag(标签::空气墙)) {
    生成剑阵();
  }
}

COMPONENT(锁魂剑, (速度, positive), (默认返回时间, positive));

}  // namespace ink
