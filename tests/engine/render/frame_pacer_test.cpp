#include "engine/render/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"

namespace ink {
namespace {

TEST(FramePacer, KeepsSixtyEvenFramesASecondOnAnyDisplayThoughTheClockJitters) {
  constexpr int kSeconds = 20;
  for (const double rate : {59.94, 60.0, 60.1, 75.0, 144.0, 240.0}) {
    FramePacer pacer;
    Random random(1);
    int frames = 0, catch_ups = 0;
    for (double now = 0, last = 0; now < kSeconds;) {
      const int due = pacer.frames_due(now - std::exchange(last, now));
      frames += due;
      catch_ups += due > 1;
      const double next_refresh = (std::floor(now * rate) + 1) / rate;
      now = (due > 0 ? next_refresh : now + pacer.seconds_to_next_frame()) + random.fraction(0.00001f, 0.002f);
    }
    EXPECT_NEAR(frames, kSeconds * 60, 2) << rate;
    EXPECT_LE(catch_ups, 2) << rate;
  }
}

TEST(FramePacer, MakesUpForASlowDisplayButNotForAStall) {
  FramePacer pacer;
  int frames = 0;
  for (int i = 0; i < 30; ++i) frames += pacer.frames_due(1.0 / 30);
  EXPECT_NEAR(frames, 60, 1);

  EXPECT_EQ(pacer.frames_due(10), FramePacer::kMostFrames);
  EXPECT_EQ(pacer.frames_due(kFrameLength), 1);
}

TEST(FramePacer, StartsAFrameDueNowAtOnceAndWaitsItsTimeBack) {
  // Each frame is shown a few milliseconds after it starts; every half second, one asks for a scene, whose loading
  // frame is due at once.
  constexpr double kShown = 0.006;
  FramePacer pacer;
  int frames = 0, loads = 0;
  bool load_asked = false;
  double longest_wait_before_load = 0, longest_between = 0;
  for (double now = 0, last = 0, shown = 0, next_ask = 0.5; now < 10;) {
    const int due = load_asked ? pacer.frames_due_now(now - last) : pacer.frames_due(now - last);
    last = now;
    if (due == 0) {
      now += pacer.seconds_to_next_frame();
      continue;
    }
    if (std::exchange(load_asked, false)) {
      ++loads;
      longest_wait_before_load = std::max(longest_wait_before_load, now - shown);
    }
    frames += due;
    if (frames > due) longest_between = std::max(longest_between, now + kShown - shown);
    now = shown = now + kShown;
    if (now >= next_ask) {
      load_asked = true;
      next_ask += 0.5;
    }
  }
  EXPECT_EQ(loads, 19);
  EXPECT_EQ(longest_wait_before_load, 0);
  EXPECT_NEAR(frames, 600, 2);
  // The time is waited back a little before each of the frames after: none is shown for two frames' time.
  EXPECT_LT(longest_between, 1.3 * kFrameLength);
}

}  // namespace
}  // namespace ink
