// Small components that only change how their object is shown. Content alone uses them.
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "game/settings.h"

namespace ink {

/// Parallax: a factor of 1 goes along with the camera, and 0 stays with the ground.
class 相机移动视觉差 : public Component {
 public:
  /// Before the hero's spawn point moves the camera, so that a backdrop looks the same from every entrance.
  static constexpr int kStartPriority = -1;

  float x轴移动速度 = 0, Y轴移动速度 = 0;

 private:
  void on_start() override {
    镜头的位置 = find_object("Main Camera");
    if (!镜头的位置) return log_warning("视觉差找不到相机");
    记录x轴位置 = 镜头的位置->position().x;
    记录y轴位置 = position().y;
  }

  // After the camera has moved: a frame behind it, the layers would swim.
  void on_late_frame() override {
    if (!镜头的位置) return;
    set_position(Vec2(记录x轴位置, 记录y轴位置) + 镜头的位置->position() * Vec2(x轴移动速度, Y轴移动速度));
  }

  Handle<Object> 镜头的位置;
  float 记录x轴位置 = 0, 记录y轴位置 = 0;
};
COMPONENT(相机移动视觉差, x轴移动速度, Y轴移动速度);

/// Shown only on the mobile build.
class 电脑端隐藏显示 : public Component {
  void on_create() override { object().set_active(settings().是否手游); }
};
COMPONENT(电脑端隐藏显示);

/// A see-through skeleton.
class 骨骼动画透明度 : public Component {
 public:
  float 透明度 = 1;

 private:
  void on_start() override { get<Skeleton>()->color = kWhite.with_alpha(透明度); }
};
COMPONENT(骨骼动画透明度, 透明度);

/// An animator that plays on while the game is paused.
class 不受时间控制的Animator动画 : public Component {
  void on_start() override { get<Animator>()->real_time = true; }
};
COMPONENT(不受时间控制的Animator动画);

}  // namespace ink
