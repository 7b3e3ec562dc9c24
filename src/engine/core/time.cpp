/*
 * Keeps one clock per game that moves by fixed frames. begin_frame() adds a scaled frame to game
 * time and to `unstepped`, from which begin_step() takes one physics step at a time until too
 * little is left.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_game.h"

namespace ink {
namespace {

struct Timeline {
  float scale = 1;
  float frame_length = 0;
  bool in_step = false;
  double game = 0;
  double unstepped = 0;
  std::uint64_t frame = 0;
};

Timeline& now() { return per_game<Timeline>(); }

}  // namespace

float frame_time() { return now().in_step ? kStepLength : now().frame_length; }
float time_scale() { return now().scale; }
void set_time_scale(float scale) { now().scale = scale > 0 ? scale : 0; }
double game_time() { return now().game; }
// Computed from the frame count, so the time scale has no part in it and no rounding error adds
// up.
double real_time() { return static_cast<double>(now().frame) * kFrameLength; }
std::uint64_t frame_number() { return now().frame; }
float step_fraction() { return std::clamp(static_cast<float>(now().unstepped / kStepLength), 0.0f, 1.0f); }

namespace timeline {

void begin_frame() {
  Timeline& time = now();
  ++time.frame;
  time.frame_length = kFrameLength * time.scale;
  time.game += time.frame_length;
  time.unstepped += time.frame_length;
}

bool begin_step() {
  Timeline& time = now();
  // At scale 1 the first frame (about 0.0167) runs no step; the second (0.0333) runs one and
  // leaves 0.0133.
  if (time.scale == 0 || time.unstepped < kStepLength) return false;
  time.unstepped -= kStepLength;
  time.in_step = true;
  return true;
}

void end_step() { now().in_step = false; }

}  // namespace timeline
}  // namespace ink
