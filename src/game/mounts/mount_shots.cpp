#include "game/mounts/mount_shots.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/hero/hero_hit_box.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"
#include "game/summons/homing.h"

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
  if (!other.has_tag(标签::敌人) || 自动销毁计时器.idle()) return;
  自动销毁计时器.stop();
  burst(池::技能爆炸攻击);
  if (传入坐骑名称 == "星辉鲲") burst(池::星光攻击);
  if (传入坐骑名称 == "九天鲲鹏") burst(池::虚空咬击);
  对象池::返回(池::鲲攻击气泡, &object());
}

COMPONENT(鲲攻击气泡, 动画, 自动销毁时间);

void 追踪锁定移动::on_enable() {
  计时器.start(计时器时间 + frame_time());
  object().set_rotation(dice().fraction(0, 360));
}

void 追踪锁定移动::on_frame() {
  if (burst_on(object(), 计时器, 移动速度) || 是否不停止) return;
  前往位置 = 传入目标位置;
  if (home_in(object(), 前往位置, 移动速度)) arrive();
}

void 追踪锁定移动::arrive() {
  const Vec2 at = position();
  if (是否敌人攻击_导弹) {
    对象池::返回(池::敌人攻击_导弹, &object());
    对象池::获得(池::红色法术球爆炸效果, at);
  } else if (是否光球) {
    对象池::返回(池::光球, &object());
  } else if (是否钢铁之翼) {
    对象池::返回(池::钢铁之翼, &object());
  } else if (是否鹿神光箭) {
    对象池::返回(池::鹿神光箭, &object());
    对象池::获得(池::金色爆开, at);
  }
}

COMPONENT(追踪锁定移动, 移动速度, 是否敌人攻击_导弹, 是否光球, 是否钢铁之翼, 是否鹿神光箭, 计时器时间, 是否不停止);

}  // namespace ink
