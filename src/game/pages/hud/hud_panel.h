// HUD面板 marks a panel of the HUD that play must not be hidden under: the camera keeps the hero, the fight's enemies
// and the rewards out from under it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ink {

class HUD面板 : public Component {
 public:
  /// What it paints now, in screen pixels: the box around its shown pictures and texts. Empty when it paints nothing.
  std::optional<Rect> 屏幕范围() const;

  /// Each shown panel's.
  static std::vector<Rect> 全部屏幕范围();

 private:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace ink
