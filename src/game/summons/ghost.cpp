#include "engine/content/describe.h"
#include "engine/physics/body.h"

namespace ink {

/// A ghost of the hero: it stands for a moment, and then walks straight ahead through the enemies.
class 幽灵体 : public Component {
 public:
  Handle<Object> 攻击碰撞体;
  float 移动速度 = 5;
  float 开始移动时间 = 1;

 private:
  void on_create() override { 刚体 = get<Body>(); }

  void on_enable() override {
    攻击碰撞体->set_active(false);
    是否开始移动 = false;
    开始移动计时器.start(开始移动时间);
  }

  void on_frame() override {
    if (开始移动计时器.tick()) {
      是否开始移动 = true;
      攻击碰撞体->set_active(true);
    }
    if (是否开始移动) 刚体->velocity.x = object().local_scale().x > 0 ? 移动速度 : -移动速度;
  }

  Handle<Body> 刚体;
  bool 是否开始移动 = false;
  Countdown 开始移动计时器;
};

COMPONENT(幽灵体, 攻击碰撞体, 移动速度, 开始移动时间);

}  // namespace ink
