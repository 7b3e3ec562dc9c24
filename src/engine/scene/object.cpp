/*
 * Keeps a tree of named nodes whose world poses are worked out from local ones on demand and
 * cached. A write that changes a local value marks the cached transforms of the subtree stale and
 * tells watchers. Reading a transform first lets the pose drivers, from the root down, settle
 * local positions, then recomputes what is stale. Changes of parent, activity and lifetime go
 * through World, which does the linking and the waking.
 */
#include "engine/scene/object.h"

#include "engine/content/type_info.h"
#include "engine/scene/world.h"

namespace ink {
namespace {

// A zero divisor gives the value back unchanged, so re-parenting under a flattened object never
// produces an infinite scale.
float divided(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

/// -1 where turns run the other way.
float handedness(const Object& object) { return (object.scale().x < 0) != (object.scale().y < 0) ? -1 : 1; }

}  // namespace

Object::Object(std::uint64_t id, std::string_view name) : id_(id), name_(name) {}

Object::~Object() {
  // The driver and the watchers go first, so that a component's destructor that reads or moves
  // this object calls neither.
  pose_driver_ = nullptr;
  watchers_.clear();
  while (!components_.empty()) {
    // The last component added goes first. Its raw pointer leaves the list before its owner
    // deletes it, so a lookup made from its destructor cannot find it.
    components_.pop_back();
    owned_components_.pop_back();
  }
}

void Object::set_name(std::string_view name) { relabel(name_, name); }
void Object::set_tag(std::string_view tag) { relabel(tag_, tag); }

void Object::relabel(std::string& label, std::string_view text) {
  // World files active objects under their name and tag, so the entry has to go while the old
  // label still stands. Inactive objects are not filed and only change their text.
  if (active_) World::current().index(*this, false);
  label = text;
  if (active_) World::current().index(*this, true);
}

void Object::set_layer(Layer layer) {
  if (std::exchange(layer_, layer) == layer) return;
  // Walks a copy, since on_rearranged may add or remove watchers.
  for (Component* watcher : std::vector(watchers_)) watcher->on_rearranged();
}

void Object::set_active(bool active) {
  if (std::exchange(active_self_, active) == active) return;
  World::current().refresh_activity(*this);
}

void Object::destroy() {
  if (std::exchange(doomed_, true)) return;
  World::current().doom(*this);
}

// Children carry no flag of their own when an ancestor is doomed, so moving one out from under it
// is enough to save it.
bool Object::doomed() const { return doomed_ || (parent_ && parent_->doomed()); }

Object& Object::root() { return parent_ ? parent_->root() : *this; }

void Object::set_parent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  // A cycle would make the walks up parent_, such as root() and scale(), recurse without end.
  if (parent && (parent == this || parent->is_inside(*this))) {
    return log_error("\"{}\" cannot become a child of itself", name_);
  }
  // These getters walk parent_, so they have to be read before the object is unlinked.
  const Vec2 world_position = position();
  const float world_rotation = rotation();
  const Vec2 world_scale = scale();
  const bool was_doomed = doomed();

  World& world = World::current();
  world.unlink(*this);
  world.link(*this, parent);
  if (keep == Keep::world) {
    // Undoes the new parent's share: a world scale of 6 under a parent scaled by 2 becomes a local
    // scale of 3.
    const Vec2 outer = parent ? parent->scale() : Vec2(1);
    set_local_scale({divided(world_scale.x, outer.x), divided(world_scale.y, outer.y)});
    set_rotation(world_rotation);
  }
  mark_rearranged();
  // Written after the watchers have run, so that a move made by on_rearranged does not displace
  // the kept position.
  if (keep == Keep::world) set_position(world_position);
  world.refresh_activity(*this);
  // Nothing comes to life in a doomed object, so one that is carried to safety may have some catching up to do.
  if (was_doomed && !doomed()) world.wake(all_in_children<Component>());
}

bool Object::is_inside(const Object& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->is_inside(ancestor));
}

Handle<Object> Object::child(int index) const {
  return index >= 0 && index < child_count() ? children_[index] : nullptr;
}

