// The hero's skills, their enchantments and the summon charm.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 技能;

class 角色_技能 : public Component {
 public:
  技能* 技能1 = nullptr;
  技能* 技能2 = nullptr;
  技能* 当前召唤符 = nullptr;
  std::vector<int> 附魔背包0等级, 附魔背包1等级, 附魔背包2等级;

  void 重置附魔等级() {}  // TODO(unbuilt)
};

}  // namespace ink
