// An area that air walls shut while a fight runs in it. They start out hidden.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

class WalledArea : public Component {
 public:
  std::vector<Handle<Object>> 区域敌人空气墙;

  void 显示区域敌人空气墙() { set_walls(true); }
  void 隐藏区域敌人空气墙() { set_walls(false); }

 protected:
  /// An override must call it.
  void on_start() override { 隐藏区域敌人空气墙(); }

 private:
  void set_walls(bool shut);
};

}  // namespace ink
