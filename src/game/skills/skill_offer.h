// A room's reward of one skill, or of three to choose from.
#pragma once

#include "engine/scene/component.h"

namespace ink {

struct 技能;

/// One skill, lying ready to be taken.
class 新技能 : public Component {
 public:
  技能* 技能_当前 = nullptr;

  void 获得新技能() {}  // TODO(unbuilt)
};

class 随机技能选择 : public Component {
 public:
  bool 是否生成3个 = false;  // TODO(unbuilt)
};

}  // namespace ink
