// Writes and deletes whole files on a thread of its own, so that a kill at any instant leaves each file whole.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace ink {

class FileWriter {
 public:
  using Path = std::filesystem::path;
  /// Nothing stands for no file.
  using Content = std::optional<std::string>;

  /// Drops what is still waiting: flush first.
  ~FileWriter();

  /// Where a file's last good copy is kept.
  static Path backup_of(Path file) { return file += ".bak"; }

  /// Makes the file, and its last good copy, hold this. It is tried until it succeeds or is superseded.
  void put(const Path& file, Content content);
  /// What the file is about to hold, if it is waiting.
  std::optional<Content> waiting(const Path& file) const;
  /// What is there now will be kept as FILE.damaged-N before anything replaces or deletes it.
  void mark_damaged(const Path& file);

  /// Tries everything that is waiting, now. False when some of it failed.
  bool flush();
  /// Whether some file's last try failed.
  bool failing() const;
  /// Whether any try has ever failed.
  bool has_failed() const;
  /// One message for each file that has begun to fail since the last call.
  std::vector<std::string> take_failures();

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    Path file;
    Content content;
    Clock::time_point due = {};
    bool tried = false;
  };

  void work();
  /// Throws when it fails.
  void carry_out(const Job& job);
  void set_aside_if_damaged(const Path& file);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Path, std::shared_ptr<Job>> jobs_;
  std::set<Path> damaged_;
  std::set<Path> failing_;
  std::vector<std::string> failures_;
  bool has_failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ink
