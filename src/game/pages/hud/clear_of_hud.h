// Where a text in the world may show: within the screen, and off the panels of the HUD.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ink {

class Widget;

/// How far inside the screen's edges a text keeps, in the screen's pixels.
inline constexpr float kScreenMargin = 12;

/// The screen's rectangles of the panels that the HUD shows now: the hero's state, her skills, the resources, the
/// menu and the boss bars. Empty without a HUD.
std::vector<Rect> hud_panels();

/// The least move that takes `box` within the screen, `kScreenMargin` inside its edges, and off every panel. A box
/// that no move clears of them all is only brought within the screen; one larger than the screen keeps its top left
/// corner on it.
Vec2 clear_of(const Rect& box, std::span<const Rect> panels);

/// Keeps a canvas in the world (a bubble, a scroll, a name plate) on the screen and off the HUD's panels, moving it
/// no further than that from where it stands. A tail that points at the speaker stays over them, as far as the box
/// lets it.
class KeepsInView : public Component {
 public:
  Handle<Widget> tail;

 private:
  void on_enable() override;
  void on_late_frame() override;

  std::optional<Vec2> home_;
  float tail_home_ = 0;
};

}  // namespace ink
