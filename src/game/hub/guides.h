// The guides who show a newcomer the way.
#pragma once

#include "engine/scene/component.h"

namespace ink {

inline constexpr char kGuideSpeaker[] = "新手引导_黄老六";
/// At this stage of the tutorial he lends her his beast, to ride on over the jars to the portal.
inline constexpr int kLendingStage = 6;
/// That beast, by its name and by its template's.
inline constexpr char kLentBeast[] = "混沌虎蛟", kLentBeastTemplate[] = "坐骑_混沌虎蛟";

/// Old Huang, who waits at each lesson of the tutorial.
class 新手引导_黄老六 : public Component {
 public:
  /// The stage of his dialogue.
  int 引导序号 = 0;
  /// He has spoken up by himself, and now waits to be asked.
  bool 是否首次触碰强制对话 = false;

  void 播放消失动画();
  /// Goes on to the next talk, once the present one has closed.
  void 引导神兽祝福();

 private:
  void on_create() override;
};

/// The one at whom the hero stands, if any.
Handle<新手引导_黄老六> find_touched_guide();
/// Has that one vanish.
void dismiss_touched_guide();

/// The hub's markers: toward the gate, and toward a hero who has just joined. The marker of a hero is its child
/// "引导前往" and the hero's name; a hero whom the town has no marker for is not announced yet.
class 主城引导 : public Component {
 public:
  Handle<Object> 引导前往战斗;

  void 刷新引导();

 private:
  void on_enable() override { 刷新引导(); }

  RoutineHandle announcement_;
};

}  // namespace ink
