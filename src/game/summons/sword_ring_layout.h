// What Sword Thirteen's rings of swords share: clearing the last use's swords and laying out the next round a centre.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "game/pool/kinds.h"

namespace ink {

class Object;

/// Gives the pool back the swords that a holder's last use left under it, asleep with it, last child first.
void 收回环上的剑(Object& 持有者, 池 种类);

/// Takes `数量` swords of the kind from the pool, evenly round the holder at `半径`, each its child, pointing outwards,
/// counting for the skill slot and harmless until the holder arms them. `每把` then finishes each, given its place.
std::vector<Handle<Object>> 排成剑环(Object& 持有者, 池 种类, int 数量, float 半径, int 技能序号,
                                     const std::function<void(Object&, int)>& 每把 = {});

}  // namespace ink
