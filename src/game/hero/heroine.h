// 操作_女主: the Heroine's own attacks. Her sword makes a five-step combo, and her up-slash goes where the stick
// points.
#pragma once

#include <string>

#include "game/hero/hero_moves.h"

namespace ink {

class 操作_女主 : public 角色专属操作 {
 public:
  /// How long the up-slash flies.
  float 攻击上冲时间 = 0.1f;

  void 攻击() override;
  HitShape 连击攻击形状(int 序号, bool 是否空中) const override;
  std::optional<HitShape> 冲刺攻击形状(bool 向前) const override;
  void 释放蓄力() override;
  void 攻击移动() override;
  void 开始冲刺() override;
  void 中止() override { 攻击上冲计时器.stop(); }

  /// The up-slash, which goes wherever the stick points; as a step of the combo it goes straight ahead.
  void 剑冲刺攻击(bool 是否普通攻击);

 private:
  // heroine_skill_events.cpp: the events of her skills' clips.
  void on_create() override;
  void HandleAnimationEvent(const std::string& 事件);

  bool wants_sword_dash() const;
  void 地面攻击();
  void end_sword_dash();

  Countdown 攻击上冲计时器;
  /// Where the up-slash goes.
  Vec2 摇杆方向{};
};

}  // namespace ink
