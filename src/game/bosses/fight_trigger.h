// A boss's fight: the region that brings the boss in and closes the arena, and opens it again when the boss falls.
// The scene sets it up, and its object bears the name of the boss's fight. See docs/bosses.md.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Boss;
class Skeleton;

class boss战斗触发 : public Component {
 public:
  Template boss;
  Handle<Object> boss生成位置;
  Handle<Object> 战斗中空气墙;
  std::vector<Handle<Object>> 空气墙特效;
  /// What of the arena the boss uses, which it picks out by name.
  std::vector<Handle<Object>> 场地;
  Sound 战斗音乐;
  float 战斗音乐音量 = 1;
  /// The arena's own figure, if it has one: it plays "attack" through the fight.
  Handle<Skeleton> skeletonAnimation;
  /// A boss is gone the moment it dies, so this stands in for it while it falls.
  Handle<Object> 落败身影;
  /// The camera's half height while the arena is closed, where the room's would cut the boss off; 0 keeps the room's.
  /// The phone, whose view follows her over the arena, keeps its own.
  float 战斗镜头大小 = 0;

  /// Spawns the boss, hands it the arena and closes the arena, once. The hero's first entry calls it.
  void 开始战斗();
  /// At the boss's death: opens the arena, and the camera stays out on where he fell for a moment.
  virtual void 结束战斗();
  /// Closes the arena and starts the music, which spawning a boss that waits for its dialogue leaves to the dialogue.
  void 封闭场地();
  /// The ends of the dialogues before a fight and before its next phase, which the dialogue page reports.
  void 开始对话后战斗();
  void 开始对话后下一阶段();
  /// The object of `场地` of that name, or none.
  Handle<Object> 场地物体(std::string_view name) const;
  /// The boss that it has brought in, while he lives.
  Handle<Boss> 当前boss() const { return boss_; }

  void on_trigger_enter(Object& other) override;

 protected:
  void on_start() override;

 private:
  void close_arena(bool closed);
  /// The camera's size, the room's again after the fight's.
  void zoom_back();

  Handle<Boss> boss_;
  bool 是否已触发 = false;
  bool 是否已开战 = false;
};

}  // namespace ink
