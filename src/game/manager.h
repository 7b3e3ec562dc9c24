// What the components that live from start-up to exit have in common.
#pragma once

#include "engine/scene/component.h"

namespace ink {

/// For a manager's on_create. The first to ask becomes `instance` and outlasts every scene. A later copy, which the
/// home scene brings whenever it is loaded again, is taken away before it can start, and gets false.
template <class Manager>
bool become_the_instance(Handle<Manager>& instance, Manager& candidate) {
  if (instance) {
    candidate.object().set_active(false);
    candidate.object().destroy();
    return false;
  }
  instance = candidate;
  candidate.object().keep_across_scenes();
  return true;
}

}  // namespace ink
