/*
 * Turns the sound named in a projectile's template into one that can be played, and takes the
 * remains from the pool where the projectile bursts.
 */
#include "game/pool/ending.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/content/describe.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// The sounds that remains can make, by name.
const std::pair<std::string_view, const 音效*> kSounds[] = {
    {"水泡爆开", &音效控制器::播放水泡爆开},
    {"施放火焰", &音效控制器::播放施放火焰},
    {"击中石头", &音效控制器::播放击中石头},
    {"肉球", &音效控制器::播放肉球},
};

}  // namespace

void read_field(const Node& node, 爆开音效& value, const ReadContext&) {
  const auto found =
      std::ranges::find(kSounds, std::string_view(node.text()), [](const auto& row) { return row.first; });
  if (found == std::end(kSounds)) node.fail("remains make no sound called " + node.text());
  value.sound = found->second;
}

void 弹丸结局::留下残留(Vec2 where) const {
  for (const 池 kind : 残留) {
    // A 残留尺寸 of 0 passes no size, so the pool leaves the copy's scale alone; 1.5 would set it.
    对象池::获得(kind, where + 残留偏移, {.尺寸 = 残留尺寸 > 0 ? std::optional(残留尺寸) : std::nullopt});
  }
  if (残留音效.sound) (*残留音效.sound)();
}

const 弹丸结局* ending_of(const Object& projectile) {
  // The pool's mark is checked first, so an object it never marked gives null even with an ending
  // of its own.
  return 对象池::种类(projectile) ? projectile.get<弹丸结局>().get() : nullptr;
}

COMPONENT(弹丸结局, 是否击中角色爆开, 是否被攻击爆开, 是否触地爆开, 是否撞墙爆开, 是否可被弹反, 残留, 残留偏移,
          残留尺寸, 残留音效, 是否到时留下残留, 是否落地溅开, 是否落地爆开, 是否到时爆开);

}  // namespace ink
