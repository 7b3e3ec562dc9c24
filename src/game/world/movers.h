// The movers that code steers. Those that only content uses are in movers.cpp and platforms.cpp.
#pragma once

#include "engine/scene/component.h"

namespace ink {

/// Circles a centre, which may move, at the distance it finds itself just after it is enabled.
class 围绕环绕移动 : public Component {
 public:
  Handle<Object> 传入围绕位置;
  /// Degrees a second.
  float 旋转速度 = 120;

 private:
  void on_enable() override;
  void on_frame() override;

  bool 是否开始旋转 = false;
  float dis = 0;
  Vec2 dir{};
};

/// Hangs its body on a line from another object.
class 生成连线 : public Component {
 public:
  Handle<Object> 传入连线物体位置;
  /// Where the line meets this object.
  float 连接位置x = 0, 连接位置y = 0;

 private:
  void on_frame() override;
};

/// Trails behind and above another object.
class 跟随移动 : public Component {
 public:
  Handle<Object> 获取位置;
  float 向后的距离 = 3;
  float 高度 = 2;

 private:
  void on_late_frame() override;
};

/// One piece of a long body: trails the piece before it, at its own height over another, and faces the way it goes.
class 龙身体 : public Component {
 public:
  Handle<Object> 获取跟随位置;
  /// Whose height it keeps, this much above.
  Handle<Object> 获取高度跟随位置;
  float 向后的距离 = 3;
  float 高度 = 2;
  /// The share of the way that it closes in a second.
  float 速度 = 10;

 private:
  void on_late_frame() override;
};

}  // namespace ink
