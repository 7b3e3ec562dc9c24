/*
 * Lists a joint with its game's simulation while it is enabled; disabling it also takes it out of
 * the solver and clears its anchor.
 */
#include "engine/physics/distance_joint.h"

#include "engine/content/describe.h"
#include "engine/physics/simulation.h"

namespace ink {

COMPONENT(DistanceJoint, anchor, distance, held_at, rigid);

void DistanceJoint::on_enable() { per_game<Simulation>().joints.push_back(this); }

void DistanceJoint::on_disable() {
  Simulation& simulation = per_game<Simulation>();
  std::erase(simulation.joints, this);
  simulation.solver.remove(*this);
  anchor.reset();
}

}  // namespace ink
