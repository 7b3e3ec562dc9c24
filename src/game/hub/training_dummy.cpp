#include "game/hub/training_dummy.h"

#include <cmath>
#include <numbers>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/hero/hero_hit_box.h"
#include "game/names.h"
#include "game/pages/hud/floating_text.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// The share of the sway spent leaning away; it rocks back and settles in the rest.
constexpr float kLean = 0.15f;

}  // namespace

void 训练木人::on_trigger_enter(Object& other) {
  const auto blow = other.get<角色攻击碰撞>();
  if (!other.has_tag(标签::角色攻击碰撞) || !blow || blow->是否不对敌人造成伤害) return;

  // Only a look, so the dice are the cosmetic ones and a seed plays the same whether she practises or not.
  const bool critical = cosmetic_dice().fraction(0, 100) < static_cast<float>(blow->暴击率);
  const int damage = critical ? blow->攻击力 * (100 + blow->暴击伤害百分比) / 100 : blow->攻击力;
  const Vec2 where = 击中位置 ? 击中位置->position() : position();
  if (Object* number = 对象池::获得(池::伤害文本, where, {.传入文本 = to_text(std::max(damage, 1))})) {
    number->get<伤害文本>()->是否暴击 = critical;
    number->get<伤害文本>()->目标 = object();
  }
  对象池::获得(池::剑击中刀光, where, {.旋转角度 = cosmetic_dice().fraction(0, 360)});
  音效控制器::播放刀剑击中();
  sway_.stop();
  if (木人) sway_ = start(协程摇晃(position().x >= other.position().x ? -1.0f : 1.0f));
}

Routine 训练木人::协程摇晃(float 方向) {
  for (float elapsed = 0; elapsed < 摇晃时间; elapsed += frame_time()) {
    const float t = elapsed / 摇晃时间;
    // Out fast, then a damped rock back to rest.
    const float lean =
        t < kLean ? t / kLean
                  : std::cos((t - kLean) / (1 - kLean) * 3 * std::numbers::pi_v<float>) * (1 - t) / (1 - kLean);
    木人->set_local_rotation(方向 * 摇晃角度 * lean);
    co_await next_frame();
  }
  木人->set_local_rotation(0);
}

COMPONENT(训练木人, 木人, 击中位置, 摇晃角度, 摇晃时间);

}  // namespace ink
