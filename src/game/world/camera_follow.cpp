#include "game/world/camera_follow.h"

#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr float kFastFall = -5;
constexpr float kBoostGain = 0.01f;
constexpr float kBoostLoss = 0.1f;
constexpr float kSamePlace = 1e-5f;

/// The phone's view is smaller, and thumbs cover its corners.
void 手游相机位置修改(Vec2& min, Vec2& max) {
  if (!settings().是否手游) return;
  min -= Vec2(4, 2);
  max.x += 4;
}

/// Unlike std::clamp, it takes bounds that cross.
float limited(float value, float min, float max) { return value < min ? min : std::min(value, max); }

}  // namespace

void Camera跟随::on_create() {
  记录默认最小位置 = 最小位置;
  记录默认最大位置 = 最大位置;
  手游相机位置修改(最小位置, 最大位置);
  手游相机位置修改(第二镜头最小位置, 第二镜头最大位置);
}

void Camera跟随::on_late_frame() {
  if (!镜头跟随位置) return;
  const Vec2 target = 镜头跟随位置->drawn_position();
  if (distance(position(), target) < kSamePlace) return;

  if (!是否切换到第二镜头位置) update_fall_boost();
  const float speed = 是否切换到第二镜头位置 ? 平滑移动 : 加速度 * 平滑移动;
  set_position(blend(position(), bounded(target), speed * frame_time()));
}

Vec2 Camera跟随::bounded(Vec2 point) const {
  if (最小位置.x == 0) return point;
  const Vec2 min = 是否切换到第二镜头位置 ? 第二镜头最小位置 : 最小位置;
  const Vec2 max = 是否切换到第二镜头位置 ? 第二镜头最大位置 : 最大位置;
  return {limited(point.x, min.x, max.x), limited(point.y, min.y, max.y)};
}

void Camera跟随::update_fall_boost() {
  if (刚体 && 刚体->velocity.y < kFastFall) {
    加速度 += kBoostGain;
  } else {
    加速度 = 加速度 > 基础加速度 ? 加速度 - kBoostLoss : 基础加速度;
  }
}

void Camera跟随::切换角色后重置相机(Object* 角色, Object* 跟随位置) {
  镜头跟随位置 = 跟随位置 ? 跟随位置 : 角色;
  角色位置 = 角色;
  刚体 = 角色 ? 角色->get<Body>() : nullptr;
  if (!跟随位置 || !刚体) log_warning("相机找不到角色的跟随位置或刚体");
}

void Camera跟随::对准目标() {
  if (镜头跟随位置) set_position(bounded(镜头跟随位置->position()));
}

void Camera跟随::镜头改变位置(Vec2 最小, Vec2 最大) {
  最小位置 = 最小;
  最大位置 = 最大;
  手游相机位置修改(最小位置, 最大位置);
}

void Camera跟随::切换镜头到指定对象(Handle<Object> 对象, float 延迟) {
  after(seconds(延迟), [this, 对象] { 切换镜头到对象(对象); });
}

void Camera跟随::切换镜头后返回角色(Handle<Object> 对象, float 时长) {
  切换镜头到指定对象(对象, 1);
  after(seconds(1 + 时长), [this] { 切换镜头到角色(); });
}

Handle<Camera跟随> find_camera_follow() { return find_object<Camera跟随>("Camera跟随"); }

COMPONENT(Camera跟随, 平滑移动, 加速度, 基础加速度, 镜头跟随位置, 最小位置, (最大位置, not_below(最小位置)),
          第二镜头最小位置, (第二镜头最大位置, not_below(第二镜头最小位置)), 是否切换到第二镜头位置, 镜头恢复默认位置,
          切换镜头到角色);

}  // namespace ink
