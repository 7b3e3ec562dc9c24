/*
 * Casts a fan's rays one by one, from one edge to the other, and gathers either the first hit or
 * each distinct object hit.
 */
#include "game/summons/fan_detection.h"

#include "engine/physics/queries.h"

namespace ink {
namespace {

Handle<Object> cast(const 扇形检测& fan, int ray) {
  // Four rays over 90 degrees turn by -45, -15, 15 and 45. Over a full 360 the first and last ray
  // coincide.
  const float turn = fan.射线数量 > 1 ? fan.扇形角度 / (fan.射线数量 - 1) * ray - fan.扇形角度 / 2 : 0;
  return raycast(fan.起点, rotated(fan.朝向, turn), fan.扇形半径, fan.敌人).object();
}

}  // namespace

Vec2 facing_of(const Object& object) { return object.local_scale().x < 0 ? -object.right() : object.right(); }

Handle<Object> 扇形检测::第一个敌人() const {
  for (int ray = 0; ray < 射线数量; ++ray) {
    if (const Handle<Object> hit = cast(*this, ray)) return hit;
  }
  return {};
}

std::vector<Handle<Object>> 扇形检测::所有敌人() const {
  std::vector<Handle<Object>> found;
  for (int ray = 0; ray < 射线数量; ++ray) {
    const Handle<Object> hit = cast(*this, ray);
    if (hit && std::ranges::find(found, hit.get(), &Handle<Object>::get) == found.end()) found.push_back(hit);
  }
  return found;
}

}  // namespace ink
