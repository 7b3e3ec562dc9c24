// The enchantments that act when a slot's skill is cast from the carried bag. Those that act on hits are the hit
// box's (hit_box_contact.cpp).
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/world/movers.h"

namespace ink {
namespace {

/// Fireballs for each level of the pact.
constexpr int kFireballsPerLevel = 2;

const std::vector<std::string>& names_in_slot(const 角色_基础属性& hero, int slot) {
  static const std::vector<std::string> none;
  switch (slot) {
    case 0: return hero.附魔背包0;
    case 1: return hero.附魔背包1;
    case 2: return hero.附魔背包2;
    default: return none;
  }
}

bool holds(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

void 角色_技能::角色技能施放附魔效果() {
  // The rotation turns only at the clip's end, so this is the slot just cast.
  const int slot = 角色基础属性->技能序号;
  const std::vector<std::string>& names = names_in_slot(*角色基础属性, slot);
  if (names.empty()) return;
  if (holds(names, "火灵契约")) {
    const int level = 当前附魔等级(slot, "火灵契约");
    start(协程鬼灵焰火球(kFireballsPerLevel * level, 角色基础属性->角色中点位置));
  }
  if (holds(names, "火焰")) log_debug("测试触发附魔");
}

/// A ring of fireballs that circle the hero's middle, a frame after the cast.
Routine 角色_技能::协程鬼灵焰火球(int 数量, Handle<Object> 中心) {
  co_await next_frame();
  if (!中心 || 数量 <= 0) co_return;
  for (int i = 0; i < 数量; ++i) {
    const float angle = 360.0f / static_cast<float>(数量) * static_cast<float>(i);
    const Vec2 at = 中心->position() + 圆的半径_鬼灵焰火球 * direction_of(angle);
    const Handle<Object> fireball = 对象池::获得(池::鬼灵焰火球, at);
    if (const auto orbit = fireball ? fireball->get<围绕环绕移动>() : Handle<围绕环绕移动>{}) {
      orbit->传入围绕位置 = 中心;
    }
  }
}

}  // namespace ink
