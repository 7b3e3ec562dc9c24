// Floors that move or give way.
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/names.h"
#include "game/pool/object_pool.h"

namespace ink {

/// Goes back and forth between two markers, resting at each.
class 左右摆动 : public Component {
 public:
  /// It carries the hero while she is in its trigger.
  bool 是否移动平台 = false;
  Handle<Object> 左边, 右边;
  /// Units in a physics step.
  float 速度 = 0.03f;
  bool 是否向左移动 = false;
  float 停顿时间 = 0.5f;

  void on_trigger_enter(Object& other) override {
    if (is_rider(other)) other.set_parent(&object());
  }

  void on_trigger_exit(Object& other) override {
    // She may have stepped straight onto another platform, or into a saddle.
    if (is_rider(other) && other.active() && other.parent() == &object()) other.set_parent(nullptr);
  }

 private:
  static constexpr float kArrived = 0.01f;

  bool is_rider(const Object& other) const {
    return 是否移动平台 && other.has_tag(标签::角色) && other.get<CapsuleCollider>();
  }

  void on_start() override {
    左边位置 = 左边->position();
    右边位置 = 右边->position();
    左边->set_active(false);
    右边->set_active(false);
  }

  void on_step() override {
    if (停顿计时器.running() && !停顿计时器.tick()) return;
    const Vec2 end = 是否向左移动 ? 左边位置 : 右边位置;
    set_position(move_towards(position(), end, 速度));
    if (distance(position(), end) >= kArrived) return;
    set_position(end);
    是否向左移动 = !是否向左移动;
    停顿计时器.start(停顿时间);
  }

  Vec2 左边位置{}, 右边位置{};
  Countdown 停顿计时器;
};
COMPONENT(左右摆动, 是否移动平台, 左边, 右边, 速度, 是否向左移动, 停顿时间);

/// Crumbles when it is stepped on, and comes back. Its animator switches the collider, and calls the two operations.
class 破碎地面 : public Component {
 public:
  float 出现时间 = 2;

  void 消失() {
    对象池::获得(池::石头碎片效果_白色, position());
    出现计时器.start(出现时间);
  }
  void 出现() { 是否消失 = false; }

  void on_trigger_enter(Object& other) override {
    if (是否消失 || (other.name() != "角色脚下触发器" && !other.has_tag(标签::坐骑))) return;
    是否消失 = true;
    get<Animator>()->trigger("消失");
  }

 private:
  void on_frame() override {
    if (出现计时器.tick()) get<Animator>()->trigger("出现");
  }

  bool 是否消失 = false;
  Countdown 出现计时器;
};
COMPONENT(破碎地面, 出现时间, 消失, 出现);

}  // namespace ink
