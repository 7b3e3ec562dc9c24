// 角色_技能: the hero's skills. The three carried skills are cast in rotation for energy through one cast path
// (`施放技能`); what each skill does is a row of skill_moves.h, found by the skill's name. The component also keeps
// the two fixed slots, the summon charm, the enchantment levels of the three slots, and the states that running
// skills leave on the hero.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/skills/skill_states.h"

namespace ink {

struct 技能;
class Body;
class PlayerInputSystem;
class Skeleton;
class 敌人_基础属性;
class 角色_基础属性;
class 角色_祝福;
class 角色_通用操作;
class 角色通用;

class 角色_技能 : public Component {
 public:
  /// Where the fire skills leave the hero's hand.
  Handle<Object> 技能生成点;

  // The fixed slots and the charm, from the slot file.
  struct 技能* 技能1 = nullptr;
  struct 技能* 技能2 = nullptr;
  float 技能1冷却时间 = 0, 技能2冷却时间 = 0;
  struct 技能* 当前召唤符 = nullptr;
  Handle<Object> 记录召唤神兽;
  /// One level for each socket of a skill slot.
  std::vector<int> 附魔背包0等级{1, 1, 1}, 附魔背包1等级{1, 1, 1}, 附魔背包2等级{1, 1, 1};

  // Casting from the carried bag.
  /// The skill cast last; the clips' events compare it.
  std::string 当前技能名称;
  /// Casting it again within `技能释放相同时间` costs two pips.
  std::string 记录上一个技能释放的名称;
  float 技能释放相同时间 = 10;
  /// Between two casts from the bag.
  float 技能冷却时间 = 0.1f;
  Countdown 技能释放相同计时器, 技能冷却计时器, 技能1冷却计时器, 技能2冷却计时器;

  // A skill's dash, which its clip starts and ends. Speeds are by the step; the templates set them. 岚脚 dashes at
  // its own speed, every other skill at 冲刺速度.
  bool 是否冲刺 = false;
  float 冲刺速度 = 0;
  float 岚脚冲刺速度 = 0;

  /// The states that running skills leave on the hero, a row of each (skill_states.h), ticked together every frame
  /// and adding their bonuses to the stats (see on_assembled).
  std::vector<技能状态> 状态表 = 新技能状态表();
  /// The row of that state; an unknown name is an error and reads a row that is never on.
  技能状态& 状态(std::string_view 名称);
  const 技能状态& 状态(std::string_view 名称) const;
  bool 是否状态中(std::string_view 名称) const { return 状态(名称).是否触发; }

  // The sword art: a sword put down (the state 剑诀, on while it is out), to which a second cast flies the hero.
  Handle<Object> 记录剑诀的剑;
  bool 是否剑诀移动 = false;
  float 剑诀移动速度 = 200;

  // Shadow swords, which home when the state 剑影 ends; kills meanwhile add more.
  std::vector<Handle<Object>> 记录剑影的剑;
  int 记录剑影效果中技能序号 = 0;

  // The ghost step: a dash to the enemy ahead, and life steal for a while (the state 鬼影步).
  bool 是否触发鬼影步 = false;
  float 鬼影步移动速度 = 50;
  Vec2 记录鬼影步前往位置{};
  /// It ends after this, even short of its target.
  float 鬼影步防止有墙遮挡做的防护时间 = 1;
  Countdown 鬼影步防止有墙遮挡做的防护计时器;

  // The fire palm: a hit marks an enemy, and the next cast dashes to it.
  Handle<敌人_基础属性> 记录火刃掌标记敌人;
  bool 是否触发火刃掌移动 = false;
  float 火刃掌移动速度 = 20;
  Vec2 记录火刃掌前往位置{};

