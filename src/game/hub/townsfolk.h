// What the people of the town and the road share. Their components, which only content names, are in the .cpp.
#pragma once

namespace ink {

class Component;

/// The clip in which a figure fades away, and the event at its end.
inline constexpr char kVanish[] = "消失";

/// Switches the component's object off when its skeleton fires that event.
void vanish_on_cue(Component& figure);

}  // namespace ink
