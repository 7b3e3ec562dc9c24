/*
 * Passes pictures from the calling thread to one worker through a bounded queue. The mutex guards
 * the queue, both flags and the kept failure, and one condition variable announces their changes
 * to callers and worker alike. A failed save is held until the next write or finish rethrows it.
 */
#include "engine/render/picture_writer.h"

#include <utility>

#include <SDL.h>

#include "engine/render/window.h"

namespace ink {

PictureWriter::~PictureWriter() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureWriter::write(std::filesystem::path file, std::vector<Pixel> pixels, int width) {
  std::exception_ptr earlier;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.size() < kMostWaiting; });
    queue_.push_back({std::move(file), std::move(pixels), width});
    // Told of now, while this one is still written.
    earlier = std::exchange(failure_, nullptr);
  }
  changed_.notify_all();
  // The first write starts the worker. thread_ is read and set without the lock, so calls to write
  // must not overlap.
  if (!thread_.joinable()) {
    thread_ = std::thread([this] {
      work();
      // SDL keeps a failed save's error for this thread, which it frees only for threads of its own.
      SDL_TLSCleanup();
    });
  }
  if (earlier) std::rethrow_exception(earlier);
}

void PictureWriter::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return queue_.empty() && !busy_; });
  rethrow_failure();
}

void PictureWriter::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return !queue_.empty() || closing_; });
    // Tests the queue, not closing_, so that what still waits at destruction is written before the
    // thread ends.
    if (queue_.empty()) return;
    Picture picture = std::move(queue_.front());
    queue_.pop_front();
    // Set before the lock is let go, or finish would see an empty queue while this picture is
    // still being saved.
    busy_ = true;
    lock.unlock();
    std::exception_ptr failed;
    try {
      save_png(picture.file, std::move(picture.pixels), picture.width);
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    busy_ = false;
    if (failed && !failure_) failure_ = failed;
    changed_.notify_all();
  }
}

void PictureWriter::rethrow_failure() {
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace ink
