// The movers that code steers. Those that only content uses are in movers.cpp and platforms.cpp.
#pragma once

#include <span>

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

/// How a piece of a long body keeps up with the one before it.
enum class 跟随方式 {
  /// Set behind its leader by the leader's facing, at its own height over another, and turned as the leader is; it
  /// moves itself after every frame.
  拖尾,
  /// Closes a share of the gap to its leader and turns to face it. Its chain's owner drags it, step by step.
  紧随,
};

/// One piece of a long body: the fire dragon's, which trails its leader, and a serpent beast's, whose chain chases its
/// head. Either way the piece keeps the size its template gave it while it turns about.
class 龙身体 : public Component {
 public:
  /// Set once, by whoever makes the piece; a chained piece leaves the frame's updates to its owner.
  跟随方式 方式 = 跟随方式::拖尾;
  Handle<Object> 获取跟随位置;
  /// Whose height it keeps, this much above.
  Handle<Object> 获取高度跟随位置;
  float 向后的距离 = 3;
  float 高度 = 2;
  /// The share of the way that it closes in a second.
  float 速度 = 10;

  /// Drags a chained body one step: every piece after the first entry (the head) closes `跟随平滑度` of the gap to the
  /// piece before it, the first piece to `首位`, from the tail forward, so that each chases where its leader stood
  /// before the leader moved. Then each is drawn after its leader where that left it further than `最长间距`, or
  /// than as much less as the two are smaller than the first piece, and turned to face it.
  static void 拖动身体(std::span<const Handle<Object>> 身体部件, Vec2 首位, float 跟随平滑度, float 最长间距);
  /// Draws each piece, from the head back, to within its spacing of the one before it as that now stands, and turns
  /// those it moves: for the frame, whose head is drawn between two steps and so ahead of where the step left it.
  static void 收紧身体(std::span<const Handle<Object>> 身体部件, Vec2 首位, float 最长间距);

 private:
  void on_create() override;
  void on_late_frame() override;
  /// Faces it left or right in the world, keeping its size.
  void 转向(bool 朝左);
  static void 收紧(std::span<const Handle<Object>> 身体部件, Vec2 首位, float 最长间距, bool 全部转向);
  /// As its template made it.
  static float 大小(const Object& piece);

  Vec2 尺寸{1, 1};
};

}  // namespace ink
