// What the frame loop calls.
#pragma once

namespace ink {

/// In every step, before on_step.
void begin_physics_step();
/// In every step, after on_step: moves the bodies, then delivers the contact callbacks.
void finish_physics_step();
/// In every frame, after its steps: places each body's picture between its last two steps.
void interpolate_bodies();

}  // namespace ink
