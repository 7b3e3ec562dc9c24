#include "game/pages/hud/origin_badge.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT(本源之力显示);

}  // namespace ink
