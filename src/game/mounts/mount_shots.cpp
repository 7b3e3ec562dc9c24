/*
 * Runs a pooled bubble that returns to its pool when its countdown ends or when it first touches
 * an enemy; the touch also takes one or two blasts from the pool and gives them the bubble's
 * attack values.
 */
#include "game/mounts/mount_shots.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/hero/hero_hit_box.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

void 鲲攻击气泡::on_enable() {
  音效控制器::播放水泡();
  if (动画) 动画->trigger("出现");
  自动销毁计时器.start(自动销毁时间);
}

void 鲲攻击气泡::on_step() {
  if (自动销毁计时器.tick()) 对象池::返回(池::鲲攻击气泡, &object());
}

void 鲲攻击气泡::burst(池 kind) {
  const Handle<Object> blast = 对象池::获得(kind, position());
  if (!blast) return;
  const auto hit_box = blast->get_in_children<角色攻击碰撞>();
  if (!hit_box) return log_warning("{} 没有 角色攻击碰撞", blast->name());
  hit_box->攻击力 = 传入攻击力;
  hit_box->护甲穿透 = 传入护甲穿透;
  hit_box->暴击率 = 传入暴击率;
  hit_box->坐骑名称 = 传入坐骑名称;
}

void 鲲攻击气泡::on_trigger_enter(Object& other) {
  // Stopping the countdown below makes this test refuse a second enemy, so one bubble bursts once.
  if (!other.has_tag(标签::敌人) || 自动销毁计时器.idle()) return;
  自动销毁计时器.stop();
  burst(池::技能爆炸攻击);
  if (传入坐骑名称 == "星辉鲲") burst(池::星光攻击);
  if (传入坐骑名称 == "九天鲲鹏") burst(池::虚空咬击);
  对象池::返回(池::鲲攻击气泡, &object());
}

COMPONENT(鲲攻击气泡, 动画, 自动销毁时间);

}  // namespace ink
