/*
 * Checks when routines start, resume and end, by running small coroutines on one Probe and
 * stepping the engine by hand. The coroutines share the fixture's count, so a test reads from its
 * value how far a routine got. Waits on frames and seconds advance only through run and
 * run_frames, while an alarm resumes its routine within the call to ring.
 */
#include "engine/scene/probe.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

class Routines : public EngineTest {
 protected:
  // Counts before each wait, so count is the number of waits begun, and the wait that ends the
  // loop adds nothing.
  Routine count_waits(Wait wait, int times) {
    for (int i = 0; i < times; ++i) {
      ++count;
      co_await wait;
    }
  }
  Routine do_then_count(std::function<void()> action) {
    co_await next_frame();
    action();
    co_await count_waits(next_frame(), 100);
  }

  // The count after the loop shows that the last wait ended: with times at 2, a finished routine
  // leaves 3.
  Routine count_alarms(Alarm alarm, int times) {
    for (int i = 0; i < times; ++i) {
      ++count;
      co_await alarm;
    }
    ++count;
  }

  Probe& owner = *make("Probe: {}").get<Probe>();
  int count = 0;
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndNeverCatchUp) {
  owner.start(count_waits(seconds(0.001f), 100));
  EXPECT_EQ(count, 1);
  run_frames(10);
  // One count at the start and one in each of ten frames, though a frame lasts many times the
  // wait.
  EXPECT_EQ(count, 11);
}

TEST_F(Routines, NoWaitEndsInTheFrameItBegan) {
  owner.on["start"] = [&] { owner.start(count_waits(seconds(0), 100)); };
  run_frames(1);
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, FrameWaitsGoFirstThenTimedWaitsInTheOrderTheyBegan) {
  std::vector<int> order;
  owner.after(seconds(0.01f), [&] { order.push_back(2); });
  owner.after(real_seconds(0.001f), [&] { order.push_back(3); });
  owner.after(next_frame(), [&] { order.push_back(1); });
  run_frames(1);
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(Routines, OnlyGameSecondsStopWithTime) {
  std::vector<std::string> ended;
  owner.after(seconds(0.5f), [&] { ended.push_back("game"); });
  owner.after(real_seconds(0.5f), [&] { ended.push_back("real"); });
  owner.after(next_frame(), [&] { ended.push_back("frame"); });
  set_time_scale(0);
  run(1);
  set_time_scale(0.5f);
  // At half speed 0.5 game seconds take one real second, which is 60 frames: 59 are too few and
  // the next one ends the wait.
  run_frames(59);
  EXPECT_THAT(ended, ElementsAre("frame", "real"));
  run_frames(1);
  EXPECT_EQ(ended.back(), "game");
}

TEST_F(Routines, OneThatEndsItselfStopsAtItsNextWait) {
  RoutineHandle handle;
  // The same owner serves each round, so destroying its object has to come last.
  const std::function<void()> endings[] = {
      [&] { handle.stop(); },
      [&] { owner.stop_routines(); },
      [&] { owner.object().set_active(false), owner.object().set_active(true); },
      [&] { owner.object().destroy(); },
  };
  for (const auto& ending : endings) {
    count = 0;
    handle = owner.start(do_then_count(ending));
    run_frames(5);
    // The action ends the routine while it is still running, so it goes on into count_waits,
    // counts once and stops at that wait.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(Routines, OutliveDisablingButNeedAnActiveObject) {
  owner.set_enabled(false);
  owner.start(count_waits(next_frame(), 100));
  run_frames(2);
  owner.object().set_active(false);
  EXPECT_FALSE(owner.start(count_waits(next_frame(), 100)).running());
  run_frames(2);
  // One count at the start and two from the frames while disabled; the refused routine never
  // reaches its first count.
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, AnAlarmResumesItsRoutineInsideTheRingOncePerWait) {
  const Alarm alarm;
  // Nobody waits yet, and the ring is not kept for later: the routine started next still stops at
  // its first wait.
  alarm.ring();
  const RoutineHandle handle = owner.start(count_alarms(alarm, 2));
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(alarm.waiting());
  run_frames(3);
  EXPECT_EQ(count, 1);
  alarm.ring();
  EXPECT_EQ(count, 2);
  alarm.ring();
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(handle.running());
  alarm.ring();
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, AnAlarmDoesNotWakeAStoppedRoutine) {
  const Alarm alarm;
  RoutineHandle handle = owner.start(count_alarms(alarm, 1));
  handle.stop();
  EXPECT_FALSE(alarm.waiting());
  alarm.ring();
  owner.start(count_alarms(alarm, 1));
  owner.object().destroy();
  run_frames(1);
  alarm.ring();
  // Each of the two routines counted once as it started, and neither reached the count after its
  // loop.
  EXPECT_EQ(count, 2);
}

TEST_F(Routines, OneThatThrowsIsLoggedAndEnds) {
  const RoutineHandle handle = owner.start(do_then_count([] { throw std::runtime_error("oops"); }));
  run_frames(3);
  EXPECT_FALSE(handle.running());
  EXPECT_THAT(take_errors(), ElementsAre("oops (in Probe)"));
}

}  // namespace
}  // namespace ink
