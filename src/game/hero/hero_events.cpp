// What the events in the hero's clips do. The clips time every attack, dash and hurt.
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {

// Turns the named events in the hero's animation clips into state changes by looking each name up
// in a table that is built on the first call. Many entries come in pairs: one event opens a
// window, on the hero or on the hit box, and a later one closes it, so the clip sets the timing.
// Windows that both objects must know about go through helpers that write the two copies together.
// A name that the table lacks does nothing here.
void 角色_通用操作::HandleAnimationEvent(const std::string& event) {
  using Hero = 角色_通用操作;
  static const StringMap<void (*)(Hero&)> kEffects{
      // States.
      {"出场结束", [](Hero& h) { h.give_control_back(); }},
      {"冲刺", [](Hero& h) { h.是否冲刺中 = true; }},
      {"冲刺结束", [](Hero& h) { h.end_dash(); }},
      {"injured_over", [](Hero& h) { h.end_hurt(); }},
      {"结束被击飞状态", [](Hero& h) { h.end_knock_up(); }},
      {"attack_over", [](Hero& h) { h.end_attack(); }},
      {"attack_over_jump",
       [](Hero& h) {
         h.是否攻击状态 = false;
         // Gravity returns through the timer that ramp_gravity ticks, so the fall after an air
         // attack builds up in steps.
         h.恢复重力计时器.start(h.恢复重力时间);
       }},

      // Motion.
      {"attack_move",
       [](Hero& h) {
         // The lunge depends on this platform flag; the air attack's event below takes the same
         // step without it.
         if (h.是否右脚是否在平台) h.step_forward();
       }},
      {"空中攻击移动", [](Hero& h) { h.step_forward(); }},
      {"attack_jump", [](Hero& h) { h.击中跳跃(0.3f); }},
      {"attack_jump_over",
       [](Hero& h) {
         h.是否攻击上冲 = false;
         h.刚体->velocity = {};
       }},
      {"攻击上冲", [](Hero& h) { h.是否攻击上冲 = true; }},
      {"攻击上冲结束", [](Hero& h) { h.end_rising(); }},
      {"冲刺移动", [](Hero& h) { h.是否冲刺攻击 = true; }},
      {"冲刺移动结束",
       [](Hero& h) {
         h.是否冲刺攻击 = false;
         h.角色停止移动();
       }},
      {"后退", [](Hero& h) { h.刚体->velocity = kLeft * h.facing() * h.后退速度; }},

      // The hit box.
      {"攻击碰撞体激活", [](Hero& h) { h.角色攻击碰撞脚本->object().set_active(true); }},
      {"攻击碰撞体隐藏", [](Hero& h) { h.攻击碰撞体隐藏(); }},
      {"击飞类型_剑击中刀光", [](Hero& h) { h.击中特效类型 = "剑击中刀光"; }},
      {"击飞类型_拳击中", [](Hero& h) { h.击中特效类型 = "拳击中"; }},
      {"击飞方式_垂直击飞", [](Hero& h) { h.角色攻击碰撞脚本->击飞敌人方式 = "垂直击飞"; }},
      {"击飞方式_方向击飞", [](Hero& h) { h.角色攻击碰撞脚本->击飞敌人方式 = "方向击飞"; }},
      {"击飞_垂直击飞", [](Hero& h) { h.arm_launch("垂直击飞"); }},
      {"击飞_方向击飞", [](Hero& h) { h.arm_launch("方向击飞"); }},
      {"技能伤害",
       [](Hero& h) {
         // With both attack flags off, the next activation skips the weapon's effects.
         h.角色攻击碰撞脚本->是否技能伤害 = true;
         h.角色攻击碰撞脚本->是否角色攻击 = false;
       }},
      {"TY_attack_jump", [](Hero& h) { h.set_pogo(true); }},
      {"TY_attack_jump_over", [](Hero& h) { h.set_pogo(false); }},
      {"TY_attack_45jump", [](Hero& h) { h.set_slanted_pogo(true); }},
      {"TY_attack_45jump_over", [](Hero& h) { h.set_slanted_pogo(false); }},

      // Sight and sound.
      {"相机抖动", [](Hero&) { 场景控制器::相机抖动(0.5f, 0.3f); }},
      {"music_daJian1", [](Hero&) { 音效控制器::播放大剑_攻击1(); }},
      {"music_daJianZhongJi", [](Hero&) { 音效控制器::播放大剑_攻击重击(); }},
      {"music_hanJiao", [](Hero&) { 音效控制器::播放女生_攻击喊叫(); }},
      {"砸地音效", [](Hero&) { 音效控制器::播放砸地(); }},
  };
  // The other events are for the stats, the skills and the hero's own script.
  if (const auto effect = kEffects.find(event); effect != kEffects.end()) effect->second(*this);
}

// The sign of the scale gives the direction. Only x is written, so a rise or fall goes on.
void 角色_通用操作::step_forward() { 刚体->velocity.x = object().local_scale().x * 攻击位移速度; }

// Copies the hero's effect type and force as they are now, so an event that changes the effect
// type must come before this one in the clip.
void 角色_通用操作::arm_launch(const char* 方式) {
  角色攻击碰撞& box = *角色攻击碰撞脚本;
  box.是否可以击飞敌人 = true;
  box.击飞敌人方式 = 方式;
  box.击中特效类型 = 击中特效类型;
  box.击飞敌人力度 = 击飞敌人力度;
}

// The hero's copy matters as much as the box's: on_frame of a melee box overwrites its own flag
// with the hero's.
void 角色_通用操作::set_pogo(bool on) { 是否击中跳跃 = 角色攻击碰撞脚本->是否击中跳跃 = on; }

void 角色_通用操作::set_slanted_pogo(bool on) { 是否击中斜跳跃 = 角色攻击碰撞脚本->是否击中斜跳跃 = on; }

}  // namespace ink
