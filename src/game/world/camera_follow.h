// Eases the camera, which hangs below it, toward a follow point inside the room's bounds.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

class Body;

class Camera跟随 : public Component {
 public:
  /// How long the view leans toward where a boss fell.
  static constexpr float kFallSeen = 2.5f;

  float 平滑移动 = 5;
  /// A factor on the follow speed, which grows while the hero falls fast, and its value at rest.
  float 加速度 = 1;
  float 基础加速度 = 0.8f;
  Handle<Object> 镜头跟随位置;
  /// Where the camera's centre may go. With `最小位置.x` at exactly 0 there are no bounds, in either mode.
  Vec2 最小位置{}, 最大位置{};
  /// The mode of set pieces such as boss fights: bounds of its own, and no fall boost.
  Vec2 第二镜头最小位置{}, 第二镜头最大位置{};
  bool 是否切换到第二镜头位置 = false;
  /// The holder of a fight's enemies. While one of them lives, the camera rises or sinks, as far as its bounds and
  /// the hero allow, to keep them clear of the HUD's panels.
  Handle<Object> 框入敌人;
  /// A boss in his fight, or the place where he fell. Its x leans toward him, as far as she allows, to keep him in
  /// view; while he is out of sight (under the lava), toward where he was seen last.
  Handle<Object> 框入boss;

  /// A boss has fallen there: for `kFallSeen` the view leans toward the place, or toward his fallen figure where he
  /// has one, as it did toward him.
  void 框入落败(Vec2 位置, Handle<Object> 落败身影);
  void 切换角色后重置相机(Object* 角色, Object* 跟随位置);
  /// Goes to where it would come to rest, so that a scene does not open with a pan.
  void 对准目标();
  void 镜头改变位置(Vec2 最小, Vec2 最大);
  void 镜头恢复默认位置() { 镜头改变位置(记录默认最小位置, 记录默认最大位置); }
  void 切换镜头到指定对象(Handle<Object> 对象, float 延迟);
  void 切换镜头到对象(Object* 对象) { 镜头跟随位置 = 对象; }
  /// Follows the hero's own origin, not her follow point.
  void 切换镜头到角色() { 镜头跟随位置 = 角色位置; }
  /// A second from now, looks at the object for so long.
  void 切换镜头后返回角色(Handle<Object> 对象, float 时长);
  /// All that the view can show within the bounds in force: the room's, a fight's or a set piece's. Empty without
  /// bounds or a camera.
  std::optional<Rect> 镜头范围() const;

 private:
  void on_create() override;
  void on_late_frame() override;

  /// Where it comes to rest for that follow point.
  Vec2 resting_place(Vec2 point, const std::vector<Rect>& panels) const;
  /// That place's height, or the nearest at which she is seen whole and clear of the HUD's panels, with that much of
  /// the view over her head where there is room for it.
  float kept_in_view(Vec2 place, float headroom, const std::vector<Rect>& panels) const;
  /// The HUD's panels, in world units from the camera's centre.
  std::vector<Rect> hud_panels() const;
  /// Whether it follows her, or her follow point, rather than something that it was turned to look at.
  bool following_her() const;
  Vec2 bounded(Vec2 point) const;
  /// That x, moved toward the boss to show the whole of him, or else as far toward him as she allows.
  float leaned(float x) const;
  /// Where the boss is seen now, or empty while he is out of sight.
  std::optional<Rect> boss_in_sight() const;
  /// Keeps where he was seen last.
  void note_boss();
  /// The follow point, raised or lowered to keep her, the fight's enemies and the rewards in view and clear of the
  /// HUD's panels.
  Vec2 framed(Vec2 point, const std::vector<Rect>& panels) const;
  void update_fall_boost();

  Handle<Object> 角色位置;
  Handle<Body> 刚体;
  Vec2 记录默认最小位置{}, 记录默认最大位置{};
  /// Where the boss was seen last, and which one.
  std::optional<Rect> boss_seen_;
  Handle<Object> boss_seen_of_;
};

/// Marks a reward lying in the room: the camera keeps it in view and clear of the HUD's panels while it is near
/// enough to show with her.
class 框入镜头 : public Component {
 private:
  void on_enable() override;
  void on_disable() override;
};

/// The scene's; empty when it has none.
Handle<Camera跟随> find_camera_follow();

}  // namespace ink
