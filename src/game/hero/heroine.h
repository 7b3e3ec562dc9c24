// 操作_女主: the Heroine's own attacks. Her sword makes a five-step combo, and her up-slash goes where the stick
// points.
#pragma once

#include <string>
#include <string_view>

#include "game/hero/hero_moves.h"

namespace ink {

class 操作_女主 : public 角色专属操作 {
 public:
  /// How long the up-slash flies.
  float 攻击上冲时间 = 0.1f;

  // The fan of rays that finds what her darts home on, every frame.
  float 扇形角度 = 360;
  float 扇形半径 = 6;
  /// At least two.
  int 射线数量 = 20;
  LayerMask 敌人;
  bool 是否前方有敌人 = false;
  Handle<Object> 检测敌人;

  void 攻击() override;
  HitShape 连击攻击形状(int 序号, bool 是否空中) const override;
  std::optional<HitShape> 冲刺攻击形状(bool 向前) const override;
  void 释放蓄力() override;
  void 攻击移动() override;
  void 开始冲刺() override;
  void 中止() override { 攻击上冲计时器.stop(); }

  /// The up-slash, which goes wherever the stick points; as a step of the combo it goes straight ahead.
  void 剑冲刺攻击(bool 是否普通攻击);

  // heroine_skill_events.cpp: what her skills' clips throw.
  void 扇形检测敌人();
  /// Blades fanned 20 degrees apart about the way she faces, which come back to her middle.
  void 生成回旋刃(int 数量);
  /// Darts fanned over 90 degrees ahead, homing on what the fan of rays found.
  void 生成飞镖(int 数量);
  /// The world's origin for a bone that her rig lacks.
  Vec2 获取骨骼位置(std::string_view 骨骼名称) const;

 private:
  // heroine_skill_events.cpp: the events of her skills' clips.
  void on_create() override;
  void on_frame() override { 扇形检测敌人(); }
  void HandleAnimationEvent(const std::string& 事件);

  bool wants_sword_dash() const;
  void 地面攻击();
  void end_sword_dash();

  Countdown 攻击上冲计时器;
  /// Where the up-slash goes.
  Vec2 摇杆方向{};
};

}  // namespace ink
