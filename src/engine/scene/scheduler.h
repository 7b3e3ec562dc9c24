// Resumes routines when their waits end. For the engine only.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct detail::RunningRoutine {
  std::optional<Routine> routine;
  /// The routine itself, or the innermost one that it awaits.
  std::coroutine_handle<> resume_at;
  const std::type_info* owner_type = nullptr;
  bool executing = false;
  bool ended = false;

  /// Its frame is freed at once, or at its next wait when it is executing.
  void end() {
    ended = true;
    if (!executing) routine.reset();
  }
};

class Scheduler {
 public:
  static Scheduler& current();

  RoutineHandle start(Component& owner, Routine routine);
  /// Parks the routine that is executing.
  void suspend(Wait wait, std::coroutine_handle<> resume_at);
  /// Parks it until `wake`, which an alarm calls.
  std::weak_ptr<detail::RunningRoutine> park(std::coroutine_handle<> resume_at);
  void wake(const std::shared_ptr<detail::RunningRoutine>& routine);
  /// Frame waits first, then timed waits, each in the order they began.
  void resume_due();

 private:
  using Running = std::shared_ptr<detail::RunningRoutine>;
  struct Sleeper {
    Running routine;
    std::uint64_t frame;
    Wait::Kind kind;
    double until;
  };

  void resume(const Running& running);
  void resume_due(std::vector<Sleeper>& sleepers);

  Running executing_;
  std::vector<Sleeper> frame_waits_;
  std::vector<Sleeper> timed_waits_;
};

}  // namespace ink
