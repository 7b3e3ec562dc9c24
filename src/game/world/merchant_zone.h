// The arena around the shop's merchant. His dialogue starts and ends the fight with him.
#pragma once

#include "engine/scene/template.h"
#include "game/world/walled_area.h"

namespace ink {

class 商店商人;

class 商人战斗区域 : public WalledArea {
 public:
  /// His battle form, where it appears, and under what.
  Template 敌人_商店商人;
  Handle<Object> 战斗形态商人生成点, 区域对象池;
  Handle<Object> 记录当前战斗形态商人;
  /// The merchant as he keeps shop.
  Handle<ink::商店商人> 商店商人;
  Handle<Object> 位置左下, 位置左上, 位置右下, 位置右上;

  /// He vanishes, and comes back a second later in his battle form.
  void 生成商店商人();
  /// The reverse.
  void 结束商人战斗();
};

}  // namespace ink
