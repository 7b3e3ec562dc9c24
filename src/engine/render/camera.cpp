/*
 * Keeps enabled cameras in the order they were enabled, and derives the visible world rectangle
 * and the world-to-screen transform from the last.
 */
#include "engine/render/camera.h"

#include "engine/content/describe.h"

namespace ink {
namespace {

constexpr float kSmallestSize = 0.01f;

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

COMPONENT(Camera, (size, positive), clear_color);

void Camera::on_enable() { per_game<LiveCameras>().push_back(this); }
// Removing the last one hands the view back to the camera enabled before it.
void Camera::on_disable() { std::erase(per_game<LiveCameras>(), this); }

Handle<Camera> main_camera() {
  const auto& cameras = per_game<LiveCameras>();
  return cameras.empty() ? nullptr : cameras.back();
}

Rect view_rect() {
  const Camera* camera = main_camera();
  // The floor keeps the view's height, by which world_to_screen divides, above zero.
  const float size = camera ? std::max(camera->size, kSmallestSize) : Camera::kDefaultSize;
  return Rect::around(camera ? camera->object().drawn_position() : Vec2(), kScreenSize * (2 * size / kScreenSize.y));
}

Affine world_to_screen() {
  const Rect view = view_rect();
  const float scale = kScreenSize.y / view.size().y;
  // Moves the view's centre to (0, 0) on the screen.
  return {{scale, 0}, {0, scale}, -view.center() * scale};
}

}  // namespace ink
