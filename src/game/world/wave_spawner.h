// What the room spawner and the trigger regions share: releasing enemies at markers, and counting them wave by wave.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Renderer;

/// Marks where enemies appear: along a span of ground or in a box of air, as its object's tag says.
class 敌人生成点 : public Component {
 public:
  /// Optional: a picture that shows the marker while a room is being laid out, and never in play.
  Handle<Renderer> 敌人生成点物体;
  Handle<Object> 左边, 右边;
  Handle<Object> 左下, 右下, 右上;

  Vec2 draw_place() const;

 private:
  void on_start() override;
};

/// A group of enemies that appear one after another.
struct Release {
  int count = 0;
  /// Each is drawn from these.
  std::vector<Template> kinds;
  Wait delay = next_frame();
  /// Each is followed by a pause of up to this.
  float longest_gap = 0.1f;
  /// They appear near this point, or else at the markers on the ground or in the air.
  std::optional<Vec2> around = {};
  bool in_air = false;
};

class WaveSpawner : public Component {
 public:
  /// The waves that follow the first group, and how many of them have come.
  int 敌人生成波次 = 0, 敌人生成当前波次 = 0;
  /// The holder's children, as of this frame.
  int 敌人数量 = 0;
  /// From a death to the recount, and from a cleared wave to the next.
  float 敌人数量减少时间 = 0.05f, 重新生成敌人时间 = 1;

  /// An enemy has died.
  virtual void 敌人数量减少() { 敌人数量减少计时器.start(敌人数量减少时间); }
  virtual void 结束战斗() = 0;

 protected:
  /// Time runs at this scale as a fight ends.
  static constexpr float kSlowMotion = 0.3f;

  void release(Release group);

  /// The parent of its enemies, which holds nothing else.
  virtual Object& holder() = 0;
  virtual void release_next_wave() = 0;
  virtual void on_enemy_created(Object& /*enemy*/) {}
  virtual void on_releases_ended() {}

  /// Its direct children are the markers.
  Handle<Object> 敌人生成位置列表;

 private:
  void on_frame() override;

  Routine 协程生成敌人(Release group);
  std::vector<Handle<敌人生成点>> markers(bool in_air) const;

  int running_releases_ = 0;
  Countdown 敌人数量减少计时器, 重新生成敌人计时器;
};

}  // namespace ink
