// What every enemy and boss has: stats, senses, reactions, damage and death. Its kind's behaviour is a sibling
// component that reads its state and senses here, and moves it from one state to the next. See docs/enemies.md.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Body;
class 加成列表;
/// A hit on an enemy, in enemy_hit.h.
struct 敌人受伤参数;
class 角色_技能;
class Image;
class Skeleton;
class 敌人_负面效果;
class 敌人通用;
class 区域触发敌人;
class boss血量;

/// The values of `敌人类型`.
namespace 敌人种类 {
inline constexpr char 小怪[] = "小怪";
inline constexpr char 精英怪[] = "精英怪";
inline constexpr char boss[] = "boss";
}  // namespace 敌人种类

/// What an enemy is doing: one thing at a time.
enum class 敌人状态 : std::uint8_t {
  /// Appearing. It is invincible until its clip says 出场结束.
  出场,
  /// Free to act: standing, patrolling, chasing or waiting for its next attack.
  闲置,
  /// Winding up an attack.
  准备攻击,
  /// From the start of an attack to its attack_over.
  攻击,
  /// An attack that carries it forward at 冲刺中速度, from 冲刺位移 to 冲刺位移结束.
  冲刺,
  /// Its hurt clip.
  受伤,
  /// In the air by a jump of its own, until it lands.
  跳跃,
  /// In the air after a launch or a fall, until it lands.
  击飞,
  死亡,
};

/// An enemy's stats, by name.
enum class 敌人属性 : std::uint8_t {
#define STAT(name, base, initial, present) name,
#include "game/enemies/enemy_stats.inc"
};
inline constexpr 敌人属性 kEnemyStats[] = {
#define STAT(name, base, initial, present) 敌人属性::name,
#include "game/enemies/enemy_stats.inc"
};

class 敌人_基础属性 : public Component {
 public:
  敌人_基础属性();
  ~敌人_基础属性() override;

  // Its siblings, found at creation.
  Handle<敌人_负面效果> 敌人负面效果脚本;
  Handle<敌人通用> 敌人通用脚本;
  Handle<Skeleton> skeletonAnimation;
  Handle<Body> 刚体;
  /// The region that spawned it.
  Handle<区域触发敌人> 区域触发敌人脚本;

  // What it is.
  /// The term for the name on its boss bar.
  std::string 敌人名字;
  std::string 敌人类型;
  bool 是否boss = false;
  bool 是否精英怪 = false;
  bool 是否商店商人 = false;
  /// Is not shaken when hit; its boss's kind answers.
  bool 是否炎龙boss() const;
  bool 是否免疫火焰攻击 = false;
  bool 是否不会播放受伤动画 = false;
  bool 是否死后留下毒雾 = false;
  bool 是否死亡掉落银子 = false;
  /// What a boss's death grants.
  int 声望 = 0;
  /// Its flash when hit. A boss is hit all the time, and needs a paler one for its wind-ups to stay readable.
  Color 受伤颜色{1, 0, 0, 1};

  // Stats at level 1 of the first realm, and as they are now. HP and attack grow with the level and the realm, and the
  // base is then overwritten. The rows are in enemy_stats.inc.
#define STAT(name, base, initial, present) int base = initial;
#include "game/enemies/enemy_stats.inc"
#define STAT(name, base, initial, present) int present = 0;
#include "game/enemies/enemy_stats.inc"
  /// What is left.
  int 属性_生命值 = 0;
  int 护甲每级基础增长 = 5;
  int 护甲每级随机增量Min = 1;
  int 护甲每级随机增量Max = 3;
  float 护甲层数每级加成 = 0.15f;

  /// Written by the hero's fields, which then call the stat's setter.
  int 感电减速移动速度 = 0;
  float 剑阵减速移动速度 = 0;
  int 剑阵削减攻击力 = 0;

  // What it is doing: its state, and the names by which the rules ask after it.
  敌人状态 状态() const { return state_; }
  bool 是否死亡() const { return state_ == 敌人状态::死亡; }
  bool 是否播放出场动画() const { return state_ == 敌人状态::出场; }
  bool 是否准备攻击状态() const { return state_ == 敌人状态::准备攻击; }
  bool 是否攻击状态() const { return state_ == 敌人状态::攻击 || state_ == 敌人状态::冲刺; }
  bool 是否冲刺中() const { return state_ == 敌人状态::冲刺; }
  /// A launch or a fall may cut its hurt clip short: it is still hurt until it lands.
  bool 是否播放受伤动画() const { return state_ == 敌人状态::受伤 || (state_ == 敌人状态::击飞 && hurt_in_flight_); }
  bool 是否跳跃中() const { return state_ == 敌人状态::跳跃; }
  bool 是否被击飞中() const { return state_ == 敌人状态::击飞; }
  /// It holds still for a while after a hurt, a landing or a parry, whatever its state.
  bool 是否停止敌人移动() const { return 停止敌人移动计时器.running(); }
  /// It slides back, whatever its state.
  bool 是否击退() const { return 击退计时器.running(); }

