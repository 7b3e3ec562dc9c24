#include "game/world/camera_control.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/shake.h"
#include "game/run/scene_controller.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr float kMobileSize = 4;
constexpr float kStepBackFromOut = 0.03f;
constexpr float kStepBackFromIn = 0.05f;
constexpr float kZoomInHold = 0.5f;
constexpr float kShortestEase = 0.01f;

}  // namespace

void 相机控制::on_create() {
  if (settings().是否手游) get<Camera>()->size = kMobileSize;
  相机原大小 = 记录相机原大小 = get<Camera>()->size;
}

void 相机控制::on_start() { 场景控制器::传入相机控制脚本(*this); }

void 相机控制::on_frame() {
  if (zoom_ == Zoom::eased) ease();
  if (相机改变大小计时器.tick()) take_step();
  抖动计时器.tick();
}

void 相机控制::ease() {
  float& size = get<Camera>()->size;
  size = move_towards(size, 相机原大小, 镜头减小数值 * frame_time());
  if (size == 相机原大小) zoom_ = Zoom::none;
}

void 相机控制::begin(Zoom zoom, float size, float step) {
  zoom_ = zoom;
  相机动态改变的大小 = size;
  镜头减小数值 = step;
  相机改变大小计时器.start(相机改变大小时间);
}

void 相机控制::take_step() {
  float& size = get<Camera>()->size;
  const bool coming_back = zoom_ == Zoom::back_from_out || zoom_ == Zoom::back_from_in;
  const float goal = coming_back ? 相机原大小 : 相机动态改变的大小;
  // From either side: the size that it comes back to may be larger than the view is now (a fight that shows more of
  // its arena).
  if (size != goal) {
    size = move_towards(size, goal, 镜头减小数值);
    return 相机改变大小计时器.start(相机改变大小时间);
  }

  size = goal;
  zoom_ = zoom_ == Zoom::in ? Zoom::held_in : Zoom::none;
  if (zoom_ == Zoom::held_in) {
    hold_ = after(seconds(kZoomInHold), [this] { begin(Zoom::back_from_in, 相机原大小, kStepBackFromIn); });
  }
}

void 相机控制::相机镜头拉远后不会自动恢复(float 目标大小, float 步长) {
  // It never draws the view in past the size that zooms come back to: a fight that shows more of its arena than a
  // long fall does stays out.
  if (!zooming_in()) begin(Zoom::out, std::max(目标大小, 相机原大小), 步长);
}

void 相机控制::相机原大小渐变(float 大小, float 时长) {
  相机原大小 = 大小;
  if (zooming_in()) return;
  相机改变大小计时器.stop();
  zoom_ = Zoom::eased;
  镜头减小数值 = std::abs(大小 - get<Camera>()->size) / std::max(时长, kShortestEase);
}

void 相机控制::相机镜头拉远后手动恢复() {
  // A zoom-in comes back by itself.
  if (!zooming_in()) begin(Zoom::back_from_out, 相机原大小, kStepBackFromOut);
}

void 相机控制::相机镜头放大后自动恢复(float 目标大小, float 步长) {
  hold_.stop();
  begin(Zoom::in, 目标大小, 步长);
}

void 相机控制::相机抖动(float 时长, float 力度) {
  if (抖动计时器.running()) return;
  shake(object(), 时长, 力度);
  抖动计时器.start(时长);
}

Routine 相机控制::恢复相机位置(float 延迟) {
  co_await seconds(延迟);
  object().set_local_position({});
}

COMPONENT(相机控制, 相机改变大小时间, 相机镜头拉远后手动恢复, 相机原大小恢复默认);

}  // namespace ink
