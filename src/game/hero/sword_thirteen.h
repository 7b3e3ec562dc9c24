// 操作_剑十三: Sword Thirteen's own attacks. A chain of sword spirits follows him, and each attack sends the last of
// them as a flying sword at the nearest enemy; it comes back to the end of the chain. He never charges.
#pragma once

#include <vector>

#include "game/hero/hero_moves.h"

namespace ink {

class 角色_技能;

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

  /// Sends the last spirit of the chain at the nearest enemy, and the extra swords that the moment gives.
  void 剑灵攻击();
  /// Adds spirits to the end of the chain.
  void 生成剑灵(int 数量);
  void 销毁剑灵();
  /// Every spirit goes, and every sword still in flight.
  void 销毁全部剑灵();
  void 销毁全部剑灵攻击();
  /// As many spirits as he summons.
  void 重新生成剑灵();

  bool 是否人物翻转() const { return object().local_scale().x < 0; }

  /// The chain, first spirit first.
  std::vector<Handle<Object>> 剑灵列表;
  /// The swords in flight, to be called back all at once.
  std::vector<Handle<Object>> 剑灵攻击列表;

 private:
  void on_create() override;
  void slash_from_dash();
  /// A flying sword from that point at the nearest enemy; the main one grows its spirit again on its return.
  void launch(Vec2 from, bool 是否生成剑灵);
  /// The extra swords of a strike, one after another from where it left.
  Routine 协程额外飞剑效果(int 数量, Vec2 位置);

  /// Whose state 九剑并辉 sends an extra sword with each strike.
  Handle<角色_技能> 角色技能;
};

}  // namespace ink
