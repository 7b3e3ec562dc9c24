// The enemy tables, trigger regions, the room spawner and the merchant's zone.
#include <set>

#include "engine/animation/skeleton.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_controller.h"
#include "game/hub/merchant.h"
#include "game/names.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/world/camera_follow.h"
#include "game/world/enemy_tables.h"
#include "game/world/merchant_zone.h"
#include "game/world/pickups.h"
#include "game/world/room_spawner.h"
#include "game/world/trigger_region.h"
#include "world_test.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Stages fights in a bare test room and checks how they begin, spawn, pay out and open again. A
// test sets the static run state and enemy tables, builds a region from template text, sends the
// hero in or calls the trigger directly, then advances game time and inspects the result. The
// tables must be set before the region is built or entered, since the constructor's props stand in
// them otherwise. Most waves end only when the test removes the props through `kill_all`.
class FightTest : public WorldTest {
 protected:
  FightTest() {
    局内状态::关卡_当前 = 1;
    局内状态::难度系数 = 1;
    make("{extends: 房间, children: {左边界: remove}}");
    // Props stand still and hurt nobody.
    场景_敌人::敌人列表_关卡1_难度1 = 场景_敌人::敌人列表_关卡1_难度2 = {Template::named("布景_稻草人")};
    // The difficulty test tells flyers from ground enemies by this name, so changing the prop here
    // means changing it there too.
    场景_敌人::敌人列表_关卡1_空中怪 = {Template::named("布景_祥云")};
  }

  // `options` go into the region's own component and `markers` among its children, so empty
  // markers leave it no spawn points. Calling this again points `region` and `walls` at the newest
  // region, while the earlier ones stay in the scene.
  void build_region(
      std::string_view options,
      std::string_view markers = "地: {extends: 敌人生成点, at: [14, 0]}, 天: {extends: 空中敌人生成点, at: [14, 4]}") {
    // Doubled braces come out of the formatting as single ones; only the two `{}` are filled in.
    Object& area =
        make(fmt::format("{{extends: 战斗区域, 区域敌人: {{区域镜头最小位置: [13, 5], 区域镜头最大位置: [14, 5]}}, "
                         "children: {{奖励点: {{at: [20, 0]}}, "
                         "触发: {{区域触发敌人: {{区域奖励生成点: 奖励点, {}}}, children: {{线: {{extends: 区域触发线, "
                         "at: [10, 0]}}, {}}}}}}}}}",
                         options, markers));
    region = area.get_in_children<区域触发敌人>();
    walls = area.child("空气墙");
    run_frames(2);
  }

  std::vector<Object*> enemies() const { return region->区域敌人存放点->children(); }
  void kill_all() {
    // `enemies()` returns a vector of its own, so detaching children does not disturb this loop.
    // Detaching also takes each enemy off the next `enemies()` list at once, and the region's
    // count is lowered by hand, once per enemy.
    for (Object* enemy : enemies()) {
      enemy->set_parent(nullptr);
      enemy->destroy();
      region->敌人数量减少();
    }
  }
  // Looks only at root objects, by name, so a reward placed under a parent would not be counted.
  static size_t rewards() {
    return std::ranges::count_if(root_objects(), [](Object* o) {
      return is_one_of(o->name(), {"祝福", "灵性宝箱", "银子宝箱"});
    });
  }

  Handle<区域触发敌人> region;
  Handle<Object> walls;
};

TEST_F(FightTest, TablesGoByLevelAndFactor) {
  const struct {
    int level, factor;
    const 场景_敌人::敌人列表& list;
  } cases[] = {{1, 0, 场景_敌人::敌人列表_关卡1_难度1}, {1, 1, 场景_敌人::敌人列表_关卡1_难度1},
               {1, 2, 场景_敌人::敌人列表_关卡1_难度2}, {2, 3, 场景_敌人::敌人列表_关卡2_难度2},
               {3, 4, 场景_敌人::敌人列表_关卡3_难度3}, {5, 6, 场景_敌人::敌人列表_关卡4_难度3},
               {0, 1, 场景_敌人::敌人列表_关卡4_难度3}};  // Outside any level, the last choice stands.
  for (const auto& each : cases) {
    局内状态::关卡_当前 = each.level;
    局内状态::难度系数 = each.factor;
    // Compares addresses, so a different list with equal contents would still fail.
    EXPECT_EQ(&场景_敌人::刷新当前敌人列表(), &each.list) << each.level << ", " << each.factor;
  }
}

