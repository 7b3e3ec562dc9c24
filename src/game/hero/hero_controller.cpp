// The controller's life, its order of work, and the ways to stop the hero.
#include "game/hero/hero_controller.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/interactive.h"
#include "engine/ui/joystick.h"
#include "game/blessings/hero_blessings.h"
#include "game/controls/player_input_system.h"
#include "game/controls/rebinding_controller.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/run/hero_state.h"
#include "game/run/rewards.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/skills/hero_skills.h"

namespace ink {

namespace {
/// Control comes back by then even if the entrance is cut short.
constexpr float kLongestEntrance = 1;
/// The rising attacks are not ready as soon as the hero appears.
constexpr float kFirstRisingCooldown = 1;
constexpr Vec2 kFirstEggOffset{2, 2};
}  // namespace

// The reference binds to the object made just before it, so `own_input_` has to stay declared
// ahead of `输入`.
角色_通用操作::角色_通用操作() : own_input_(std::make_unique<PlayerInputSystem>()), 输入(*own_input_) {}
角色_通用操作::~角色_通用操作() = default;

COMPONENT(角色_通用操作, 角色名称, 角色通用脚本, 人物碰撞体, 攻击碰撞体, 角色攻击碰撞脚本, 下蹲人物碰撞体偏移,
          下蹲人物碰撞体大小, 地面, 可跳穿平台, 可抓墙, 敌人, 物品图层, 是否有霸体, 跳跃速度, 恢复重力数值,
          恢复重力时间, 冲刺位移速度, 冲刺冷却时间, 冲刺防卡住时间, 冲刺后攻击时间, 检测跟地板位置, 检测可抓墙,
          切换回图层时间, 切换回角色冷却时间, 在空中时拉远镜头时间, 下蹲镜头拉下时间, 血瓶回复生命值时间, 攻击最大序号,
          空中攻击最大序号, 攻击序号归0时间, 空中攻击冷却时间, 攻击上冲冷却时间, 攻击上冲恢复重力时间, 攻击上冲速度,
          攻击位移速度, 后退速度, 冲刺攻击速度, 攻击蓄力最大时间, 击中特效类型, 击飞敌人力度, 扇形角度, 扇形半径,
          近距离扇形角度, 近距离扇形半径, 射线数量, 圆形半径, 圆形射线数量, 是否停止角色控制, 是否站在地上,
          是否攻击状态);

Handle<角色_通用操作> find_hero_controller() { return find_tagged<角色_通用操作>(标签::角色); }

// The sibling handles come first because the binding and recording below use them. The template's
// values are recorded before any move or attack can change them.
void 角色_通用操作::on_create() {
  角色基础属性 = get<角色_基础属性>();
  角色祝福 = get<角色_祝福>();
  角色技能 = get<角色_技能>();
  专属操作 = get<角色专属操作>();
  if (!专属操作) log_error("角色没有自己的操作脚本: {}", object().name());
  skeletonAnimation = get<Skeleton>();
  刚体 = get<Body>();

  bind_input();
  skeletonAnimation->events.subscribe(this, &角色_通用操作::HandleAnimationEvent);
  record_template_values();
  角色攻击碰撞脚本->object().set_active(false);
  攻击上冲冷却计时器.start(kFirstRisingCooldown);
  // Goes through give_control_back, so a hero who has died or mounted within that second stays
  // stopped.
  after(seconds(kLongestEntrance), [this] { give_control_back(); });

  if (auto hud = find_hud()) hud->读取角色脚本(this, 角色技能);
  刷新摇杆();
  角色状态::当前角色 = 角色名称;
  角色状态::当前角色中点位置 = 角色通用脚本->中点位置;
  场景控制器::刷新当前武器背包(角色名称);
  // The flag is used up here, so one request yields one egg.
  if (门派状态::是否生成鸡蛋) {
    房间奖励::生成专属神兽蛋("鸡蛋", position() + kFirstEggOffset);
    门派状态::是否生成鸡蛋 = false;
  }
}

void 角色_通用操作::bind_input() {
  if (auto rebinding = get<RebingdingController>()) rebinding->传入actions(输入);
  角色技能->输入操作(输入);

  const GamePlayActions& actions = 输入.GamePlay;
  actions.使用血瓶.started.subscribe(this, &角色_通用操作::使用血瓶);
  actions.跳跃.started.subscribe(this, &角色_通用操作::跳跃);
  // A click that lands on a widget must not also swing the weapon.
  actions.攻击.started.subscribe(this, [this] {
    if (!mouse_pressed_a_widget()) 攻击();
  });
  actions.攻击.cancelled.subscribe(this, &角色_通用操作::攻击抬手);
  actions.位移.started.subscribe(this, &角色_通用操作::冲刺);
  actions.购买_灵性.started.subscribe(this, &角色_通用操作::灵性购买祝福);
  actions.购买_赊账.started.subscribe(this, &角色_通用操作::赊账购买祝福);
}

void 角色_通用操作::record_template_values() {
  记录重力大小 = 刚体->gravity_scale;
  记录重力大小_掉落 = 记录重力大小 / 2;
  // The sign of x is only the facing, so the size is kept without it and 翻转方向 puts the sign back.
  记录尺寸 = std::abs(object().local_scale().x);
  记录人物碰撞体偏移 = 人物碰撞体->offset;
  记录人物碰撞体大小 = 人物碰撞体->size;
  // Attacks may change these three on the hit box; 攻击碰撞体隐藏 puts them back from here.
  记录击中特效类型 = 角色攻击碰撞脚本->击中特效类型;
  记录是否技能伤害 = 角色攻击碰撞脚本->是否技能伤害;
  记录是否角色攻击 = 角色攻击碰撞脚本->是否角色攻击;
  记录层级名称 = skeletonAnimation->sorting_layer;
  记录层级数量 = skeletonAnimation->order;
}

void 角色_通用操作::on_enable() { 激活GamePlay(); }

void 角色_通用操作::on_disable() {
  // Disabling lets go of the attack key, which must not loose a charge into the next scene.
  是否蓄力状态 = false;
  // The cancelled attack runs 攻击抬手, which releases a charge only if the flag is still up.
  输入.GamePlay.Disable();
}

void 角色_通用操作::on_start() {
  是否停止角色控制 = true;
  play_once("出场");
}

void 角色_通用操作::on_frame() {
  if (连续攻击归0计时器.tick()) 连续攻击当前次数 = 0;
  切换回角色计时器.tick();
  if (冲刺后攻击计时器.tick()) 是否冲刺后攻击 = false;
  // Another clip by now means that something else has taken over from the dash, so only a dash
  // still playing is ended here.
  if (冲刺防卡住计时器.tick() && skeletonAnimation->current() == "冲刺") end_dash();

  环境检测();
  animate_in_air();
  ramp_gravity();

  if (冲刺冷却计时器.tick()) 是否冲刺冷却 = false;
  // From 0 the next attack, on the ground or in the air, is step 1 of its combo.
  if (攻击序号归0计时器.tick()) 攻击序号 = 空中攻击序号 = 0;
  空中攻击冷却计时器.tick();
  攻击上冲冷却计时器.tick();
  tick_potion();
  animate_knock_up();
  // A hero who has mounted in the meantime keeps the layer she rides on.
  if (切换回图层计时器.tick() && 当前控制 != 控制对象::坐骑) object().set_layer(图层::角色);
  charge();
  move_camera();
}

// Later writers win: the dash replaces the sideways speed that walking left, and a rising or dash
// attack then replaces the dash's. The stick is read first so that walking uses its current
// position.
void 角色_通用操作::on_step() {
  read_stick();
  walk();
  if (是否冲刺中) 刚体->velocity.x = 冲刺方向 * 冲刺位移速度 * kStepLength;
  move_with_attack();
  grip_floor();
}

// Leaves `是否攻击状态` alone, so a running attack still owns the hero afterwards; 中止当前动作 is what ends
// it.
void 角色_通用操作::角色停止移动() {
  if (当前控制 == 控制对象::坐骑) return;
  halt();
  是否播放抓墙动画 = false;
  是否蓄力冲刺中 = false;
}

void 角色_通用操作::角色停止移动并切换回闲置() {
  if (当前控制 == 控制对象::坐骑) return;
  halt();
  // An attack or death has a clip of its own, which idle would cut off.
  if (是否攻击状态 || 角色基础属性->是否死亡) return;
  play_looping("idle");
  // The clips that would have ended these states are gone.
  if (是否播放受伤动画) end_hurt();
  if (是否播放击飞动画) end_knock_up();
}

void 角色_通用操作::halt() {
  if (是否冲刺中) leave_dash();
  // These loop, and with their flags cleared nothing else would end them.
  if (skeletonAnimation->current() == "移动" || skeletonAnimation->current() == "蹲下") play_looping("idle");
  是否播放移动动画 = 是否播放跳跃动画 = 是否播放落下动画 = false;
  是否攻击下冲 = 是否攻击斜下冲 = false;
  是否长按攻击中 = false;
  刚体->velocity = {};
  stand_up();
}

void 角色_通用操作::中止当前动作() {
  // Does nothing for a rider, yet the flags below are still cleared for her.
  角色停止移动();
  是否攻击状态 = 是否冲刺攻击 = 是否攻击上冲 = 是否攻击中受伤不会被击飞跳跃 = false;
  set_pogo(false);
  set_slanted_pogo(false);
  攻击碰撞体隐藏();

  // With the press forgotten, a key that is still held cannot charge again: charge() waits for a
  // new press.
  是否按下攻击按键 = 是否蓄力状态 = false;
  攻击蓄力时间 = 0;
  专属操作->中止();

  是否播放受伤动画 = 是否播放击飞动画 = 是否被击飞中 = 是否播放落地动画 = false;
  if (当前控制 == 控制对象::坐骑) return;
  // A ramp left running would go on changing the gravity that the next line sets.
  cancel_gravity_ramp();
  重力恢复_速度判断();
}

// The closing callback of each clip started by play_once, and so the point where an attack
// normally gives up the hero.
void 角色_通用操作::结束动画切换到闲置() {
  skeletonAnimation->color = kWhite;
  是否攻击状态 = false;
  skeletonAnimation->loop(角色基础属性->是否死亡 ? "死亡闲置" : "idle");
}

void 角色_通用操作::翻转方向(bool 是否正面方向) {
  if (是否长按攻击中 && 角色基础属性->是否长按攻击时角色无法翻转) return;
  // The y scale stays positive and x carries the facing: a recorded size of 0.5 at a multiplier of
  // 1.2 gives {-0.6, 0.6} to the left. The overhead canvas is negated along with it, so that the
  // two mirrorings cancel out.
  const float size = 记录尺寸 * 尺寸增强倍数;
  object().set_local_scale({是否正面方向 ? size : -size, size});
  角色通用脚本->角色通用Canvas翻转(!是否正面方向);
}

void 角色_通用操作::翻转() { 翻转方向(!是否面向右()); }

void 角色_通用操作::刷新摇杆() {
  if (auto hud = find_hud()) 摇杆 = hud->是否跟随摇杆 ? hud->摇杆_跟随 : hud->摇杆_固定;
}

void 角色_通用操作::激活GamePlay() { 输入.GamePlay.Enable(); }

Vec2 角色_通用操作::获取骨骼位置(std::string_view 传入骨骼名称) const {
  return skeletonAnimation->bone_position(传入骨骼名称);
}

bool 角色_通用操作::input_blocked() const {
  // A timed stop that ends in the middle of a hurt clears the first flag too soon.
  return 是否停止角色控制 || 是否播放受伤动画 || 是否播放击飞动画 || UI界面通用::是否打开UI界面;
}

// An assignment, so it also raises the flag for a dead or riding hero. At the treasure machine it
// is cleared, because 攻击 must get past input_blocked to reach work_claw.
void 角色_通用操作::give_control_back() { 是否停止角色控制 = 角色基础属性->是否死亡 || 当前控制 == 控制对象::坐骑; }

void 角色_通用操作::play_once(std::string_view clip) {
  skeletonAnimation->play(clip, this, &角色_通用操作::结束动画切换到闲置);
}

// The clip dropped here never reaches its closing events, so a caller has to end by hand whatever
// state that clip would have ended.
void 角色_通用操作::play_looping(std::string_view clip) {
  skeletonAnimation->clear();
  skeletonAnimation->loop(clip);
}

}  // namespace ink
