/*
 * Runs a claw machine: a rope swings about a pivot, the claw flies out along it, and whatever it
 * catches is hauled home and paid out. Flags carry a shot from stage to stage, and on_frame reads
 * them to choose between flying, swinging and pulling back. The claw's trigger only reports a
 * touch; the machine decides whether it is ground, a bomb or a prize. No shot goes off before
 * 正式开始游戏, and ending the game marks the machine broken, which stops its frame work for good.
 */
#include "game/world/claw_machine.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pool/object_pool.h"
#include "game/run/rewards.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"
#include "game/world/drops.h"

namespace ink {
namespace {

// Waited twice in a shot: between the touch and the pull, and between the claw's return and the
// next swing.
constexpr float kPause = 0.5f;
/// Nearer than this, the claw is home.
constexpr float kHome = 0.01f;

void set_claw_colliders(Object& treasure, bool enabled) {
  for (Collider* collider : treasure.all_in_children<Collider>()) collider->set_enabled(enabled);
}

// A count of zero or less releases nothing, and a pickup that the pool does not supply is skipped.
// Each one it does supply must carry a 资源.
void release_at(池 kind, int count, Vec2 where, Object* target) {
  for (int i = 0; i < count; ++i) {
    if (const Handle<Object> pickup = 对象池::获得(kind, where)) pickup->get<资源>()->传入角色脚本(target);
  }
}

}  // namespace

// All layouts are hidden before one is picked, so at most one shows, and each enabling picks anew.
void 宝藏猎人控制器::on_enable() {
  for (const Handle<Object>& layout : 场景列表) {
    if (layout) layout->set_active(false);
  }
  if (!场景列表.empty()) {
    if (const Handle<Object>& chosen = dice().pick(场景列表)) chosen->set_active(true);
  }
}
COMPONENT(宝藏猎人控制器, 场景列表);

COMPONENT(宝藏猎人物品, 物品类型, 物品重力大小, 物品数量, 物品品质);

void 宝藏猎人机器::on_create() { skeletonAnimation = get<Skeleton>(); }

void 宝藏猎人机器::on_start() {
  // The claw's place at the start is its home: shots leave from it and pulls end at it.
  if (宝藏猎人钩锁爪子) 爪子初始本地位置 = 宝藏猎人钩锁爪子->local_position();
  是否允许摆动 = false;
}

void 宝藏猎人机器::on_frame() {
  if (是否已损坏 || !宝藏猎人钩锁 || !宝藏猎人钩锁爪子) return;
  if (是否发射钩锁 && !是否正在拉回 && !是否触碰到物体停止移动) {
    // Written again each frame until a touch. The swing is off since the shot, so the rope holds
    // the angle it was fired at.
    if (宝藏猎人钩锁爪子刚体) 宝藏猎人钩锁爪子刚体->velocity = 宝藏猎人钩锁->right() * 发射速度;
  } else if (是否允许摆动) {
    摆动();
  }
  if (是否正在拉回) 拉回();
  // The rope runs from the pivot to wherever the claw is.
  if (const auto rope = 宝藏猎人钩锁->get<Line>()) rope->set_ends({}, 宝藏猎人钩锁爪子->local_position());
}

void 宝藏猎人机器::摆动() {
  当前角度 += (当前摆动正向 ? 1 : -1) * 摆动速度 * frame_time();
  // A step past the limit is cut back to it and turns the swing: with a limit of 60, a step from
  // 59.5 to 60.7 stops at 60, and the next frame goes down.
  if (当前角度 >= 最大角度) {
    当前角度 = 最大角度;
    当前摆动正向 = false;
  } else if (当前角度 <= 最小角度) {
    当前角度 = 最小角度;
    当前摆动正向 = true;
  }
  宝藏猎人钩锁->set_local_rotation(当前角度);
}

// Moves the claw by position, so its physics velocity is held at zero. With a 拉回速度 of 6, a weight
// of 2 gives 3, 12 gives 0.5 raised to 1, and 0.5 gives 12; a weight of zero or less is never
// divided by.
void 宝藏猎人机器::拉回() {
  if (宝藏猎人钩锁爪子刚体) 宝藏猎人钩锁爪子刚体->velocity = {};
  // Heavier is slower, but never below a unit a second; a light one comes home faster than the bare claw.
  const float speed = 勾中物品 && 勾中物品重力大小 > 0 ? std::max(拉回速度 / 勾中物品重力大小, 1.0f) : 拉回速度;
  const Vec2 here = move_towards(宝藏猎人钩锁爪子->local_position(), 爪子初始本地位置, speed * frame_time());
  宝藏猎人钩锁爪子->set_local_position(here);
  if (distance(here, 爪子初始本地位置) < kHome) 协程完成拉回();
}

// Levels the rope and opens the page; the swing waits for 正式开始游戏.
void 宝藏猎人机器::开始宝藏猎人游戏() {
  if (宝藏猎人钩锁) 宝藏猎人钩锁->set_local_rotation(0);
  UI界面::宝藏猎人页面显示(this);
}

void 宝藏猎人机器::正式开始游戏() {
  是否允许摆动 = true;
  是否开始宝藏猎人游戏 = true;
}

void 宝藏猎人机器::发射钩锁爪子() {
  // One shot at a time: 是否发射钩锁 stays set until the pause after the claw's return has passed.
  if (是否已损坏 || 是否发射钩锁 || 是否正在拉回 || !是否开始宝藏猎人游戏 || !宝藏猎人钩锁爪子) return;
  是否发射钩锁 = true;
  宝藏猎人钩锁爪子->set_local_position(爪子初始本地位置);
  if (宝藏猎人钩锁爪子刚体) 宝藏猎人钩锁爪子刚体->velocity = {};
  是否允许摆动 = false;
  // The word `class` is needed, because the field of the same name hides the type.
  if (const auto claw = 宝藏猎人钩锁爪子->get<class 宝藏猎人钩锁爪子>()) claw->是否可以勾中物品 = true;
}

void 宝藏猎人机器::结束宝藏猎人游戏() {
  是否允许摆动 = false;
  是否开始宝藏猎人游戏 = false;
  if (宝藏猎人钩锁) 宝藏猎人钩锁->set_local_rotation(0);
  UI界面::宝藏猎人页面隐藏();
  // A pause may still be running now. When it ends it only sets flags, and on_frame returns on
  // this one before it reaches the destroyed rope and claw.
  是否已损坏 = true;
  // The rope takes the claw with it, and whatever the claw held.
  if (宝藏猎人钩锁) 宝藏猎人钩锁->destroy();
  if (skeletonAnimation) skeletonAnimation->play("销毁", this, &宝藏猎人机器::结束动画切换到闲置);
}

void 宝藏猎人机器::结束动画切换到闲置() {
  if (!skeletonAnimation) return;
  skeletonAnimation->color = kWhite;
  skeletonAnimation->loop("死亡闲置");
}

void 宝藏猎人机器::开始拉回() { 协程开始拉回(); }

void 宝藏猎人机器::钩锁爪子勾中物体点击加速拉回() {
  是否抓到物体 = true;
  协程开始拉回();
}

void 宝藏猎人机器::完成拉回() { 协程完成拉回(); }

void 宝藏猎人机器::协程开始拉回() {
  if (宝藏猎人钩锁爪子) {
    if (const auto claw = 宝藏猎人钩锁爪子->get<class 宝藏猎人钩锁爪子>()) claw->是否可以勾中物品 = false;
  }
  // Without this, on_frame would drive the claw onward again during the pause.
  是否触碰到物体停止移动 = true;
  if (宝藏猎人钩锁爪子刚体) 宝藏猎人钩锁爪子刚体->velocity = {};
  after(seconds(kPause), [this] { 是否正在拉回 = true; });
}

void 宝藏猎人机器::协程完成拉回() {
  if (是否已损坏) return;
  if (!角色基础属性) 角色基础属性 = find_hero();
  if (勾中物品) {
    // Paid before the treasure is destroyed, as both its data and its position are read. It hangs
    // from the claw, so pickups appear where the claw came home.
    if (const auto treasure = 勾中物品->get<宝藏猎人物品>()) 支付奖励(*treasure, 勾中物品->position());
    log_debug("获得奖励");
    勾中物品->destroy();
  }
  // Cleared at once, not after the pause, or the next frame would find the claw at home and finish
  // again.
  是否正在拉回 = false;
  宝藏猎人钩锁爪子->set_local_position(爪子初始本地位置);
  if (宝藏猎人钩锁爪子刚体) 宝藏猎人钩锁爪子刚体->velocity = {};
  after(seconds(kPause), [this] {
    是否发射钩锁 = false;
    是否抓到物体 = false;
    勾中物品 = nullptr;
    是否触碰到物体停止移动 = false;
    是否允许摆动 = true;
    勾中物品重力大小 = 0;
  });
}

// The type's text picks the reward, and one not listed pays nothing. Only the pickups use the
// count: 银子 with 5 releases five. Without a hero they get no target, and an egg appears at the
// treasure's place.
void 宝藏猎人机器::支付奖励(const 宝藏猎人物品& 物品, Vec2 位置) {
  Object* target = 角色基础属性 ? 角色基础属性->角色中点位置.get() : nullptr;
  const Vec2 centre = 角色基础属性 ? 角色基础属性->中点() : 位置;
  const std::string& type = 物品.物品类型;
  if (type == "石头" || type == "灵性") {
    release_at(池::资源_灵性, 物品.物品数量, 位置, target);
  } else if (type == "银子") {
    release_at(池::资源_银子, 物品.物品数量, 位置, target);
  } else if (type == "血瓶碎片") {
    release_at(池::资源_血瓶碎片, 物品.物品数量, 位置, target);
  } else if (type == "祝福") {
    UI界面::祝福页面显示(false, 3);
  } else if (type == "神兽蛋") {
    房间奖励::生成神兽蛋(物品.物品品质, centre, 1);
  }
}

void 宝藏猎人机器::爪子触碰(Object& other) {
  if (other.has_tag(标签::地面)) return 协程开始拉回();
  // Anything else is ignored, and the claw flies on.
  if (!other.has_tag(标签::宝藏猎人物品)) return;
  const Handle<宝藏猎人物品> treasure = other.get<宝藏猎人物品>();
  if (!treasure) return;
  if (treasure->物品类型 == "炸弹") {
    音效控制器::播放爆炸(0.7f);
    场景控制器::相机抖动(0.5f, 0.5f);
    // The claw comes home empty, since 勾中物品 is not set here.
    协程开始拉回();
    对象池::获得(池::宝藏猎人炸弹爆炸, other.position());
    other.destroy();
    return;
  }
  音效控制器::播放爪子勾中物体(1);
  // While it comes home, the page that a scroll opens is made ready, as for an orb that lies in a room.
  if (treasure->物品类型 == "祝福") {
    expect_page(页面::祝福页面);
    expect_page(页面::羁绊出现页面);
  }
  是否抓到物体 = true;
  协程开始拉回();
  // As the claw's child, the prize travels home with it.
  other.set_parent(宝藏猎人钩锁爪子.get());
  勾中物品 = &other;
  勾中物品重力大小 = treasure->物品重力大小;
  set_claw_colliders(other, false);
}

COMPONENT(宝藏猎人机器, 角色通用操作, 角色基础属性, 宝藏猎人钩锁, 宝藏猎人钩锁爪子, 宝藏猎人钩锁爪子刚体, 角色绑定位置,
          摆动速度, 最大角度, 最小角度, 发射速度, 拉回速度, 最大距离, 是否发射钩锁, 是否抓到物体, 是否正在拉回,
          是否触碰到物体停止移动, 爪子初始本地位置, 是否允许摆动, 是否开始宝藏猎人游戏, 当前角度, 当前摆动正向,
          勾中物品, 勾中物品重力大小, 是否已损坏, 开始宝藏猎人游戏, 正式开始游戏, 发射钩锁爪子, 结束宝藏猎人游戏,
          开始拉回, 钩锁爪子勾中物体点击加速拉回, 完成拉回, 结束动画切换到闲置);

void 宝藏猎人钩锁爪子::on_trigger_enter(Object& other) {
  // The flag goes off at the first touch that counts, so two treasures touched together yield one
  // catch.
  if (是否可以勾中物品 && 宝藏猎人机器脚本) 宝藏猎人机器脚本->爪子触碰(other);
}
COMPONENT(宝藏猎人钩锁爪子, 宝藏猎人机器脚本, 是否可以勾中物品);

// Treasures caught in the blast are lost without a payout. A bomb bears the same tag, so it goes
// too, without setting off a blast of its own.
void 宝藏猎人炸弹爆炸::on_trigger_stay(Object& other) {
  if (!other.has_tag(标签::宝藏猎人物品)) return;
  other.destroy();
  log_debug("爆炸");
}
COMPONENT(宝藏猎人炸弹爆炸);

}  // namespace ink
