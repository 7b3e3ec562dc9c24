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

 private:
  void on_enable() override { 是否角色受伤 = 是否暴击 = placed_ = false; }
  void on_late_frame() override;

  bool placed_ = false;
};

/// An icon and a count.
class 物体提示 : public Component {
 public:
  Handle<Text> 数量文本;

  void 刷新文本(int 数量);
};

}  // namespace ink
