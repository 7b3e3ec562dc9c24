/*
 * Gives a pooled copy back by whichever trigger its template sets: the countdown started at each
 * activation, the end of a clip, a skeleton event, or an operation that an animation calls by
 * name. The triggers meet in the pool's return. Disabling the copy stops the countdown, so one
 * returned early is not returned again by its timer.
 */
#include "game/pool/timed_return.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "game/pool/ending.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

void describe_return(std::string operation, 池 kind) {
  describe_operation<对象返回对象池>(std::move(operation),
                                     [kind](对象返回对象池& self) { 对象池::返回(kind, &self.object()); });
}

[[maybe_unused]] const bool described_returns = [] {
  for (池 kind : all_pool_kinds()) describe_return(std::string(name_of(kind)) + "返回对象池", kind);
  // Extra names mapped by hand; 敌人攻击_火柱回对象池, for one, lacks the 返 that the loop's suffix has.
  describe_return("技能爆炸返回对象池", 池::技能爆炸攻击);
  describe_return("敌人攻击_火柱回对象池", 池::敌人攻击_火柱);
  describe_return("敌人攻击_喷火回对象池", 池::敌人攻击_喷火);
  describe_return("火焰能量炮回对象池", 池::火焰能量炮);
  return true;
}();

}  // namespace

void 对象返回对象池::on_create() {
  if (返回对象池事件.empty()) return;
  // Subscribed at creation, not at each take, so reuse does not pile up subscriptions.
  object().get_in_children<Skeleton>()->events.subscribe(this, [this](const std::string& event) {
    if (event == 返回对象池事件) 返回对象池();
  });
}

void 对象返回对象池::on_enable() {
  // A negative time asks for the first step.
  返回对象池计时器.start(返回对象池时间 < 0 ? kStepLength / 2 : 返回对象池时间);
  if (!播放动画.empty()) object().get_in_children<Skeleton>()->play(播放动画, this, &对象返回对象池::返回对象池);
}

void 对象返回对象池::on_step() {
  if (!返回对象池计时器.tick()) return;
  const Vec2 where = position();
  返回对象池();
  // Only a copy whose time ran out gets here; one ended by its clip or event leaves no remains
  // through this path.
  const 弹丸结局* ending = ending_of(object());
  if (ending && ending->是否到时留下残留) ending->留下残留(where);
}

void 对象返回对象池::on_disable() { 返回对象池计时器.stop(); }

void 对象返回对象池::返回对象池() { 对象池::返回(&object()); }
void 对象返回对象池::直接关闭对象() { object().set_active(false); }
void 对象返回对象池::播放砸地音效() { 音效控制器::播放砸地(0.5f); }
void 对象返回对象池::播放爆炸音效() { 音效控制器::播放爆炸(0.3f); }
void 对象返回对象池::播放岩浆喷发() { 音效控制器::播放岩浆喷发(); }

COMPONENT(对象返回对象池, 返回对象池时间, 返回对象池事件, 播放动画, 返回对象池, 直接关闭对象, 播放砸地音效,
          播放爆炸音效, 播放岩浆喷发);

}  // namespace ink
