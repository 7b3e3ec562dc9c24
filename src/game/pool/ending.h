// How a pooled projectile ends, as its template describes: the impacts that spend it, what it leaves behind, and when
// it goes of itself.
//
//   毒液:
//     弹丸结局: {是否击中角色爆开: true, 是否被攻击爆开: true, 残留: [毒液击中爆开], 残留偏移: [0, -0.1],
//                是否落地溅开: true, 是否落地爆开: true}
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/pool/kinds.h"

namespace ink {

class 音效;

/// One of the sounds that remains make, by its name in the sound table ("水泡爆开"). A name that is not there fails
/// at load.
struct 爆开音效 {
  const 音效* sound = nullptr;
};
void read_field(const Node& node, 爆开音效& value, const ReadContext&);

class 弹丸结局 : public Component {
 public:
  /// What its enemy hit box meets that spends it: the hero or her beast, her attack, the ground (where the box returns
  /// on touching it), an air wall. Anything else it flies through.
  bool 是否击中角色爆开 = false;
  bool 是否被攻击爆开 = false;
  bool 是否触地爆开 = false;
  bool 是否撞墙爆开 = false;
  /// Her attack turns it aside instead: a moment of slow motion, and it drops harmlessly.
  bool 是否可被弹反 = false;

  /// What it leaves where it bursts, so far off its middle, at that scale (0 keeps the remains' own), with that sound.
  std::vector<池> 残留;
  Vec2 残留偏移{};
  float 残留尺寸 = 0;
  爆开音效 残留音效 = {};
  /// Its timed return (对象返回对象池) leaves the remains too.
  bool 是否到时留下残留 = false;

  /// As its mover finds: landing makes the sound of a splash, and bursts it.
  bool 是否落地溅开 = false;
  bool 是否落地爆开 = false;
  /// It bursts when its time is up: stuck in the ground, or never sent anywhere.
  bool 是否到时爆开 = false;

  /// Leaves its remains there.
  void 留下残留(Vec2 where) const;
};

/// A pooled projectile's ending. None for one whose template describes none, which only goes back to the pool as its
/// hits and its timer say, nor for an object that never came from the pool.
const 弹丸结局* ending_of(const Object& projectile);

}  // namespace ink
