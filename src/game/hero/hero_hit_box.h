// Deals every hit of the hero's side: it sits on the melee hit box, and on each projectile, skill and blessing effect.
// What a pooled copy does once it has hit goes by its pool kind: see hit_box_return.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/hit_effects.h"

namespace ink {

enum class 池 : std::uint8_t;
struct 祝福;
struct 枪;
class Collider;
class 坐骑通用;
class 敌人_基础属性;
class 角色_基础属性;

/// What a hit carries. Each activation starts from the template's values; each contact builds on the one before it.
struct 角色攻击数值 : 命中效果 {
  int 攻击力 = 0;
  int 护甲穿透 = 0;
  int 暴击率 = 0;
  /// Added on a critical hit: 170 deals 2.7 times the attack.
  int 暴击伤害百分比 = 0;
  bool 是否触发附魔暴击率 = false, 是否触发附魔暴击伤害 = false;

  // What it has touched.
  bool 是否攻击敌人 = false, 是否攻击敌人弱点 = false;
  /// The last contact's roll came up critical, and its number shows it.
  bool 是否暴击 = false;
  int 当前穿透数量 = 0;
  bool 是否触发炎爆 = false, 是否触发大炎爆 = false;
};

class 角色攻击碰撞 : public Component, public 角色攻击数值 {
 public:
  // Whose hit it is, and so where its attack comes from.
  /// The hero's own blade, and the hero's own bullets.
  bool 是否角色攻击 = false;
  bool 是否角色远程攻击 = false;
  bool 是否近战伤害 = false;
  /// The value of `当前祝福` is the attack, or a percentage of the hero's.
  bool 是否祝福攻击 = false;
  bool 是否祝福百分比攻击 = false;
  /// The hero's attack, times `攻击力特效增加倍数` if `攻击力特效倍数` is set.
  bool 是否读取角色攻击力特效 = false;
  bool 攻击力特效倍数 = false;
  float 攻击力特效增加倍数 = 0;
  bool 是否传入攻击力 = false;
  bool 是否技能伤害 = false;
  bool 是否手动传入技能序号 = false;
  bool 是否骑宠攻击 = false;

  // Whoever takes a copy from the pool may set these right afterwards.
  祝福* 当前祝福 = nullptr;
  int 传入攻击力 = 0;
  int 手动传入技能序号 = 0;
  Handle<坐骑通用> 坐骑通用脚本;
  /// The mount whose attack this is, for the kills that a mount counts.
  std::string 坐骑名称;

  // How it lands.
  bool 是否不对敌人造成伤害 = false;
  bool 是否摧毁可破坏层 = false;
  bool 是否火刃掌标记 = false;
  /// "剑击中刀光", "拳击中" or "红色法术球爆炸效果"; anything else shows nothing.
  std::string 击中特效类型 = "剑击中刀光";
  bool 是否可以击飞敌人 = false;
  /// "垂直击飞" or "方向击飞", and what the template said.
  std::string 击飞敌人方式 = "垂直击飞";
  std::string 记录击飞敌人方式;
  float 击飞敌人力度 = 1;
  /// What each activation's effects last, and how hard burn and poison tick.
#define LASTING(flag, time, base, seconds, operation, kind) float base = seconds;
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) \
  float base = seconds;                                                       \
  int base_damage = amount;
#include "game/hit_effects.inc"
  float 基础吸血倍数 = 0.1f;

  // When its collider is on.
  /// After each hit it rests, and then hits again.
  bool 是否会造成持续伤害 = false;
  float 造成持续伤害时间 = 0.5f;
  bool 是否会自动隐藏碰撞体 = false;
  float 隐藏碰撞体时间 = 0.1f;
  bool 是否延迟显示碰撞盒 = false;
  float 延迟显示碰撞盒时间 = 0.3f;
  bool 是否击中返回对象池 = false;
  int 最大穿透数量 = 3;

  // The melee hit box: the windows that the attack clips open, and where a parry flashes.
  bool 是否弹反状态 = false;
  bool 是否击中跳跃 = false;
  bool 是否击中斜跳跃 = false;
  Handle<Object> 弹反生成位置;

  Handle<角色_基础属性> 角色基础属性;
  Handle<Collider> 碰撞体;

  /// Finds the hero, unless it knows one. False when there is none.
  bool 读取角色脚本();
  /// Bounces the hero off what was hit, inside the window for that.
  void 执行击中跳跃();
  void 击中返回对象池(bool 是否击中敌人, bool 是否敌人无敌);
  /// Arms a big fireball that was just taken: "炎爆术" or "大炎爆术".
  void 触发炎爆(std::string 传入触发炎爆);

  void on_trigger_enter(Object& other) override;

 private:
  void on_assembled() override;
  void on_enable() override;
  void on_frame() override;
  void on_disable() override;

  // Gathering the attack: hero_hit_box.cpp.
  bool 是否角色自身攻击() const { return 是否角色攻击 || 是否角色远程攻击; }
  void 计算攻击力();
  void 读取角色数值();
  void 读取坐骑数值();
  void 读取武器效果();
  void 读取连击buff效果();
  void 读取祝福效果();
  void 恢复效果时间();
  void 启动碰撞体计时();

  // Landing it: hit_box_contact.cpp.
  void 弹反(Object& 敌人攻击);
  void 击中场景(Object& 物体);
  void 击中敌人(Object& 部位);
  void 普通攻击效果(敌人_基础属性& 敌人);
  void 附魔效果();
  void 骑宠攻击效果(敌人_基础属性& 敌人);
  void 敌人状态加成(const 敌人_基础属性& 敌人);
  void 暴击(敌人_基础属性& 敌人);
  void 普通攻击回报();
  void 弱点加成();
  void 造成伤害(敌人_基础属性& 敌人, Vec2 弱点位置);
  void 增加攻击力(float 百分比);

  // hit_box_return.cpp. The pooled copy is its own object, or one above it; a hero's blade has none.
  Object* 池中物体() const;
  std::optional<池> 种类() const;

  角色攻击数值 记录数值;
  /// What the attack was worked out from, to notice that the spawner has since said otherwise.
  int 记录传入攻击力 = 0;
  祝福* 记录当前祝福 = nullptr;
  int 传入角色技能序号 = 0;
  Countdown 隐藏碰撞体计时器, 延迟显示碰撞盒计时器, 造成持续伤害计时器;
};

}  // namespace ink
