// The mounts that the sect owns, and those that can be hatched. All of it is static: `坐骑状态::坐骑数量`.
// The operations are in sect_progress.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace ink {

struct 坐骑;
class 坐骑_控制;

struct 坐骑状态 {
  /// Mounts owned, of all kinds together.
  static inline int 坐骑数量 = 0;
  /// The mounts of each quality, and those that an egg of each quality can hatch.
  static inline std::vector<Template> 坐骑列表_普通, 坐骑列表_稀有, 坐骑列表_传说;
  static inline std::vector<Template> 普通神兽蛋生成神兽, 稀有神兽蛋生成神兽, 传说神兽蛋生成神兽;

  /// Gains the mount that a new mount object stands for.
  static void 获得新坐骑(const 坐骑_控制& 控制);
  static void 获得新坐骑_指定(坐骑& 神兽, int 数量, bool 是否生成);
  /// Each creates a random mount, and gains it.
  static void 生成神兽(const std::vector<Template>& 列表, Vec2 位置, bool 是否在主城);
  static void 生成随机坐骑(std::string_view 品质, Vec2 位置, bool 是否在主城);
  static void 神兽蛋生成随机神兽(std::string_view 品质, Vec2 位置, bool 是否在主城);
  /// The beast that an egg of that quality collected next would hatch, leaving the dice as they are.
  static Template 预见孵出神兽(std::string_view 品质);
  /// An egg of that quality, collected from its nest in the town, hatches its beast there, and it is gained.
  static void 神兽蛋孵出神兽(std::string_view 品质, Vec2 位置);
};

}  // namespace ink
