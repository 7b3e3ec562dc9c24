// A tether from a body to a point of the world.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace ink {

/// Keeps the dynamic Body on its object within `distance` of the anchor. Every field may be written at any time.
class DistanceJoint : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  /// In the world. The joint does nothing without one, and forgets it when it is switched off.
  std::optional<Vec2> anchor;
  float distance = 1;
  /// Where it holds the body, from the body's position.
  Vec2 held_at{};
  /// A rod, which also keeps the body from coming nearer, in place of a rope.
  bool rigid = false;

 private:
  friend class Solver;

  void on_enable() override;
  void on_disable() override;

  b2Body* post_ = nullptr;
};

}  // namespace ink