TEST_F(FightTest, ARegionShutsFightsItsWavesPaysAndOpens) {
  build_region("是否生成固定波次: true, 固定波次: 1, 是否只生成地面敌人: true");
  EXPECT_FALSE(walls->active());
  stand_at({10, 0});
  EXPECT_TRUE(walls->active());
  EXPECT_EQ(局内状态::区域触发敌人脚本, region);
  EXPECT_EQ(hero->角色通用操作->区域敌人存放点, region->区域敌人存放点);
  EXPECT_EQ(find_camera_follow()->最小位置.x, 13);

  // One fixed wave follows the opening group, which makes two groups to clear, and no reward may
  // appear between them.
  for (int group = 0; group < 2; ++group) {
    run(5);
    EXPECT_THAT(enemies().size(), AllOf(Ge(6u), Le(9u)));
    for (Object* enemy : enemies()) EXPECT_LE(distance(enemy->position(), Vec2(14, 0)), 1);
    EXPECT_EQ(rewards(), 0u);
    kill_all();
  }
  run(0.5f);
  // Half a second after the last kill the reward is out and time runs slow, but the walls still
  // stand. They open within the next second, when the camera's left limit also goes back from 13
  // to 8.9.
  EXPECT_EQ(rewards(), 1u);
  EXPECT_FALSE(局内状态::是否区域战斗);
  EXPECT_FLOAT_EQ(time_scale(), 0.3f);
  EXPECT_TRUE(walls->active());

  run(1);
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(walls->active());
  EXPECT_FLOAT_EQ(find_camera_follow()->最小位置.x, 8.9f);
  // Leaving and crossing the line again must not shut a region that has already been fought.
  stand_at({0, 0});
  stand_at({10, 0});
  EXPECT_FALSE(walls->active());
}

TEST_F(FightTest, AWaveIsNotClearedWhileEnemiesAreStillToCome) {
  build_region("是否生成固定波次: true, 是否只生成空中敌人: true");
  stand_at({10, 0});
  size_t killed = 0;
  ASSERT_TRUE(run_until([&] {
    // Counts before killing. Since everyone is removed at each check, the living often drop to
    // none while the wave is still arriving, and a reward paid then would leave `killed` under 5.
    killed += enemies().size();
    kill_all();
    return rewards() > 0;
  }));
  EXPECT_GE(killed, 5u);
  run(3);
  EXPECT_TRUE(enemies().empty());
  EXPECT_EQ(rewards(), 1u);
}

TEST_F(FightTest, ARegionThatCreatesNobodyStillOpens) {
  // With no spawn points there are no deaths to end a wave, so the region has to finish by itself,
  // and pay once despite its two fixed waves.
  build_region("是否生成固定波次: true, 固定波次: 2", "");
  stand_at({10, 0});
  EXPECT_TRUE(run_until([&] { return !walls->active(); }));
  EXPECT_EQ(rewards(), 1u);
}

TEST_F(FightTest, ARegionStillPaysAndOpensWhenTheHeroIsGone) {
  存储控制器::是否完成新手引导 = false;
  build_region("是否生成固定波次: true", "");
  stand_at({10, 0});
  hero->object().destroy();
  EXPECT_TRUE(run_until([&] { return !walls->active(); }));
  EXPECT_EQ(rewards(), 1u);
  EXPECT_THAT(complaints().warnings, testing::Contains("区域战斗结束时找不到角色"));
}

