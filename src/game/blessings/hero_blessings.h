// The blessings and bonds that the hero carries: what they add up to, and the hooks through which they act.
//
// recompute.cpp turns the two carried bags into flags and values. The effects are filed by the moment that fires them:
// on_action.cpp, on_hit.cpp, on_kill.cpp, on_hurt.cpp, on_heal.cpp, and upkeep.cpp for those that time fires.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/blessings/origin_powers.h"

namespace ink {

struct 祝福;
class 敌人_基础属性;
class 角色_基础属性;
class 角色通用;

/// Everything that a recompute starts afresh.
struct 祝福加成 {
#define ROW(kind, name) bool 是否装备##kind##_##name = false;
#define VALUED(kind, name, type, field) ROW(kind, name) type field = 0;
#include "game/blessings/blessings.inc"

  // Sums that the hero's stats add in.
  int 祝福召唤物加成 = 0;
  int 祝福生命值加成 = 0;
  int 祝福速度加成 = 0;
  int 祝福攻击力加成 = 0;
  int 祝福暴击率加成 = 0;
  int 祝福冷却缩减加成 = 0;
  float 祝福生命回复加成 = 0;
  float 祝福生命偷取加成 = 0;
  float 祝福白盾加成 = 0;
  float 祝福护甲穿透加成 = 0;
  float 祝福暴击伤害百分比加成 = 0;
  /// Added to what a potion heals.
  float 生命恩赐生命回复加成 = 0;
  int 龙灵生息攻击力加成 = 0;
  int 记录龙灵生息攻击力加成 = 0;
  int 血怒咆哮攻击力加成 = 0;
  int 疾行庇佑速度加成 = 0;

  bool 是否触发龙灵生息 = false;
  bool 是否触发法力增幅 = false;
  /// The next death is undone.
  bool 是否触发命运挽歌复活效果 = false;

  std::array<本源之力, kOriginPowers.size()> 本源之力列表 = kOriginPowers;
};

/// What the kill hook is told of the dead enemy.
struct 击败信息 {
  Vec2 敌人中心位置{};
  bool 是否毒素中 = false;
  std::string_view 敌人类型 = {};
  bool 是否对角色造成伤害 = false;
  int 敌人攻击力 = 0;
  bool 是否骑宠攻击 = false;
};

class 角色_祝福 : public Component, public 祝福加成 {
 public:
  // Stacks that last the whole run.
  int 龙灵生息叠加层数 = 0;
  int 灵魂残响获得灵魂碎片 = 0;
  int 飞贼层数 = 0;

  // Passing bonuses that the hero's stats and hit boxes add in.
  int 掠夺之力攻击力加成 = 0;
  int 战意激增攻击力加成 = 0;
  int 盗吞兽攻击力加成 = 0;
  int 疾风之心攻击力加成 = 0;
  int 风之奔袭速度加成 = 0;
  int 风之奔袭暴击率加成 = 0;
  int 保命技巧生命偷取加成 = 0;
  float 再生移动速度加成 = 0;
  float 坚韧护甲加成 = 0;
  float 奋力一击破甲数值 = 0;

  // Effects that are armed or running.
  bool 是否触发战意激增 = false;
  bool 是否触发剑随心动 = false;
  bool 是否触发虚空子弹 = false;
  bool 是否触发盗吞兽 = false;
  bool 是否触发重拳出击 = false;
  bool 是否触发无情处决 = false;
  bool 是否触发怒气之刃 = false;
  bool 是否触发坚韧 = false;
  bool 是否触发再生 = false;
  /// The hero stands in a star array.
  bool 是否触发药星阵 = false;
  bool 是否脱战中 = true;

  // Shields.
  bool 是否有双生护体护盾 = false;
  bool 是否触发最后曙光护盾 = false;
  bool 是否触发寒冰护盾 = false;
  float 寒冰护盾吸收当前伤害 = 0;
  float 寒冰护盾吸收最大伤害 = 0;

  /// Reads the carried bags anew, one entry a frame, and then refreshes the stats. A pass under way starts over.
  void 祝福加成刷新();
  bool 是否刷新中() const { return 刷新协程.running(); }

  const 本源之力& 本源之力状态(本源 tag) const { return 本源之力列表[static_cast<size_t>(tag)]; }
  /// Null for a name that is no tag's.
  const 本源之力* 本源之力状态(std::string_view 标签名称) const;
  /// How many more of everything the hero conjures.
  int 造物本源之力数量() const { return 本源之力状态(本源::造物).本源之力数量(); }
  /// The percent by which potions heal more.
  int 标签神农强化() const { return 本源之力状态(本源::神农).强化(); }

