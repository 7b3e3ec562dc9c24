// Pictures written on a thread of their own, so that the frame that takes one goes on.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace ink {

/// Encodes and writes PNGs on a thread of its own, since that takes longer than a frame: the frame that takes a picture
/// only reads it back. A few wait their turn; a frame that would add to a full queue waits for room.
class PictureWriter {
 public:
  static constexpr size_t kMostWaiting = 8;

  PictureWriter() = default;
  PictureWriter(const PictureWriter&) = delete;
  PictureWriter& operator=(const PictureWriter&) = delete;
  /// Writes what is still waiting first.
  ~PictureWriter();

  /// Pixels row by row from the top, as `save_png` takes them. Throws the first failure of an earlier one, once, and
  /// writes this one all the same.
  void write(std::filesystem::path file, std::vector<Pixel> pixels, int width);
  /// Once every picture given has been written. Throws the first that could not be.
  void finish();

 private:
  struct Picture {
    std::filesystem::path file;
    std::vector<Pixel> pixels;
    int width;
  };

  void work();
  /// With the lock held.
  void rethrow_failure();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Picture> queue_;
  bool busy_ = false, closing_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace ink
