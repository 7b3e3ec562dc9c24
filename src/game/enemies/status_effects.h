// Burn, poison, frost and the other lasting effects, on an enemy or on the hero.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

class 敌人_基础属性;
class 角色_基础属性;

/// The look of each effect: an object that is shown while the effect lasts. Any may be left out.
class 负面效果 : public Component {
 public:
  Handle<Object> 灼烧效果, 护盾, 毒素, 冰霜减速, 冰霜冻结, 虚弱, 重伤, 破甲, 感电, 标记, 禁锢, 光明印记, 抗火护盾;
  /// The four rings of `触发四环效果`.
  std::vector<Handle<Object>> 环列表;

  void 隐藏环列表();

 private:
  void on_enable() override;
};

class 敌人_负面效果 : public Component {
 public:
  /// It is the hero's.
  bool 是否角色负面效果 = false;
  Handle<负面效果> 负面效果脚本;

  bool 是否灼烧中 = false;
  bool 是否毒素中 = false;
  bool 是否冰霜减速中 = false;
  bool 是否冰霜冻结中 = false;
  bool 是否眩晕中 = false;
  bool 是否虚弱中 = false;
  bool 是否重伤中 = false;
  bool 是否破甲中 = false;
  bool 是否凝视标记中 = false;
  bool 是否感电中 = false;
  bool 是否禁锢中 = false;
  bool 是否光明印记中 = false;
  bool 是否抗火护盾中 = false;
  /// Any of those but the gaze mark and the shield, as of this frame's beginning.
  bool 是否有异常状态 = false;
  Countdown 灼烧计时器, 毒素计时器, 冰霜减速计时器, 冰霜冻结计时器, 虚弱计时器, 重伤计时器, 破甲计时器, 凝视标记计时器,
      感电计时器, 光明印记计时器, 抗火护盾计时器;
  float 凝视标记时间 = 5;

  /// The least damage of a tick, its present damage, and the seconds between two.
  int 基础灼烧伤害 = 2, 灼烧伤害 = 2;
  float 灼烧伤害时间 = 1;
  int 基础毒素伤害 = 3, 毒素伤害 = 2;
  float 毒素伤害时间 = 1;

  /// What the owner's stats add, each under its own name; none is above 0.
  float 削减韧性 = 0, 冰霜减速 = 0, 削减攻击力 = 0, 削减护甲 = 0;

  int 四环效果数量 = 0;
  int 多环效果最大数量 = 0;
  int 多环效果数量 = 0;
  int 连击效果当前次数 = 0;
  int 连击效果当前层数 = 0;

  /// Both keep the greater damage and the longer time.
  void 触发灼烧效果(float 时间, int 伤害);
  void 触发毒素效果(float 时间, int 伤害);
  /// Toughness shortens both, and a freeze is never renewed while it lasts.
  void 触发冰霜减速效果(float 时间);
  void 触发冰霜冻结效果(float 时间);
  void 触发破甲效果(float 时间);
  void 触发虚弱效果(float 时间);
  void 触发重伤效果(float 时间);
  void 触发抗火护盾(float 时间);
  void 触发凝视标记();
  /// Both add to the time that is left.
  void 触发感电效果(float 时间);
  void 触发光明印记(float 时间);
  void 触发感电无时间限制效果();
  void 触发感电取消效果();
  void 触发禁锢效果();
  void 触发禁锢取消效果();
  /// Only breaks off what an enemy is doing.
  void 触发眩晕效果();

  /// Adds a ring; true on the hit after the last one, which clears them.
  bool 触发多环效果(bool 是否显示环);
  /// The same with the four rings that are part of its own look.
  bool 触发四环效果();
  /// Counts a hit; true, with one layer more, from the `达到次数`th on.
  bool 触发连击效果(int 达到次数, int 最大层数);

  void 移除灼烧效果();
  void 移除毒素效果();
  void 移除冰霜冻结效果();
  void 移除冰霜减速效果();
  void 移除破甲效果();
  void 移除虚弱效果();
  void 移除重伤效果();
  void 移除感电效果();
  void 移除光明印记效果();
  void 移除四环效果();
  void 移除多环效果();
  /// All but the gaze mark, bind, stun and the shield.
  void 移除所有负面效果();

 private:
  using Look = Handle<Object> 负面效果::*;

  void on_assembled() override;
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void on_destroy() override;

  void set(bool& flag, Look look, bool on);
  void begin(bool& flag, Look look, Countdown& countdown, float seconds);
  void end(bool& flag, Look look, Countdown& countdown);
  float toughness_factor() const;
  void refresh_toughness();
  void refresh_attack();
  void run_burn();
  void run_poison();
  void deal_tick(int damage, bool fire);

  Handle<敌人_基础属性> 敌人基础属性;
  Handle<角色_基础属性> 角色基础属性;
  Countdown 灼烧伤害计时器, 毒素伤害计时器, 四环效果重置计时器, 多环效果重置计时器, 连击效果重置计时器;
};

}  // namespace ink
