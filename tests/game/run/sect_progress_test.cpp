#include <fmt/format.h>

#include <tuple>

#include "engine/content/terms.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/run/mount_state.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "support/game_test.h"

namespace ink {
namespace {

using SectProgressTest = GameTest;

bool& flag(const char* key) { return 存储控制器::角色解锁标记[key]; }

/// As though the heroes who join later were in the game: their definitions borrow the Heroine's body.
void write_the_heroes_who_join_later() {
  for (const char* hero : {英雄::战族少女, 英雄::机械师, 英雄::剑十三}) {
    asset<角色定义>(hero).角色模板 = Template::named(英雄::女主);
  }
}

TEST_F(SectProgressTest, EachTitleBeginsAtItsThresholdAndUnlocksAreNeverTakenBack) {
  write_the_heroes_who_join_later();
  门派状态::声望增加(门派状态::达到普通门派声望 - 1);
  EXPECT_EQ(门派状态::门派称号, "落魄门派");
  EXPECT_FALSE(存储控制器::是否解锁天赋);

  门派状态::声望增加(门派状态::新兴强门门派声望 - 门派状态::声望);
  EXPECT_EQ(门派状态::门派称号, "一方豪强");
  EXPECT_EQ(孵蛋系统::最大孵蛋位置数量, 8);

  flag("是否开启引导机械师") = false;
  存储控制器::保存解锁角色();
  门派状态::声望增加(-9999);
  EXPECT_EQ(UI界面通用::记录提示文本, "Renown -9999");

  relaunch();
  EXPECT_EQ(门派状态::声望, 0);
  EXPECT_EQ(门派状态::门派称号, "落魄门派");
  EXPECT_EQ(孵蛋系统::最大孵蛋位置数量, 3);
  EXPECT_EQ(存储控制器::全局_声望, 门派状态::新兴强门门派声望);
  for (const char* key :
       {"是否解锁普通门派称号", "是否解锁新兴强门称号", "是否解锁一方豪强称号", "是否解锁天赋", "是否解锁龟丞相",
        "是否解锁神兽合成", "是否解锁机械师", "是否解锁战族少女", "是否开启引导战族少女"}) {
    EXPECT_TRUE(saved<bool>(key)) << key;
  }
  EXPECT_FALSE(flag("是否开启引导机械师"));
  EXPECT_FALSE(flag("是否解锁剑十三"));

  write_the_heroes_who_join_later();
  门派状态::声望增加(门派状态::天下英豪门派声望);
  EXPECT_EQ(门派状态::门派称号, "天下第一");
  EXPECT_TRUE(flag("是否解锁剑十三") && flag("是否开启引导剑十三"));
}

// Until a hero's template is written, its title brings nobody; the first refresh after brings it.
TEST_F(SectProgressTest, AHeroJoinsAtItsTitleOnlyOnceItIsInTheGame) {
  asset<角色定义>(英雄::机械师).角色模板 = {};
  门派状态::声望增加(门派状态::达到普通门派声望);
  ASSERT_TRUE(存储控制器::是否解锁普通门派称号);
  EXPECT_FALSE(flag("是否解锁机械师") || flag("是否开启引导机械师"));

  asset<角色定义>(英雄::机械师).角色模板 = Template::named(英雄::女主);
  门派状态::刷新门派称号();
  EXPECT_TRUE(saved<bool>("是否解锁机械师") && saved<bool>("是否开启引导机械师"));
  EXPECT_FALSE(saved<bool>("是否解锁战族少女")) << "her title is still to come";
}

TEST_F(SectProgressTest, OnlyTheFirstHatchedMountOfAKindBringsTheBonus) {
  坐骑 crane;
  crane.坐骑名称 = "纸鹤";
  crane.坐骑声望 = 2;
  背包::坐骑背包().add(&crane);
  坐骑_控制 hatched;
  hatched.坐骑物品 = &crane;

  // The first comes with its page, which names it; the toast gives the renown. Another says both.
  坐骑状态::获得新坐骑(hatched);
  EXPECT_EQ(UI界面通用::记录提示文本, "Renown +12");
  坐骑状态::获得新坐骑(hatched);
  EXPECT_EQ(UI界面通用::记录提示文本, "Mount gained: 纸鹤    Renown +2");
  坐骑状态::获得新坐骑_指定(crane, 3, true);
  EXPECT_EQ(门派状态::声望, 12 + 2 + 2);
  // A legendary egg hatches one of the game's legendary beasts, the first of its kind.
  坐骑状态::神兽蛋生成随机神兽(品质::传说, {0, 0}, true);
  const 坐骑& legendary = *find_all<坐骑_控制>().back()->坐骑物品;
  EXPECT_EQ(legendary.坐骑品质, 品质::传说);

  EXPECT_EQ(门派状态::声望, 12 + 2 + 2 + legendary.坐骑声望 + 10);
  EXPECT_EQ(坐骑状态::坐骑数量, 5 + 1);
  EXPECT_EQ(saved<Dictionary<int>>("坐骑数据")["纸鹤"], 5);
  EXPECT_THAT(背包::坐骑背包_已解锁().物品列表, testing::ElementsAre(&crane, &legendary));
  EXPECT_EQ(存储控制器::累计获得神兽, 4);
}

// The new beast's page gives the beast's own renown, and says what the first of its kind adds to it, so that the
// toast's sum of them reads as no contradiction.
TEST_F(SectProgressTest, TheNewBeastsPageTellsItsOwnRenownFromTheFirstOfItsKindsBonus) {
  const 坐骑& deer = asset<坐骑>("鹿神");
  const int own = deer.坐骑声望;
  for (const auto& [language, first, again, toast] :
       {std::tuple{Language::english, "Renown: {} (+10 for the first of its kind)", "Renown: {}", "Renown +{}"},
        {Language::chinese, "声望：{}（首只另加 10）", "声望：{}", "声望+{}"}}) {
    set_language(language);
    背包::坐骑背包_已解锁().clear();
    asset<坐骑>("鹿神").坐骑数量 = 0;
    坐骑_控制 won;
    won.坐骑物品 = &asset<坐骑>("鹿神");
    坐骑状态::获得新坐骑(won);
    run(0.2f);
    EXPECT_EQ(UI界面通用::记录提示文本, fmt::format(fmt::runtime(toast), own + 10));
    EXPECT_EQ(text_of("声望"), fmt::format(fmt::runtime(first), own));
    tap("Escape");
    // Given by name, as the fused beast is, it brings no bonus and its page names none.
    坐骑状态::获得新坐骑_指定(asset<坐骑>("鹿神"), 1, false);
    run(0.2f);
    EXPECT_EQ(UI界面通用::记录提示文本, fmt::format(fmt::runtime(toast), own));
    EXPECT_EQ(text_of("声望"), fmt::format(fmt::runtime(again), own));
    tap("Escape");
  }
}

TEST_F(SectProgressTest, AClearUnlocksTheNextRealmAndKeepsTheBestTime) {
  const struct {
    int realm, seconds, unlocked;
    float best;
  } clears[] = {{1, 500, 2, 500}, {1, 600, 2, 500}, {2, 900, 3, 900}, {3, 700, 3, 700}, {1, 400, 3, 400}};
  for (const auto& clear : clears) {
    局内状态::当前难度 = clear.realm;
    局内记录::当前游戏时间 = clear.seconds;
    场景控制器::通关();
    relaunch();
    EXPECT_EQ(局内状态::当前解锁难度, clear.unlocked);
    EXPECT_EQ(存储控制器::获取最短通关时间(clear.realm), clear.best);
    EXPECT_EQ(存储控制器::获得全局通关时间(clear.realm), clear.best);
  }
  load_slot(1);
  EXPECT_EQ(存储控制器::获取最短通关时间(1), -1);
  EXPECT_EQ(存储控制器::获得全局通关时间(1), 400);
  EXPECT_EQ(存储控制器::获得全局通关时间(4), -1);
}

TEST_F(SectProgressTest, HubObjectsShowOnlyWhenAllTheyWaitForIsUnlocked) {
  const auto shows = [this](std::string_view switches) {
    const Object& object = make(fmt::format("功能解锁: {{{}}}", switches));
    run_frames(1);
    return object.active();
  };
  EXPECT_FALSE(shows("普通门派解锁功能: true"));
  asset<角色定义>(英雄::机械师).角色模板 = {};
  门派状态::声望增加(门派状态::达到普通门派声望);
  EXPECT_FALSE(shows("普通门派解锁功能: true, 是否角色机械师: true")) << "he is not in the game";
  write_the_heroes_who_join_later();
  门派状态::刷新门派称号();
  EXPECT_TRUE(shows("普通门派解锁功能: true, 是否角色机械师: true"));
  EXPECT_FALSE(shows("普通门派解锁功能: true, 通关解锁功能: true"));
  settings().是否加入宗门任务系统 = false;
  EXPECT_FALSE(shows("普通门派解锁功能: true, 是否任务管理员: true"));
  settings().是否加入宗门任务系统 = true;
  EXPECT_TRUE(shows("普通门派解锁功能: true, 是否任务管理员: true"));
}

}  // namespace
}  // namespace ink
