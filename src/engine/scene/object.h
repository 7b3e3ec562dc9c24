// A named node of the scene, with a pose, children and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace ink {

class Component;

/// Which pose an object keeps when it changes parent.
enum class Keep { world, local };

/// Works an object's local position out on demand, as a widget's anchors do.
class PoseDriver {
 public:
  /// Called before the pose of the object is read or written.
  virtual void refresh_pose() = 0;
  /// Called after the position was written by anything but Object::drive_local_position.
  virtual void position_written() = 0;

 protected:
  ~PoseDriver() = default;
};

class Object final : public Tracked {
 public:
  ~Object() override;

  /// Grows with every object made.
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string_view name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string_view tag);
  bool has_tag(std::string_view tag) const { return tag_ == tag; }
  Layer layer() const { return layer_; }
  void set_layer(Layer layer);
  void set_layer(std::string_view name) { set_layer(Layer::named(name)); }

  /// Switched on, and so are all its ancestors.
  bool active() const { return active_; }
  bool active_self() const { return active_self_; }
  /// Runs on_create, on_enable or on_disable of the whole subtree before it returns.
  void set_active(bool active);
  /// Takes the object and its children away at the end of the frame.
  void destroy();
  /// It, or an ancestor, is waiting to be destroyed.
  bool doomed() const;
  /// While it is a root, it and its subtree outlast scene loads.
  void keep_across_scenes() { persistent_ = true; }

  Handle<Object> parent() const { return parent_; }
  Object& root();
  /// Null makes it a root. It becomes the last child.
  void set_parent(Object* parent, Keep keep = Keep::world);
  bool is_inside(const Object& ancestor) const;
  /// A copy of the list, so that the loop over it may re-parent and create.
  std::vector<Object*> children() const { return children_; }
  /// The list itself, for loops that change nothing.
  std::span<Object* const> child_span() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Handle<Object> child(int index) const;
  /// The first child of that name, or the object at a path of names ("panel/title"), active or not.
  Handle<Object> child(std::string_view path) const;
  /// The shallowest object of that name anywhere below, active or not.
  Handle<Object> descendant(std::string_view name) const;
  void destroy_children();
  void set_sibling_index(int index);

  Vec2 local_position() const;
  void set_local_position(Vec2 position);
  float local_rotation() const { return rotation_; }
  void set_local_rotation(float degrees);
  Vec2 local_scale() const { return scale_; }
  void set_local_scale(Vec2 scale);
  /// Breaks ties in drawing: lower is nearer.
  float z() const { return z_; }
  void set_z(float z) { z_ = z; }

  Vec2 position() const { return transform().origin; }
  void set_position(Vec2 position);
  void translate(Vec2 world_offset) { set_position(position() + world_offset); }
  /// In the world. An ancestor's mirroring reverses the sense of the turns below it.
  float rotation() const;
  void set_rotation(float degrees);
  /// The product of its own and its ancestors' scales, signs and all.
  Vec2 scale() const;
  /// The direction that rotation() points in, whatever the scale.
  Vec2 right() const { return direction_of(rotation()); }
  void set_right(Vec2 direction);
  /// From its own space to the world.
  const Affine& transform() const;

  /// Where it is seen: its true pose, moved by its own and its ancestors' drawing offsets.
  Affine drawn_transform() const;
  Vec2 drawn_position() const { return drawn_transform().origin; }
  /// Drawing offsets in world units, which no rule sees: a body's lag behind its last step, and a shake.
  Vec2 motion_lag{};
  Vec2 shake_offset{};
  /// One of its components draws everything on it and below it, as a canvas does.
  bool drawn_as_group = false;

  PoseDriver* pose_driver() const { return pose_driver_; }
  void set_pose_driver(PoseDriver* driver) { pose_driver_ = driver; }
  void drive_local_position(Vec2 position);

  /// The first component that is a `T`, or an empty handle.
  template <class T>
  Handle<T> get() const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Handle<T> get_in_parents() const {
    Handle<T> match = get<T>();
    return match || !parent_ ? match : parent_->get_in_parents<T>();
  }
  /// On this object or below it, in document order, active or not.
  template <class T>
  Handle<T> get_in_children() const {
    Handle<T> match = get<T>();
    for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->get_in_children<T>();
    return match;
  }
  template <class T>
  std::vector<T*> all_in_children() const {
    std::vector<T*> matches;
    collect(matches);
    return matches;
  }
  std::span<Component* const> components() const { return components_; }

  /// On an active object the new component is created and enabled inside the call.
  template <class T>
  T& add() {
    return static_cast<T&>(add(std::make_unique<T>()));
  }
  Component& add(std::unique_ptr<Component> component);

  /// Calls the described operation of that name on each component that has it. False when none has.
  bool call(std::string_view operation, const std::string& argument = {});
  bool has_operation(std::string_view operation) const;

 private:
  friend class World;
  friend class Component;
  Object(std::uint64_t id, std::string_view name);

  template <class T>
  void collect(std::vector<T*>& matches) const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    for (Object* child : children_) child->collect(matches);
  }
  void relabel(std::string& label, std::string_view text);
  const Affine& cached_transform() const;
  void refresh_pose() const;
  void mark_moved();
  void mark_rearranged();

  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  Layer layer_;
  bool active_self_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool persistent_ = false;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<Component>> owned_components_;
  std::vector<Component*> watchers_;

  Vec2 position_{};
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  float z_ = 0;
  PoseDriver* pose_driver_ = nullptr;
  mutable Affine transform_;
  mutable bool transform_stale_ = true;
};

/// Switches an object that may be absent.
inline void set_active(Object* object, bool active) {
  if (object) object->set_active(active);
}

}  // namespace ink
