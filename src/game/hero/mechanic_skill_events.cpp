// What the Mechanic's skills do on their clips' events: each puts out its machines, one more for each origin power of
// creation, and tells them the slot that cast them. The cast itself is the skills' shared one (角色_技能).
#include "engine/animation/skeleton.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/mover.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/hero/mechanic.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_states.h"
#include "game/sound/sound_controller.h"
#include "game/summons/mechanic_objects.h"

namespace ink {
namespace {

/// Grenades go up at this angle, each a little off it.
constexpr float kThrowAngle = 55;
// Taking an angle from this mirrors it left to right, so the throw of 55 becomes 125 when he faces
// left.
constexpr float kHalfTurn = 180;
/// Micro robots come in a swarm.
constexpr int kMicroRobots = 3;
/// Turrets, cannons and traps stand this far apart.
constexpr float kSpacing = 1;

}  // namespace

// Without a skeleton nothing is subscribed, and none of the branches below ever run.
void 操作_机械师::on_create() {
  if (const auto skeleton = get<Skeleton>()) skeleton->events.subscribe(this, &操作_机械师::HandleAnimationEvent);
}

// Ends the shield state that the 技能_能量盾 event began. The tick is true only on the frame the
// countdown runs out, so the state is ended once for each start.
void 操作_机械师::能量盾计时() {
  if (!能量盾持续计时器.tick()) return;
  const Handle<角色_技能> skills = get<角色_技能>();
  if (!skills) return;
  skills->状态("是否触发能量盾").结束(*skills);
}

// Compares the event's name with each branch in turn; a name that matches none does nothing. The
// slot, the extra count and the facing are read once up front, so everything put out by one event
// shares them.
void 操作_机械师::HandleAnimationEvent(const std::string& 事件) {
  const Handle<角色_技能> skills = get<角色_技能>();
  if (!skills || !角色基础属性 || !角色祝福 || !角色通用操作) return;
  const Handle<角色通用> anchors = 角色基础属性->角色通用脚本;
  const int slot = 角色基础属性->技能序号;
  const int extra = 角色祝福->造物本源之力数量();
  const bool right = 角色通用操作->是否面向右();
  const float ahead = right ? 1 : -1;
  const Vec2 behind = anchors && anchors->身后位置 ? anchors->身后位置->position() : position();
  // The row runs the way he faces, starting at his own x: at x 5, facing left with two extra, the
  // objects stand at 5, 4 and 3. An entry may be null, so the caller has to check each one.
  const auto in_a_row = [&](池 kind, float height) {
    std::vector<Handle<Object>> row;
    for (int i = 0; i <= extra; ++i) {
      row.push_back(对象池::获得(kind, {position().x + static_cast<float>(i) * kSpacing * ahead, height}));
    }
    return row;
  };

  if (事件 == "子弹") {
    // Taking the bullet also starts the reload. The shot itself leaves on the next frame, with the
    // gun's name as it is now.
    扣除子弹();
    协程生成子弹();
  } else if (事件 == "技能_手榴弹") {
    音效控制器::播放女生_攻击喊叫();
    for (int i = 0; i <= extra; ++i) {
      // The scatter is a whole number from -10 to 10, which gives 45 to 65 facing right and 115 to
      // 135 facing left.
      const float angle = (right ? kThrowAngle : kHalfTurn - kThrowAngle) + scatter();
      const Handle<Object> grenade = 对象池::获得(池::手榴弹, 角色基础属性->中点(), {.移动角度 = angle});
      if (const auto mover = grenade ? grenade->get<自动移动>() : Handle<自动移动>{}) mover->技能序号 = slot;
    }
  } else if (事件 == "技能_跟随机器人") {
    for (int i = 0; i <= extra; ++i) {
      const Handle<Object> robot = 对象池::获得(池::跟随机器人, behind);
      if (const auto follower = robot ? robot->get<跟随机器人>() : Handle<跟随机器人>{}) {
        follower->获取位置 = &object();
        follower->技能序号 = slot;
      }
    }
  } else if (事件 == "技能_微型机器人") {
    // The extra ones add to the swarm and do not multiply it: two extra make five robots.
    for (int i = 0; i < extra + kMicroRobots; ++i) {
      const Handle<Object> robot = 对象池::获得(池::微型机器人, behind);
      if (const auto micro = robot ? robot->get<微型机器人>() : Handle<微型机器人>{}) {
        micro->获取位置 = &object();
        micro->技能序号 = slot;
      }
    }
  } else if (事件 == "技能_固定炮台") {
    for (const Handle<Object>& turret : in_a_row(池::固定炮台, position().y)) {
      if (!turret) continue;
      // A pooled turret may still be mirrored from an earlier use. Taking the absolute width first
      // makes the sign depend on his facing alone.
      turret->set_local_scale({ahead * std::abs(turret->local_scale().x), turret->local_scale().y});
      if (const auto gun = turret->get<固定炮台>()) gun->技能序号 = slot;
    }
  } else if (事件 == "技能_追踪炮") {
    // Always to his right, whichever way he faces.
    for (int i = 0; i <= extra; ++i) {
      const Vec2 at{position().x + static_cast<float>(i) * kSpacing, 角色基础属性->中点().y};
      const Handle<Object> cannon = 对象池::获得(池::追踪炮, at);
      if (const auto gun = cannon ? cannon->get<追踪炮>() : Handle<追踪炮>{}) gun->技能序号 = slot;
    }
  } else if (事件 == "技能_磁力陷阱") {
    for (int i = 0; i <= extra; ++i) {
      const Vec2 at{position().x + static_cast<float>(i) * kSpacing, 角色基础属性->中点().y};
      const Handle<Object> trap = 对象池::获得(池::磁力陷阱, at);
      if (const auto magnet = trap ? trap->get<磁力陷阱>() : Handle<磁力陷阱>{}) magnet->技能序号 = slot;
    }
  } else if (事件 == "技能_能量盾") {
    skills->状态("是否触发能量盾").开始(*skills);
    // 能量盾计时 ends the state when this runs out; a new cast starts the time over.
    能量盾持续计时器.start(能量盾持续时间);
  } else if (事件 == "技能_电磁炮") {
    const Vec2 muzzle = 角色通用操作->获取骨骼位置("子弹生成点");
    const float first = right ? 0 : kHalfTurn;
    for (int i = 0; i <= extra; ++i) {
      // The first shot flies exactly level, and only the extra ones scatter.
      const Handle<Object> shot = 对象池::获得(池::电磁炮, muzzle, {.移动角度 = i == 0 ? first : first + scatter()});
      if (const auto box = shot ? shot->get_in_children<角色攻击碰撞>() : Handle<角色攻击碰撞>{})
        box->手动传入技能序号 = slot;
    }
    音效控制器::播放子弹_能量();
  }
}

}  // namespace ink
