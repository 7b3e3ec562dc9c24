// Owns the objects and runs their life cycle. For the engine only: the game uses scene.h.
#pragma once

#include <map>
#include <optional>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace ink {

class World {
 public:
  static World& current();

  /// An object that nothing can find or run until `admit` or `discard` is called on its root.
  Object& draft(std::string_view name, Object* parent);
  Component& attach(Object& object, std::unique_ptr<Component> component);
  static void assemble(Component& component) { component.on_assembled(); }
  /// Brings drafted roots into the scene together.
  void admit(const std::vector<Object*>& roots, Object* parent);
  /// Frees an object and its subtree without any callback.
  void discard(Object& object);

  void link(Object& object, Object* parent);
  void unlink(Object& object);
  /// Brings the subtree's `active` flags and callbacks in line with its switches.
  void refresh_activity(Object& object);
  void wake(std::vector<Component*> components);
  void refresh_life(Component& component);
  void index(Object& object, bool listed);
  void doom(Object& object) { doomed_.push_back(&object); }

  // The frame's phases, in order.
  void load_requested_scene();
  void run_starts();
  void run_step();
  void run_frame();
  void run_late_frame();
  void destroy_doomed();
  void destroy_all();

  /// By object id, so the oldest comes first.
  using ObjectSet = std::map<std::uint64_t, Object*>;
  ObjectSet roots;
  StringMap<ObjectSet> active_by_name;
  StringMap<ObjectSet> active_by_tag;
  int object_count() const { return static_cast<int>(objects_.size()); }

  std::string scene;
  /// Of the load that brought the present scene, counted across every world.
  std::uint64_t scene_serial = 0;
  std::optional<std::string> requested_scene;
  Signal<const std::string&> scene_loaded;

 private:
  void spread_activity(Object& object, bool active, std::vector<Component*>& affected);
  void schedule(Component& component);
  void run_phase(bool Component::*wanted, void (Component::*callback)());
  void destroy(Object& object);
  void destroy_roots(const std::function<bool(const Object&)>& chosen);

  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, std::unique_ptr<Object>> objects_;
  std::vector<Handle<Object>> doomed_;
  std::vector<Handle<Component>> unstarted_;
  /// Those that may want steps or frames, oldest first, and those about to join them.
  std::vector<Handle<Component>> running_;
  std::vector<Handle<Component>> joining_;
};

}  // namespace ink
