// Work handed to the main thread, from any thread: a store's answers come this way.
#pragma once

#include <functional>

namespace ink {

/// Runs the task on the main thread, in the first frame that begins at or after that real time (real_time()), and
/// never inside the call. A game that ends first drops it.
void post_to_main_thread(std::function<void()> task, double not_before = 0);

namespace detail {
/// Each frame, before the components' frames: runs what is due, in the order it was posted.
void run_main_thread_posts();
}  // namespace detail

}  // namespace ink
