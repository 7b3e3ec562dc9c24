// The scripts of the heroes other than the Heroine, and the figures in the hub that switch between them.
#pragma once

#include "engine/scene/component.h"
#include "game/hero/mechanic.h"
#include "game/hero/sword_thirteen.h"
#include "game/hero/war_clan_girl.h"

namespace ink {

/// A hero's figure in the hub.
class 角色选择 : public Component {
 public:
  void 切换角色(Vec2 /*位置*/, Object& /*当前角色*/) {}  // TODO(unbuilt)
};

}  // namespace ink
