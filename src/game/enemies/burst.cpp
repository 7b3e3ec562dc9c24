#include "game/enemies/burst.h"

#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// Liquids splash a little below the drop's middle.
constexpr Vec2 kBelow{0, -0.1f};

/// Each row is one kind of projectile. A kind without one only goes back to the pool, as its hits and its timer say.
struct Remains {
  池 of;
  std::optional<池> effect = {};
  const 音效* sound = nullptr;
  Vec2 offset = {};
  std::optional<float> size = {};
  弹丸结局 ending = {};
};

constexpr 弹丸结局 kBurstsOnLanding{.bursts_on_landing = true};
constexpr 弹丸结局 kSplashes{.splats = true, .bursts_on_landing = true};
constexpr 弹丸结局 kBurstsWhenSpent{.bursts_on_expiry = true};

constexpr Remains kRemains[] = {
    {池::气泡弹, 池::气泡弹爆开, &音效控制器::播放水泡爆开},
    {.of = 池::岩浆火焰, .effect = 池::红色法术球爆炸效果, .ending = kBurstsOnLanding},
    {池::火焰弹, 池::红色法术球爆炸效果},
    {池::敌人攻击_导弹, 池::红色法术球爆炸效果},
    {池::敌人攻击_喷出火球, 池::红色法术球爆炸效果, &音效控制器::播放施放火焰},
    {池::音符攻击, 池::音符爆开},
    {.of = 池::毒液, .effect = 池::毒液击中爆开, .offset = kBelow, .ending = kSplashes},
    {.of = 池::沙虫毒液, .effect = 池::黄色毒液击中爆开, .offset = kBelow, .ending = kSplashes},
    {.of = 池::蝎子岩浆, .effect = 池::黄色毒液击中爆开, .offset = kBelow, .ending = kBurstsWhenSpent},
    // Lava splashes as it lands, and lies there burning until its time is up.
    {.of = 池::岩浆,
     .effect = 池::黄色毒液击中爆开,
     .offset = kBelow,
     .ending = {.splats = true, .bursts_on_expiry = true}},
    {.of = 池::掉落石头, .effect = 池::石头碎片效果, .sound = &音效控制器::播放击中石头, .size = 2},
    {.of = 池::肿瘤怪的肿瘤, .effect = 池::毒液击中爆开, .sound = &音效控制器::播放肉球, .size = 2},
    {.of = 池::敌人攻击_箭, .ending = kBurstsWhenSpent},
    {.of = 池::敌人攻击_火箭, .ending = kBurstsWhenSpent},
};

}  // namespace

void burst(Object& projectile) {
  if (!projectile.active()) return;
  const Vec2 where = projectile.position();
  const std::optional<池> kind = 对象池::种类(projectile);
  对象池::返回(&projectile);
  for (const Remains& remains : kRemains) {
    if (remains.of != kind) continue;
    if (remains.effect) 对象池::获得(*remains.effect, where + remains.offset, {.尺寸 = remains.size});
    if (remains.sound) (*remains.sound)();
  }
}

弹丸结局 ending_of(std::optional<池> kind) {
  for (const Remains& remains : kRemains) {
    if (remains.of == kind) return remains.ending;
  }
  return {};
}

}  // namespace ink
