// What the pool has out, for tests that look for a kind's copies in play.
#pragma once

#include <vector>

#include "game/pool/kinds.h"

namespace ink {

/// The active copies of a kind, in the order that the pool holds them.
std::vector<Object*> out_of_pool(池 kind);

}  // namespace ink
