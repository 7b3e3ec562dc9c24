// A mount's controller: plays its entrance, carries a rider and takes the rider's keys, counts its HP down as riding
// time, takes hits, and wanders the hub. Its common parts are 坐骑通用 (mount_common.h).
// The files: mount_controller.cpp (life and riding), mount_moves.cpp (moving and rays), mount_damage.cpp (hits, the
// countdowns, the end).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/mounts/mount_common.h"

namespace ink {

class Body;
class Joystick;
class PlayerInputSystem;
class Skeleton;
struct 坐骑;
class 场景控制器;
class 角色状态显示;
class UI界面;
class 角色_基础属性;
class 角色_技能;
class 角色_神兽祝福;
class 角色_祝福;
class 角色_通用操作;
class 敌人_基础属性;
enum class 池 : std::uint8_t;

/// The pooled blows that a beast or vehicle of this name can throw: its family's own, and what the beasts' blessings
/// call down wherever any beast rides. A name of no family throws only the latter.
std::vector<池> 坐骑投掷物(std::string_view 坐骑名称);
/// Every pooled blow that some beast or vehicle throws and nothing else does.
std::span<const 池> 全部坐骑投掷物();

class 坐骑_控制 : public Component {
  /// What `输入` refers to, apart so that only the files that read its actions need their header.
  std::unique_ptr<PlayerInputSystem> own_input_;

 public:
  坐骑_控制();
  ~坐骑_控制() override;

  // Who it is, and who rides it.
  std::string 坐骑名称;
  /// None for the vehicle rides.
  坐骑* 坐骑物品 = nullptr;
  /// The rider plays "坐骑/" and this.
  std::string 角色做出动画名称 = "站立";
  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_技能> 角色技能;
  Handle<角色_通用操作> 角色通用操作;
  Handle<角色_祝福> 角色祝福;
  Handle<角色_神兽祝福> 角色神兽祝福;
  Handle<坐骑通用> 坐骑通用脚本;
  /// Where its shots start, and the seat.
  Handle<Object> 攻击位置;
  Handle<Object> 角色绑定位置;
  /// The parent of a serpent's body segments in the hub.
  Handle<Object> 记录父位置;

  // A serpent's body: mount_body.cpp.
  /// The chain: the head (this object), then the segments as they were made.
  std::vector<Handle<Object>> 身体部件;
  /// Segment and leg templates by index: for the dragons 0 to 5 the tail, 6 a middle segment, 7 the tail's tip, 8 and
  /// 9 a near and a far leg; for the tiger jiao 0 a middle segment, 1 to 7 the tail, 8 a leg.
  std::vector<Template> 身体部件模板;
  /// Every segment and leg made, blown apart with the head.
  std::vector<Handle<Object>> 记录身体部件对象;
  /// The middle segments are one fewer; the legs hang at fixed segment indices, so a long body has more pairs.
  int 初始身体数量 = 8;
  float 身体间距 = 0.5f;
  /// The share of the gap to its leader that a segment closes each step.
  float 跟随平滑度 = 0.1f;
  /// The order of the last segment made: each is drawn behind the one before.
  int 记录层级数 = 0;

  // Moving. Speeds are units a second and are multiplied by the step; the jump is a velocity.
  PlayerInputSystem& 输入;
  Handle<Joystick> 摇杆;
  Vec2 输入移动{};
  float 输入左右按键 = 0, 输入上下按键 = 0;
  Handle<Body> 刚体;
  float 跳跃速度 = 400;
  int 跳跃最大序号 = 1;
  /// A walker jumps, falls and looks for the floor; without it the mount flies, and up and down move it.
  bool 是否可以点击跳跃 = false;
  /// The body turns to the way it moves.
  bool 是否移动有朝向 = false;
  bool 是否攻击中不能翻转 = false;
  float 冲刺中速度 = 5;
  float 检测跟地板距离 = 0.2f, 检测头顶距离 = 0.6f;
  LayerMask 地面, 坐骑移动层;
  bool 是否切换镜头到角色中点位置 = false;

  // Stats: the record's, after proficiency and bonuses; a hub mount keeps its template's.
  int 属性_攻击力 = 0, 当前攻击力 = 0;
  int 属性_护甲穿透 = 0, 当前护甲穿透 = 0;
  /// The full riding time in seconds.
  int 属性_生命值 = 1;
  /// The riding time left.
  int 当前生命值 = 0;
  int 属性_暴击率 = 0, 当前暴击率 = 0;
  float 属性_移动速度x = 400, 属性_移动速度y = 400;
  float 记录移动速度x = 0, 记录移动速度y = 0;
  /// Handed to its hit box and shots.
  int 技能序号 = 0;
  /// Written by the sword flight with its skill's duration.
  float 自动销毁时间 = 15;

