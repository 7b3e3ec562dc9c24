// 技能状态: what a running skill leaves on the hero for a while, as one row of a table that `角色_技能` ticks in one
// loop. A row is its flag (`是否触发`), its duration and countdown, the effect object that shows while it is on, and
// the stat bonuses that it adds under the names the rules give them. The skill's own file declares its row, beside its
// `SKILL_MOVE`, and every hero's skills component carries one of each:
//
//   SKILL_STATE(是否触发战争怒吼, {.持续时间 = 3, .效果 = &角色通用::战争怒吼});
//   s.状态("是否触发战争怒吼").开始(s);                 // flag on, countdown started, effect shown
//
// When the countdown runs out the row ends (flag off, effect hidden, bonuses back to 0 and their stats refreshed),
// unless it says what else its running out does (`到时`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace ink {

class Object;
class 角色_技能;
class 角色通用;
enum class 角色属性 : std::uint8_t;

/// One stat that a state adds to, under its own name in the stat's list of bonuses.
struct 技能状态加成 {
  角色属性 属性;
  std::string_view 名称;
};

struct 技能状态;

/// What a state is, the same for every hero.
struct 技能状态定义 {
  /// As long as it lasts once started; 0 when what starts it also ends it.
  float 持续时间 = 0;
  /// Shown while it is on.
  Handle<Object> 角色通用::*效果 = nullptr;
  std::vector<技能状态加成> 加成;
  /// The clip's "技能_结束" puts out its flag.
  bool 随技能结束 = false;
  /// Whether its countdown runs this frame; always, when null.
  bool (*可以计时)(const 角色_技能&) = nullptr;
  /// What its countdown's running out does instead of ending it.
  void (*到时)(角色_技能&, 技能状态&) = nullptr;
  /// While the flag is on: a hit that the hero survived, and an enemy she killed.
  void (*受伤时)(角色_技能&, 技能状态&, int 伤害) = nullptr;
  void (*击败敌人时)(角色_技能&, 技能状态&, Vec2 敌人中心位置) = nullptr;
};

/// One hero's row of a state.
struct 技能状态 {
  const 技能状态定义* 定义 = nullptr;
  bool 是否触发 = false;
  float 持续时间 = 0;
  Countdown 持续计时器;
  /// Parallel to 定义->加成.
  std::vector<float> 加成值;

  /// The bonus on that stat; a stat that the row does not add to is an error, reads 0, and writes go nowhere.
  float& 加成(角色属性 属性);
  float 加成(角色属性 属性) const;
  /// Flag on, countdown started (when it has a duration), effect shown.
  void 开始(角色_技能& 技能);
  /// Flag off, countdown stopped, effect hidden, every bonus 0 and its stat refreshed.
  void 结束(角色_技能& 技能);
  /// Refreshes the stats that it adds to.
  void 刷新属性(角色_技能& 技能) const;
};

/// Every hero's rows, one of each state in the order they were declared.
std::vector<技能状态> 新技能状态表();
/// The place of that state in the table, or none.
std::ptrdiff_t 技能状态序号(std::string_view 名称);

namespace detail {
struct 技能状态登记 {
  技能状态登记(std::string_view 名称, 技能状态定义 定义);
};
}  // namespace detail

#define SKILL_STATE(name, ...) \
  static const ::ink::detail::技能状态登记 skill_state_##name { #name, ::ink::技能状态定义 __VA_ARGS__ }

}  // namespace ink