  // For icons, by `物品名称`. Each is empty for a blessing that has no such thing.
  struct 冷却状态 {
    float 冷却当前时间 = 0;
    float 冷却时间 = 0;
  };
  std::optional<冷却状态> 冷却(std::string_view 物品名称) const;
  std::optional<int> 叠加层数(std::string_view 物品名称) const;

  // The hero acts.
  void 战意激增触发效果();
  void 攻击时生成效果(float 攻击角度, Vec2 身前位置, Vec2 中点位置);
  /// As any attack of any hero starts.
  void 机械师特殊攻击时生成效果();
  void 施放技能生成效果();
  void 冲刺瞬间生成效果(Vec2 脚下位置, Object& 角色中点位置);
  void 冲刺到达生成效果(Vec2 脚下位置, Object& 角色中点位置);
  void 神兽销毁生成效果(Vec2 神兽位置);
  /// Whether a sword spirit's attack sends one more sword.
  bool 剑意澎湃效果();
  /// How much to add to an amount of a resource.
  float 贪婪之壶效果(int 传入数值) const;

  // The hero's side hits an enemy.
  void 普通攻击击中敌人生成效果(敌人_基础属性& 敌人);
  void 暴击击中敌人生成效果(Vec2 敌人中心位置, bool 是否骑宠攻击);
  void 任意击中敌人生成效果();
  void 击中满血敌人生成效果(Vec2 敌人中心位置);
  void 击中敌人生成效果(Vec2 敌人中心位置);
  void 四环击破生成效果(Vec2 敌人中心位置, Object& 敌人);
  void 触发火焰之力效果(Vec2 敌人中心位置);
  void 羁绊无情处决效果();
  void 击败敌人生成效果(const 击败信息& 敌人);
  /// Rolls 弹药充盈 for a kill: whether it fills the magazine of a hero who has one.
  bool 弹药充盈触发();

  // The hero is hit. The attacker may be null.
  /// Whether the hit is ignored.
  bool 羁绊_暗影守护效果();
  void 最后曙光抵挡成功();
  void 闪避成功生成效果();
  void 双生护体护盾抵挡成功();
  void 寒冰护盾消失();
  void 荆棘铠甲效果(敌人_基础属性* 敌人, int 伤害);
  void 受伤生成效果(敌人_基础属性* 敌人, float 伤害);

  // The hero heals.
  void 使用血瓶生成效果();
  void 回复生命值生成效果();
  void 最大生命值赋值时生成效果();
  /// At every step that the hero spends in a star array.
  void 药祖效果();

 private:
  // The times that no blessing's value sets.
  static constexpr float 闪电链时间 = 0.2f;
  static constexpr float 药星阵回复时间 = 0.2f;
  static constexpr float 重拳出击次数重置时间 = 2;
  static constexpr float 脱战时间 = 10;
  static constexpr float 坚韧持续战斗时间 = 5;
  static constexpr float 再生没有收到伤害时间 = 6;
  static constexpr float 再生回复生命值时间 = 1;
  static constexpr float 伴生雷球持续时间 = 10;
  static constexpr float 奋力一击持续时间 = 5;
  static constexpr float 虚空子弹持续时间 = 3;
  static constexpr float 风之奔袭持续时间 = 5;
  static constexpr float 盗吞兽持续时间 = 10;
  static constexpr float 赤焰持续时间 = 5;
  static constexpr float 疾行庇佑持续时间 = 10;
  static constexpr float 保命技巧持续时间 = 10;
  static constexpr float 最后曙光持续时间 = 2.5f;
  static constexpr float 疾风之心持续时间 = 10;
  static constexpr float 寒冰护盾持续时间 = 10;
  static constexpr float 双生护体冷却时间 = 30;
  static constexpr float 伴生雷球冷却时间 = 12;
  static constexpr float 毒爆冷却时间 = 5;
  static constexpr float 凝视冷却时间 = 10;
  static constexpr float 剑痕冷却时间 = 3;
  static constexpr float 剑气冷却时间 = 1.5f;
  static constexpr float 虚幻灵兽冷却时间 = 20;

  void on_assembled() override;
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

  Routine 协程刷新状态加成();
  void 装备(const 祝福& 物品);
  void 装备附加效果(const 祝福& 物品);
  void 统计标签(const 祝福& 物品);
  void 清除已移除羁绊效果();
  void 本源之力强化();
  void 刷新坐骑加成() const;

  void 剑气效果(float 攻击角度, Vec2 位置);
  void 冰霜剑气效果(float 攻击角度, Vec2 位置);
  void 虚空子弹效果();
  void 盗吞兽效果(Vec2 位置);
  void 迅影斩击效果(Vec2 位置);
  void 流星群效果();
  void 祝福_风暴核心效果(Vec2 脚下位置);
  void 羁绊_风灵护符效果(Vec2 脚下位置);
  std::vector<Vec2> 龙卷风位置(Vec2 脚下位置) const;
  void 伴生雷球效果(Object& 中心);
  Routine 协程生成伴生雷球(int 数量, Handle<Object> 中心);