  // State.
  bool 是否切换到坐骑控制 = false;
  bool 是否无法骑行 = false;
  bool 是否在主城自动移动 = false;
  bool 是否孵化出来停止移动 = false;
  bool 是否神兽未驯化 = false;
  bool 是否开始驯化游戏 = false, 是否驯化游戏中移动 = false;
  /// Its clip owns it.
  bool 是否停止坐骑操作 = false;
  bool 是否攻击状态 = false;
  bool 是否冲刺中 = false;
  bool 是否在跳跃中 = false, 是否站在地上 = false, 是否在空中 = false;
  bool 是否头顶是否有墙 = false, 是否前方有墙壁 = false;
  bool 是否无敌状态 = false;
  bool 是否播放销毁动画 = false;
  bool 是否向左移动 = false;
  /// The riding time counts down once the entrance ends.
  bool 是否自动销毁 = false;
  /// Enemy attacks cost it HP; with the second, so does running into walls and enemies.
  bool 是否受击销毁 = false, 是否撞击销毁 = false;
  bool 是否销毁有爆炸效果 = false;
  /// Burning its time while not ridden: left too far from the hero, or after the qilin's flame.
  bool 是否开启自毁模式 = false, 是否攻击自毁模式 = false;
  bool 是否自动攻击 = false;
  bool 是否自动开启被动 = false;

  // Fighting: mount_attacks.cpp.
  /// Holding the attack key breathes fire, fires or blows bubbles; a tap plays one attack clip.
  bool 是否可以长按攻击 = false, 是否可以点击攻击 = false;
  /// The robot fires while it walks.
  bool 是否边移动边攻击 = false;
  /// The azure dragon's hit box is out while it moves.
  bool 是否显示攻击碰撞 = false;
  /// Taps in a row, each within 重置攻击次数时间 of the one before; the last of a chain hits hardest.
  float 攻击次数 = 0, 最大攻击次数 = 4;
  float 重置攻击次数时间 = 1;
  Countdown 重置攻击次数计时器;
  /// The tiger jiao's breath sound is played again at this interval.
  float 持续播放音效时间 = 0.3f;
  Countdown 持续播放音效计时器;
  float 天劫游龙自动攻击时间 = 2;
  Countdown 天劫游龙自动攻击计时器;
  // The nearest enemy in reach, looked for at every step.
  bool 是否发现敌人 = false;
  Handle<Object> 检测敌人位置;
  float 近距离扇形半径 = 5, 近距离扇形角度 = 360;
  int 射线数量 = 20;
  LayerMask 敌人;

  // Countdowns.
  Countdown 自动销毁计时器;
  float 无敌时间 = 0.5f;
  Countdown 无敌计时器;
  float 自毁模式时间 = 5;
  Countdown 自毁模式计时器;
  Countdown 闲置计时器, 开始移动后闲置计时器;
  float 自动攻击时间 = 0.5f;
  Countdown 自动攻击计时器;
  float 被动冷却时间 = 20;
  Countdown 被动冷却计时器;

  Handle<Skeleton> skeletonAnimation;
  int 记录层级数量 = 0;
  SortingLayer 记录层级名称;
  int 当前层级数量 = 0;

  // The rider's keys, and the HUD's buttons.
  void 切换到坐骑控制(角色_基础属性& 传入基础属性, 角色_技能& 传入技能, 角色_通用操作& 传入通用操作,
                      角色_祝福& 传入祝福, 角色_神兽祝福& 传入神兽祝福);
  void 切换到角色控制();
  void 跳跃();
  // Fighting: mount_attacks.cpp.
  void 攻击();
  void 攻击抬手();
  /// The deer's alone.
  void 冲刺();
  /// During the taming game the move keys enter its arrows, and so do the arrow keys, which steer nothing.
  void 移动按键点击();
  void 方向键点击();
  void 停止骑宠移动();
  void 激活GamePlay();

  // Moving: mount_moves.cpp.
  void 开始移动(float 传入移动速度, float 传入移动速度y);
  void 播放移动动画();
  void 停止坐骑移动();
  void 翻转方向(bool 是否正面方向);
  bool 是否面向右() const;
  /// Its layer is the one drawn behind its rider.
  bool 是否在角色后面() const;

