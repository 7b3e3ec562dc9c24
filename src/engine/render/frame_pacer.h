// Keeps the game at 60 frames a second on a display of any rate.
#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace ink {

class FramePacer {
 public:
  /// Time that would need more frames than this to make up is let go, so that a slow machine never falls behind.
  static constexpr int kMostFrames = 4;

  /// How many frames to run, now that so many more real seconds have passed.
  int frames_due(double seconds) {
    owed_ = std::min(owed_ + seconds / kFrameLength, kMostFrames + kSlack);
    if (!paid_back_ && ahead_ > 0) {
      const double paid = std::min(ahead_, kMostPaidBack);
      ahead_ -= paid;
      owed_ -= paid;
      paid_back_ = true;
    }
    const int frames = owed_ < 1 ? 0 : std::max(1, static_cast<int>(owed_ - kSlack));
    owed_ -= frames;
    if (frames > 0) paid_back_ = false;
    return frames;
  }
  /// The same for a frame that is to start now, however early: one known to carry more than a frame's work, such as
  /// loading a scene, starts as soon as the last is shown rather than at its turn, and the frames after it wait the
  /// time back, a little each, so that none is shown for much longer than a frame. Started at its turn, after a quick
  /// frame, it would be shown a wait and its work after that one.
  int frames_due_now(double seconds) {
    const int frames = frames_due(seconds);
    if (frames > 0) return frames;
    ahead_ += 1 - owed_;
    owed_ = 0;
    paid_back_ = false;
    return 1;
  }
  double seconds_to_next_frame() const { return std::max(0.0, (1 - owed_) * kFrameLength); }

 private:
  /// Being late by less than this part of a frame is put up with, or a jittery clock would give 0, 2, 0, 2.
  static constexpr double kSlack = 0.5;

  /// At most this part of a frame is waited back before each frame.
  static constexpr double kMostPaidBack = 0.25;

  double owed_ = 1;
  /// Frames run ahead of their turn and not yet waited back.
  double ahead_ = 0;
  /// Whether some of that was waited back before the frame to come.
  bool paid_back_ = false;
};

}  // namespace ink
