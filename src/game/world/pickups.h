// What the hero can pick up or break open in a room.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

struct 枪;

class 物品_祝福 : public Component {
 public:
  int 祝福数量 = 3;  // TODO(unbuilt)
  bool 是否引导祝福 = false;
};

class 封印石 : public Component {
 public:
  std::string 品质;  // TODO(unbuilt)
};

class 机械师武器 : public Component {
 public:
  枪* 当前枪 = nullptr;  // TODO(unbuilt)
  bool 是否传入枪 = false;
};

}  // namespace ink