Handle<Object> Object::child(std::string_view path) const {
  // For "panel/title", a first "panel" without a "title" does not end the search: the next child
  // called "panel" is tried too.
  const size_t slash = path.find('/');
  for (Object* each : children_) {
    if (each->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return each;
    if (Handle<Object> found = each->child(path.substr(slash + 1))) return found;
  }
  return {};
}

Handle<Object> Object::descendant(std::string_view name) const {
  // The queue grows behind the index, which visits the tree level by level and so meets the
  // shallowest match first.
  std::vector<Object*> queue = children_;
  for (size_t i = 0; i < queue.size(); ++i) {
    const Object& each = *queue[i];
    if (each.name_ == name) return queue[i];
    queue.insert(queue.end(), each.children_.begin(), each.children_.end());
  }
  return {};
}

void Object::destroy_children() {
  for (Object* each : children_) each->destroy();
}

void Object::set_sibling_index(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The count is taken after the erase: among three siblings, an index of 5 is clamped to 2, which
  // is the end of the remaining two. Roots have no order to change.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->child_count()), this);
}

Vec2 Object::local_position() const {
  refresh_pose();
  return position_;
}

// The driver settles first, so that it does not overwrite the new value later with a pending one.
// It is told even when the position is the same as before.
void Object::set_local_position(Vec2 position) {
  refresh_pose();
  drive_local_position(position);
  if (pose_driver_) pose_driver_->position_written();
}

// The way in for a driver's own result: it skips position_written, so the driver does not hear of
// its own write.
void Object::drive_local_position(Vec2 position) {
  if (std::exchange(position_, position) != position) mark_moved();
}

void Object::set_local_rotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) mark_moved();
}

void Object::set_local_scale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) mark_moved();
}

void Object::set_position(Vec2 position) {
  set_local_position(parent_ ? parent_->transform().inverse().point(position) : position);
}

float Object::rotation() const { return parent_ ? parent_->rotation() + handedness(*parent_) * rotation_ : rotation_; }

// The inverse of rotation(). Under a mirrored parent turned to 30, asking for 50 stores (50 - 30)
// * -1 = -20, and rotation() reads back 30 + -1 * -20 = 50.
void Object::set_rotation(float degrees) {
  set_local_rotation(parent_ ? (degrees - parent_->rotation()) * handedness(*parent_) : degrees);
}

Vec2 Object::scale() const { return parent_ ? parent_->scale() * scale_ : scale_; }

void Object::set_right(Vec2 direction) {
  // A zero vector points nowhere, so the rotation stays.
  if (direction != Vec2{}) set_rotation(angle_of(direction));
}

const Affine& Object::transform() const {
  refresh_pose();
  return cached_transform();
}

// Expects the drivers to have been refreshed already. It brings the ancestors up to date before
// itself, so a fresh object never has a stale ancestor, and mark_moved relies on that to stop
// early.
const Affine& Object::cached_transform() const {
  if (transform_stale_) {
    const Affine local = Affine::of(position_, rotation_, scale_);
    transform_ = parent_ ? parent_->cached_transform() * local : local;
    transform_stale_ = false;
  }
  return transform_;
}

Affine Object::drawn_transform() const {
  Affine drawn = transform();
  // The offsets are in world units, so they are added to the origin as they are, not turned or
  // scaled by the ancestors. The cached transform is untouched because this is a copy.
  for (const Object* each = this; each; each = each->parent_) drawn.origin += each->motion_lag + each->shake_offset;
  return drawn;
}

Component& Object::add(std::unique_ptr<Component> component) {
  Component& added = World::current().attach(*this, std::move(component));
  World::assemble(added);
  World::current().wake({&added});
  return added;
}

bool Object::call(std::string_view operation, const std::string& argument) {
  bool called = false;
  // Walks a copy, since an operation may add components to this object.
  for (Component* component : std::vector(components_)) {
    if (!component->type().has_operation(operation)) continue;
    called = true;
    // The cast to void* gives the address of the complete object, whatever its concrete type.
    guarded(typeid(*component), [&] { component->type().call(dynamic_cast<void*>(component), operation, argument); });
  }
  return called;
}

bool Object::has_operation(std::string_view operation) const {
  return std::ranges::any_of(components_, [&](const Component* each) { return each->type().has_operation(operation); });
}

// Ancestors go first, because a driver may work its position out from the parent's pose.
void Object::refresh_pose() const {
  if (parent_) parent_->refresh_pose();
  if (pose_driver_) pose_driver_->refresh_pose();
}

void Object::mark_moved() {
  // Below a stale object everything is stale, and has been told.
  if (std::exchange(transform_stale_, true)) return;
  // This walks the live lists, so on_moved must not add or remove watchers here, nor children.
  for (Component* watcher : watchers_) watcher->on_moved();
  for (Object* each : children_) each->mark_moved();
}

void Object::mark_rearranged() {
  for (Component* watcher : std::vector(watchers_)) watcher->on_rearranged();
  for (Object* each : children()) each->mark_rearranged();
}

}  // namespace ink
