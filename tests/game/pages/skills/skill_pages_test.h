// The fixture for tests of the skill pages: the Heroine, skills and enchantments of the tests' own, and pickups.
#pragma once

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "game/assets/bags.h"
#include "game/hero/combat_test.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_offer.h"

namespace ink {

class SkillPagesTest : public CombatTest {
 protected:
  SkillPagesTest() {
    add_assets(R"(技能:
  甲: {技能名称: 甲, 技能描述: 甲之描述, 技能图片: skills/heroine/剑影, 技能在动画中名称: 通用, 技能冷却时间: 3}
  乙: {技能名称: 乙, 技能描述: 乙之描述, 技能图片: skills/heroine/领悟剑意, 技能在动画中名称: 通用}
  丙: {技能名称: 丙, 技能描述: 丙之描述, 技能图片: skills/heroine/剑诀, 技能在动画中名称: 通用}
  丁: {技能名称: 丁, 技能描述: 丁之描述, 技能图片: skills/heroine/月光斩, 技能在动画中名称: 通用}
附魔:
  火符: {附魔名称: 火符, 附魔图片: ui/icons/energy}
  冰符: {附魔名称: 冰符, 附魔图片: ui/icons/hourglass})");
    add_entries("templates", "技能石: {extends: 技能, tag: 技能选择}");
    skills = hero->角色技能;
    carry({nullptr, nullptr, nullptr});
    for (int slot = 0; slot < kSkillSlots; ++slot) 背包::技能槽附魔背包(slot).物品列表.assign(kSkillSlots, nullptr);
  }

  static 技能* skill(std::string_view name) { return &asset<技能>(name); }
  static 附魔* charm(std::string_view name) { return &asset<附魔>(name); }
  static void carry(std::vector<技能*> slots) { 背包::技包_当前携带().物品列表 = std::move(slots); }
  static const std::vector<技能*>& carried() { return 背包::技包_当前携带().物品列表; }
  static const std::vector<附魔*>& sockets(int slot) { return 背包::技能槽附魔背包(slot).物品列表; }

  /// A pickup of that skill where the hero stands, which she has touched. Tagged "技能" unless another template says.
  Handle<Object> lay(技能* what, std::string_view kind = "技能") {
    const Handle<Object> pickup = spawn(Template::named(kind), hero->position());
    新技能& offer = *pickup->get<新技能>();
    offer.技能_当前 = what;
    offer.是否传入技能 = true;
    run(0.5f);
    return pickup;
  }

  /// The skill pickups lying in the scene.
  static std::vector<新技能*> pickups() {
    std::vector<新技能*> found;
    for (新技能* each : find_all<新技能>()) {
      if (each->object().active()) found.push_back(each);
    }
    return found;
  }

  Handle<角色_技能> skills;
};

}  // namespace ink
