#include "game/pool/timed_return.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// What a copy leaves where its time ran out.
void leave_remains(池 kind, Vec2 where) {
  switch (kind) {
    case 池::初始子弹:
    case 池::破风铳子弹:
    case 池::鬼火子弹:
    case 池::散弹子弹:
    case 池::穿透之风子弹:
    case 池::黄金之风子弹:
    case 池::跟随机器人子弹:
    case 池::小飞机子弹:
    case 池::溅射火焰:
    case 池::流星群:
    case 池::磁力陷阱: 对象池::获得(池::子弹爆炸, where); break;
    case 池::追踪炮:
    case 池::微型机器人:
    case 池::跟随机器人:
      对象池::获得(池::子弹爆炸, where);
      对象池::获得(池::机器碎片效果, where);
      break;
    case 池::爆弹子弹: 对象池::获得(池::爆弹子弹爆炸, where); break;
    case 池::电磁炮: 对象池::获得(池::电磁炮领域, where); break;
    case 池::火球术:
    case 池::大火球术:
    case 池::鬼灵焰火球: 对象池::获得(池::红色法术球爆炸效果, where); break;
    case 池::肿瘤怪的肿瘤:
      音效控制器::播放肉球();
      对象池::获得(池::毒液击中爆开, where, {.尺寸 = 2});
      break;
    default: break;
  }
}

void describe_return(std::string operation, 池 kind) {
  describe_operation<对象返回对象池>(std::move(operation),
                                     [kind](对象返回对象池& self) { 对象池::返回(kind, &self.object()); });
}

[[maybe_unused]] const bool described_returns = [] {
  for (池 kind : all_pool_kinds()) describe_return(std::string(name_of(kind)) + "返回对象池", kind);
  describe_return("技能爆炸返回对象池", 池::技能爆炸攻击);
  describe_return("敌人攻击_火柱回对象池", 池::敌人攻击_火柱);
  describe_return("敌人攻击_喷火回对象池", 池::敌人攻击_喷火);
  describe_return("火焰能量炮回对象池", 池::火焰能量炮);
  return true;
}();

}  // namespace

void 对象返回对象池::on_create() {
  if (返回对象池事件.empty()) return;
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
  if (const std::optional<池> kind = 对象池::种类(object())) leave_remains(*kind, where);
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
