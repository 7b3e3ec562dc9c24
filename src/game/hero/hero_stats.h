// The hero's stats: every number of the hero, the weapon in hand, damage taken, death and revival.
// Percentages are whole numbers: 25 is a quarter.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ink {

struct 枪;
struct 武器连击设定;
class 加成列表;
class Skeleton;
class 敌人_基础属性;
class 敌人_负面效果;
class 负面效果;
class 角色_天赋;
class 角色_技能;
class 角色_神兽祝福;
class 角色_祝福;
class 角色_选择;
class 角色_通用操作;
class 角色攻击碰撞;
class 角色通用;
/// In hero_moves.h.
enum class 刷新原因;

/// One hit on the hero: `属性.角色受伤({.传入敌人攻击力 = 8, .传入是否近战攻击 = true})`.
struct 角色受伤参数 {
  bool 传入是否击飞 = false;
  /// Such a hit is lost on a hero who is parrying.
  bool 传入是否近战可弹反攻击 = false;
  int 传入敌人攻击力 = 0;
  int 传入敌人护甲穿透 = 0;
  bool 传入是否有负面效果 = false;
  /// "毒素", "虚弱" or "灼烧".
  std::string 传入负面效果名称 = {};
  float 传入负面效果持续时间 = 0;
  /// Of each tick.
  int 传入负面效果伤害 = 0;
  /// The hit is itself a tick, at which the hero does not flinch.
  bool 传入是否负面效果造成伤害 = false;
  bool 传入是否真实伤害 = false;
  Handle<敌人_基础属性> 传入敌人基础属性 = {};
  bool 传入是否近战攻击 = false;
  bool 是否击中造成角色跳跃 = false;
  bool 传入是否火焰攻击 = false;
  /// Nothing resists poison yet.
  bool 传入是否毒素攻击 = false;
};

/// The stats that are sums, by name.
enum class 角色属性 : std::uint8_t {
#define STAT(name, type, base, initial, sum, cap) name,
#define TOTAL(name, type, sum, cap) name,
#include "game/hero/hero_stats.inc"
};
inline constexpr 角色属性 kHeroStats[] = {
#define STAT(name, type, base, initial, sum, cap) 角色属性::name,
#define TOTAL(name, type, sum, cap) 角色属性::name,
#include "game/hero/hero_stats.inc"
};

class 角色_基础属性 : public Component {
 public:
  /// Its siblings are ready by the time it sums their bonuses.
  static constexpr int kStartPriority = 10;

  角色_基础属性();
  ~角色_基础属性() override;

  std::string 角色名字;
  std::string 角色描述;
  Picture 角色立绘;
  Picture 角色头像;
  bool 是否显示武器切换 = false;

  // Each stat that is a sum has a base, from the template (the weapon replaces attack, critical rate, penetration,
  // life steal and summons), and the sum of that base and every part of 加成(its name). The rows are in hero_stats.inc.
#define STAT(name, type, base, initial, sum, cap) type base = initial;
#include "game/hero/hero_stats.inc"
#define STAT(name, type, base, initial, sum, cap) type sum = 0;
#define TOTAL(name, type, sum, cap) type sum = 0;
#include "game/hero/hero_stats.inc"
  float 属性_基础能量条 = 30;
  /// How often one enemy can be knocked up again before it lands.
  int 空中击飞最大次数 = 3;

  // What is left of them.
  float 属性_当前生命值 = 0;
  int 属性_当前血瓶 = 0;
  /// A full bar becomes one pip of 能量.
  float 属性_最大能量条 = 0;
  float 属性_当前能量条 = 0;
  int 属性_最大能量 = 4;
  int 属性_当前能量 = 0;

  // Bonuses that last for the run, and those of the sword array that the hero stands in.
  int 修罗雕像增加攻击力 = 0;
  int 药剂师增加最大生命值 = 0, 药剂师增加移动速度 = 0, 药剂师增加掉落资源 = 0, 药剂师增加免伤 = 0;
  int 剑阵增加攻击力 = 0;
  float 剑阵免伤加成 = 0, 剑阵移动速度加成 = 0, 剑阵闪避加成 = 0;
  bool 是否剑阵赋值破甲 = false;

  /// The skill slot that is cast next, and the names of the enchantments in each slot.
  int 技能序号 = 0;
  std::vector<std::string> 附魔背包0, 附魔背包1, 附魔背包2;

  bool 是否死亡 = false;
  bool 是否弹反状态 = false;
  bool 是否无敌状态 = false;
  /// After each hit.
  float 无敌状态时间 = 0.8f;
  Countdown 无敌状态计时器;
  /// The merchant stops fighting a hero who falls below this.
  int 记录当前血量的一半 = 0;
  /// The holder of the enemy that was hit last.
  Handle<Object> 记录敌人当前对象池;

  // The weapon, and the settings taken from it.
  枪* 默认武器 = nullptr;
  枪* 当前武器 = nullptr;
  std::string 当前武器名称;
  /// In force now, and while fire is held.
  float 移动速度减速倍数 = 1, 移动速度减速倍数记录 = 0;
  bool 是否长按攻击时角色无法翻转 = false;
  bool 是否环效果冷却中 = false;
  /// What the weapon's hits set off by adding up (whether a hit counts is the weapon's own 命中效果), held apart so
  /// that this header, which nearly every unit reads, need not include its record.
  std::unique_ptr<武器连击设定> 武器连击;
  bool 是否触发连击buff效果 = false;

