// The card that a shop's stand shows of its blessing.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 商店祝福页面 : public Component {
 public:
  void 点击灵性购买商店祝福() {}  // TODO(unbuilt)
  void 点击赊账购买商店祝福() {}  // TODO(unbuilt)
};

}  // namespace ink
