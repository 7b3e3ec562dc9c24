/*
 * Hands each tracked object a slot, taking over those of destroyed objects first. The destructor
 * raises the generation before giving the slot back, so older handles no longer match when it gets
 * a new owner.
 */
#include "engine/core/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace ink {
namespace {

struct Slots {
  // A deque grows at its end without moving its elements, which the slot pointers depend on.
  std::deque<detail::Slot> all;
  std::vector<detail::Slot*> unused;
};

Slots& slots() {
  static Slots instance;
  return instance;
}

}  // namespace

Tracked::Tracked() {
  auto& [all, unused] = slots();
  if (unused.empty()) unused.push_back(&all.emplace_back());
  slot_ = unused.back();
  unused.pop_back();
}

Tracked::~Tracked() {
  ++slot_->generation;
  slots().unused.push_back(slot_);
}

void detail::throw_missing_reference(const std::type_info& pointer_type) {
  throw std::logic_error("missing reference to " + type_name(pointer_type));
}

}  // namespace ink
