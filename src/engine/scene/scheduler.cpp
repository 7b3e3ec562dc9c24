/*
 * Runs each routine until its next wait and files it by what ends that wait: a frame, a clock or
 * an alarm. While a routine runs, executing_ names it, and that is how a wait begun anywhere in
 * its chain of awaited routines finds the one to park. Components own the running state through
 * shared pointers, while handles and alarms hold it weakly.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/guard.h"
#include "engine/core/per_game.h"

namespace ink {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double kTolerance = 1e-6;

double clock_of(Wait::Kind kind) { return kind == Wait::Kind::game_seconds ? game_time() : real_time(); }

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const { Scheduler::current().suspend(*this, routine); }

Alarm::Alarm() : state_(std::make_shared<State>()) {}

void Alarm::await_suspend(std::coroutine_handle<> routine) const {
  state_->routine = Scheduler::current().park(routine);
}

bool Alarm::waiting() const {
  const auto routine = state_->routine.lock();
  return routine && !routine->ended;
}

void Alarm::ring() const {
  // The state is emptied before the routine resumes, so the routine can wait on the same alarm
  // again without this ring wiping that out.
  if (const auto routine = std::exchange(state_->routine, {}).lock()) Scheduler::current().wake(routine);
}

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && !routine->ended;
}

void RoutineHandle::stop() {
  if (const auto routine = routine_.lock()) routine->end();
}

Scheduler& Scheduler::current() { return per_game<Scheduler>(); }

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  const auto running = std::make_shared<detail::RunningRoutine>();
  // Read before the move, which empties the routine's own frame_.
  running->resume_at = routine.frame_;
  running->routine.emplace(std::move(routine));
  running->owner_type = &typeid(owner);
  std::erase_if(owner.routines_, [](const Running& each) { return each->ended; });
  owner.routines_.push_back(running);
  resume(running);
  return RoutineHandle(running);
}

void Scheduler::suspend(Wait wait, std::coroutine_handle<> resume_at) {
  executing_->resume_at = resume_at;
  auto& sleepers = wait.kind == Wait::Kind::frame ? frame_waits_ : timed_waits_;
  // A wait of 0.5 begun at 2.0 is due from 2.499999. A frame wait has 0 seconds, so its time has
  // already come and only the frame number holds it back.
  sleepers.push_back({executing_, frame_number(), wait.kind, clock_of(wait.kind) + wait.seconds - kTolerance});
}

std::weak_ptr<detail::RunningRoutine> Scheduler::park(std::coroutine_handle<> resume_at) {
  executing_->resume_at = resume_at;
  return executing_;
}

void Scheduler::wake(const Running& routine) {
  // A coroutine that is still executing must not be resumed.
  if (!routine->ended && !routine->executing) resume(routine);
}

void Scheduler::resume_due() {
  resume_due(frame_waits_);
  resume_due(timed_waits_);
}

void Scheduler::resume_due(std::vector<Sleeper>& sleepers) {
  // Due routines are collected before any runs, because a resumed one may add new sleepers to this
  // very vector.
  std::vector<Running> due;
  std::erase_if(sleepers, [&](const Sleeper& sleeper) {
    if (sleeper.routine->ended) return true;
    if (sleeper.frame == frame_number() || clock_of(sleeper.kind) < sleeper.until) return false;
    due.push_back(sleeper.routine);
    return true;
  });
  for (const Running& running : due) {
    // One resumed earlier in this loop may have stopped this one.
    if (!running->ended) resume(running);
  }
}

void Scheduler::resume(const Running& running) {
  // Resumes nest when a routine starts another or rings an alarm, so the outer one is put back
  // afterwards.
  const Running interrupted = std::exchange(executing_, running);
  running->executing = true;
  running->resume_at.resume();
  running->executing = false;
  executing_ = interrupted;

  const bool done = running->routine->frame_.done();
  // await_resume rethrows what the routine threw, here inside the guard and under its owner's
  // type.
  if (done) guarded(*running->owner_type, [&] { running->routine->await_resume(); });
  // Also frees the frame of a routine that stopped itself, which end() could not do while it was
  // executing.
  if (done || running->ended) running->end();
}

}  // namespace ink
