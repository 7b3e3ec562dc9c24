/*
 * Words a weapon for the pages from translated terms and the weapon's own fields. Names and
 * descriptions are looked up under keys built from 枪名称, stats share one line format, and the
 * forging question reuses the name text for the weapons it mentions.
 */
#include "game/pages/weapons/weapon_text.h"

#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "game/assets/weapon.h"
#include "game/pages/labels.h"

namespace ink {
namespace {

template <class Number>
std::string stat_line(std::string_view term, Number value, std::string_view unit = "") {
  return labelled(translate(term), fmt::format("<color=#ffe27a>{}{}</color>", to_text(value), unit));
}

}  // namespace

std::string 武器名称文本(const 枪& 武器) { return translate("枪_" + 武器.枪名称); }

std::string 武器属性文本(const 枪& 武器) {
  std::string text =
      fmt::format("{}\n{}\n{}\n{}", stat_line("攻击力", 武器.属性_攻击力), stat_line("暴击率", 武器.属性_暴击率, "%"),
                  stat_line("护甲穿透", 武器.属性_护甲穿透), stat_line("生命偷取", 武器.属性_生命偷取, "%"));
  if (武器.是否机械师的枪) {
    text += fmt::format("\n{}\n{}\n{}\n{}", stat_line("枪弹夹数量", 武器.枪弹夹数量),
                        stat_line("枪换弹夹时间", 武器.枪换弹夹时间), stat_line("枪上子弹时间", 武器.枪上子弹时间),
                        stat_line("攻速", 武器.枪攻速));
  }
  return text;
}

std::string 武器描述文本(const 枪& 武器) { return translate("枪_" + 武器.枪名称 + "_描述"); }

std::string 锻造询问文本(const 枪& 原武器, const 枪& 新武器, int 零件, std::string_view 询问) {
  std::string text = fmt::format(fmt::runtime(translate(询问)), 武器名称文本(原武器), 武器名称文本(新武器));
  std::string closed;
  // With evolutions A, B and C, forging into B lists A and C; with B alone the list stays empty
  // and the 锻造_不可回头 sentence is used instead. Weapons are told apart by address, so 新武器 must be
  // the list's own object.
  for (const 枪* other : 原武器.枪进化类型) {
    if (!other || other == &新武器) continue;
    if (!closed.empty()) closed += translate("锻造_或");
    closed += 武器名称文本(*other);
  }
  text += "\n";
  text += closed.empty() ? fmt::format(fmt::runtime(translate("锻造_不可回头")), 武器名称文本(原武器))
                         : fmt::format(fmt::runtime(translate("锻造_断路")), closed);
  if (零件 > 0) text += "\n" + labelled(translate("锻造_花费零件"), to_text(零件));
  return text;
}

}  // namespace ink
