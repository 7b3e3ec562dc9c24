// Where every live collider is: one bounding-box tree for each layer. Internal to physics.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/box2d_vectors.h"
#include "engine/physics/collider.h"

class b2Fixture;

namespace ink {

/// All that physics keeps about one collider.
struct Presence {
  /// What the pieces were made from, apart from the place.
  struct Form {
    Vec2 x_axis{}, y_axis{}, offset{}, dimensions{};
    bool one_way = false;

    bool operator==(const Form&) const = default;
  };
  struct Piece {
    Presence* owner = nullptr;
    /// Relative to the owner's origin.
    Shape shape;
    int leaf = 0;

    Shape in_world() const { return shape.moved(owner->origin); }
  };

  explicit Presence(Collider& collider) : collider(collider) {}

  Collider& collider;
  /// Names one stay in the space, on one layer, and orders contacts and hits. 0 while the collider is off.
  std::uint64_t serial = 0;
  /// How often its object was deactivated.
  int life = 0;
  Layer layer;
  Handle<Body> body;
  bool body_known = false;
  bool stale = false;

  std::optional<Form> form;
  Vec2 origin{};
  std::vector<Piece> pieces;
  /// What its body's velocity moved it by in this step.
  Vec2 travel{};
  int contact_count = 0;

  /// The solver's side. `holder` is the body's, or a static one of its own.
  b2Body* holder = nullptr;
  std::vector<b2Fixture*> fixtures;
  Vec2 place_on_holder{};
  bool fixtures_current = false;
};

class Space {
 public:
  /// A collider is placed when it is first needed, so that it never shows where its object was before.
  void add(Presence& presence);
  void remove(Presence& presence);
  void mark_stale(Presence& presence);
  /// For when a body comes or goes.
  void reconsider_owners(const Object& root);

  /// Catches up with objects that moved.
  void refresh_stale();
  /// Also catches up with fields that were written.
  void refresh_all();

  const std::vector<Presence*>& members() const { return members_; }

  /// Calls `visit` with every piece that may overlap the area.
  template <class Visit>
  void each_near(const Rect& area, LayerMask layers, Visit visit) const {
    each_tree(layers, [&](const b2DynamicTree& tree) {
      const Visitor<Visit> visitor{tree, visit};
      tree.Query(&visitor, to_box2d(area));
    });
  }
  /// Calls `visit` with every piece that a line between two different points may cross. It returns the share
  /// of the line, above 0, that is still of interest.
  template <class Visit>
  void each_along(Vec2 from, Vec2 to, LayerMask layers, Visit visit) const {
    each_tree(layers, [&](const b2DynamicTree& tree) {
      const Visitor<Visit> visitor{tree, visit};
      tree.RayCast(&visitor, {to_box2d(from), to_box2d(to), 1});
    });
  }

 private:
  template <class Visit>
  struct Visitor {
    const b2DynamicTree& tree;
    Visit& visit;

    const Presence::Piece& piece_at(int leaf) const { return *static_cast<Presence::Piece*>(tree.GetUserData(leaf)); }
    bool QueryCallback(int leaf) const {
      visit(piece_at(leaf));
      return true;
    }
    float RayCastCallback(const b2RayCastInput& ray, int leaf) const {
      return std::min(ray.maxFraction, visit(piece_at(leaf)));
    }
  };

  template <class Visit>
  void each_tree(LayerMask layers, Visit visit) const {
    for (auto bits = layers.bits & used_layers_; bits != 0; bits &= bits - 1) visit(trees_[std::countr_zero(bits)]);
  }

  void refresh(Presence& presence);
  void make_pieces(Presence& presence);
  void drop_pieces(Presence& presence);

  std::array<b2DynamicTree, 32> trees_;
  std::uint32_t used_layers_ = 0;
  std::vector<Presence*> members_;
  std::vector<Presence*> stale_;
  std::vector<Shape> new_shapes_;
  std::uint64_t last_serial_ = 0;
};

}  // namespace ink