  // Its part in a fight: mount_damage.cpp.
  void 刷新属性();
  void 刷新神兽攻击力();
  void 被敌人攻击碰撞(int 传入攻击力, int 传入护甲穿透);
  void 受伤();
  Routine 受伤闪红();
  /// Takes a hub mount off display.
  void 死亡();
  void 自毁时间增加(float 传入增加时间);
  void 自毁模式开始计时();
  void 自毁模式停止计时();
  /// Its attack hit box touched an enemy.
  void 击中敌人被动(敌人_基础属性& 传入敌人);
  /// The heavenly dragon's blessing on a beast that a charm calls up.
  void 天劫游龙效果(角色_祝福& 传入祝福);
  void 生成神兽雷击(Vec2 位置);
  /// Gives a pooled shot the mount's attack times the multiplier, its critical rate, penetration and name.
  void 赋值属性(Object& 物体, float 攻击力倍数);
  void 扇形检测近距离前方敌人();

  /// The world's origin for a bone that its skeleton lacks.
  Vec2 获取骨骼位置(std::string_view 传入骨骼名称) const;
  bool 是否蛇身() const;
  /// The head's neck, where its body joins it and which its first segment chases; its origin without one.
  Vec2 身体连接位置() const;
  void 龙生成身体();
  void 生成新身体部件(Vec2 传入位置, int 模板序号, int 位置序号, bool 是否骨骼);
  void 龙身体移动();
  /// While the head moves, its body follows it.
  bool 身体是否跟随() const;
  /// Takes every segment and leg away, each in a burst when it goes with the beast's end.
  void 销毁身体(bool 是否爆炸);

  /// Its clips' events.
  void HandleAnimationEvent(const std::string& event);
  void 结束动画切换到闲置();

 private:
  // mount_controller.cpp
  void on_create() override;
  void on_start() override;
  void on_destroy() override;
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  void on_step() override;
  // mount_body.cpp
  void on_late_frame() override;
  void on_trigger_stay(Object& other) override;
  void bind_input();
  /// Ridden, and free to move: no page open, no clip holding it, no taming.
  bool steerable() const;
  /// A beast on display with nobody on it: it looks only for where its walk turns.
  bool wandering_alone() const { return 是否在主城自动移动 && !是否切换到坐骑控制; }
  void end_entrance();
  void play_once(std::string_view clip);
  void play_looping(std::string_view clip);
  void show_indicator(bool shown);

  // mount_moves.cpp
  void read_stick();
  void 移动();
  void face_input();
  void turn_to_input();
  void animate_move();
  void animate_jump();
  void 环境检测();
  /// Lifts a walker that has been pressed into the floor back onto its top.
  void climb_out_of_floor();
  void land();
  void wander();
  void tick_wander();
  /// Unridden and drawn after the hero on its rope: walks while it is drawn, and stands when it stops.
  void walk_on_rope();

  // mount_attacks.cpp
  void on_trigger_enter(Object& other) override;
  /// Whether its passive is ready, starting the cooldown if so.
  bool spend_passive();
  int creation_power() const;
  /// False, with a warning, for a mount whose shots have nowhere to start.
  bool has_attack_point() const;
  /// The tiger jiao's and the fire dragons' breath: its flame and hit box on, and its sound.
  void breathe(Handle<Object> 坐骑通用::*flame);
  void tick_attack_timers();
  void auto_attack();
  void show_azure_hit_box();
  void run_passive();
  void fire_robot_gun();
  /// A firing robot stands still to shoot, or walks and shoots.
  void follow_robot_gun();
  void end_attack();
  bool handle_attack_event(const std::string& event);
  Routine 雷霆战鸡雷电连击();
  Routine 钢铁之翼连击();
  Routine 射箭(float 角度);
  Routine 鹿神光箭连击(int 数量);

  // mount_damage.cpp
  void tick_self_destruct_delay();
  void count_riding_time();
  /// The riding time ran out, or the last point of HP went.
  void expire();
  void 销毁();

  Handle<场景控制器> 场景控制器脚本;
  Handle<角色状态显示> 角色状态显示脚本;
  float 记录尺寸 = 1;
  float 记录重力大小 = 1;
  float 初始Y位置 = 0;
  int 跳跃序号 = 0;
  bool 是否播放跳跃动画 = false, 是否播放落下动画 = false, 是否播放移动动画 = false;
  /// Where it stood at the last step, to tell how fast the rope draws it.
  std::optional<Vec2> rope_drawn_from;
};

}  // namespace ink
