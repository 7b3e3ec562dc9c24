// Gout Xingtian, the headless giant whose foot hurts. He stands at the far end of his arena and fights from there:
// his blows shake its platforms away, his stamps send bursts up through them, and the growths that he calls out of the
// air fire beams. A dialogue opens his fight, and another his second phase.
#pragma once

#include <string>
#include <vector>

#include "game/bosses/boss.h"
#include "game/pool/kinds.h"

namespace ink {

class 痛风刑天平台;

class boss_痛风刑天 : public Boss {
 public:
  /// The exclusive bound of the attack draw: his first table, then his second.
  int 攻击序号 = 8;
  int 第二阶段攻击序号 = 6;
  /// Where his growths swell out of the air: so far behind his front, and so high over his feet.
  Vec2 肿瘤最近位置{4, 6};
  Vec2 肿瘤最远位置{13, 9};
  /// His eyes' two beams, children of his template.
  Handle<Object> 激光1, 激光2;

  /// From the arena: the platforms that he fights over, those that come after his fall, and the barrier that it lifts.
  std::vector<Handle<痛风刑天平台>> 战斗平台, 战斗胜利后平台;
  Handle<Object> 障碍;
  bool 是否状态2 = false;
  /// The last attack drawn, or the last platform that an attack used: the next of either avoids it.
  using Boss::记录攻击顺序;
  /// The bound and last draw of 攻击效果.
  int 攻击效果序号 = 4;
  int 记录攻击效果顺序 = 0;

  void 进入战场(boss战斗触发& 触发) override;
  void 被击败() override;
  bool 等对话开战() const override { return true; }
  void 对话开战() override;
  void 对话换阶段() override;
  /// His entrance has brought him down from the sky onto the arena's floor.
  bool 已落地() const { return 已落地_; }

  /// His fight begins: the first attack a second later.
  void 开始痛风刑天战斗();
  /// His second look, and then his second table.
  void 开始痛风刑天状态2战斗();
  /// Every platform of the fight comes back at once.
  void 全部战斗平台出现();
  /// One of his platform attacks, drawn never twice running.
  void 攻击效果();
  void 切换皮肤(const std::string& 当前插槽, const std::string& 武器名字);

  // His platform attacks, which the clips' events start.
  /// Shakes away up to so many of the platforms that stand.
  void 震荡攻击(int count);
  /// Bursts under up to so many platforms, standing or not.
  void 白色爆发攻击(int count);
  Routine 白色爆发从右到左攻击();
  Routine 追踪白色爆发攻击();
  Routine 肿瘤激光攻击();
  void 肿瘤旋转激光攻击();

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  Routine 出招() override;
  void 回应事件(const std::string& event) override;

  /// The hero's chest, somewhat raised, or her middle while he sees her not.
  Vec2 瞄准点();
  void 激光显示(Vec2 target);
  /// A burst from the floor where he stands, at that x.
  void 爆发(float x);
  Routine burst_sound();
  Vec2 growth_place();
  /// A growth of that kind out of the pool where he calls them, which his death takes back with the rest.
  Handle<Object> grow(池 kind);
  /// The growths that he called and that are still out: his death ends them at once, or they would go on firing.
  void take_back_growths();
  void 换阶段();
  bool is_platform(int index) const { return index >= 0 && index < static_cast<int>(战斗平台.size()); }

  std::vector<Handle<Object>> growths_;
  bool 已落地_ = false;
};

/// The region before him where he speaks: it closes the arena and opens the dialogue whose end begins his fight, once
/// he has come down from the sky, so that he is seen whole from his first line. It brings him in first if the hero has
/// somehow not met his fight's trigger yet, or he would wait for good.
class boss_痛风刑天_对话触发 : public Component {
 public:
  Handle<boss战斗触发> 战斗触发;

  void on_trigger_enter(Object& other) override;

 private:
  Routine 落地后对话(Handle<Object> 角色);

  bool 是否触发 = false;
};

}  // namespace ink