TEST_F(FightTest, ADesertGeneralCallsUpOneOrTwoSmallSandwormsIntoHisRegionsWave) {
  场景_敌人::敌人列表_关卡1_难度1 = {Template::named("敌人_荒漠末将")};
  build_region("是否生成固定波次: true, 固定波次: 1, 是否只生成地面敌人: true");
  stand_at({10, 0});
  run(5);
  ASSERT_FALSE(enemies().empty());
  Object& general = *enemies().front();
  const size_t before = enemies().size();
  // Raises the skeleton's event directly instead of waiting for an attack to reach it.
  general.get<Skeleton>()->events.emit("召唤小沙虫");
  run(1.5f);
  const size_t called = enemies().size() - before;
  EXPECT_THAT(called, AllOf(Ge(1u), Le(2u)));
  // Newcomers are listed after those already there, so index `before` is the first one called up.
  for (size_t i = before; i < enemies().size(); ++i) {
    EXPECT_EQ(enemies()[i]->get<敌人_基础属性>()->区域触发敌人脚本, region);
    EXPECT_LE(distance(enemies()[i]->position(), general.position()), 2);
  }
}

TEST_F(FightTest, WhatIsCalledUpAgainstAWallStandsClearOfItAndOnTheFloor) {
  // A step beside the spot, as where a desert general backs against the side of a pit.
  make(R"(
    children: {地面: {layer: 地面, tag: 地面, Tilemap: {}, TilemapCollider: {}}}
    legend: {"#": {tiles: 地面}}
    rows: |
      ##############################..........
      ########################################
  )");
  敌人生成存放对象池& spawner = *make("{extends: 敌人生成存放对象池}").get<敌人生成存放对象池>();
  // Equal bounds give exactly eight. The upper row is 30 tiles long, so its side stands at x = 30
  // and a worm centred at 30.1 would overlap it unless moved clear; the check below allows 0.01 of
  // slack.
  spawner.生成特定地面敌人特定位置(8, 8, Template::named("敌人_小沙虫"), {30.1f, 1});
  run(1);
  ASSERT_EQ(spawner.敌人数量, 8);
  for (Object* worm : spawner.object().children()) EXPECT_GE(worm->get<Collider>()->bounds().min.x, 29.99f);
  run(2);
  for (Object* worm : spawner.object().children()) EXPECT_GT(worm->position().y, 0.5f);
}

TEST_F(FightTest, GroupsGrowWithTheRoomsDifficulty) {
  // Elite regions have no waves, so they would distort the sets collected below.
  场景_敌人::敌人列表_关卡1_精英怪 = {};
  const struct {
    int factor;
    std::set<int> ground, air, waves;
  } cases[] = {
      {1, {3, 4, 5}, {0, 1}, {0, 1}}, {2, {4, 5}, {0, 1, 2, 3}, {0, 1, 2}}, {3, {4, 5, 6}, {1, 2, 3, 4}, {1, 2}}};
  for (const auto& each : cases) {
    局内状态::难度系数 = each.factor;
    std::vector<Handle<区域触发敌人>> regions;
    for (int i = 0; i < 30; ++i) {
      build_region("");
      // Called directly, so each of the thirty regions starts its fight without the hero walking
      // in.
      region->on_trigger_enter(hero->object());
      regions.push_back(region);
    }
    run(3);
    std::set<int> ground, air, waves;
    for (区域触发敌人* fought : regions) {
      const auto flyers =
          static_cast<int>(std::ranges::count(fought->区域敌人存放点->children(), "布景_祥云", &Object::name));
      air.insert(flyers);
      // The region's count covers both kinds: 5 enemies with 1 flyer leave 4 on the ground.
      ground.insert(fought->敌人数量 - flyers);
      waves.insert(fought->敌人生成波次);
    }
    // The sets must match exactly: a value outside the range fails, and so does one that never
    // came up in thirty regions.
    EXPECT_EQ(std::tie(ground, air, waves), std::tie(each.ground, each.air, each.waves)) << each.factor;
  }
}

TEST_F(FightTest, TheHardestRoomsAlwaysGiveABlessingWithMoreChoiceInHigherRealms) {
  局内状态::难度系数 = 5;
  for (const int realm : {1, 2}) {
    局内状态::当前难度 = realm;
    build_region("");
    region->结束战斗();
    // The last blessing is this round's, as the first round's is still in the scene. Realm 1 gives
    // 2 choices and realm 2 gives 3.
    EXPECT_EQ(find_all<物品_祝福>().back()->祝福数量, realm + 1);
  }
}

