// The fixture for tests of the pages that offer, show and sell blessings.
#pragma once

#include "engine/content/terms.h"
#include "game/assets/bags.h"
#include "game/hero/combat_test.h"
#include "game/pages/blessings/blessing_button.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/page_manager.h"

namespace ink {

class OfferTest : public CombatTest {
 protected:
  using Names = std::vector<std::string>;

  OfferTest() { set_language(Language::chinese); }

  /// A blessing or a bond, by its name field.
  static 祝福& named(std::string_view name) { return *背包::祝福背包_全部().find(name); }

  static void set_pool(const Names& names) {
    背包::祝福背包_当前().clear();
    for (const std::string& name : names) 背包::祝福背包_当前().add(&named(name));
  }

  /// Takes each as a card does, and closes any page of a new bond.
  void give(const Names& names) {
    for (const std::string& name : names) {
      祝福按键& card = *spawn(Template::named("祝福按键"))->get<祝福按键>();
      card.祝福物品 = &named(name);
      card.点击祝福();
      card.object().destroy();
      run(0.1f);
      UI界面::羁绊出现页面隐藏();
    }
    run(0.5f);
  }

  static Names names_in(const 祝福背包& bag) {
    Names names;
    for (const 祝福* each : bag) names.push_back(each->物品名称);
    return names;
  }
  static Names carried() { return names_in(背包::祝福背包_当前携带()); }
  static Names bonds() { return names_in(背包::羁绊背包_当前携带()); }

  /// The icons that show on the HUD: blessings, then bonds.
  static Names hud_icons() {
    Names names;
    for (const 羁绊显示* icon : find_all<羁绊显示>()) names.push_back(icon->传入祝福->物品名称);
    return names;
  }

  static bool toast_says(std::string_view term) { return UI界面::记录提示文本 == translate(term); }
};

}  // namespace ink