  /// Its walking clip loops. That is which clip runs, not a state: a stride may run on into an attack.
  bool 是否播放移动动画 = false;
  float 停止敌人移动时间 = 0.5f;
  /// Times the step's length: 300 is 6 units a second.
  float 冲刺中速度 = 10;
  /// While set, its hit boxes give the hero that status effect.
  bool 是否有负面效果 = false;
  std::string 负面效果名称;
  /// It has hurt the hero within the last `对角色造成伤害时间`.
  bool 是否对角色造成伤害 = false;
  float 对角色造成伤害时间 = 3;

  // Defences.
  /// Hits show a text and do nothing; while it is hidden they show nothing either.
  bool 是否无敌 = false;
  bool 是否隐藏无敌 = false;
  /// A block to the front, or all round.
  bool 是否格挡 = false;
  bool 是否全身格挡 = false;
  /// The window in which the hero's hits parry it and do no damage.
  bool 是否弹反状态 = false;

  // Being pushed about.
  bool 是否会被击退 = false;
  float 击退时间 = 0.1f;
  float 击退速度 = 2;
  /// False is super armour, which a parry breaks if `是否可以被破掉霸体`.
  bool 是否可以被击飞 = false;
  bool 是否可以被破掉霸体 = false;
  /// Launch speeds, sideways and up, for each unit of force.
  float 击飞力度 = 3;
  float 击飞力度_垂直 = 7;
  /// Relaunches in this flight.
  int 空中可以被击飞次数 = 0;
  int 空中可以被击飞最大次数 = 3;

  // Its senses: the masks, and the reach of each ray.
  LayerMask 地面, 可跳穿平台, 角色, 墙壁;
  float 检测跟地板位置 = 0.2f;
  float 检测脚下距离 = 0.1f;
  float 平台偏移量 = 0.5f;
  float 检测前方是否有墙壁 = 0.5f;
  float 检测后方是否有墙壁 = 1;
  float 检测后方是否有角色 = 3;
  float 检测是否到达近战攻击位置 = 0.5f;
  float 检测是否即将到达攻击位置 = 2;
  float 扇形半径 = 5;
  float 扇形角度 = 45;
  int 射线数量 = 10;

  // What they found this frame.
  bool 是否左脚在可跳穿平台上 = false;
  bool 是否右脚在可跳穿平台上 = false;
  bool 是否前方有墙壁 = false;
  bool 是否后方有墙壁 = false;
  bool 是否前方有角色 = false;
  bool 是否后方有角色 = false;
  bool 是否到达近战攻击位置 = false;
  bool 是否到达中程攻击位置 = false;
  bool 是否到达远程攻击位置 = false;
  /// The hero, once seen ahead, and once seen behind. Neither is forgotten.
  Handle<Object> 检测角色位置;
  Handle<Object> 检测角色在后方位置;

  // The hero's marks on it.
  float 火焰之力效果冷却时间 = 0.05f;
  float 火刃掌标记时间 = 3;
  bool 是否火刃掌标记 = false;
  Countdown 火刃掌标记计时器;

  // Its health bar: the small one overhead, or a copy of the template `boss血量` on the HUD.
  Handle<Object> 血量;
  Handle<Image> 血量底, 血量显示;
  float 血量隐藏时间 = 1;
  bool 是否boss血量 = false;
  Template boss血量;
  Handle<ink::boss血量> boss血量脚本;

  /// The template's scale; facing is plus or minus this.
  float 记录尺寸 = 1;

  // Stats: enemy_stats.cpp. Each setter works its stat out afresh, with new random draws.
  void 敌人生命值赋值();
  void 敌人攻击力赋值();
  void 敌人护甲赋值();
  void 敌人护甲穿透赋值();
  void 敌人移动速度赋值();
  void 敌人韧性赋值();
  /// The realm's factor on attack, armour, penetration and toughness, and its factor on HP.
  static float 获取难度倍率();
  static float 获取血量难度倍率();

