/*
 * Builds the shared labels from translated terms, whose keys are made from a blessing's internal
 * name, and colour tags.
 */
#include "game/pages/blessings/blessing_texts.h"

#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "game/assets/assets.h"
#include "game/blessings/offers.h"
#include "game/run/resources.h"

namespace ink {

std::string in_yellow(std::string_view text) { return fmt::format("<color=yellow>{}</color>", text); }

std::string 祝福名称文本(const 祝福& 物品) { return translate("祝福_" + 物品.物品名称); }

std::string 祝福描述文本(const 祝福& 物品) { return translate("祝福_" + 物品.物品名称 + "_描述"); }

std::string 祝福数值文本(const 祝福& 物品, std::string_view 数值) {
  return translate(物品.物品效果类型) + in_yellow(colon().append(数值));
}

std::string 形成羁绊文本(const std::vector<连携>& 列表) {
  std::string bonds;
  for (const 连携& pair : 列表) bonds += "[" + 祝福名称文本(*pair.羁绊) + "]";
  // Without bonds the heading is left out too, so setting the result clears a label.
  return bonds.empty() ? "" : translate("形成羁绊") + in_yellow(bonds);
}

std::string 灵性与价格文本(int 价格) {
  const int held = 资源状态::资源_灵性;
  // Holding 30 against a price of 50 shows a red 30; holding exactly 50 is enough and stays plain.
  return held < 价格 ? fmt::format("<color=red>{}</color>/{}", held, 价格) : fmt::format("{}/{}", held, 价格);
}

}  // namespace ink
