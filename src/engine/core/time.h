// Game time, real time and countdowns.
#pragma once

#include <cstdint>

namespace ink {

/// Real seconds in every frame.
inline constexpr float kFrameLength = 1.0f / 60;
/// Game seconds in every physics step.
inline constexpr float kStepLength = 0.02f;

/// Game seconds that this frame covers; inside a physics step, the step's length.
float frame_time();
constexpr float real_frame_time() { return kFrameLength; }
float time_scale();
/// Changes the length of the frames that follow.
void set_time_scale(float scale);
/// Seconds since the game started, with and without the time scale.
double game_time();
double real_time();
std::uint64_t frame_number();
/// How far game time has run past the last physics step, from 0 to 1.
float step_fraction();

/// 0 is idle; a running countdown fires once, on reaching 0 or less.
class Countdown {
 public:
  void start(float seconds) { left_ = seconds > 0 ? seconds : 0; }
  void stop() { left_ = 0; }
  bool running() const { return left_ > 0; }
  bool idle() const { return !running(); }
  float left() const { return left_; }

  /// True on the tick that ends it.
  bool tick(float seconds = frame_time()) {
    if (idle()) return false;
    start(left_ - seconds);
    return idle();
  }

 private:
  float left_ = 0;
};

/// Moves time on. For the frame loop only.
namespace timeline {
void begin_frame();
/// Enters a physics step if one is due.
bool begin_step();
void end_step();
}  // namespace timeline

}  // namespace ink