  void 本源之力_闪电链(敌人_基础属性& 敌人);
  void 药星阵攻击时回复血量();
  void 重拳出击效果();
  void 爆燃之怒效果(敌人_基础属性& 敌人);
  void 奋力一击效果();
  void 羁绊斩效果(Vec2 位置);
  void 灵能再生效果();
  void 灭绝雷霆效果(Vec2 位置);
  void 四环剑心效果(Vec2 位置);
  void 雪落十三式效果(敌人_基础属性& 敌人);
  void 进入战斗();
  void 坚韧效果();
  void 赤焰效果();
  Routine 协程闪电链(int 次数);

  void 羁绊毒爆效果(const 击败信息& 敌人);
  void 贪婪之触效果(Vec2 位置);
  void 生命链接效果();
  void 龙灵生息效果(const 击败信息& 敌人);
  void 龙灵生息觉醒();
  void 剑痕效果(Vec2 位置);
  void 灵魂残响效果(Vec2 位置);
  void 掠夺之力效果(const 击败信息& 敌人);
  void 飞贼效果(Vec2 位置);
  void 不灭狩魂效果();

  void 追魂影步效果();
  void 疾风之心效果();
  void 双生护体效果();
  void 怒气之刃效果();
  void 风之奔袭效果();
  void 复仇火焰效果(敌人_基础属性& 敌人, float 伤害);
  void 盗吞兽触发效果(float 伤害);
  void 羁绊最后曙光效果();
  void 生成护盾时生成效果();
  void 寒冰护盾效果();
  void 冰霜领域效果();
  void 双生护体护盾消失();
  void 最后曙光护盾消失();

  void 药星阵触发阵法();
  void 灵魂残响触发效果();
  void 疾行庇护效果();
  void 保命技巧效果();
  void 致命狂暴效果();
  void 羁绊再生触发();
  void 羁绊再生效果();
  void 再生中断();
  void 再生结束();
  void 羁绊血怒咆哮效果();

  void 护盾倒计时();
  void 属性加成倒计时();
  void 战斗状态倒计时();
  void 召唤物倒计时();
  void 再生倒计时();
  void 幽灵体效果();
  void 虚幻灵兽效果();
  void 凝视效果();
  void 坚韧效果消失();
  void 盗吞兽消失();
  void 伴生雷球消失();

  /// Whether an effect is carried and off cooldown. If so, its shortened cooldown starts.
  bool 就绪(bool 是否装备, Countdown& 冷却计时器, float 冷却时间) const;
  bool 是否低血量() const;
  /// Shows where a gain came from.
  void 发送光球(Vec2 位置) const;

  Handle<角色_基础属性> 角色基础属性;
  Handle<角色通用> 角色通用脚本;
  RoutineHandle 刷新协程;

  int 记录重拳出击击中次数 = 0;
  std::vector<Vec2> 记录周围敌人位置;
  std::vector<Handle<Object>> 记录伴生雷球;
  Handle<Object> 记录盗吞兽;

  // Cooldowns.
  Countdown 灭绝雷霆冷却计时器, 冰霜领域冷却计时器, 剑气冷却计时器, 最后曙光冷却计时器, 疾行庇佑冷却计时器;
  Countdown 赤焰冷却计时器, 迅影斩击冷却计时器, 盗吞兽冷却计时器, 复仇火焰冷却计时器, 剑痕冷却计时器;
  Countdown 追魂影步冷却计时器, 风之奔袭冷却计时器, 伴生雷球冷却计时器, 双生护体冷却计时器, 虚空子弹冷却计时器;
  Countdown 毒爆冷却计时器, 剑阵冷却计时器, 荆棘球阵冷却计时器, 闪电链计时器, 药星阵回复计时器;
  // Countdowns that start something.
  Countdown 寒冰护盾冷却计时器, 幽灵体冷却计时器, 虚幻灵兽冷却计时器, 无情处决冷却计时器, 凝视冷却计时器;
  Countdown 再生没有收到伤害计时器, 再生回复生命值计时器, 坚韧持续战斗计时器;
  // Countdowns that end something.
  Countdown 寒冰护盾持续计时器, 最后曙光持续计时器, 双生护体护盾持续计时器, 疾风之心持续计时器, 保命技巧持续计时器;
  Countdown 掠夺之力持续计时器, 疾行庇佑持续计时器, 风之奔袭持续计时器, 奋力一击持续计时器, 赤焰持续计时器;
  Countdown 重拳出击持续计时器, 重拳出击次数重置计时器, 怒气之刃持续计时器, 虚空子弹持续计时器, 脱战计时器;
  Countdown 盗吞兽持续计时器, 伴生雷球持续计时器;
};

}  // namespace ink