  // Facing and reactions: enemy.cpp.
  /// A boss that stays invincible after its entrance, until its dialogue begins the fight, as Gout Xingtian does.
  bool 是否痛风刑天boss() const;
  bool faces_right() const { return object().local_scale().x >= 0; }
  void face(bool right);
  /// Turns to the hero.
  void 翻转();
  /// Frozen, stunned or bound.
  bool held() const;
  /// Held, or anything but idle, or pausing.
  bool busy() const;

  // From one state to the next. None leaves 死亡.
  /// At 出场结束: it idles, and is no longer invincible unless it is Gout Xingtian.
  void end_entrance();
  /// An attack begins: it is not hurt, winding up or entering any more. Nothing attacks from a launch.
  void 开始攻击();
  /// An attack, or its dash, ends: at attack_over, or when the kind gives it up.
  void 结束攻击();
  /// The slime's wind-up.
  void 开始准备攻击();
  /// A wind-up that no attack followed.
  void 结束准备攻击();
  /// The hurt clip, and the pause after it. In the air it stays in the air.
  void flinch();
  /// Drops an attack or a flinch where it stands, as a stun does.
  void interrupt();
  /// At 冲刺位移: an attack carries it forward.
  void start_dash();
  /// Stops a dash, but not the attack that it belongs to.
  void 停止冲刺();
  /// Leaves the ground at this velocity on a jump of its own. The ground sense does not take that for a launch: it
  /// is 跳跃中 until it lands, and then idles.
  void 跳跃(Vec2 速度);
  Vec2 center() const;
  void 停止敌人移动(float 时间);
  void 冻结动画();
  void 恢复冻结动画();
  void 被击飞(std::string_view 方式, float 力度);
  void 被击退(bool 是否角色攻击, Vec2 攻击物体位置, bool 是否弹反击退 = false);
  /// The hero has parried it.
  void 播放弹反动画(bool 是否角色攻击, Vec2 攻击物体位置);
  /// Plays a clip once, and then goes back to idling.
  void play_action(std::string_view clip);
  void 结束动画切换到闲置();
  void 触发对角色造成伤害倒计时();
  void 火刃掌标记取消();
  void 自身血量显示();
  void 自身血量隐藏();
  /// The positions of the enemies in its holder, itself included, that are nearer to a point than `距离`.
  std::vector<Vec2> 记录周围的敌人数量(Vec2 位置, float 距离);

  /// The named bonuses that the stat adds up. Each source adds its own.
  加成列表& 加成(敌人属性 属性);

  /// The one way to damage an enemy. The hero's blessings may call it again from inside.
  void 敌人受伤(const 敌人受伤参数& 参数);

 private:
  /// One hit on its way through the rules: enemy_damage.cpp.
  friend class EnemyDamage;

  void on_assembled() override;
  void on_create() override;
  void on_enable() override;
  void on_step() override;
  void on_frame() override;
  void on_destroy() override;

  void 刷新基础生命值();
  void 刷新基础攻击力();

  // enemy_senses.cpp
  void 环境检测();
  void 扇形检测角色();
  void look_for_hero();
  void feel_the_ground();
  Handle<Object> 射线检测(Vec2 offset, Vec2 direction, float reach, LayerMask layers) const;

  void HandleAnimationEvent(const std::string& event);
  void set_state(敌人状态 state);
  void land();
  void show_boss_bar();
  void update_small_bar();
  void animate_flight();
  void animate_landing();
  void run_countdowns();
  Routine 受伤闪红();
  Routine 协程附魔闪电(int 攻击力);
  /// enemy_death.cpp. The hit has the hero's components filled in, if there is a hero.
  void die(const 敌人受伤参数& hit);

  /// The holder whose children are the room's enemies.
  Handle<Object> holder_;
  Handle<角色_技能> 角色技能;
  /// A list for each stat, in the order of kEnemyStats: only the sources of bonuses need to know what one is.
  struct Bonuses;
  std::unique_ptr<Bonuses> 属性加成;
  int 记录基础攻击力 = 0;
  int 记录基础生命值 = 0;
  敌人状态 state_ = 敌人状态::出场;
  /// Its flight began, or was struck, while it was hurt.
  bool hurt_in_flight_ = false;
  /// When the last "无敌" rose from it, so that blows in quick succession raise one word, not a pile of them.
  double immune_word_at_ = -1e9;
  bool 是否播放落地动画 = false;
  bool 是否播放fly_2 = false;
  bool 是否播放fly_3 = false;
  Countdown 停止敌人移动计时器, 火焰之力效果冷却计时器, 血量隐藏计时器, 对角色造成伤害计时器, 击退计时器;
};

}  // namespace ink
