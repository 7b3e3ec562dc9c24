/*
 * Keeps the bounding-box trees in step with the poses and shapes of the colliders. Adding or
 * marking a collider only queues it; the trees change when a refresh compares its pose and fields
 * with the form its pieces were made from. A mere shift moves the leaves, while a new form or
 * layer rebuilds the pieces. Until a refresh has run, queries still find the old places.
 */
#include "engine/physics/space.h"

namespace ink {
namespace {

/// A shape scaled down to less than this is not there.
constexpr float kThinnestShape = 1e-3f;

Body* nearest_body(const Object* object) {
  for (; object; object = object->parent()) {
    Body* body = object->get<Body>();
    if (body && body->live()) return body;
  }
  return nullptr;
}

}  // namespace

void Space::add(Presence& presence) {
  presence.serial = ++last_serial_;
  presence.body_known = false;
  members_.push_back(&presence);
  // Comes after the serial is set, because a presence whose serial is 0 is ignored there.
  mark_stale(presence);
}

void Space::remove(Presence& presence) {
  drop_pieces(presence);
  std::erase(members_, &presence);
  if (std::exchange(presence.stale, false)) std::erase(stale_, &presence);
  presence.serial = 0;
}

void Space::mark_stale(Presence& presence) {
  if (presence.serial != 0 && !std::exchange(presence.stale, true)) stale_.push_back(&presence);
}

void Space::reconsider_owners(const Object& root) {
  for (Collider* collider : root.all_in_children<Collider>()) {
    collider->presence_->body_known = false;
    mark_stale(*collider->presence_);
  }
}

void Space::refresh_stale() {
  // By index: reading a pose that is worked out on demand may make more colliders stale.
  for (size_t i = 0; i < stale_.size(); ++i) {
    refresh(*stale_[i]);
    // Cleared only after the refresh, so that a mark made on it meanwhile does not queue it twice.
    stale_[i]->stale = false;
  }
  stale_.clear();
}

void Space::refresh_all() {
  refresh_stale();
  for (Presence* presence : members_) refresh(*presence);
}

void Space::refresh(Presence& presence) {
  const Collider& collider = presence.collider;
  const Object& object = collider.object();
  if (!std::exchange(presence.body_known, true)) presence.body = nearest_body(&object);
  if (presence.layer != object.layer()) {
    if (presence.form) presence.serial = ++last_serial_;
    // Must come before the layer is overwritten, since the leaves have to be destroyed in the tree
    // that holds them.
    drop_pieces(presence);
    presence.layer = object.layer();
  }

  const Affine& pose = object.transform();
  // The form goes with the pieces, so coming back into range counts as a change and rebuilds them.
  if (!in_range(pose.origin)) return drop_pieces(presence);
  const Presence::Form form{pose.x, pose.y, collider.offset, collider.dimensions(), collider.one_way};
  const Vec2 shift = pose.origin - std::exchange(presence.origin, pose.origin);
  if (form != presence.form) {
    drop_pieces(presence);
    presence.form = form;
    make_pieces(presence);
  } else if (shift != Vec2{}) {
    // The tree pads a leaf in the direction of its movement, which is no use after a jump.
    const Vec2 trend = length(shift) < 1 ? shift : Vec2{};
    for (const Presence::Piece& piece : presence.pieces) {
      trees_[presence.layer.index].MoveProxy(piece.leaf, to_box2d(piece.in_world().bounds()), to_box2d(trend));
    }
  }
}

void Space::make_pieces(Presence& presence) {
  const Affine axes{presence.form->x_axis, presence.form->y_axis};
  new_shapes_.clear();
  presence.collider.add_shapes(axes * Affine{.origin = presence.form->offset}, new_shapes_);
  // The form stays set, so shapes out of range are not tried again until it changes or is reset.
  if (!std::ranges::all_of(new_shapes_, [](const Shape& shape) { return in_range(shape.bounds()); })) return;
  for (const Shape& shape : new_shapes_) {
    const float thickness = shape.thickness();
    if (thickness >= kThinnestShape && std::isfinite(thickness)) presence.pieces.push_back({&presence, shape});
  }
  // A second pass, because each leaf keeps a pointer to its piece and push_back may move the
  // pieces.
  for (Presence::Piece& piece : presence.pieces) {
    piece.leaf = trees_[presence.layer.index].CreateProxy(to_box2d(piece.in_world().bounds()), &piece);
  }
  used_layers_ |= 1u << presence.layer.index;
}

void Space::drop_pieces(Presence& presence) {
  for (const Presence::Piece& piece : presence.pieces) trees_[presence.layer.index].DestroyProxy(piece.leaf);
  presence.pieces.clear();
  presence.form.reset();
  presence.fixtures_current = false;
}

}  // namespace ink
