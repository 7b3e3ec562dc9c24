// Which enemies each level has. It sits beside the scene controller; there is one set of tables, so they are static.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class 场景_敌人 : public Component {
 public:
  using 敌人列表 = std::vector<Template>;

  // Common enemies in three bands of difficulty, flyers and elites. Level 4's serve every later level too.
  static inline 敌人列表 敌人列表_关卡1_难度1, 敌人列表_关卡1_难度2, 敌人列表_关卡1_难度3, 敌人列表_关卡1_空中怪,
      敌人列表_关卡1_精英怪;
  static inline 敌人列表 敌人列表_关卡2_难度1, 敌人列表_关卡2_难度2, 敌人列表_关卡2_难度3, 敌人列表_关卡2_空中怪,
      敌人列表_关卡2_精英怪;
  static inline 敌人列表 敌人列表_关卡3_难度1, 敌人列表_关卡3_难度2, 敌人列表_关卡3_难度3, 敌人列表_关卡3_空中怪,
      敌人列表_关卡3_精英怪;
  static inline 敌人列表 敌人列表_关卡4_难度1, 敌人列表_关卡4_难度2, 敌人列表_关卡4_难度3, 敌人列表_关卡4_空中怪,
      敌人列表_关卡4_精英怪;

  /// The lists for the present level and room. Outside any level they are the ones chosen last.
  static const 敌人列表& 刷新当前敌人列表();
  static const 敌人列表& 刷新当前空中敌人列表();
  static const 敌人列表& 刷新当前精英敌人列表();
  /// Every enemy that a room of the level can send, of every list; none outside the levels.
  static 敌人列表 关卡全部敌人(int 关卡);
};

}  // namespace ink
