// 操作_剑十三: Sword Thirteen's own attacks. He strikes with a chain of sword spirits that follows him, and
// never charges.
#pragma once

#include "game/hero/hero_moves.h"

namespace ink {

class 操作_剑十三 : public 角色专属操作 {
 public:
  void 攻击() override { 剑灵攻击(); }
  void 冲刺后攻击(bool 向前) override;
  /// He has no combo of his own.
  HitShape 连击攻击形状(int /*序号*/, bool /*是否空中*/) const override { return {}; }
  bool 是否可以蓄力() const override { return false; }
  void 释放蓄力() override {}
  void 开始冲刺() override;
  void 状态已刷新(刷新原因 原因) override {
    if (原因 == 刷新原因::重新装配) 重新生成剑灵();
  }
  void 被换下() override { 销毁全部剑灵(); }

  void 剑灵攻击() {}      // TODO(unbuilt)
  void 重新生成剑灵() {}  // TODO(unbuilt)
  void 销毁全部剑灵() {}  // TODO(unbuilt)

 private:
  void slash_from_dash();
};

}  // namespace ink
