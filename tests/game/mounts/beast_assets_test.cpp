// The divine beasts' assets and their summon charms agree with one another, have their texts in both languages, and
// leave a hero something of her energy.
#include <algorithm>
#include <limits>
#include <set>

#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "support/game_test.h"

namespace ink {
namespace {

using BeastAssets = GameTest;

TEST_F(BeastAssets, EveryBeastHasItsCharmItsBlessingAndItsTexts) {
  const std::set<std::string> blessings{"神兽之盾", "神兽之力", "神兽之怒", "神兽之战",
                                        "神兽之炎", "神兽之瞳", "神兽之光", "神兽之影"};
  const std::set<std::string> qualities{"普通", "稀有", "传说", "神"};
  std::set<std::string> blessings_given;
  const auto beasts = all_assets<坐骑>();
  EXPECT_EQ(beasts.size(), 25u);
  for (const 坐骑* beast : beasts) {
    const std::string& name = beast->坐骑名称;
    SCOPED_TRACE(name);
    ASSERT_NE(beast->坐骑对应技能, nullptr);
    EXPECT_EQ(beast->坐骑对应技能->技能名称, "召唤符-" + name);
    EXPECT_GT(beast->坐骑对应技能->技能消耗能量, 0);
    EXPECT_TRUE(beast->坐骑图片 && beast->坐骑对应技能->技能图片);
    EXPECT_TRUE(qualities.contains(beast->坐骑品质));
    EXPECT_TRUE(blessings.contains(beast->神兽祝福名称));
    blessings_given.insert(beast->神兽祝福名称);
    // A walker that moved up and down would bob as it wandered; a flyer that did not could not climb.
    if (beast->坐骑生成位置类型 == "地面") {
      EXPECT_EQ(beast->属性_移动速度Y, 0);
    } else {
      EXPECT_EQ(beast->坐骑生成位置类型, "空中");
      EXPECT_GT(beast->属性_移动速度Y, 0);
    }
    EXPECT_GT(beast->属性_生命值, 0) << "its riding time";

    const std::string blessing = "神兽祝福名称_" + beast->神兽祝福名称;
    for (const std::string& term : {"神兽_" + name, "技能_召唤符-" + name + "_描述", blessing, blessing + "_描述"}) {
      for (const Language each : {Language::chinese, Language::english}) {
        EXPECT_NE(translate(term, each), "") << term;
      }
    }
  }
  EXPECT_EQ(blessings_given, blessings);
  for (const Language each : {Language::chinese, Language::english}) {
    EXPECT_NE(translate("共鸣", each), "");
    EXPECT_NE(translate("共鸣断开", each), "");
  }
}

TEST_F(BeastAssets, EveryCharmLeavesHalfOfAFullBarForSkills) {
  // Saving up for a charm that took most of the bar, a hero cast next to nothing in the fight she called her beast
  // into, on foot before it came and after she got off.
  int bar = std::numeric_limits<int>::max();
  for (const char* hero : {"女主", "战族少女", "机械师", "剑十三"}) {
    examine_template(hero, [&](Object& root) {
      if (const auto stats = root.get<角色_基础属性>()) bar = std::min(bar, stats->属性_最大能量);
    });
  }
  ASSERT_GT(bar, 1);
  for (const 坐骑* beast : all_assets<坐骑>()) {
    SCOPED_TRACE(beast->坐骑名称);
    ASSERT_NE(beast->坐骑对应技能, nullptr);
    EXPECT_LE(2 * beast->坐骑对应技能->技能消耗能量, bar);
  }
}

}  // namespace
}  // namespace ink