  void 输入操作(PlayerInputSystem& 输入);
  /// The selected carried skill, for energy.
  void 施放技能();
  /// The fixed slots, for their cooldowns; an open page does not stop them.
  void 施放技能1();
  void 施放技能2();
  /// What every cast does, then the skill's own step and its clip.
  void 技能(struct 技能& 施放的技能);
  void 结束动画切换到闲置();
  /// Shows the selected carried skill and the two after it, and what casting it costs now.
  void 刷新切换技能();
  /// Pips for casting the selected carried skill now: more when it repeats the skill cast last.
  int 下次施放消耗() const;
  void 刷新角色技能冷却时间(struct 技能* 传入技能1, struct 技能* 传入技能2);
  bool 是否人物翻转() const { return object().local_scale().x < 0; }
  /// Turns a projectile the hero's way.
  void 对象旋转角度(Object& 对象) const;
  /// A fan of fireballs out of the hand, 20 degrees apart, the hero's way.
  void 多重火球术(int 数量);

  // Hooks of running skills: each state that is on hears of them.
  void 受伤时生成效果(int 伤害);
  void 击败敌人生成效果(Vec2 敌人中心位置);
  void 触碰区域战斗取消的效果() { 剑诀取消效果(); }
  void 剑诀触发效果();
  void 剑诀取消效果();
  void 鬼影步结束();
  void 火刃掌结束();
  void 剑影的剑效果();
  void 领悟剑意效果();

  /// A ride of the hero's own (御剑飞行, 小飞机, 操纵机器人) at a point, counting for the current slot; a lifetime
  /// above 0 is handed to its 坐骑_控制 as 自动销毁时间. Nothing, with a warning, when the hero has no such ride.
  Handle<Object> 召唤载具(std::string_view 坐骑名称, Vec2 位置, int 持续时间 = 0);

  // The summon charm: summon_charm.cpp.
  /// Calls up the charm's beast for its energy. A charm that names no beast is refused with nothing spent.
  void 召唤骑宠();
  /// The tutorial's tiger jiao: no cost and no checks.
  void 引导召唤虎蛟();
  /// The burst of light in which a beast appears.
  void 生成特效();

  // Enchantments.
  void 重置附魔等级();
  /// The level of an enchantment in a skill slot; 0 when the slot does not hold it.
  int 当前附魔等级(int 技能序号, std::string_view 附魔类型) const;
  /// The enchantments that act as the slot's skill is cast: skill_enchantments.cpp.
  void 角色技能施放附魔效果();
  /// Radius of the ring of ghost-flame fireballs that "火灵契约" calls up.
  float 圆的半径_鬼灵焰火球 = 2;

  // For the skills' rows.
  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_通用操作> 角色通用操作;
  Handle<角色_祝福> 角色祝福;
  Handle<角色通用> 角色通用脚本;
  Handle<Body> 刚体;
  Handle<Skeleton> skeletonAnimation;
  /// A floating word over the hero's head, or at her middle.
  void 头顶文本(std::string_view 术语) const;
  void 中点文本(std::string_view 术语) const;
  Vec2 头顶() const;
  Vec2 中点() const;
  void 开启无敌(bool 是否无敌);

 private:
  void on_assembled() override;
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_late_frame() override;
  void on_step() override;
  void on_destroy() override;

  void HandleAnimationEvent(const std::string& 事件);
  /// A skill's own event "技能_X", answered by the row of the skill X for every hero.
  void 技能事件(const std::string& 事件);
  /// Attacking, dead, stopped, or at the treasure hunter's machine.
  bool 是否无法施放() const;
  void 施放固定技能(struct 技能* 槽中技能, Countdown& 冷却计时器, float 冷却时间);
  void 刷新能量显示() const;
  /// The speed of the dash that the clip has started.
  float 技能冲刺中速度 = 0;
  void 计时();
  void 移动技能();
  Routine 协程鬼灵焰火球(int 数量, Handle<Object> 中心);
  /// Binds a summoned beast to the hero.
  void 交给召唤神兽(Object& 神兽, bool 是否天劫游龙);
};

}  // namespace ink
