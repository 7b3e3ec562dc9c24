// Where a clip stands in time, and the advancing of every clip that plays.
#pragma once

#include <cstdint>
#include <string>

namespace ink {

struct Clip;

struct ClipEvent {
  float time = 0;
  std::string name;
};

/// Runs through one clip, stopping at each event. Its owner may restart it between stops.
class Playhead {
 public:
  enum class Stop { spent, event, end };

  void start(const Clip* clip, bool looping);
  /// Moves on to the next stop, and takes the time that needed out of `seconds`.
  Stop advance(float& seconds);

  const Clip* clip() const { return clip_; }
  bool looping() const { return looping_; }
  /// The event it has just stopped at.
  const std::string& event() const;
  /// Within the clip.
  float time() const { return time_; }
  /// Since the start, over all its loops and past its end.
  float elapsed() const { return elapsed_; }
  /// Changes with every start.
  std::uint32_t serial() const { return serial_; }

 private:
  const Clip* clip_ = nullptr;
  bool looping_ = false;
  bool ended_ = false;
  float time_ = 0;
  float elapsed_ = 0;
  size_t next_event_ = 0;
  std::uint32_t serial_ = 0;
};

/// For the frame loop: skeletons, then animators, each oldest first.
void advance_animations();
/// For the frame loop: poses the animators that came to life too late for advance_animations.
void pose_new_animators();

}  // namespace ink
