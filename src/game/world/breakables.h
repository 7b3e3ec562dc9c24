// Tiles that the hero's attacks knock out.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class Collider;

/// On an object with a Tilemap, tagged "可破坏层".
class 可破坏层 : public Component {
 public:
  /// Removes every tile within the hit box's bounds.
  void 销毁地块(const Collider& collision);
};

}  // namespace ink
