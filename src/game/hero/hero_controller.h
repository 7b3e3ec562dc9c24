// The hero's controller: turns input into moves and attacks, and keeps the motion state that others read.
// All four heroes carry it, and hand what differs to their own script (`角色专属操作`, hero_moves.h).
// The hero faces right while the x scale is positive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

class Body;
class BoxCollider;
class CapsuleCollider;
class Joystick;
class PlayerInputSystem;
class Skeleton;
struct HitShape;
class 商店祝福页面;
class 宝藏猎人机器;
class 角色_基础属性;
class 角色_技能;
class 角色_祝福;
class 角色专属操作;
class 角色攻击碰撞;
class 角色通用;

/// Who is in control of the hero's keys: the hero, the mount she rides or the treasure machine she sits at.
enum class 控制对象 : std::uint8_t { 角色, 坐骑, 宝藏猎人机器 };

class 角色_通用操作 : public Component {
  /// What `输入` refers to, apart so that only the files that read its actions need their header.
  std::unique_ptr<PlayerInputSystem> own_input_;

 public:
  角色_通用操作();
  ~角色_通用操作() override;

  std::string 角色名称;
  Handle<角色通用> 角色通用脚本;
  Handle<CapsuleCollider> 人物碰撞体;
  /// The melee hit box, which is one object with these two components.
  Handle<BoxCollider> 攻击碰撞体;
  Handle<角色攻击碰撞> 角色攻击碰撞脚本;
  Vec2 下蹲人物碰撞体偏移{}, 下蹲人物碰撞体大小{};
  LayerMask 地面, 可跳穿平台, 可抓墙, 敌人, 物品图层;
  /// A knock-up plays as an ordinary hurt.
  bool 是否有霸体 = false;

  // Moving. Speeds are units a second, but those marked "by the step" are multiplied by its length.
  float 跳跃速度 = 12;
  /// After hanging in the air, gravity comes back by this much at this interval.
  float 恢复重力数值 = 0.1f, 恢复重力时间 = 0.3f;
  /// By the step.
  float 冲刺位移速度 = 5;
  float 冲刺冷却时间 = 0.5f;
  float 冲刺防卡住时间 = 0.8f;
  float 冲刺后攻击时间 = 0.5f;
  float 检测跟地板位置 = 0.2f, 检测可抓墙 = 0.1f;
  float 切换回图层时间 = 0.5f;
  float 切换回角色冷却时间 = 1;
  float 在空中时拉远镜头时间 = 1, 下蹲镜头拉下时间 = 0.5f;
  float 血瓶回复生命值时间 = 0.8f;
  float 尺寸增强倍数 = 1;

  // Attacking.
  int 攻击最大序号 = 3, 空中攻击最大序号 = 3;
  float 攻击序号归0时间 = 0.6f;
  float 空中攻击冷却时间 = 2;
  float 攻击上冲冷却时间 = 2, 攻击上冲恢复重力时间 = 0.3f;
  float 攻击上冲速度 = 1200, 攻击位移速度 = 5, 后退速度 = 200;
  /// By the step.
  float 冲刺攻击速度 = 450;
  float 攻击蓄力最大时间 = 1;
  /// Handed to the hit box by a launching attack.
  std::string 击中特效类型;
  float 击飞敌人力度 = 1.3f;

  // Looking for targets.
  float 扇形角度 = 60, 扇形半径 = 3;
  float 近距离扇形角度 = 60, 近距离扇形半径 = 2;
  int 射线数量 = 5;
  float 圆形半径 = 7;
  int 圆形射线数量 = 30;

  // What others read, and sometimes write.
  PlayerInputSystem& 输入;
  Handle<Joystick> 摇杆;
  Handle<Body> 刚体;
  float 输入左右按键 = 0, 输入上下按键 = 0;
  bool 是否停止角色控制 = false;
  bool 是否站在地上 = false;
  bool 是否在跳跃中 = false;
  bool 是否蹲下 = false;
  bool 是否冲刺中 = false;
  bool 是否冲刺冷却 = false;
  float 当前冲刺冷却时间 = 0;
  /// An attack's clip owns the hero.
  bool 是否攻击状态 = false;
  bool 是否按下攻击按键 = false;
  bool 是否蓄力状态 = false;
  bool 是否长按攻击中 = false;
  /// A hit now bounces the hero up, or up and back.
  bool 是否击中跳跃 = false, 是否击中斜跳跃 = false;
  bool 是否播放受伤动画 = false;
  bool 是否播放击飞动画 = false;
  bool 是否血瓶回复生命值中 = false;
  /// Whom the keys steer; the hero's own handlers act only while it is the hero.
  控制对象 当前控制 = 控制对象::角色;
  /// Damage reduction that a charge gives.
  int 蓄力免伤加成 = 0;
  Handle<Object> 记录当前骑宠;
  /// The enemy in the fan ahead, if any.
  Handle<Object> 检测敌人位置;
  /// Kept here for the trigger regions.
  Handle<Object> 区域敌人存放点;
  /// The hero's own attacks, from the template.
  Handle<角色专属操作> 专属操作;

