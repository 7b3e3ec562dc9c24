// The shapes by which objects block each other, touch each other and are found by rays.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace ink {

class Tilemap;
struct Presence;

/// Switch it with set_enabled. It follows its object's pose and layer at once, and its own fields, which may be
/// written at any time, from the next step on.
class Collider : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  /// Reports what overlaps it, and blocks nothing.
  bool trigger = false;
  Vec2 offset{};
  /// A level platform, which blocks only what comes down on it.
  bool one_way = false;
  /// Of two colliders the higher value counts. Friction acts on floors, never on walls.
  float friction = 0;
  float bounce = 0;

  Collider();
  ~Collider() override;

  /// All three are in the world, are current, and work while the collider is off.
  std::vector<Shape> shapes() const;
  Rect bounds() const;
  /// A point inside is its own closest point.
  Vec2 closest_point(Vec2 point) const;

 private:
  friend class Space;

  /// Whatever its shapes depend on besides the offset and the pose.
  virtual Vec2 dimensions() const = 0;
  /// `frame` leads from the collider's own space, in which the offset is the origin.
  virtual void add_shapes(const Affine& frame, std::vector<Shape>& shapes) const = 0;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_moved() override;
  void on_rearranged() override;

  std::unique_ptr<Presence> presence_;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};

 private:
  Vec2 dimensions() const override { return size; }
  void add_shapes(const Affine& frame, std::vector<Shape>& shapes) const override;
};

/// Stays round: the larger of the two scales counts.
class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  Vec2 dimensions() const override { return {radius, 0}; }
  void add_shapes(const Affine& frame, std::vector<Shape>& shapes) const override;
};

/// Fills `size`, and is rounded at the ends of its longer side.
class CapsuleCollider : public Collider {
 public:
  Vec2 size{0.5f, 1};

 private:
  Vec2 dimensions() const override { return size; }
  void add_shapes(const Affine& frame, std::vector<Shape>& shapes) const override;
};

/// The cells of the Tilemap on its object, as one collider without seams. One-way, it is a thin slab along their tops.
class TilemapCollider : public Collider {
 public:
  static constexpr float kSlabThickness = 0.25f;

  const Tilemap* tilemap() const;

 private:
  Vec2 dimensions() const override;
  void add_shapes(const Affine& frame, std::vector<Shape>& shapes) const override;
};

}  // namespace ink
