#include "game/hero/talents.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT(角色_天赋);

}  // namespace ink
