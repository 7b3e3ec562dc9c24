#include "game/assets/hero_definition.h"

#include "engine/content/library.h"
#include "game/hero/hero_controller.h"
#include "game/names.h"
#include "support/game_test.h"

namespace ink {
namespace {

using HeroDefinitions = GameTest;

// Without its definition a hero has no blessings of its own, an empty weapon page and no skill offers; a definition
// under the wrong name, or one whose template says another name, is never found for the hero who plays.
TEST_F(HeroDefinitions, EachHeroIsDefinedUnderTheNameItsTemplateGivesWithAllItsBags) {
  const auto whole = [](const 角色定义& hero) {
    return hero.祝背 && hero.技包 && hero.初始技包 && hero.武器背包 && hero.默认武器背包;
  };
  // Shared code names these.
  for (const char* name : {英雄::女主, 英雄::战族少女, 英雄::机械师, 英雄::剑十三}) {
    EXPECT_NE(找角色定义(name), nullptr) << name;
  }
  int templates = 0;
  for (const 角色定义* hero : all_assets<角色定义>()) {
    EXPECT_TRUE(whole(*hero)) << hero->name();
    if (!hero->角色模板) continue;
    ++templates;
    examine_template(hero->角色模板.name(), [&](Object& root) {
      const auto controller = root.get<角色_通用操作>();
      ASSERT_TRUE(controller) << hero->name();
      EXPECT_EQ(controller->角色名称, hero->name());
    });
  }
  EXPECT_GT(templates, 0);

  for (const std::string& name : entry_names("templates")) {
    examine_template(name, [&](Object& root) {
      const auto controller = root.get<角色_通用操作>();
      if (!controller || controller->角色名称.empty()) return;
      EXPECT_NE(找角色定义(controller->角色名称), nullptr) << name;
    });
  }
  EXPECT_EQ(找角色定义("nobody"), nullptr);
}

}  // namespace
}  // namespace ink
