/*
 * Merges the effects of two hits, switches one on by the name of its kind, and registers the
 * fields that content may set. Each job gives the row macros its own meaning and then includes the
 * same table, so a new row there reaches all three.
 */
#include "game/hit_effects.h"

#include "engine/content/describe.h"

namespace ink {

// Flags are only ever switched on here; the receiver keeps its own times, damage amounts, rings
// and enchantments.
void 命中效果::加上(const 命中效果& 其他) {
#define LASTING(flag, time, base, seconds, operation, kind) flag |= 其他.flag;
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) flag |= 其他.flag;
#define FLAG(field, kind) field |= 其他.field;
#include "game/hit_effects.inc"
}

bool 命中效果::触发(std::string_view 类型) {
  // Without this, an empty kind would match any row whose own kind is empty.
  if (类型.empty()) return false;
// The single = is meant: it sets the flag and returns true, so the first matching row ends the
// search.
#define LASTING(flag, time, base, seconds, operation, kind) \
  if (类型 == kind) return flag = true;
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) \
  if (类型 == kind) return flag = true;
#define FLAG(field, kind) \
  if (类型 == kind) return field = true;
#include "game/hit_effects.inc"
  return false;
}

// What content may set: the flags and the rings. The times start from the hit box's own, and enchantments come from
// the skills.
[[maybe_unused]] static const bool described = [] {
  using Self = 命中效果;
  detail::Describer<Self> describer("命中效果");
#define LASTING(flag, time, base, seconds, operation, kind) describer.member(#flag, &Self::flag);
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) describer.member(#flag, &Self::flag);
#define FLAG(field, kind) describer.member(#field, &Self::field);
#include "game/hit_effects.inc"
  INK_EACH(INK_MEMBER, 对背后敌人额外伤害倍数, 对单体敌人增加伤害倍数, 是否有四环效果, 环效果类型, 环效果最大数量,
           是否有环特效在敌人身上出现, 是否环效果有冷却, 是否有累计击中效果, 是否有连击效果, 连击效果类型)
  return true;
}();

}  // namespace ink
