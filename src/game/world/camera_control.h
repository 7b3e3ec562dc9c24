// The zoom and the shake of the camera. The scene's is `场景控制器::相机控制脚本`.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 相机控制 : public Component {
 public:
  /// Game seconds between the steps of a zoom.
  float 相机改变大小时间 = 0.01f;

  /// Dropped while another shake runs.
  void 相机抖动(float 时长, float 力度);
  /// Zooms out by `步长` a step, and stays there, but to no less than the size that zooms come back to. Ignored during
  /// a zoom-in.
  void 相机镜头拉远后不会自动恢复(float 目标大小, float 步长);
  void 相机镜头拉远后手动恢复();
  /// Zooms in, holds for a moment, and comes back.
  void 相机镜头放大后自动恢复(float 目标大小, float 步长);
  /// The size that zooms come back to.
  void 相机原大小改变(float 大小) { 相机原大小 = 大小; }
  /// Makes that the size that zooms come back to, and eases the view to it within so many game seconds, however few
  /// frames they hold. Ignored during a zoom-in, as a zoom out is.
  void 相机原大小渐变(float 大小, float 时长);
  void 相机原大小恢复默认() { 相机原大小 = 记录相机原大小; }
  Routine 恢复相机位置(float 延迟);

 private:
  /// `eased` goes by game time; the others a step each `相机改变大小时间`, and at most one step a frame.
  enum class Zoom { none, out, back_from_out, in, held_in, back_from_in, eased };

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  bool zooming_in() const { return zoom_ == Zoom::in || zoom_ == Zoom::held_in || zoom_ == Zoom::back_from_in; }
  void begin(Zoom zoom, float size, float step);
  void take_step();
  void ease();

  Zoom zoom_ = Zoom::none;
  RoutineHandle hold_;
  float 相机原大小 = 0, 记录相机原大小 = 0;
  /// Where the running zoom ends, and how far each step goes, or for `eased` how far each second.
  float 相机动态改变的大小 = 0, 镜头减小数值 = 0;
  Countdown 相机改变大小计时器, 抖动计时器;
};

}  // namespace ink
