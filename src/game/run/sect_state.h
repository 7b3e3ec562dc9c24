// What outlasts a run: a newcomer's first steps, and the sect's reputation and title. All of it is static:
// `门派状态::声望增加(10)`. The operations are in sect_progress.cpp.
#pragma once

#include <string>

namespace ink {

struct 门派状态 {
  // A newcomer's first steps.
  /// This slot's opening has been seen.
  static inline bool 是否不是首次进入游戏 = false;
  /// The guide will speak when the hero next appears in the hub.
  static inline bool 是否引导前往战斗 = false;
  static inline bool 是否引导技能 = false;
  /// The next hero to appear is given the first egg.
  static inline bool 是否生成鸡蛋 = false;

  // The sect. Each threshold is named after the title that it ends; sect_titles.h has them in order.
  static inline int 声望 = 0;
  static inline std::string 门派称号;
  static inline int 达到普通门派声望 = 0, 普通门派声望 = 0, 新兴强门门派声望 = 0, 一方豪强门派声望 = 0,
                    风云再起门派声望 = 0, 雄霸一方门派声望 = 0, 顶级门派门派声望 = 0, 武林至尊门派声望 = 0,
                    千古流传门派声望 = 0, 神兽再现门派声望 = 0, 天下英豪门派声望 = 0;

  static void 声望增加(int 数量);
  /// Works the title out again, and unlocks what it grants.
  static void 刷新门派称号();
  /// Also sets how many hatch slots can be bought. To only show a title, use `声望对应称号` of sect_titles.h.
  static std::string 获得门派称号(int 声望值);
};

}  // namespace ink
