// The view of the world.
#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace ink {

/// Looks at its object's position, upright whatever the object's rotation and scale.
class Camera : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;
  static constexpr float kDefaultSize = 5;
  static constexpr Color kInk{0.11f, 0.086f, 0.133f, 1};

  /// Half the height of the view, in world units.
  float size = kDefaultSize;
  Color clear_color = kInk;

 private:
  void on_enable() override;
  void on_disable() override;
};

/// The live camera that was enabled last. Without one, the view is that of a new camera at the origin.
Handle<Camera> main_camera();

/// These follow the main camera as it is drawn, shakes and all.
Rect view_rect();
Affine world_to_screen();
inline Vec2 world_to_screen(Vec2 point) { return world_to_screen().point(point); }

}  // namespace ink
