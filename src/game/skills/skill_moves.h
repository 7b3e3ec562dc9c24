// What one skill does, as a row found by the skill's name. Every cast goes through `角色_技能::技能`, which starts the
// skill and then calls its row; a skill whose work sits in its clip's events (the hero's own script, or the fire
// skills' "skill") needs no row at all, or a row with only `在施放事件`.
//
//   SKILL_MOVE(战争怒吼, {.施放 = [](角色_技能& s, const 技能&) { ...; return 播放动画; }});
#pragma once

#include <string_view>

namespace ink {

struct 技能;
class 角色_技能;

enum class 施放方式 : bool { 不播放动画, 播放动画 };
inline constexpr 施放方式 播放动画 = 施放方式::播放动画;
inline constexpr 施放方式 不播放动画 = 施放方式::不播放动画;

struct 技能行为 {
  /// At the cast, after what every cast does. Whether the skill's clip plays now.
  施放方式 (*施放)(角色_技能&, const 技能&) = nullptr;
  /// On the clip's event "skill".
  void (*在施放事件)(角色_技能&) = nullptr;
  /// On the clip's own event "技能_" + the skill's name, whichever hero's rig plays it.
  void (*在技能事件)(角色_技能&) = nullptr;
};

/// The row of that skill, or null for one whose clip does all.
const 技能行为* 查找技能行为(std::string_view 技能名称);

namespace detail {
struct 技能行为登记 {
  技能行为登记(std::string_view 技能名称, 技能行为 行为);
};
}  // namespace detail

#define SKILL_MOVE(name, ...) \
  static const ::ink::detail::技能行为登记 skill_move_##name { #name, ::ink::技能行为 __VA_ARGS__ }

}  // namespace ink
