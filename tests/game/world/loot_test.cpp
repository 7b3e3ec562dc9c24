// Chests, jars, statues, seal stones and pickups, and the drops that come out of them.
#include "engine/scene/tilemap.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/world/drops.h"
#include "game/world/pickups.h"
#include "world_test.h"

namespace ink {
namespace {

using LootTest = WorldTest;

TEST_F(LootTest, AChestPaysOnceAndEveryDropReachesTheHero) {
  const struct {
    const char* chest;
    // A reference to the game's own counter, so setting it to 0 in the loop resets the real total
    // before each chest.
    int& resource;
    int realm;
    bool hard;
    int lost_fights;
    float bonus;
    int pays;
  } cases[] = {{"银子宝箱", 资源状态::资源_银子, 1, false, 2, 0, 5},
               {"银子宝箱", 资源状态::资源_银子, 3, true, 0, 25, 36},
               {"灵性宝箱", 资源状态::资源_灵性, 2, false, 2, 0, 4},
               {"血瓶碎片宝箱", 资源状态::资源_血瓶碎片, 1, true, 0, 25, 14}};
  for (const auto& each : cases) {
    each.resource = 0;
    局内状态::当前难度 = each.realm;
    局内状态::是否难度高地图 = each.hard;
    商人往来::挑战商人失败次数 = each.lost_fights;
    hero->属性_当前掉落资源 = each.bonus;
    make(fmt::format("{{extends: {}, at: [5, 0], 物品_通用: {{最小数量: 5, 最大数量: 6}}}}", each.chest));
    stand_at({5, 0});
    // She touches the chest and leaves at once, ending 13 units away. The counter must still be 0
    // there, and the full payout has to reach her within the next 3 seconds.
    stand_at({-8, 0});
    EXPECT_EQ(each.resource, 0) << "collected before it flew";
    run(3);
    EXPECT_EQ(each.resource, each.pays) << each.chest;
  }
}

// The order of the passes matters. The first drop is marked as for show and goes back to its pool;
// the second must count again, so the mark may not survive into the next use.
TEST_F(LootTest, ADropForShowAddsNothingAndItsNextUseDoes) {
  for (const bool for_show : {true, false}) {
    release_resources(池::资源_银子, 1, {3, 0});
    if (for_show) find_all<资源>().at(0)->是否不刷新文本 = true;
    run(2);
    EXPECT_EQ(out(池::资源_银子), 0);
    EXPECT_EQ(资源状态::资源_银子, for_show ? 0 : 1);
  }
}

TEST_F(LootTest, JarsBreakOnlyToBlowsAndHoldSpiritOnlyInARun) {
  const Handle<Object> touched = make("{extends: 坛子}");
  run(0.2f);
  EXPECT_TRUE(touched);

  // The run without a fight comes first because the counters are not reset between passes; spirit
  // gained earlier would spoil the check that there is none.
  for (const bool in_run : {false, true}) {
    局内状态::是否正在战斗中 = in_run;
    // Spirit is not certain from a single box, so 80 are broken together to make at least one very
    // likely.
    for (int i = 0; i < 80; ++i) spawn(Template::named("箱子"), {6, 0});
    strike({6, 0.5f});
    run(2);
    EXPECT_FALSE(find_object("箱子"));
    EXPECT_GT(资源状态::资源_银子, 0);
    EXPECT_EQ(资源状态::资源_灵性 > 0, in_run);
  }
}

TEST_F(LootTest, WithoutAHeroChestsAndJarsStillSpillAndAnOrbGivesNothing) {
  release_orb(池::天王特效, {0, 0}, nullptr);
  hero->属性_当前生命值 = 10;
  EXPECT_TRUE(run_until([&] {
    // The condition also moves the hero onto the orb each time it is tested, so she is touching it
    // all along and still stays at 10 health. The count is checked first because at(0) needs an
    // orb to exist.
    if (out(池::天王特效) > 0) hero->set_position(find_all<能量特效>().at(0)->position());
    return out(池::天王特效) == 0;
  }));
  EXPECT_EQ(hero->属性_当前生命值, 10);

  hero->object().destroy();
  run_frames(1);
  make("{extends: 血瓶碎片宝箱, at: [9, 0], 物品_通用: {最大数量: 3}}");
  // With the hero destroyed, this trigger carries the name that the chest reacts to and opens it
  // in her place.
  make("{at: [9, 0.5], BoxCollider: {trigger: true}}").set_name("角色触碰物品");
  for (int i = 0; i < 80; ++i) spawn(Template::named("坛子"), {6, 0});
  strike({6, 0.5f});
  run(1);
  EXPECT_EQ(out(池::资源_血瓶碎片), 3);
  // Nobody is left to collect the drops, so they are still out when counted.
  EXPECT_GT(out(池::资源_银子), 0);
  EXPECT_FALSE(find_object("坛子"));
  EXPECT_THAT(complaints().warnings, testing::Contains("掉落资源时找不到角色"));
}

TEST_F(LootTest, StatuesGiveTheirOrbsOverFourBlows) {
  const auto smash = [&](const char* statue, 池 orb, float x) {
    spawn(Template::named(statue), {x, 0});
    // Standing 30 away keeps the orbs in flight long enough to be counted. The count is taken
    // before the wait, which ends only when all of them are gone.
    stand_at({x + 30, 0});
    // Five blows are struck although four are enough, which shows that a broken statue gives
    // nothing more.
    for (int blow = 0; blow < 5; ++blow) {
      strike({x, 1});
      strike({x, 1});  // too soon to count
      run(0.25f);
    }
    const int orbs = out(orb);
    EXPECT_TRUE(run_until([&] { return out(orb) == 0; }));
    return orbs;
  };
  const int attack = hero->属性_当前攻击力;
  hero->属性_当前生命值 = 10;
  EXPECT_EQ(smash("雕像_天王", 池::天王特效, 10), 4);
  // Four orbs at 5 health each take her from 10 to 30.
  EXPECT_EQ(hero->属性_当前生命值, 30);
  EXPECT_EQ(smash("雕像_修罗", 池::修罗特效, 15), 1);
  EXPECT_EQ(hero->属性_当前攻击力, attack + 1);
  EXPECT_EQ(smash("雕像_能量", 池::能量特效, 20), 9);
}

TEST_F(LootTest, TheHerosSwordCutsTilesAndBlocksWithinItsReach) {
  Object& wall = make(
      "{tag: 可破坏层, layer: 可破坏层, Tilemap: {cells: [[1, 0], [1, 1], [6, 0]]}, TilemapCollider: {}, 可破坏层: "
      "{}}");
  Object& block = make("{extends: 可破坏地块, at: [1.5, 0.5]}");
  strike({1.5f, 0.5f});
  // A plain strike on the same spot leaves the block whole; only the hero's own attack, made with
  // J, breaks it. The cell at 6 is beyond her reach and must survive.
  EXPECT_TRUE(block.active()) << "not every blow breaks stone";
  tap("J");
  run(0.5f);
  EXPECT_EQ(wall.get<Tilemap>()->cells, (std::set<Cell>{{6, 0}}));
  EXPECT_FALSE(block.active());
}

TEST_F(LootTest, ASealStoneTakesThreeSpacedBlowsAndItsEggGoesIntoTheBag) {
  房间奖励::生成封印石({8, 0}, 品质::稀有);
  const Handle<封印石> stone = find_object<封印石>("封印石");
  for (int blow = 0; blow < 3; ++blow) {
    ASSERT_TRUE(stone);
    stone->被角色攻击击中();
    // This second hit follows at once and must not count. If it did, the stone would be gone
    // during the second pass and the assertion at the top of the third would fail.
    stone->被角色攻击击中();
    run(0.6f);
  }
  EXPECT_FALSE(stone);
  stand_at({8, 0});
  EXPECT_EQ(asset<物品>("稀有神兽蛋").物品数量, 1);
  EXPECT_FALSE(find_object("神兽蛋_稀有"));
}

TEST_F(LootTest, APickupDrawsWhatItHoldsUnlessItWasGiven) {
  枪* drawn = 背包::武器背包_全部().物品列表.at(0);
  枪* given = 背包::武器背包_全部().物品列表.at(1);
  // Both bags are cut down to one weapon, so the random draw has a single possible result. The
  // given weapon is left out of them, which shows that it came by name and not from a draw.
  背包::武器背包_默认().物品列表 = 背包::武器背包_当前().物品列表 = {drawn};
  房间奖励::生成武器({9, 3}, 100);
  房间奖励::生成机械师武器({12, 3}, given->枪名称);
  房间奖励::生成附魔({15, 0});
  run(2);
  EXPECT_EQ(find_all<武器>().at(0)->当前武器, drawn);
  EXPECT_NEAR(find_all<武器>().at(0)->position().y, 0, 0.05f) << "it falls to the floor";
  EXPECT_EQ(find_all<机械师武器>().at(0)->当前枪, given);
}

// The first three settings place nothing: an empty list, a chance of 0 and a name that matches no
// reward. The last two each place one 祝福, once by name and once from the list.
TEST_F(LootTest, AHiddenSpotPlacesWhatItNames) {
  for (const char* fields : {"奖励列表: []", "生成奖励概率: 0", "是否生成特定奖励: true, 生成特定奖励名称: 没有",
                             "是否生成特定奖励: true, 生成特定奖励名称: 祝福", "奖励列表: [祝福]"}) {
    make(fmt::format("{{extends: 隐藏奖励, at: [9, 0], 隐藏点生成奖励: {{{}}}}}", fields));
  }
  // Counted after the five spots are made but before a frame runs, so the difference of 2 comes
  // from what they place.
  const size_t before = root_objects().size();
  run_frames(2);
  EXPECT_EQ(root_objects().size(), before + 2);
  EXPECT_EQ(find_all<物品_祝福>().size(), 2u);
}

}  // namespace
}  // namespace ink
