// Moves its object by a velocity, one physics step at a time.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace ink {

inline constexpr Vec2 kGravity{0, -9.81f};

enum class BodyType {
  /// Falls, and is stopped by solid colliders, except those of other dynamic bodies.
  dynamic,
  /// Follows its velocity through everything.
  kinematic,
  /// Stays where it is put.
  fixed,
};

/// Owns the colliders on its object and below it, down to the next body. Every field may be written at any time.
/// Writing the object's position puts the body there at once. Physics never turns it.
class Body : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  BodyType type = BodyType::dynamic;
  /// World units a second. Deactivation clears it.
  Vec2 velocity{};
  float gravity_scale = 1;
  float mass = 1;
  /// The share of its velocity that a dynamic body loses in a second, roughly.
  float drag = 0;

  /// Changes a dynamic body's velocity by `impulse / mass`, at once.
  void add_impulse(Vec2 impulse);
  /// Pushes a dynamic body during the next step.
  void add_force(Vec2 force) { force_ += force; }
  /// Travels there during the next step, as far as walls allow, and keeps its velocity.
  void move_to(Vec2 position) { destination_ = position; }

 private:
  friend class Simulation;
  friend class Solver;

  void on_enable() override;
  void on_disable() override;

  void note_place();
  void plan_step();
  void finish_step();
  void lag_behind(float share);

  Vec2 force_{};
  std::optional<Vec2> destination_;

  /// Only a body with a solid collider or a joint needs the solver.
  b2Body* solved_ = nullptr;
  Vec2 step_velocity_{};
  /// How far physics took it in the last step, and how far it went with what on_step added.
  Vec2 travel_{};
  Vec2 seen_travel_{};
  Handle<Object> parent_before_;
  std::optional<Vec2> local_before_;
  Vec2 position_after_{};
};

}  // namespace ink
