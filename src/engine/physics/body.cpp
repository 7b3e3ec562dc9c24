#include "engine/physics/body.h"

#include "engine/content/describe.h"
#include "engine/physics/simulation.h"

namespace ink {
namespace {

/// A written position further away than this is a jump, and is not drawn as a movement.
constexpr float kLongestGlide = 1;

}  // namespace

ENUM(BodyType, dynamic, kinematic, fixed);
COMPONENT(Body, type, velocity, gravity_scale, mass, drag);

void Body::add_impulse(Vec2 impulse) {
  if (type == BodyType::dynamic && mass > 0) velocity += impulse / mass;
}

void Body::on_enable() {
  Simulation& simulation = per_game<Simulation>();
  simulation.bodies.push_back(this);
  simulation.space.reconsider_owners(object());
}

void Body::on_disable() {
  Simulation& simulation = per_game<Simulation>();
  std::erase(simulation.bodies, this);
  simulation.solver.remove(*this);
  if (object().active()) simulation.space.reconsider_owners(object());
  velocity = force_ = seen_travel_ = object().motion_lag = {};
  destination_.reset();
  local_before_.reset();
}

void Body::note_place() {
  parent_before_ = object().parent();
  local_before_ = object().local_position();
}

void Body::plan_step() {
  add_impulse(std::exchange(force_, {}) * kStepLength);
  if (type == BodyType::dynamic && !destination_) {
    velocity = (velocity + kGravity * (gravity_scale * kStepLength)) / (1 + drag * kStepLength);
  }
  step_velocity_ = destination_ ? (*destination_ - position()) / kStepLength : velocity;
  if (!in_range(step_velocity_ * kStepLength)) {
    log_warning("{} was given a velocity that is out of all range", name());
    velocity = step_velocity_ = {};
  }
  if (type == BodyType::fixed) step_velocity_ = {};
  travel_ = step_velocity_ * kStepLength;
}

void Body::finish_step() {
  if (!std::exchange(destination_, {})) velocity = step_velocity_;

  // Measured against the parent, whose own lag its children share.
  Vec2 glide{};
  const Object* parent = object().parent();
  if (local_before_ && parent == parent_before_.get()) {
    glide = object().local_position() - *local_before_;
    if (parent) glide = parent->transform().vector(glide);
  }
  seen_travel_ = length(glide) <= kLongestGlide ? travel_ + glide : travel_;

  // Adding the travel, where setting the place would not, lets a parent carry its children.
  if (travel_ != Vec2{}) object().translate(travel_);
}

void Body::lag_behind(float share) {
  if (distance(position(), position_after_) > kLongestGlide) seen_travel_ = {};
  object().motion_lag = -seen_travel_ * share;
}

}  // namespace ink
