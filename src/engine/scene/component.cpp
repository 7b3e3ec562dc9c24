/*
 * Passes a component's switches and routines on to the world and the scheduler, and ends its
 * routines when it is destroyed.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace ink {
namespace {

// Both parameters are taken by value, so the coroutine keeps them over the wait.
Routine wait_then(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

Component::~Component() { stop_routines(); }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (object_) World::current().refresh_life(*this);
}

RoutineHandle Component::start(Routine routine) {
  if (!object_->active()) return {};
  return Scheduler::current().start(*this, std::move(routine));
}

RoutineHandle Component::after(Wait wait, std::function<void()> action) {
  return start(wait_then(wait, std::move(action)));
}

void Component::stop_routines() {
  // The list is emptied first, so that ending a routine cannot disturb the loop.
  for (const auto& routine : std::exchange(routines_, {})) routine->end();
}

void Component::watch_object() {
  auto& watchers = object_->watchers_;
  if (std::ranges::find(watchers, this) == watchers.end()) watchers.push_back(this);
}

}  // namespace ink
