// What a mount's pages show of it, and what it fights with: its asset's values after proficiency and bonuses.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace ink {

struct 坐骑;

struct 坐骑属性数据 {
  std::string 名称 = {};
  /// Its skill and its divine-beast blessing, in rich text.
  std::string 描述 = {};
  /// Then what it earns on display.
  std::string 描述_加收入 = {};
  /// Then, on a line of its own, how to ride it.
  std::string 描述_加银子提示 = {};
  int 攻击力 = 0;
  int 护甲穿透 = 0;
  /// Also the riding time in seconds.
  int 生命值 = 0;
  int 移动速度 = 0;
  int 暴击率 = 0;
  Picture 图片 = {};
  std::string 品质 = {};
  Color 品质颜色 = {};
  int 声望 = 0;
  std::string 熟练度注解 = {};
  /// In percent, 0 to 100.
  int 熟练度 = 0;

  /// A fresh record, with today's proficiency, bonuses and talents; none for no mount.
  static std::optional<坐骑属性数据> 获取坐骑属性(const 坐骑* 当前坐骑);
};

/// "[Beast Blessing] its name: what it does", with the value given, in rich text.
std::string blessing_line(const 坐骑& mount, float value);

/// The colour of a quality word; white for any other.
Color quality_colour(std::string_view 坐骑品质);

}  // namespace ink
