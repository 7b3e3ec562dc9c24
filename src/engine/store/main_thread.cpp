#include "engine/store/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/per_game.h"
#include "engine/core/time.h"

namespace ink {
namespace {

struct Post {
  std::function<void()> task;
  double not_before;
};

struct Inbox {
  std::mutex mutex;
  std::vector<Post> posts;
};

/// Outlives the game, since another thread may post while one ends; each game's end empties it.
Inbox& inbox() {
  static Inbox* const shared = new Inbox();
  return *shared;
}

void drop_all() {
  std::vector<Post> dropped;
  const std::lock_guard lock(inbox().mutex);
  dropped.swap(inbox().posts);
}
[[maybe_unused]] const bool kDroppedAtGameEnd = (detail::at_every_game_end(drop_all), true);

}  // namespace

void post_to_main_thread(std::function<void()> task, double not_before) {
  const std::lock_guard lock(inbox().mutex);
  inbox().posts.push_back({std::move(task), not_before});
}

void detail::run_main_thread_posts() {
  const double now = real_time();
  std::vector<Post> due;
  {
    const std::lock_guard lock(inbox().mutex);
    std::vector<Post>& posts = inbox().posts;
    for (auto post = posts.begin(); post != posts.end();) {
      if (post->not_before <= now) {
        due.push_back(std::move(*post));
        post = posts.erase(post);
      } else {
        ++post;
      }
    }
  }
  // A task may post again; that waits for the next frame.
  for (Post& post : due) post.task();
}

}  // namespace ink
