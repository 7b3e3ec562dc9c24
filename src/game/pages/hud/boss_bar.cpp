/*
 * Shows a boss's name and its share of HP, which changes only when 刷新boss血量 is called.
 */
#include "game/pages/hud/boss_bar.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"

namespace ink {

COMPONENT(boss血量, 血量, 名字);

void boss血量::on_enable() {
  // Waits a frame because the creator sets 敌人基础属性 only after making the bar.
  after(next_frame(), [this] {
    if (!敌人基础属性) return;
    const std::string& name = 敌人基础属性->敌人名字;
    has_term(name) ? 名字->set_term(name) : 名字->set_text(name);
  });
}

void boss血量::刷新boss血量() {
  if (!敌人基础属性) return;
  // At least 1, so a maximum of 0 never divides by zero.
  const auto full = static_cast<float>(std::max(敌人基础属性->属性_最大生命值, 1));
  血量->fill = static_cast<float>(敌人基础属性->属性_生命值) / full;
}

}  // namespace ink