TEST_F(FightTest, EliteRegionsBeginAfterLevelOneAndHaveNoWaves) {
  局内状态::难度系数 = 4;
  for (const int level : {1, 2}) {
    局内状态::关卡_当前 = level;
    int elite = 0;
    for (int i = 0; i < 20; ++i) {
      build_region("");
      elite += region->是否生成精英怪;
      EXPECT_EQ(region->敌人生成波次 == 0, region->是否生成精英怪);
    }
    // Level 1 must give no elite region in twenty, and level 2 at least one.
    EXPECT_EQ(elite > 0, level > 1);
  }
}

TEST_F(FightTest, RealEnemiesReportTheirDeaths) {
  场景_敌人::敌人列表_关卡1_难度1 = {Template::named("敌人_史莱姆")};
  build_region("是否生成固定波次: true, 是否只生成地面敌人: true");
  stand_at({10, 0});
  stand_at({-30, 0});
  run(6);
  for (Object* enemy : enemies()) {
    EXPECT_EQ(enemy->get<敌人_基础属性>()->区域触发敌人脚本, region);
    // `kill_all` is not used here, so the walls open only if each enemy's own death lowers the
    // region's count.
    enemy->get<敌人_基础属性>()->敌人受伤({.传入攻击力 = 9999});
  }
  EXPECT_TRUE(run_until([&] { return !walls->active(); }));
}

TEST_F(FightTest, TheSpawnerPlacesTheRoomsRewardOnlyInARun) {
  局内状态::当前房间类型 = 房间::银子;
  // Outside a run comes first: a reward left from the other case would still be counted.
  for (const bool in_run : {false, true}) {
    局内状态::是否正在战斗中 = in_run;
    make("{at: [30, 0], 敌人生成存放对象池: {战斗奖励生成位置: .}}");
    EXPECT_EQ(rewards(), in_run ? 1u : 0u);
  }
}

TEST_F(FightTest, ABossFightEndsOnlyWithTheBossAndOutlastsBulletTime) {
  局内状态::当前房间类型 = 房间::boss;
  敌人生成存放对象池& spawner = *make("{extends: 敌人生成存放对象池}").get<敌人生成存放对象池>();
  // Lowering the count with no boss present must not start the slow motion that ends a fight.
  spawner.敌人数量减少();
  run(0.2f);
  EXPECT_EQ(time_scale(), 1);

  spawner.生成特定地面敌人特定位置(1, 1, Template::named("布景_稻草人"), {30, 2});
  run(0.5f);
  ASSERT_EQ(spawner.敌人数量, 1);
  EXPECT_NEAR(spawner.object().child(0)->position().x, 30, 0.5f);

  // This bullet time lasts 0.1, far less than the ending's slow motion. At 0.8 the scale must
  // still be 0.3, neither restored early nor left at 0.01, and by 1.2 it is back to 1.
  场景控制器::子弹时间(0.01f, 0.1f);
  spawner.结束战斗();
  run(0.8f);
  EXPECT_FLOAT_EQ(time_scale(), 0.3f);
  run(0.4f);
  EXPECT_EQ(time_scale(), 1);
}

TEST_F(FightTest, TheMerchantChangesFormAndBack) {
  商人战斗区域& zone =
      *make(
           "{商人战斗区域: {敌人_商店商人: 布景_稻草人, 战斗形态商人生成点: 场, 区域对象池: 场, 商店商人: 商人}, "
           "children: {场: {at: [9, 0]}, 商人: 商店商人}}")
           .get<商人战斗区域>();
  zone.生成商店商人();
  run(1.1f);
  EXPECT_EQ(zone.区域对象池->child_count(), 1);
  zone.结束商人战斗();
  // The change back has two steps: at 0.5 the fighting form is gone and the shopkeeper still
  // hidden, and by 1.1 he is shown again.
  run(0.5f);
  EXPECT_EQ(zone.区域对象池->child_count(), 0);
  EXPECT_FALSE(zone.商店商人->object().active());
  run(0.6f);
  EXPECT_TRUE(zone.商店商人->object().active());
}

}  // namespace
}  // namespace ink
