/*
 * Swaps the merchant between shopkeeper and battle form: the form that leaves starts to go at
 * once, and the other arrives kChangeOfForm seconds later, on a timer.
 */
#include "game/world/merchant_zone.h"

#include "engine/content/describe.h"
#include "game/hub/merchant.h"

namespace ink {
namespace {
constexpr float kChangeOfForm = 1;
}

void 商人战斗区域::生成商店商人() {
  after(seconds(kChangeOfForm), [this] {
    if (!敌人_商店商人) return log_warning("商人战斗区域 缺少战斗形态");
    记录当前战斗形态商人 =
        spawn(敌人_商店商人, {.parent = 区域对象池, .position = 战斗形态商人生成点->position(), .rotation = 0});
  });
  商店商人->消失动画();
}

void 商人战斗区域::结束商人战斗() {
  after(seconds(kChangeOfForm), [this] {
    商店商人->object().set_active(true);
    商店商人->出现动画();
  });
  // Empty if the battle form's template was missing.
  if (记录当前战斗形态商人) 记录当前战斗形态商人->destroy();
}

COMPONENT_OF(商人战斗区域, WalledArea, 敌人_商店商人, 战斗形态商人生成点, 区域对象池, 商店商人, 位置左下, 位置左上,
             位置右下, 位置右上, 生成商店商人, 结束商人战斗);

}  // namespace ink
