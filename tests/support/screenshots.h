// Reading colours off screenshots.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/window.h"

namespace ink {

inline Pixel pixel_on_screen(const Screenshot& shot, Vec2 point) {
  const Vec2 at = Vec2(point.x - kScreenRect.min.x, kScreenRect.max.y - point.y) * (Screenshot::kWidth / kScreenSize.x);
  return shot.at(to_int(at.x), to_int(at.y));
}

/// As "#rgb", which is coarse enough for every graphics driver to agree.
inline std::string color_on_screen(const Screenshot& shot, Vec2 point) {
  const Pixel pixel = pixel_on_screen(shot, point);
  const auto digit = [](int channel) { return (channel + 8) / 17; };
  return fmt::format("#{:x}{:x}{:x}", digit(pixel.r), digit(pixel.g), digit(pixel.b));
}

inline std::string color_in_world(const Screenshot& shot, Vec2 point) {
  return color_on_screen(shot, world_to_screen(point));
}

}  // namespace ink
