// The mounts on display in the hub: each placed beast as a figure that wanders its display area.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;

/// The spawner, an object of the hub named "生成骑宠". Its points are its children, named by where and of which
/// quality a figure stands: "地面生成点_稀有", "空中生成点_神". Its figures keep the order of the placed-mount bag, as
/// the displays' payouts do (hatching.h).
class 生成骑宠 : public Component {
 public:
  static constexpr char kName[] = "生成骑宠";
  std::vector<Handle<Object>> 坐骑列表;

  /// Puts down one figure of the mount in its quality's area: on a line for ground mounts, in a box for air ones.
  void 生成坐骑(坐骑& 神兽);

 private:
  void on_start() override;
};

}  // namespace ink