  // The rest of the hero, found on this object and below it as soon as it is assembled.
  Handle<角色_通用操作> 角色通用操作;
  Handle<角色_祝福> 角色祝福;
  Handle<角色_技能> 角色技能;
  Handle<角色_天赋> 角色天赋;
  Handle<角色_神兽祝福> 角色神兽祝福;
  Handle<角色通用> 角色通用脚本;
  Handle<敌人_负面效果> 负面效果;
  Handle<Skeleton> skeletonAnimation;
  Handle<Object> 角色中点位置;
  // Set in the template.
  Handle<角色攻击碰撞> 角色攻击碰撞脚本;
  Handle<角色_选择> 角色选择;
  Handle<ink::负面效果> 负面效果脚本;

  /// Facing left.
  bool 是否人物翻转() const { return object().local_scale().x < 0; }
  /// Where the middle of the body is.
  Vec2 中点() const { return 角色中点位置 ? 角色中点位置->position() : position(); }
  /// The named bonuses that the stat adds up. Each source adds its own.
  加成列表& 加成(角色属性 属性);
  /// Takes away every bonus of that source.
  void 移除加成(const Component& 来源);
  /// A cooldown, shortened by the hero's cooldown reduction.
  float 缩减后冷却(float 冷却时间) const { return 冷却时间 * (1 - 属性_当前冷却缩减 * 0.01f); }

  // hero_stats.cpp
  void 重置角色基础属性();
  void 刷新附魔();
  void 回复生命值(float 数值);
  void 角色生命偷取(int 伤害);
  void 回复能量条(float 数值);
  void 角色短暂停止操作(float 时长);
  /// Each shows its value on the HUD.
  void 刷新当前生命值();
  void 刷新当前白盾();

  // hero_stat_sums.cpp. Each 赋值 works one stat out from its base and every bonus.
  /// Runs them all, which also refills the white shield.
  void 刷新状态加成(刷新原因 原因);
  void 角色生命值赋值();
  void 角色攻击力赋值();
  void 角色移动速度赋值();
  void 角色暴击率赋值();
  void 角色暴击伤害赋值();
  void 角色护甲穿透赋值();
  void 角色护甲赋值();
  void 角色生命偷取赋值();
  void 角色韧性赋值();
  void 角色闪避赋值();
  void 角色白盾赋值();
  void 角色冷却缩减赋值();
  void 角色生命回复赋值();
  void 角色免伤赋值();
  void 角色掉落资源赋值();
  void 角色血瓶赋值();
  void 角色血瓶回复生命值赋值();
  void 角色召唤物赋值();

  // hero_weapon.cpp
  void 切换武器(枪& 武器);
  /// Takes up the weapon that the slot file names.
  void 刷新武器();
  void 切换枪插槽图片(std::string_view 插槽, std::string_view 图片);
  void 触发环效果冷却();
  /// Counts a hit. True for the one that sets the effect off.
  bool 触发累计击中效果();
  void 触发连击buff效果();

  // hero_damage_taken.cpp
  /// The one way in which the hero is harmed.
  void 角色受伤(const 角色受伤参数& 攻击);
  /// Does nothing to a hero who is invulnerable already.
  void 开启无敌状态(float 时长, bool 是否闪烁);
  void HandleAnimationEvent(const std::string& 事件);

 private:
  void on_assembled() override;
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  void 添加自身加成();
  void 读取本局状态();
  void 清除药剂师加成();
  void 读取武器效果(const 枪& 武器);
  void 更新武器效果();

  bool 是否无视攻击(const 角色受伤参数& 攻击) const;
  bool 抵挡或闪避();
  int 寒冰护盾吸收(int 伤害);
  int 荆棘铠甲反击(int 伤害, const 角色受伤参数& 攻击);
  void 受到负面效果(const 角色受伤参数& 攻击);
  int 减免伤害(int 伤害, const 角色受伤参数& 攻击) const;
  int 白盾吸收(int 伤害);
  void 扣除生命值(int 伤害);
  void 受伤反馈(int 伤害);
  void 死亡();
  void 结束当前动作();
  void 紫金葫保留灵性();
  bool 消耗复活机会();
  void 更新无敌状态();
  Routine 协程死亡动画();
  Routine 协程复活();
  Routine 协程无敌闪烁(float 时长);
  Routine 协程受伤闪红();

  /// The stat's base and bonuses, within its cap, into its field.
  void 合计(角色属性 属性);

  /// A list for each stat, in the order of kHeroStats: only the sources of bonuses need to know what one is.
  struct Bonuses;
  std::unique_ptr<Bonuses> 属性加成;
  /// The countdown has run out, and the flag only waits for a dialogue to close.
  bool 是否等待结束无敌 = false;
  Countdown 环效果冷却计时器;
  int 累计击中效果当前次数 = 0;
  bool 是否累计击中效果冷却中 = false;
  Countdown 累计击中效果当前次数归0计时器, 累计击中效果冷却计时器;
  int 连击buff效果当前次数 = 0;
  Countdown 连击buff效果持续计时器;
};

/// The stats of the hero in the scene, if there is one.
Handle<角色_基础属性> find_hero();

}  // namespace ink
