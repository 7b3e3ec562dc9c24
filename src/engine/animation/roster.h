// The live components of one kind.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/guard.h"
#include "engine/core/per_game.h"

namespace ink {

template <class T>
class Roster {
 public:
  void add(T& member) { members_[member.id()] = &member; }
  void remove(T& member) { members_.erase(member.id()); }

  /// Oldest first. The action may add and remove members.
  template <class Action>
  void for_each(Action action) {
    for (auto next = members_.begin(); next != members_.end();) {
      const auto [id, member] = *next;
      guarded(typeid(T), [&action, member = member] { action(*member); });
      next = members_.upper_bound(id);
    }
  }

 private:
  std::map<std::uint64_t, T*> members_;
};

}  // namespace ink
