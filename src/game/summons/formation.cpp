#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/world/movers.h"

namespace ink {

/// The centre of a formation: it sets a ring of swords or thorn balls circling, and takes what is left of it away.
class 阵法中心 : public Component {
 public:
  /// The pool kind of what circles.
  池 阵法物体 = 池::剑阵;
  float 半径 = 3;
  int 生成数量 = 3;
  float 返回对象池时间 = 6;

 private:
  static constexpr float kScatter = 0.5f;

  void on_enable() override {
    生成列表.clear();
    返回对象池计时器.start(返回对象池时间);
    start(协程生成阵法());
  }

  void on_frame() override {
    if (返回对象池计时器.tick()) start(协程返回对象池());
  }

  Routine 协程生成阵法() {
    co_await next_frame();
    const auto 角色祝福 = find_tagged<角色_祝福>(标签::角色);
    const int count = 角色祝福 ? 生成数量 + 角色祝福->造物本源之力数量() : 0;
    for (int i = 0; i < count; ++i) {
      co_await next_frame();
      Vec2 place = position() + direction_of(360.0f / count * i) * 半径;
      place.x += dice().fraction(-kScatter, kScatter);
      place.y += dice().fraction(-kScatter, kScatter);
      const auto member = 对象池::获得(阵法物体, place)->get<围绕环绕移动>();
      member->传入围绕位置 = object();
      生成列表.push_back(member);
    }
  }

  Routine 协程返回对象池() {
    for (const Handle<围绕环绕移动>& member : std::exchange(生成列表, {})) {
      // One that hit an enemy went back to the pool, and may by now circle another centre.
      if (member && member->传入围绕位置 == &object()) 对象池::返回(&member->object());
    }
    co_await next_frame();
    对象池::返回(&object());
  }

  std::vector<Handle<围绕环绕移动>> 生成列表;
  Countdown 返回对象池计时器;
};

COMPONENT(阵法中心, 阵法物体, 半径, (生成数量, between(0, 100)), 返回对象池时间);

}  // namespace ink
