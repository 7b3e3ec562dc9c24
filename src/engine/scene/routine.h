// Routines: coroutines that a component runs over several frames.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ink {

namespace detail {
struct RunningRoutine;
}

/// What a routine can `co_await`, besides another routine and an `Alarm`. No such wait ends in the frame it began.
struct Wait {
  enum class Kind { frame, game_seconds, real_seconds };
  Kind kind = Kind::frame;
  float seconds = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const noexcept {}
};

/// Ends at time scale 0 too.
inline Wait next_frame() { return {}; }
inline Wait seconds(float seconds) { return {Wait::Kind::game_seconds, seconds}; }
inline Wait real_seconds(float seconds) { return {Wait::Kind::real_seconds, seconds}; }

/// A wait that something else ends: `co_await alarm` parks the routine, and `ring` resumes it there and then, inside
/// whatever rang it (a clip's completion, a signal, a component's frame), even in the frame the wait began. Copies
/// share the routine that waits.
class Alarm {
 public:
  Alarm();

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const noexcept {}

  /// A routine waits on it and has not been stopped.
  bool waiting() const;
  /// Resumes the routine that waits, if there is one. It rings once: a routine that waits again needs a new ring, and
  /// a ring before the wait is lost.
  void ring() const;

 private:
  struct State {
    std::weak_ptr<detail::RunningRoutine> routine;
  };
  std::shared_ptr<State> state_;
};

/// The result of a coroutine. It does nothing until Component::start runs it or another routine awaits it.
/// Take parameters by value, hold objects across waits in handles, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      std::coroutine_handle<> caller;
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {caller}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  std::coroutine_handle<promise_type> frame_;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool running() const;
  /// A routine that stops itself goes on to its next wait and ends there.
  void stop();

 private:
  std::weak_ptr<detail::RunningRoutine> routine_;
};

}  // namespace ink
