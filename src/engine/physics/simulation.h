// The physics of one game, and the order of work in its step. Internal to physics.
#pragma once

#include "engine/core/per_game.h"
#include "engine/physics/solver.h"

namespace ink {

class Simulation {
 public:
  Space space;
  Contacts contacts;
  Solver solver{contacts};
  /// The live ones, in the order they were switched on.
  std::vector<Body*> bodies;
  std::vector<DistanceJoint*> joints;

  void remove(Presence& presence);

  void begin_step();
  void finish_step();
  void interpolate();
};

}  // namespace ink
