/*
 * Saves files on one worker thread, started by the first put. jobs_ holds at most one job per
 * file, and work carries out whichever is due first, writing a temporary file, syncing it and
 * renaming it over the target. mutex_ guards the shared state but is released during disk work, so
 * callers don't wait for the disk unless they flush. changed_ signals both ways: new work or
 * stopping to the thread, finished tries to flush.
 */
#include "engine/storage/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace ink {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kRetryDelay{2};

// In the same folder as its target, slot.json.tmp beside slot.json, so the rename stays within one
// file system.
fs::path temporary_of(fs::path file) { return file += ".tmp"; }

// Never waits to open: a pipe put in the temporary file's place fails the write rather than hold it up for good.
void write_and_sync(const fs::path& file, const std::string& bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category());
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    // A write may take only part of the bytes, and the loop goes on from there. One that takes
    // none counts as EIO, or the loop might never end.
    if (count <= 0) {
      const int error = count < 0 ? errno : EIO;
      close(descriptor);
      throw std::system_error(error, std::generic_category());
    }
    done += static_cast<size_t>(count);
  }
  // Before the rename: otherwise a power cut could leave the new name on a file whose bytes never
  // reached the disk.
  if (fsync(descriptor) != 0) {
    const int error = errno;
    close(descriptor);
    throw std::system_error(error, std::generic_category());
  }
  if (close(descriptor) != 0) throw std::system_error(errno, std::generic_category());
}

// Makes the renames last through a power cut. Not every file system can.
void sync_folder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Even a link that leads nowhere.
bool is_there(const fs::path& file) {
  std::error_code ignored;
  return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

// A file stays in its place until it is replaced, so that a kill in between leaves it to be found again. What cannot
// be linked, such as a folder in a file's place, is moved aside: a missing file's last good copy is looked for too.
void keep_copy(const fs::path& file) {
  fs::path aside;
  // Settles on the first free number: with .damaged-1 there, the copy becomes .damaged-2.
  for (int number = 1; aside.empty() || is_there(aside); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  std::error_code no_links;
  fs::create_hard_link(file, aside, no_links);
  if (no_links) fs::rename(file, aside);
}

}  // namespace

FileWriter::~FileWriter() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so the thread cannot miss it between testing stopping_ and starting to
    // wait. A job under way is still finished before the join.
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void FileWriter::put(const Path& file, Content content) {
  const std::lock_guard lock(mutex_);
  jobs_[file] = std::make_shared<Job>(Job{file, std::move(content), Clock::now()});
  if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  changed_.notify_all();
}

std::optional<FileWriter::Content> FileWriter::waiting(const Path& file) const {
  const std::lock_guard lock(mutex_);
  const auto found = jobs_.find(file);
  if (found == jobs_.end()) return std::nullopt;
  // Two levels of optional: the outer is empty when no job waits, the inner when the job is a
  // deletion.
  return std::make_optional(found->second->content);
}

void FileWriter::mark_damaged(const Path& file) {
  const std::lock_guard lock(mutex_);
  damaged_.insert(file);
}

bool FileWriter::flush() {
  std::unique_lock lock(mutex_);
  for (auto& [file, job] : jobs_) {
    // The clock's epoch, long past, so the retry delay is skipped.
    job->due = {};
    job->tried = false;
  }
  changed_.notify_all();
  // Jobs that succeed leave the map and failed ones stay with `tried` set, so an empty map means
  // that all went well.
  changed_.wait(lock, [this] { return std::ranges::all_of(jobs_, [](const auto& job) { return job.second->tried; }); });
  return jobs_.empty();
}

bool FileWriter::failing() const {
  const std::lock_guard lock(mutex_);
  return !failing_.empty();
}

bool FileWriter::has_failed() const {
  const std::lock_guard lock(mutex_);
  return has_failed_;
}

std::vector<std::string> FileWriter::take_failures() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void FileWriter::work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // Shared ownership keeps the job alive if put replaces it while the lock is released.
    const std::shared_ptr<Job> job =
        std::ranges::min_element(jobs_, {}, [](const auto& each) { return each.second->due; })->second;
    if (const Clock::time_point due = job->due; due > Clock::now()) {
      changed_.wait_until(lock, due);
      continue;
    }

    std::optional<std::string> failure;
    lock.unlock();
    try {
      carry_out(*job);
    } catch (const std::exception& error) {
      failure = "cannot save " + job->file.string() + ": " + error.what();
    }
    lock.lock();

    if (failure) {
      // Only the first failure in a row adds a message; retries every two seconds stay silent
      // until a success clears the entry.
      if (failing_.insert(job->file).second) failures_.push_back(*failure);
      has_failed_ = true;
      job->tried = true;
      job->due = Clock::now() + kRetryDelay;
    } else {
      failing_.erase(job->file);
      // A put during the write has stored a newer job under this path, which must stay to be
      // carried out.
      if (jobs_.at(job->file) == job) jobs_.erase(job->file);
    }
    changed_.notify_all();
  }
}

void FileWriter::carry_out(const Job& job) {
  const Path temporary = temporary_of(job.file);
  if (job.content) {
    fs::create_directories(job.file.parent_path());
    for (const Path& target : {job.file, backup_of(job.file)}) {
      set_aside_if_damaged(target);
      write_and_sync(temporary, *job.content);
      fs::rename(temporary, target);
    }
  } else {
    // The backup goes first: if a kill left it without its file, it would pass for the last good
    // copy and undo the deletion.
    for (const Path& target : {backup_of(job.file), job.file, temporary}) {
      set_aside_if_damaged(target);
      fs::remove(target);
    }
  }
  sync_folder(job.file.parent_path());
}

void FileWriter::set_aside_if_damaged(const Path& file) {
  std::unique_lock lock(mutex_);
  if (!damaged_.contains(file)) return;
  lock.unlock();
  if (is_there(file)) keep_copy(file);
  lock.lock();
  // Reached only once the copy is kept. If keep_copy throws, the mark remains and the next try
  // starts with it again.
  damaged_.erase(file);
}

}  // namespace ink
