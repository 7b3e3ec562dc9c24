// The sword wheel and the moon wheel: rings of swords that grow, stand and shrink away.
#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"
#include "game/summons/sword_ring_layout.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {

void 剑环::on_enable() {
  返回对象池计时器.start(返回对象池时间);
  object().set_local_scale({0, 0});
  start(生成剑());
}

void 剑环::arm(bool on) {
  for (const Handle<Object>& sword : 剑列表) {
    if (!sword || sword->parent() != &object()) continue;
    if (const auto collider = sword->get<Collider>()) collider->set_enabled(on);
  }
}

Routine 剑环::生成剑() {
  object().set_local_scale({1, 1});
  收回环上的剑(object(), 剑种类());
  剑列表.clear();
  // The count, the blessings and the slot are read only after this frame, so values written to the
  // ring just after it is taken still count.
  co_await next_frame();

  const int count = 剑数量 + (角色祝福 ? 角色祝福->造物本源之力数量() : 0);
  剑列表 = 排成剑环(object(), 剑种类(), count, 半径, 技能序号, [](Object& sword, int) {
    sword.set_local_scale({1, 1});
  });

  // With 0.3 s the ring is at half size after 0.15 s. A time of zero skips the loop, and with it
  // the division.
  for (float t = 0; t < 激活缩放动画时长;) {
    t += frame_time();
    const float s = std::clamp(t / 激活缩放动画时长, 0.0f, 1.0f);
    object().set_local_scale({s, s});
    co_await next_frame();
  }
  object().set_local_scale({1, 1});
  arm(true);
}

void 剑环::on_frame() {
  // The time runs from on_enable, so the growth comes out of it: of 3 s, about 2.7 are left to
  // stand before the ring shrinks.
  if (返回对象池计时器.tick()) start(回收缩放动画并回收());
}

Routine 剑环::回收缩放动画并回收() {
  arm(false);
  for (float t = 0; t < 回收缩放动画时长;) {
    t += frame_time();
    const float s = 1 - std::clamp(t / 回收缩放动画时长, 0.0f, 1.0f);
    object().set_local_scale({s, s});
    co_await next_frame();
  }
  object().set_local_scale({0, 0});
  // Swords still in the ring go to sleep as its children; the next 生成剑 clears them before it lays
  // out new ones.
  对象池::返回(&object());
}

池 剑轮::剑种类() const { return 池::剑轮攻击; }
池 月轮::剑种类() const { return 池::月轮剑; }

COMPONENT(剑轮, (剑数量, positive), (半径, positive), (返回对象池时间, positive), 激活缩放动画时长, 回收缩放动画时长);
COMPONENT(月轮, (剑数量, positive), (半径, positive), (返回对象池时间, positive), 激活缩放动画时长, 回收缩放动画时长);

}  // namespace ink
