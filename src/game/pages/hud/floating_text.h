// The pooled labels that float up in the world and fade.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class Text;

/// A damage number, or any short text.
class 伤害文本 : public Component {
 public:
  Handle<Text> 伤害文本显示;
  /// The pool sets it right after the take.
  std::string 文本;
  /// Set after the take, so that the hero's own wounds stand out from those that she deals, and a critical hit from
  /// the rest.
  bool 是否角色受伤 = false;
  bool 是否暴击 = false;
  Color 颜色, 角色受伤颜色, 暴击颜色;
  /// How much larger a critical hit's number is.
  float 暴击缩放 = 1;
  /// How far it climbs as it fades, in world units: it is placed so that the whole climb is on the screen and off
  /// the HUD's panels.
  float rise = 0;
  /// Set after the take, for a number: what took the blow. A number of the same look on the same target that came
  /// up less than `合并时间` ago takes this one into its own sum, so that a flurry of blows on one big body reads as
  /// a few rising numbers, not a heap.
  Handle<Object> 目标;
  float 合并时间 = 0.3f;

 private:
  void on_enable() override;
  void on_disable() override;
  void on_late_frame() override;
  /// Adds its number to that of one like it that came up a moment ago on the same target. False where there is none.
  bool joined_another();

  bool placed_ = false;
  double shown_at_ = 0;
};

/// An icon and a count.
class 物体提示 : public Component {
 public:
  Handle<Text> 数量文本;

  void 刷新文本(int 数量);
};

}  // namespace ink
