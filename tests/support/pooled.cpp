/*
 * Filters a copy of the pool's list of children, so the pool itself keeps its idle copies and
 * other kinds.
 */
#include "support/pooled.h"

#include "game/pool/object_pool.h"

namespace ink {

std::vector<Object*> out_of_pool(池 kind) {
  std::vector<Object*> copies = 对象池::物体().children();
  std::erase_if(copies, [kind](const Object* copy) { return !copy->active() || 对象池::种类(*copy) != kind; });
  return copies;
}

}  // namespace ink
