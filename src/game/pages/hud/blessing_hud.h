// The rows of blessing and bond icons on the HUD.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 角色_祝福;

class 羁绊祝福页面 : public Component {
 public:
  Handle<角色_祝福> 角色祝福;

  void 刷新羁绊祝福列表(角色_祝福&) {}  // TODO(unbuilt)
  void 重置羁绊列表() {}                // TODO(unbuilt)
  void 隐藏羁绊() {}                    // TODO(unbuilt)
};

}  // namespace ink
