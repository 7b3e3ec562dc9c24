/*
 * Routes a press of attack to the combos that the shared controller runs, by whether the hero is
 * in the air, and plays the dash attack, reshaping its hit box only when the hero's script returns
 * a shape.
 */
#include "game/hero/hero_moves.h"

#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"

namespace ink {

void 角色专属操作::on_create() {
  角色通用操作 = get<角色_通用操作>();
  角色基础属性 = get<角色_基础属性>();
  角色祝福 = get<角色_祝福>();
}

void 角色专属操作::攻击() { 角色通用操作->是否在跳跃中 ? 空中攻击() : 地面攻击(); }

void 角色专属操作::冲刺后攻击(bool 向前) {
  角色通用操作->攻击通用();
  角色通用操作->play_once(向前 ? "attack/attack_sprint_move" : "attack/attack_sprint");
  if (const auto shape = 冲刺攻击形状(向前)) 角色通用操作->shape_hit_box(*shape);
}

void 角色专属操作::地面攻击() {
  角色通用操作->攻击通用();
  角色通用操作->地面连击();
}

void 角色专属操作::空中攻击() {
  if (角色通用操作->空中攻击冷却计时器.running()) return;
  角色通用操作->攻击通用();
  角色通用操作->空中连击();
}

}  // namespace ink