  // The input's handlers, which the touch buttons call too.
  void 跳跃();
  void 冲刺();
  void 攻击();
  void 攻击抬手();
  void 使用血瓶();
  void 灵性购买祝福();
  void 赊账购买祝福();

  // Stopping: hero_controller.cpp. The first two do nothing while riding.
  void 角色停止移动();
  void 角色停止移动并切换回闲置();
  /// Ends the running attack, charge, dash or hurt without waiting for its clip's closing events. For a death.
  void 中止当前动作();
  /// Clears `是否停止角色控制`, unless the hero has died or mounted meanwhile.
  void give_control_back();
  /// For the end of a clip that plays once.
  void 结束动画切换到闲置();
  void 翻转方向(bool 是否正面方向);
  void 翻转();
  bool 是否面向右() const { return object().local_scale().x > 0; }
  void 刷新摇杆();
  void 激活GamePlay();
  /// The world's origin for a bone that the skeleton lacks.
  Vec2 获取骨骼位置(std::string_view 传入骨骼名称) const;

  // Moving: hero_movement.cpp.
  void 击中跳跃(float 跳跃倍数);
  void 反向45度跳跃(float 跳跃倍数);
  /// Full gravity while rising, and half while falling.
  void 重力恢复_速度判断();
  void 刷新冲刺冷却时间();
  void 重置冲刺防卡住计时器() { 冲刺防卡住计时器.stop(); }

  // Attacking: hero_attacks.cpp.
  void 攻击通用();
  void 刷新攻击碰撞体大小(float offsetX, float offsetY, float sizeX, float sizeY);
  void 攻击碰撞体隐藏();
  /// Of those that the circle of rays sees; may be empty.
  Handle<Object> 找到最近的敌人() const;

  // What the heroes' own scripts build their attacks from.
  /// Moves the ground combo on a step, and gives its number.
  int 前进地面连击();
  /// Plays the step of the combo that the counters stand at, with its hit box.
  void 播放连击(bool 是否空中);
  void 地面连击();
  void 空中连击();
  void shape_hit_box(const HitShape& shape);
  /// Gravity off: the hero hangs where she is.
  void hang_in_air();
  /// The end of a rising attack's climb.
  void end_rising();
  /// The weapon in hand fires while attack is held.
  bool holds_to_fire() const;
  /// Gives the jump back, as a landing does.
  void 恢复跳跃() { 跳跃序号 = 0; }
  void play_once(std::string_view clip);
  void play_looping(std::string_view clip);
  /// 1 or -1.
  float facing() const { return 是否面向右() ? 1 : -1; }
  Handle<Object> scan_fan(float angle, float reach, LayerMask layers) const;
  Handle<Skeleton> skeletonAnimation;
  float 记录重力大小 = 0, 记录重力大小_掉落 = 0;
  bool 是否播放移动动画 = false;
  bool 是否前方有敌人 = false, 是否近距离前方有敌人 = false;
  int 攻击序号 = 0, 空中攻击序号 = 0;
  /// How long attack has been held.
  float 攻击蓄力时间 = 0;
  // The motions that an attack can drive.
  bool 是否攻击上冲 = false, 是否攻击下冲 = false, 是否攻击斜下冲 = false, 是否冲刺攻击 = false;
  bool 是否蓄力冲刺中 = false;
  /// A bounce cannot cut the attack short.
  bool 是否攻击中受伤不会被击飞跳跃 = false;
  Countdown 空中攻击冷却计时器, 攻击上冲冷却计时器, 攻击上冲恢复重力计时器;

  // Being hit: hero_hurt.cpp.
  void 播放受伤动画(bool 是否被击飞, bool 是否击中造成角色跳跃);

