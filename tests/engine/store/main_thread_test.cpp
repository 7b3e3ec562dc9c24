/*
 * Checks that work posted from another thread waits for the main thread's frames, runs in order of
 * its due time, and is dropped when the game ends.
 */
#include "engine/store/main_thread.h"

#include <thread>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class MainThreadTest : public EngineTest {};

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadOnceDue) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::pair<int, double>> ran;
  bool on_main = true;
  const double due = real_time() + 0.5;
  // The later work is posted first, so the order shows that due times decide. Joining before any
  // frame runs means the list needs no lock.
  std::thread([&] {
    post_to_main_thread(
        [&] {
          ran.emplace_back(2, real_time());
          on_main = on_main && std::this_thread::get_id() == main;
        },
        due);
    post_to_main_thread([&] {
      ran.emplace_back(1, real_time());
      on_main = on_main && std::this_thread::get_id() == main;
    });
  }).join();
  EXPECT_TRUE(ran.empty());

  run(1);
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0].first, 1);
  EXPECT_EQ(ran[1].first, 2);
  EXPECT_GE(ran[1].second, due);
  EXPECT_LT(ran[1].second, due + 2 * real_frame_time());
  EXPECT_TRUE(on_main);
}

TEST_F(MainThreadTest, WhatAnEndedGameHadYetToRunIsDropped) {
  auto ran = std::make_shared<int>(0);
  post_to_main_thread([ran] { ++*ran; }, real_time() + 1);
  restart();
  run(2);
  EXPECT_EQ(*ran, 0);
  // Only the test's own pointer is left, so the dropped work was destroyed and not merely skipped.
  EXPECT_EQ(ran.use_count(), 1);
}

}  // namespace
}  // namespace ink
