// Holding attack to charge, and letting it go. What the charge does is the hero's own.
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

void 角色_通用操作::charge() {
  if (!是否按下攻击按键 || input_blocked() || holds_to_fire()) return;
  攻击蓄力时间 += frame_time();
  if (攻击蓄力时间 < 攻击蓄力最大时间 || !专属操作->是否可以蓄力()) return;

  是否攻击状态 = true;
  if (!是否蓄力状态) begin_charge();
  专属操作->蓄力中();
}

void 角色_通用操作::begin_charge() {
  是否蓄力状态 = true;
  角色停止移动();
  play_looping("attack/蓄力");
  音效控制器::播放蓄力_剑();
  对象池::获得(池::蓄力, 角色基础属性->中点());
  专属操作->开始蓄力();
}

void 角色_通用操作::攻击抬手() {
  是否按下攻击按键 = false;
  if (input_blocked()) return drop_charge();
  if (holds_to_fire()) {
    是否攻击状态 = false;
    if (专属操作->松开连发()) return;
  }
  if (std::exchange(是否蓄力状态, false)) 专属操作->释放蓄力();
  攻击蓄力时间 = 0;
}

// Without this the hero would go on charging after a page closes, with the key long since up.
void 角色_通用操作::drop_charge() {
  攻击蓄力时间 = 0;
  if (!是否蓄力状态) return;
  中止当前动作();
  play_looping("idle");
}

}  // namespace ink