  // Being carried: hero_riding.cpp.
  void 切换坐骑控制(Object& 传入触碰物体);
  void 切换角色控制(Vec2 传入坐骑位置, bool 传入头顶是否有墙);
  void 切换宝藏猎人机器控制(Object& 传入触碰物体);
  void 宝藏猎人机器切换到角色控制();

 private:
  // hero_controller.cpp
  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_frame() override;
  void on_step() override;
  void on_disable() override;
  void bind_input();
  void record_template_values();
  bool input_blocked() const;
  void halt();

  // hero_events.cpp
  void HandleAnimationEvent(const std::string& event);
  void step_forward();
  void arm_launch(const char* 方式);
  void set_pogo(bool on);
  void set_slanted_pogo(bool on);

  // hero_senses.cpp
  void 环境检测();
  void touch_ground();
  void land();
  void leave_ground();
  void 扇形检测敌人();
  void 扇形检测近距离前方敌人();
  void 圆形检测周围敌人();

  // hero_movement.cpp
  bool rising() const;
  /// Something other than jumping and landing decides the clip.
  bool busy() const;
  void read_stick();
  void face_stick();
  void walk();
  void animate_walk();
  void grip_floor();
  void crouch();
  void stand_up();
  void take_off();
  void animate_in_air();
  void hold_or_release_wall();
  void let_go_of_wall();
  /// At the dash's own end.
  void end_dash();
  /// However the dash ends.
  void leave_dash();
  void bounce(Vec2 share_of_jump, float gravity);
  void cancel_gravity_ramp();
  void ramp_gravity();
  void move_camera();
  void 在空中时拉远镜头倒计时();

  // hero_attacks.cpp
  void move_with_attack();
  void end_attack();
  void 连续攻击触发效果();
  Routine release_sword_qi();

  // hero_charge.cpp
  void charge();
  void begin_charge();
  void drop_charge();

  // hero_hurt.cpp
  void begin_hurt();
  void end_hurt();
  void begin_knock_up();
  void animate_knock_up();
  void end_knock_up();
  void tick_potion();

  // hero_riding.cpp
  /// False outside the treasure machine.
  bool work_claw();
  void sit_on(Object& seat, std::string_view clip);
  void get_off();
  /// Empty unless a stand's page is up.
  Handle<商店祝福页面> pause_for_purchase();

  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_祝福> 角色祝福;
  Handle<角色_技能> 角色技能;
  Handle<宝藏猎人机器> 宝藏猎人机器脚本;

  // As the template had them.
  Vec2 记录人物碰撞体偏移{}, 记录人物碰撞体大小{};
  float 记录尺寸 = 1;
  SortingLayer 记录层级名称;
  int 记录层级数量 = 0;
  std::string 记录击中特效类型;
  bool 记录是否技能伤害 = false, 记录是否角色攻击 = false;

  // What the rays found.
  bool 是否站在可跳穿平台 = false;
  bool 是否右脚是否在平台 = false;
  bool 是否可抓墙 = false;
  std::vector<Handle<Object>> 敌人列表;

  /// -1, 0 or 1.
  float 移动按键时的移动参数 = 0;
  /// Jumps since the last landing.
  int 跳跃序号 = 0;
  float 冲刺方向 = 0;
  /// Hanging on a wall now, and having hung on one since the last jump or landing.
  bool 是否播放抓墙动画 = false, 是否抓墙中 = false;
  bool 是否播放跳跃动画 = false, 是否播放落下动画 = false;
  bool 是否镜头拉下 = false;
  Countdown 恢复重力计时器, 切换回图层计时器, 切换回角色计时器;
  Countdown 冲刺冷却计时器, 冲刺防卡住计时器, 冲刺后攻击计时器;
  Countdown 在空中时拉远镜头计时器, 下蹲镜头拉下计时器;

  int 连续攻击当前次数 = 0;
  /// An attack now is a dash attack.
  bool 是否冲刺后攻击 = false;
  Countdown 攻击序号归0计时器, 连续攻击归0计时器;

  /// In the air after a knock-up; `是否播放击飞动画` lasts until the hero is up again.
  bool 是否被击飞中 = false;
  /// Launched, and still to come down.
  bool 是否播放落地动画 = false;
  float 血瓶当前已回复生命值 = 0;
  Countdown 血瓶回复生命值计时器;
};

/// The controller of the object tagged as the hero; empty when there is none.
Handle<角色_通用操作> find_hero_controller();

}  // namespace ink
