/*
 * Fills and empties a holder's ring of pooled swords. Filling does not clear what is already
 * there, so a caller that uses its holder again empties it first.
 */
#include "game/summons/sword_ring_layout.h"

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"

namespace ink {

void 收回环上的剑(Object& 持有者, 池 种类) {
  // A copy of the list, since giving a sword another parent changes the holder's children while
  // the loop runs.
  std::vector<Object*> children = 持有者.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!对象池::种类(**child)) continue;
    (*child)->set_parent(&对象池::物体());
    对象池::返回(种类, *child);
  }
}

std::vector<Handle<Object>> 排成剑环(Object& 持有者, 池 种类, int 数量, float 半径, int 技能序号,
                                     const std::function<void(Object&, int)>& 每把) {
  std::vector<Handle<Object>> swords;
  const Vec2 middle = 持有者.position();
  for (int i = 0; i < 数量; ++i) {
    // Twelve swords stand 30 degrees apart, so i = 3 gives 90.
    const Vec2 way = direction_of(360.0f / static_cast<float>(数量) * static_cast<float>(i));
    const Handle<Object> sword = 对象池::获得(种类, middle + way * 半径);
    // A place that the pool has no sword for stays empty, so the result may be shorter than `数量`.
    if (!sword) continue;
    sword->set_parent(&持有者);
    if (const auto box = sword->get_in_children<角色攻击碰撞>()) box->手动传入技能序号 = 技能序号;
    // Its hit box switches the blow on as the copy is taken: it rides harmless until it is armed.
    if (const auto collider = sword->get<Collider>()) collider->set_enabled(false);
    sword->set_right(way);
    if (每把) 每把(*sword, i);
    swords.push_back(sword);
  }
  return swords;
}

}  // namespace ink
