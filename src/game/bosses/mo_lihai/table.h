// The table that Mo Lihai plays on. Enough strikes knock him off it.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class boss_天王_魔礼海;

class 魔礼海台面 : public Component {
 public:
  Handle<boss_天王_魔礼海> 魔礼海脚本;
  int 最高击中次数 = 15;
  int 当前击中次数 = 0;
  /// Strikes count.
  bool 可攻击台面 = false;

  /// Takes no more strikes, and forgets those it has taken.
  void reset();

  void on_trigger_enter(Object& other) override;
};

}  // namespace ink
