// Behaviour and data attached to an object.
#pragma once

#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace ink {

struct TypeInfo;

class Component : public Tracked {
 public:
  /// Redeclare these to go earlier (lower) or later than the components created, or started, at the same time.
  static constexpr int kCreatePriority = 0;
  static constexpr int kStartPriority = 0;
  /// The engine's own components are ready before any of the game's is created.
  static constexpr int kEnginePriority = -1000;

  ~Component() override;

  Object& object() const { return *object_; }
  const std::string& name() const { return object_->name(); }
  Vec2 position() const { return object_->position(); }
  void set_position(Vec2 position) { object_->set_position(position); }
  /// A sibling component.
  template <class T>
  Handle<T> get() const {
    return object_->get<T>();
  }

  /// A disabled component gets no frames or steps. Its routines go on, and it still hears of contacts.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Between on_enable and on_disable.
  bool live() const { return live_; }
  bool created() const { return created_; }
  /// Grows with every component made.
  std::uint64_t id() const { return id_; }
  const TypeInfo& type() const { return *type_; }

  /// Runs the routine to its first wait. It ends when the object is deactivated; on an inactive one nothing runs.
  RoutineHandle start(Routine routine);
  /// A routine of one wait and one action: `after(seconds(0.3f), [this] { ... })`.
  RoutineHandle after(Wait wait, std::function<void()> action);
  void stop_routines();

  /// Contacts of this object's colliders, and of those that belong to its body. `other` is the object that carries
  /// the other collider.
  virtual void on_trigger_enter(Object& /*other*/) {}
  virtual void on_trigger_stay(Object& /*other*/) {}
  virtual void on_trigger_exit(Object& /*other*/) {}
  virtual void on_collision_enter(Object& /*other*/) {}
  virtual void on_collision_stay(Object& /*other*/) {}
  virtual void on_collision_exit(Object& /*other*/) {}

 protected:
  /// Asks for on_moved and on_rearranged.
  void watch_object();

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  /// Once, when everything made with it has its pose and fields, active or not, and also when content is only
  /// examined. It may add components, and throw a ContentError.
  virtual void on_assembled() {}
  /// Once, when the object is first active. Everything that appears with it exists and has its fields.
  virtual void on_create() {}
  /// After the on_create of everything that appears with it, and at every later activation.
  virtual void on_enable() {}
  /// Once, at the beginning of the frame in which it gets its first step or frame.
  virtual void on_start() {}
  virtual void on_step() { wants_step_ = false; }
  virtual void on_frame() { wants_frame_ = false; }
  virtual void on_late_frame() { wants_late_frame_ = false; }
  virtual void on_disable() {}
  /// Only for a component that was created.
  virtual void on_destroy() {}

  /// The object's world pose has changed since it was last read. Only take a note here.
  virtual void on_moved() {}
  /// Its layer, or its or an ancestor's parent, has changed.
  virtual void on_rearranged() {}

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint64_t id_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  // Cleared by the default callbacks, so that a component pays only for those it overrides.
  bool wants_step_ = true;
  bool wants_frame_ = true;
  bool wants_late_frame_ = true;
  bool scheduled_ = false;
  std::vector<std::shared_ptr<detail::RunningRoutine>> routines_;
};

}  // namespace ink
