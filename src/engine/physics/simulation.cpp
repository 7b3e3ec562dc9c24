/*
 * Runs one game's physics step in a fixed order: the solver is given the current colliders and
 * joints, the bodies move, and only then are overlaps sought at the new places and callbacks
 * delivered.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/physics.h"

namespace ink {

void Simulation::remove(Presence& presence) {
  solver.remove(presence);
  space.remove(presence);
  const Object& object = presence.collider.object();
  // With the object still active only the collider went off, and its contacts end in the next
  // deliver().
  if (object.active()) return;
  ++presence.life;
  // Now, while the components beside it are still there to hear.
  if (object.doomed()) contacts.end_all_of(presence);
}

void Simulation::begin_step() {
  for (Body* body : bodies) body->note_place();
}

void Simulation::finish_step() {
  space.refresh_all();
  for (Presence* presence : space.members()) solver.update(*presence);
  for (DistanceJoint* joint : joints) solver.update(*joint);

  for (Body* body : bodies) body->plan_step();
  solver.step(bodies);
  for (Body* body : bodies) body->finish_step();

  // Holds the old origin until the refresh is done, then becomes the difference: from x 2 to 5
  // leaves a travel of 3.
  for (Presence* presence : space.members()) presence->travel = presence->origin;
  space.refresh_stale();
  for (Presence* presence : space.members()) presence->travel = presence->origin - presence->travel;
  for (Body* body : bodies) body->position_after_ = body->position();

  contacts.find_overlaps(space);
  contacts.deliver();
}

void Simulation::interpolate() {
  const float share = 1 - step_fraction();
  for (Body* body : bodies) body->lag_behind(share);
}

void begin_physics_step() { per_game<Simulation>().begin_step(); }
void finish_physics_step() { per_game<Simulation>().finish_step(); }
void interpolate_bodies() { per_game<Simulation>().interpolate(); }

}  // namespace ink
