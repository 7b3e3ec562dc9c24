/*
 * Notes a projectile's position and ending, pools it, and only then leaves remains at the noted
 * place.
 */
#include "game/enemies/burst.h"

#include "game/pool/ending.h"
#include "game/pool/object_pool.h"

namespace ink {

void burst(Object& projectile) {
  if (!projectile.active()) return;
  const Vec2 where = projectile.position();
  const 弹丸结局* ending = ending_of(projectile);
  对象池::返回(&projectile);
  if (ending) ending->留下残留(where);
}

}  // namespace ink
