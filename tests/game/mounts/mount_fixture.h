// Two mounts of the tests' own, a walker and a flyer, beside the hero on her training ground. Their skeletons have
// no rig, so the tests play the clips' events themselves.
#pragma once

#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "game/assets/assets.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/controller_test.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"

namespace ink {

class MountTest : public ControllerTest {
 protected:
  static constexpr const char* kMount = R"({{
    at: [{}, {}], layer: 坐骑, tag: 坐骑, Skeleton: {{}}, Body: {{type: {}}}, DistanceJoint: {{}},
    BoxCollider: {{size: [1.6, 0.8], offset: [0, 0.4]}},
    坐骑_控制: {{坐骑名称: {}, 角色绑定位置: 鞍, 是否可以点击跳跃: {}, 地面: [地面], 属性_生命值: 4, 跳跃速度: 10,
              属性_移动速度x: 300, 属性_移动速度y: {}, 是否自动销毁: true, 是否受击销毁: true, 攻击位置: 嘴, 敌人: [敌人]}},
    坐骑通用: {{中点位置: 脚, 左脚位置: 脚, 右脚位置: 脚, 头顶位置: 头顶, 头顶有墙角色跳出位置: 跳出, 指示标: 指示标,
              血量: 血量, 坐骑攻击碰撞: 攻击, 神兽祝福连接点: 鞍}},
    children: {{
      坐骑触发器: {{at: [0, 0.9], BoxCollider: {{trigger: true, size: [1.4, 0.3]}}}},
      鞍: {{at: [0, 1]}}, 脚: {{at: [0, 0.05]}}, 头顶: {{at: [0, 1.6]}}, 跳出: {{at: [0, 0.4]}},
      指示标: {{at: [0, 2]}}, 血量: {{at: [0, 2.2]}}, 攻击: {{at: [1, 0.5]}}, 嘴: {{at: [0.9, 0.7]}}}}}})";

  /// A walker that has come out and can be ridden.
  坐骑_控制& walker(Vec2 at = {23, kFloor}) {
    return arrive(fmt::format(fmt::runtime(kMount), at.x, at.y, "dynamic", "测试走兽", true, 0));
  }
  坐骑_控制& flyer(Vec2 at = {23, 3}) {
    return arrive(fmt::format(fmt::runtime(kMount), at.x, at.y, "kinematic", "测试飞兽", false, 300));
  }

  /// A beast of that name, walking or flying, that has come out; its attacks are the tests' to switch on.
  坐骑_控制& beast(std::string_view name, bool walks = false, Vec2 at = {23, 3}) {
    return arrive(
        fmt::format(fmt::runtime(kMount), at.x, at.y, walks ? "dynamic" : "kinematic", name, walks, walks ? 0 : 300));
  }

  /// Something an enemy's rays and triggers find, standing in the air.
  Object& enemy_at(Vec2 at) {
    return make(fmt::format(
        "{{at: [{}, {}], layer: 敌人, tag: 敌人, BoxCollider: {{trigger: true, size: [1.2, 1.2]}}}}", at.x, at.y));
  }

  坐骑_控制& arrive(const std::string& yaml) {
    坐骑_控制& mount = *make(yaml).get<坐骑_控制>();
    run_frames(2);
    mount.HandleAnimationEvent("出场结束");
    return mount;
  }

  /// Gives a mount the asset and the hero's links that a summoned beast has, so that its leash holds.
  坐骑_控制& leashed(坐骑_控制& mount, 坐骑& asset) {
    if (asset.坐骑名称.empty()) asset.坐骑名称 = mount.坐骑名称;
    mount.坐骑物品 = &asset;
    mount.角色基础属性 = stats;
    mount.角色神兽祝福 = hero->get<角色_神兽祝福>();
    return mount;
  }

  /// From the leash's end on the mount to the hero's centre.
  float leash_reach(const 坐骑_控制& mount) const {
    return distance(mount.坐骑通用脚本->神兽祝福连接点->position(), stats->中点());
  }

  /// Drops the hero onto its saddle, and waits until she sits.
  void ride(坐骑_控制& mount) {
    hero->set_position(mount.position() + Vec2{0, 2});
    ASSERT_TRUE(run_until([&] { return mount.是否切换到坐骑控制; }, 2));
  }
};

}  // namespace ink
