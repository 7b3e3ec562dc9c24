#include "playtest/bot/bot.h"

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/core/platform.h"
#include "engine/physics/collider.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/enemies/mover.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/world/pickups.h"
#include "playtest/bot/fighter.h"
#include "playtest/bot/reflexes.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace ink::bot {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class BotTest : public GameTest {
 protected:
  BotTest() {
    add_entries("scenes", R"(
obstacles:
  extends: 房间
  rows: |
    ...........................#########|
    ...........................#########.
    ..............####.........#########.
    ..............####====.....#########.
    ..............####.........#########.
    ..............####.........#########.
    ..............####.........#########.
    .......####...####.........%%........
    .@.....####...####.........%%.....P..
    ###########^^^######^^^^#############
    #####################################
flat:
  extends: 房间
  rows: |
    ..................
    .@.............P..
    ##################
sealed:
  extends: 房间
  rows: |
    ##########
    #.@.#....#
    #...#..P.#
    ##########
)");
  }

  bool reaches_portal() {
    return run_until([this] { return !player.step() && UI界面::页面是否显示(页面::选择房间); }, 130);
  }

  /// In the flat room, a dummy before her, on the young azure dragon that the bot called up, with that many potions.
  角色_基础属性& riding_a_young_dragon(Bot& bot, int potions);
  /// In that scene, her at `at`, ready to call up the beast of `charm`, and an enemy at `enemy_at` that never falls.
  敌人_基础属性& ready_to_ride_beside_a_dummy(std::string_view scene, Vec2 at, std::string_view charm, Vec2 enemy_at);
  /// The beast she rides once the bot has called it up and boarded it, and it stands on the ground between blows;
  /// none if it did not come to that in time.
  坐骑_控制* ridden_and_standing(Bot& bot, 角色_基础属性& hero);

  Random choices{1};
  Bot player{choices, Health::mortal};
};

TEST_F(BotTest, ClimbsLeapsAndCutsItsWayThroughAStrangeRoomUnhurt) {
  enter_scene("obstacles");
  EXPECT_TRUE(reaches_portal());
  EXPECT_EQ(find_hero()->属性_当前生命值, find_hero()->属性_最大生命值);
}

// She pastes a talisman into her first skill, or, carrying none, leaves it and the page behind.
TEST_F(BotTest, TakesAnEnchantmentOnTheWayOutWhenSheHasASkillForIt) {
  add_assets("技能: {甲: {技能名称: 甲, 技能在动画中名称: 剑影}}");
  for (const bool carries : {true, false}) {
    背包::技包_当前携带().物品列表 = {nullptr, carries ? &asset<技能>("甲") : nullptr, nullptr};
    背包::附魔背包1().物品列表 = {nullptr, nullptr, nullptr};
    enter_scene("flat");
    const Handle<Object> pickup = spawn(Template::named("附魔"), find_hero()->position() + Vec2(6, 0));
    pickup->get<物品_附魔>()->当前附魔 = 背包::附魔全部背包().find("冰霜");
    pickup->get<物品_附魔>()->是否传入当前附魔 = true;
    EXPECT_TRUE(reaches_portal());
    EXPECT_EQ(背包::附魔背包1().物品列表[0], carries ? 背包::附魔全部背包().find("冰霜") : nullptr);
    EXPECT_EQ(static_cast<bool>(pickup), !carries);
  }
}

TEST_F(BotTest, TakesASkillOnOfferAndCastsItInAFight) {
  add_assets(
      "技能: {试招: {技能名称: 试招, 技能在动画中名称: 通用}, 试招二: {技能名称: 试招二, 技能在动画中名称: 通用}}");
  add_entries("scenes", R"(
skill_yard:
  extends: 房间
  legend: {$: 随机技能选择, e: 敌人_史莱姆}
  rows: |
    .........................|
    .........................
    .@...$........e........P.
    #########################
)");
  背包::技包_女主初始().物品列表 = {&asset<技能>("试招"), &asset<技能>("试招二")};
  局内状态::关卡_当前 = 1;
  局内状态::关卡层数_当前 = 0;
  enter_scene("skill_yard");
  find_hero()->属性_当前能量 = 4;
  EXPECT_TRUE(reaches_portal());
  const 技能* taken = 背包::技包_当前携带().物品列表.front();
  ASSERT_TRUE(taken);
  EXPECT_EQ(find_hero()->角色技能->当前技能名称, taken->技能名称);
}

// Before she goes down the gate she collects a hatched beast, sets her egg in the nest it leaves, takes quests and
// raises talents, keeping some silver back, all through the pages; then she still leaves the town in good time.
TEST_F(BotTest, SpendsInTheTownBeforeGoingDownTheGate) {
  enter_scene(场景::主城);
  门派状态::声望增加(门派状态::普通门派声望);
  孵蛋系统::孵化蛋(asset<物品>("鸡蛋"), 0);
  set_wall_clock(wall_clock() + 3600);
  存储控制器::刷新物品背包(asset<物品>("初级神兽蛋"), 1);
  资源状态::资源_银子 = 500;
  const int beasts = 存储控制器::累计获得神兽;
  enter_scene(场景::主城);

  EXPECT_TRUE(run_until([this] { return (player.step(), UI界面::是否正在切换场景); }, 150));
  EXPECT_EQ(存储控制器::累计获得神兽, beasts + 1);
  EXPECT_EQ(孵蛋系统::孵蛋列表[0], &asset<物品>("初级神兽蛋"));
  EXPECT_EQ(asset<物品>("初级神兽蛋").物品数量, 0);
  EXPECT_EQ(std::ssize(宗门任务管理器::当前接取任务), 宗门任务管理器::最大接取数量);
  int levels = 0;
  for (const 天赋* talent : 背包::天赋背包_全部()) levels += talent->天赋当前等级;
  EXPECT_GT(levels, 1);
  // What she keeps back from the talents may go on the nest's fee.
  const int fee = asset<物品>("初级神兽蛋").物品孵化需求银子;
  EXPECT_GE(资源状态::资源_银子, kKeptBack - fee);
  EXPECT_LT(资源状态::资源_银子, 500 - fee - 40);
}

// With the title that the turtle deals with, a second copy of a beast and income waiting, she goes through the west
// gate, collects the income, places the spare copy and comes back to the town, and then still goes down the gate; the
// town's count has both.
TEST_F(BotTest, CollectsAndPlacesInTheDisplayGardenBeforeGoingDownTheGate) {
  门派状态::声望增加(门派状态::新兴强门门派声望);
  ASSERT_TRUE(存储控制器::是否解锁新兴强门称号);
  坐骑& spare = asset<坐骑>("小青龙");
  spare.坐骑数量 = 2;
  孵蛋系统::当前观赏收入 = 150;
  资源状态::资源_银子 = 0;
  enter_scene(场景::主城);

  Ledger ledger;
  bool visited = false;
  const auto gone_down = [&] {
    player.step();
    ledger.watch();
    visited |= UI界面::当前场景名称 == 场景::神兽展区;
    return UI界面::当前场景名称 != 场景::主城 && UI界面::当前场景名称 != 场景::神兽展区;
  };
  EXPECT_TRUE(run_until(gone_down, 200));
  EXPECT_TRUE(visited);
  EXPECT_EQ(spare.坐骑数量, 1) << "she keeps one of each";
  EXPECT_EQ(std::ranges::count(背包::坐骑背包_放置(), &spare), 1);
  // The beast placed goes on earning while she is in the town, and she may spend what she collected there.
  EXPECT_LT(孵蛋系统::当前观赏收入, 150);
  EXPECT_GT(资源状态::资源_银子, 0);
  const Ledger visit = ledger.settle();
  EXPECT_EQ(visit.beasts_placed, 1);
  EXPECT_EQ(visit.income, 150);
  EXPECT_FALSE(UI界面::页面是否显示(页面::神兽放置页面));
}

// With every slot taken, she sets the egg that a quest asks for rather than her cheapest and hands the quest in, goes
// into the Beast Pavilion once to stand by Old Huang for the visit and hands that in, and gives up, through the
// board's question, a quest for an egg that she neither holds nor can buy; then she takes quests that she can do and
// still goes down the gate.
TEST_F(BotTest, WorksTheQuestBoardWhenEverySlotIsTaken) {
  门派状态::声望增加(门派状态::普通门派声望);
  ASSERT_EQ(宗门任务管理器::最大接取数量, 3);
  宗门任务& visit = asset<宗门任务>("探望老登");
  宗门任务& azure = asset<宗门任务>("好蛋");
  宗门任务& fire = asset<宗门任务>("火蛋");
  for (宗门任务* quest : {&visit, &azure, &fire}) {
    quest->任务目标数量 = 宗门任务管理器::计算本次目标数量(*quest);
    ASSERT_TRUE(宗门任务管理器::接取任务(*quest));
  }
  存储控制器::刷新物品背包(asset<物品>("鸡蛋"), 1);
  存储控制器::刷新物品背包(asset<物品>("青龙蛋"), 1);
  // Enough for the azure egg's fee, with nothing to spare for a talent or a fire egg.
  资源状态::资源_银子 = asset<物品>("青龙蛋").物品孵化需求银子 + 20;
  enter_scene(场景::主城);
  ASSERT_FALSE(宗门任务管理器::当前显示的发布栏任务.empty());

  Ledger ledger;
  std::vector<std::string> scenes{UI界面::当前场景名称};
  const auto gone_down = [&] {
    player.step();
    ledger.watch();
    if (UI界面::当前场景名称 != scenes.back()) scenes.push_back(UI界面::当前场景名称);
    return UI界面::当前场景名称 == 场景::初始房间;
  };
  EXPECT_TRUE(run_until(gone_down, 200));
  EXPECT_THAT(scenes, testing::ElementsAre(场景::主城, 场景::御兽阁, 场景::主城, 场景::初始房间));
  EXPECT_EQ(azure.任务完成当前次数, 1);
  EXPECT_EQ(visit.任务完成当前次数, 1);
  EXPECT_EQ(孵蛋系统::孵蛋列表[0], &asset<物品>("青龙蛋"));
  const auto& taken = 宗门任务管理器::当前接取任务;
  EXPECT_EQ(std::ranges::count(taken, &fire), 0) << "an egg she cannot buy";
  EXPECT_EQ(std::ssize(taken), 3);
  EXPECT_EQ(ledger.settle().quests_done, 2) << "a quest given up is none done";
}

// A hero who has joined she takes up by the hub's figure before she goes down the gate; the skill stele, whose page she
// would only back out of, she passes by.
TEST_F(BotTest, TakesUpAHeroWhoHasJoinedByHerFigureAndPassesTheSteleBy) {
  存储控制器::角色解锁标记["是否解锁战族少女"] = true;
  enter_scene(场景::主城);
  bool read_the_stele = false;
  const auto gone_down = [&] {
    player.step();
    read_the_stele |= UI界面::页面是否显示(页面::技能选择页面);
    return UI界面::是否正在切换场景;
  };
  EXPECT_TRUE(run_until(gone_down, 150));
  EXPECT_FALSE(read_the_stele);
  EXPECT_EQ(角色状态::角色生成当前序号, 1);
  EXPECT_EQ(find_hero()->object().name(), "战族少女");
}

// The visit after a hero joins she plays him, the later in the list of two who join at once; otherwise the next who
// has joined after the one she played. Her choice stands for the visit.
TEST_F(BotTest, PlaysTheNewestHeroTheVisitAfterHeJoinsAndOtherwiseEachInTurn) {
  Ledger ledger;
  const auto visit = [&](std::initializer_list<std::string_view> joining) {
    局内状态::是否正在战斗中 = true;
    ledger.watch();
    局内状态::是否正在战斗中 = false;
    for (const std::string_view hero : joining) 存储控制器::角色解锁标记[std::string(hero)] = true;
    局内状态::是否进入主城 = true;
    ledger.watch();
    // The figures of the others stand in the town only once one has joined.
    if (ledger.heroes > 1) {
      角色状态::角色生成当前序号 = hero_to_play();
      ledger.watch();
      EXPECT_EQ(hero_to_play(), 角色状态::角色生成当前序号);
    }
    局内状态::是否进入主城 = false;
    return 角色状态::角色生成当前序号;
  };
  std::vector<int> played;
  played.push_back(visit({}));
  played.push_back(visit({"是否解锁战族少女", "是否解锁机械师"}));
  played.push_back(visit({}));
  played.push_back(visit({"是否解锁剑十三"}));
  played.push_back(visit({}));
  played.push_back(visit({}));
  EXPECT_THAT(played, testing::ElementsAre(0, 2, 0, 3, 0, 1));

  keep_the_hero();
  EXPECT_EQ(visit({}), 1) << "a hero chosen for her stays";
}

// A newcomer who carries a beast thinks of it in most fights, though not in all: she keeps the energy that it needs
// from her skill until she has it, calls it up, and gets on it.
// A newcomer forgets her beast now and then, and thinks of it again a while later in the same fight: forgetting it
// for good, she fought a boss's whole hall on foot about a third of the time.
TEST_F(BotTest, ANoviceCallsUpTheBeastSheCarriesInALongFightIfNotAtOnceAndRidesIt) {
  add_assets("技能: {试招: {技能名称: 试招, 技能在动画中名称: 通用}}");
  背包::技包_当前携带().物品列表 = {&asset<技能>("试招"), nullptr, nullptr};
  constexpr int kFights = 10;
  int called = 0, late = 0, ridden = 0;
  for (int fight = 0; fight < kFights; ++fight) {
    SCOPED_TRACE(fight);
    Random dice{static_cast<std::uint64_t>(fight + 1)};
    Bot novice{dice, Health::mortal, Skill::novice};
    enter_scene("flat");
    dummy_enemy(find_hero()->position() + Vec2{4, 0}, make("{}"), 100000);
    角色_技能& skills = *find_hero()->角色技能;
    skills.当前召唤符 = &asset<技能>("召唤符-青龙幼仔");
    if (const auto hud = find_status_hud()) hud->骑宠图标冷却当前时间 = 0;
    // One pip short of the charm: her skill, which costs one, would spend what her blows bring in.
    find_hero()->属性_当前能量 = skills.当前召唤符->技能消耗能量 - 1;
    局内状态::是否区域战斗 = true;

    bool calls = false;
    const double from = real_time();
    const bool rode = run_until(
        [&] {
          novice.step();
          if (!calls && skills.记录召唤神兽) late += real_time() - from > 10;
          calls |= static_cast<bool>(skills.记录召唤神兽);
          return find_hero()->角色通用操作->当前控制 == 控制对象::坐骑;
        },
        30);
    called += calls;
    ridden += rode;
  }
  EXPECT_EQ(called, kFights);
  EXPECT_GT(late, 0) << "a newcomer forgets it now and then";
  EXPECT_LT(late, kFights / 2);
  EXPECT_EQ(ridden, called) << "she gets on each beast that she calls";
}

// Sword Thirteen does not throw from beside a fire vent. Standing at the edge of a spot whose middle is clear of it,
// with the enemies upon him, he steps in to the middle and throws from there, rather than standing for good where he
// will not throw.
TEST_F(BotTest, SwordThirteenStepsClearOfAVentBesideHimAndCutsDownTheEnemiesOnHim) {
  add_entries("scenes", R"(
vent_pit:
  extends: 房间
  rows: |
    ..............|
    ..............
    ..............
    #............#
    #.f@........P#
    ##############
)");
  std::ostringstream output;
  Driver(*engine, output).run_script("hero 剑十三\nscene vent_pit");
  const float beside = 3.2f;
  find_hero()->object().set_position({beside, 1.1f});
  for (const float x : {beside, beside - 0.9f, beside + 0.7f}) spawn(Template::named("敌人_荒漠士兵"), {x, 1.1f});
  Bot thirteen{choices, Health::sturdy};
  EXPECT_TRUE(run_until([&] { return (thirteen.step(), find_enemies().empty()); }, 30));
}

// The crocodile waits in a pit beside a ledge whose top is level with its back. From the next pit over, a level shot
// from the top of the Mechanic's jump would only pass over the ledge and over its back: she climbs over and down to it.
TEST_F(BotTest, TheMechanicGoesDownToAnEnemyThatHerShotWouldOnlyPassOver) {
  add_entries("scenes", R"(
ledge_pits:
  extends: 房间
  rows: |
    .................................|
    ..............======..............
    ..................................
    ..................................
    ##.......====............====...#.
    ##.............#####.........####.
    ########.......#####.@.......####.
    ##################################
)");
  std::ostringstream output;
  Driver(*engine, output).run_script("hero 机械师\nscene ledge_pits");
  find_hero()->object().set_position({20.4f, 1.1f});
  spawn(Template::named("敌人_巨鳄"), {14.5f, 1.1f});
  Bot mechanic{choices, Health::sturdy};
  const auto over_the_ledge = [&] { return (mechanic.step(), find_hero()->position().x < 15); };
  EXPECT_TRUE(run_until(over_the_ledge, 5)) << "she is still firing over the ledge from the top of her jumps";
  EXPECT_TRUE(run_until([&] { return (mechanic.step(), find_enemies().empty()); }, 40));
}

/// How far the beast stands from the enemy's body.
float gap_between(const 坐骑_控制& beast, const 敌人_基础属性& enemy) {
  const Rect body = enemy.get<Collider>()->bounds();
  const float x = beast.position().x;
  return std::abs(std::clamp(x, body.min.x, body.max.x) - x);
}

/// In a fight, with that charm carried, rested and the energy for it.
void ready_to_call(角色_基础属性& hero, std::string_view charm) {
  hero.角色技能->当前召唤符 = &asset<技能>(charm);
  if (const auto hud = find_status_hud()) hud->骑宠图标冷却当前时间 = 0;
  hero.属性_当前能量 = hero.角色技能->当前召唤符->技能消耗能量;
  局内状态::是否区域战斗 = true;
}

bool rides(const 角色_基础属性& hero) { return hero.角色通用操作->当前控制 == 控制对象::坐骑; }

敌人_基础属性& BotTest::ready_to_ride_beside_a_dummy(std::string_view scene, Vec2 at, std::string_view charm,
                                                     Vec2 enemy_at) {
  enter_scene(scene);
  敌人_基础属性& dummy = dummy_enemy(enemy_at, make("{}"), 100000);
  角色_基础属性& hero = *find_hero();
  hero.object().set_position(at);
  ready_to_call(hero, charm);
  return dummy;
}

坐骑_控制* BotTest::ridden_and_standing(Bot& bot, 角色_基础属性& hero) {
  if (!run_until([&] { return (bot.step(), rides(hero)); }, 30)) return nullptr;
  坐骑_控制& beast = *hero.角色通用操作->记录当前骑宠->get<坐骑_控制>();
  return run_until([&] { return (bot.step(), !beast.是否攻击状态 && beast.是否站在地上); }, 3) ? &beast : nullptr;
}

角色_基础属性& BotTest::riding_a_young_dragon(Bot& bot, int potions) {
  enter_scene("flat");
  dummy_enemy(find_hero()->position() + Vec2{4, 0}, make("{}"), 100000);
  角色_基础属性& hero = *find_hero();
  ready_to_call(hero, "召唤符-青龙幼仔");
  hero.属性_当前血瓶 = potions;
  EXPECT_TRUE(run_until([&] { return (bot.step(), rides(hero)); }, 30));
  return hero;
}

// The beast takes no potion: low on its back, a newcomer gets off to drink, and once the potion has done its work she
// climbs back on while the fight goes on.
TEST_F(BotTest, ANoviceLowOnHerBeastGetsOffToDrinkAndRidesOn) {
  Random dice{1};
  Bot novice{dice, Health::mortal, Skill::novice};
  角色_基础属性& hero = riding_a_young_dragon(novice, 1);
  ASSERT_TRUE(rides(hero));

  hero.属性_当前生命值 = hero.属性_最大生命值 * 0.3f;
  hero.刷新当前生命值();
  const Handle<Object> beast = hero.角色技能->记录召唤神兽;
  EXPECT_TRUE(run_until([&] { return (novice.step(), hero.属性_当前血瓶 == 0); }, 5)) << "she drinks";
  EXPECT_FALSE(rides(hero));
  EXPECT_TRUE(run_until([&] { return (novice.step(), rides(hero)); }, 15)) << "and gets back on";
  EXPECT_EQ(hero.角色通用操作->记录当前骑宠, beast);
  EXPECT_GT(health_share(), 0.45f);
}

// Between two waves of a fight she waits on her beast's back for the next, and gets off once the fight is over.
TEST_F(BotTest, ANoviceStaysOnHerBeastBetweenTwoWaves) {
  Random dice{1};
  Bot novice{dice, Health::mortal, Skill::novice};
  角色_基础属性& hero = riding_a_young_dragon(novice, 0);
  ASSERT_TRUE(rides(hero));
  for (Collider* enemy : find_enemies()) enemy->object().destroy();
  EXPECT_FALSE(run_until([&] { return (novice.step(), !rides(hero)); }, 3)) << "she got off with the fight still on";
  局内状态::是否区域战斗 = false;
  EXPECT_TRUE(run_until([&] { return (novice.step(), !rides(hero)); }, 2)) << "the fight over, she gets off";
}

// Off her beast once a fight is over, she leaves it waiting beside her; when the next enemies come on, however long
// after, she gets back on it rather than fighting them on foot with her beast looking on.
TEST_F(BotTest, ANoviceGetsBackOnHerWaitingBeastWhenTheNextEnemiesComeOn) {
  // No way on out of it, so that she waits there.
  add_entries("scenes", R"(
pen:
  extends: 房间
  rows: |
    ..................
    .@................
    ##################
)");
  Random dice{1};
  Bot novice{dice, Health::mortal, Skill::novice};
  ready_to_ride_beside_a_dummy("pen", {5, 1}, "召唤符-青龙幼仔", {9, 1});
  角色_基础属性& hero = *find_hero();
  ASSERT_TRUE(run_until([&] { return (novice.step(), rides(hero)); }, 30));
  for (Collider* enemy : find_enemies()) enemy->object().destroy();
  局内状态::是否区域战斗 = false;
  ASSERT_TRUE(run_until([&] { return (novice.step(), !rides(hero)); }, 2));
  const Handle<Object> beast = hero.角色技能->记录召唤神兽;
  EXPECT_FALSE(run_until([&] { return (novice.step(), rides(hero)); }, 8)) << "on again with no one to fight";
  ASSERT_TRUE(beast) << "it waits";

  dummy_enemy(hero.position() + Vec2{hero.position().x > 9 ? -5.0f : 5.0f, 0}, make("{}"), 100000);
  EXPECT_TRUE(run_until([&] { return (novice.step(), rides(hero)); }, 6)) << "she gets back on";
  EXPECT_EQ(hero.角色通用操作->记录当前骑宠, beast);
}

// An azure dragon has no blow of its own and cuts only what it swims through, so she rides it through her enemy and
// back, not to a stand beside it.
TEST_F(BotTest, ARiderSweepsHerDragonThroughHerEnemy) {
  Bot rider{choices, Health::sturdy, Skill::fair, Riding::often};
  enter_scene("flat");
  const int full = 100000;
  敌人_基础属性& dummy = dummy_enemy(find_hero()->position() + Vec2{4, 0}, make("{}"), full);
  角色_基础属性& hero = *find_hero();
  ready_to_call(hero, "召唤符-青龙幼仔");
  ASSERT_TRUE(run_until([&] { return (rider.step(), hero.角色通用操作->当前控制 == 控制对象::坐骑); }, 30));
  const int before = dummy.属性_生命值;
  int turns = 0;
  bool right = hero.角色通用操作->记录当前骑宠->get<坐骑_控制>()->是否面向右();
  const bool rode = run_until(
      [&] {
        rider.step();
        const auto mount = hero.角色通用操作->记录当前骑宠;
        if (!mount) return true;
        turns += std::exchange(right, mount->get<坐骑_控制>()->是否面向右()) != right;
        return false;
      },
      8);
  EXPECT_FALSE(rode) << "she stays on";
  EXPECT_GE(turns, 2) << "through it and back";
  EXPECT_LT(dummy.属性_生命值, before);
}

// One that stands with its back to a wall is never passed, however far she swims: at the wall she turns back through
// it all the same, rather than pressing on against the wall for the rest of the ride.
TEST_F(BotTest, ARiderSweepsHerDragonBackFromAnEnemyAgainstAWall) {
  add_entries("scenes", R"(
dead_end:
  extends: 房间
  rows: |
    .................#
    .................#
    .................#
    .................#
    .@.............P.#
    ##################
)");
  Bot rider{choices, Health::sturdy, Skill::fair, Riding::often};
  敌人_基础属性& dummy = ready_to_ride_beside_a_dummy("dead_end", {12, 1}, "召唤符-青龙幼仔", {16.4f, 1});
  角色_基础属性& hero = *find_hero();
  ASSERT_TRUE(run_until([&] { return (rider.step(), hero.角色通用操作->当前控制 == 控制对象::坐骑); }, 30));
  const int before = dummy.属性_生命值;
  int turns = 0;
  bool right = hero.角色通用操作->记录当前骑宠->get<坐骑_控制>()->是否面向右();
  float furthest_back = 17;
  const bool thrown = run_until(
      [&] {
        rider.step();
        const auto mount = hero.角色通用操作->记录当前骑宠;
        if (!mount) return true;
        turns += std::exchange(right, mount->get<坐骑_控制>()->是否面向右()) != right;
        furthest_back = std::min(furthest_back, mount->position().x);
        return false;
      },
      10);
  EXPECT_FALSE(thrown) << "she stays on";
  EXPECT_GE(turns, 3) << "away from the wall and back through it";
  EXPECT_LT(furthest_back, 14) << "she comes out of it on the near side";
  EXPECT_LT(dummy.属性_生命值, before);
}

// A newcomer who has lost a good share of her HP on her beast's back gets off it, though she needs no potion, and
// fights the rest of the fight on foot without calling it up again.
TEST_F(BotTest, ANoviceGetsOffABeastOnWhoseBackSheOnlyGetsHurt) {
  Random dice{1};
  Bot novice{dice, Health::mortal, Skill::novice};
  角色_基础属性& hero = riding_a_young_dragon(novice, 0);
  ASSERT_TRUE(rides(hero));
  ASSERT_FALSE(run_until([&] { return (novice.step(), !rides(hero)); }, 1)) << "she rides on while it does her no harm";

  hero.属性_当前生命值 = hero.属性_最大生命值 * 0.6f;
  hero.刷新当前生命值();
  EXPECT_TRUE(run_until([&] { return (novice.step(), !rides(hero)); }, 2)) << "she gets off";
  // Rested, with the energy for it, she could call it again.
  hero.属性_当前能量 = hero.角色技能->当前召唤符->技能消耗能量;
  EXPECT_FALSE(run_until([&] { return (novice.step(), rides(hero)); }, 15)) << "and stays off in this fight";
}

// A beast that stands in its enemy's body takes whatever the enemy swings: she steps it back out, to where its own
// blow still meets the enemy, and strikes from there.
TEST_F(BotTest, ARiderBacksHerBeastOutOfAnEnemyOnTopOfHerAndStrikesFromThere) {
  Bot rider{choices, Health::sturdy, Skill::fair, Riding::often};
  敌人_基础属性& dummy = ready_to_ride_beside_a_dummy("flat", {9, 1}, "召唤符-鸡你太美", {13, 1});
  角色_基础属性& hero = *find_hero();
  坐骑_控制* const ridden = ridden_and_standing(rider, hero);
  ASSERT_NE(ridden, nullptr);
  坐骑_控制& chicken = *ridden;

  dummy.object().set_position(chicken.position());
  const auto clear_of_it = [&] { return gap_between(chicken, dummy) >= 0.5f; };
  EXPECT_TRUE(run_until([&] { return (rider.step(), clear_of_it()); }, 2)) << "she backs out of it";
  const int before = dummy.属性_生命值;
  bool stayed_clear = true;
  EXPECT_FALSE(run_until([&] { return (rider.step(), stayed_clear &= clear_of_it(), false); }, 4));
  EXPECT_TRUE(stayed_clear) << "and does not step back in";
  EXPECT_LT(dummy.属性_生命值, before) << "her beast's blow meets it from there";
}

// A deer's arrows fly far, and what its enemy swings does not: come upon, she draws it well back out of reach and
// looses at the enemy from there, rather than from a step away.
TEST_F(BotTest, ARiderDrawsHerDeerOutOfReachAndLoosesFromAfar) {
  add_entries("scenes", R"(
field:
  extends: 房间
  rows: |
    ..............................
    .@..........................P.
    ##############################
)");
  Bot rider{choices, Health::sturdy, Skill::fair, Riding::often};
  敌人_基础属性& dummy = ready_to_ride_beside_a_dummy("field", {14, 1}, "召唤符-林间巡游者", {18, 1});
  角色_基础属性& hero = *find_hero();
  坐骑_控制* const ridden = ridden_and_standing(rider, hero);
  ASSERT_NE(ridden, nullptr);
  坐骑_控制& deer = *ridden;

  dummy.object().set_position(deer.position());
  EXPECT_TRUE(run_until([&] { return (rider.step(), gap_between(deer, dummy) >= 5); }, 3)) << "she draws well back";
  const int before = dummy.属性_生命值;
  float nearest = 100;
  EXPECT_FALSE(
      run_until([&] { return (rider.step(), nearest = std::min(nearest, gap_between(deer, dummy)), false); }, 4));
  EXPECT_GT(nearest, 2.5f) << "and stays out of its reach";
  EXPECT_LT(dummy.属性_生命值, before) << "her arrows meet it from there";
}

// On a beast's back she strikes as often as she does on foot: her deer looses again soon after its last volley has
// ended. Pressing half as often there as on foot, she left it standing twice as long between two volleys.
TEST_F(BotTest, ARiderLoosesHerDeerAgainSoonAfterItsLastVolley) {
  add_entries("scenes", R"(
range:
  extends: 房间
  rows: |
    ..............................
    .@..........................P.
    ##############################
)");
  Bot rider{choices, Health::sturdy, Skill::novice, Riding::often};
  ready_to_ride_beside_a_dummy("range", {10, 1}, "召唤符-鹿神", {20, 1});
  角色_基础属性& hero = *find_hero();
  坐骑_控制* const ridden = ridden_and_standing(rider, hero);
  ASSERT_NE(ridden, nullptr);
  坐骑_控制& deer = *ridden;
  // Each blow that the deer takes counts on in its chain, or starts it again.
  int volleys = 0;
  float chain = deer.攻击次数, since = 0, longest = 0;
  EXPECT_FALSE(run_until(
      [&] {
        rider.step();
        since += kFrameLength;
        if (deer.攻击次数 == std::exchange(chain, deer.攻击次数) || deer.攻击次数 == 0) return false;
        if (volleys++ > 0) longest = std::max(longest, since);
        since = 0;
        return false;
      },
      5));
  EXPECT_GE(volleys, 8);
  EXPECT_LT(longest, 0.7f);
}

// An enemy higher over her than her deer's arrows fly, even from the top of its jump, she looses at from where she
// stands off it, and the light arrows of its fuller volleys find it there, for the deer senses as far as its volley
// flies. Sensing only what was within 5, it sent them past, and she rode in under the enemy, where what a flier drops
// found her: on a deer a newcomer lost HP half again as fast as on foot in the third level's rooms, and more to the
// fliers' shots than to anything else.
TEST_F(BotTest, ARiderLoosesHerDeerAtAnEnemyAboveItsArrowsFromWhereSheStandsOffIt) {
  add_entries("scenes", R"(
perch:
  extends: 房间
  rows: |
    ..............................
    ..............................
    ......................####....
    ..............................
    ..............................
    ..............................
    ..............................
    .@............................
    ##############################
)");
  Bot rider{choices, Health::sturdy, Skill::novice, Riding::often};
  敌人_基础属性& dummy = ready_to_ride_beside_a_dummy("perch", {14, 1}, "召唤符-鹿神", {24, 7});
  角色_基础属性& hero = *find_hero();
  坐骑_控制* const ridden = ridden_and_standing(rider, hero);
  ASSERT_NE(ridden, nullptr);
  坐骑_控制& deer = *ridden;
  ASSERT_GT(dummy.position().y, 6.5f) << "on its perch";
  const int before = dummy.属性_生命值;
  float nearest = 100;
  EXPECT_TRUE(run_until(
      [&] { return (rider.step(), nearest = std::min(nearest, gap_between(deer, dummy)), dummy.属性_生命值 < before); },
      15));
  EXPECT_GT(nearest, 3) << "not from under it";
}

// Her deer's arrows fly straight: with an enemy over her and another on her floor further off, she looses at the one
// that they meet.
TEST_F(BotTest, ARiderLoosesHerDeerAtTheEnemyItsArrowsMeetBeforeOneOverHer) {
  add_entries("scenes", R"(
ledge:
  extends: 房间
  rows: |
    ..............................
    ..............................
    ................####..........
    ..............................
    ..............................
    ..............................
    ..............................
    .@............................
    ##############################
)");
  Bot rider{choices, Health::sturdy, Skill::novice, Riding::often};
  敌人_基础属性& over = ready_to_ride_beside_a_dummy("ledge", {14, 1}, "召唤符-鹿神", {17, 7});
  敌人_基础属性& level = dummy_enemy({5, 1}, make("{}"), 100000);
  角色_基础属性& hero = *find_hero();
  ASSERT_NE(ridden_and_standing(rider, hero), nullptr);
  const int before = level.属性_生命值;
  EXPECT_TRUE(run_until([&] { return (rider.step(), level.属性_生命值 < before); }, 4));
  EXPECT_GT(over.position().y, 6.5f);
}

// Who rides whenever she can keeps the energy for her beast while its charm rests, casting nothing with it, and calls
// it up once it is ready; when it has gone, she calls it again in the same fight.
TEST_F(BotTest, ARiderKeepsHerEnergyForHerBeastAndCallsItAgainInTheSameFight) {
  add_assets("技能: {试招: {技能名称: 试招, 技能在动画中名称: 通用}}");
  背包::技包_当前携带().物品列表 = {&asset<技能>("试招"), nullptr, nullptr};
  Bot rider{choices, Health::sturdy, Skill::fair, Riding::often};
  ready_to_ride_beside_a_dummy("flat", {5, 1}, "召唤符-青龙", {9, 1});
  角色_基础属性& hero = *find_hero();
  const int cost = hero.角色技能->当前召唤符->技能消耗能量;
  hero.属性_当前能量 = cost;
  const auto hud = find_status_hud();
  ASSERT_TRUE(hud);
  hud->骑宠图标冷却当前时间 = 3;
  int least = cost;
  const bool rode = run_until(
      [&] {
        rider.step();
        if (!hero.角色技能->记录召唤神兽) least = std::min(least, hero.属性_当前能量);
        return rides(hero);
      },
      15);
  EXPECT_EQ(least, cost) << "she spent what her beast needs";
  ASSERT_TRUE(rode);

  hero.角色通用操作->记录当前骑宠->get<坐骑_控制>()->死亡();
  ASSERT_TRUE(run_until([&] { return (rider.step(), !hero.角色技能->记录召唤神兽); }, 5));
  // Its charm rests for a moment, no longer.
  hud->骑宠图标冷却当前时间 = 1;
  hero.属性_当前能量 = cost;
  EXPECT_TRUE(run_until([&] { return (rider.step(), static_cast<bool>(hero.角色技能->记录召唤神兽)); }, 15))
      << "she calls it up again";
  EXPECT_TRUE(run_until([&] { return (rider.step(), rides(hero)); }, 15)) << "and rides it";
}

// On a deer's back she sees a shot coming as she would on foot, and dashes away from it, its dash giving her no cover;
// the shot is not judged twice, so one dash is all.
TEST_F(BotTest, ARiderDashesHerDeerAwayFromAShotSheSeesComing) {
  constexpr int kShots = 8;
  int dashed = 0;
  for (int shot = 0; shot < kShots; ++shot) {
    SCOPED_TRACE(shot);
    Random dice{static_cast<std::uint64_t>(shot + 1)};
    Bot rider{dice, Health::mortal, Skill::fair, Riding::often};
    enter_scene("flat");
    dummy_enemy(find_hero()->position() + Vec2{4, 0}, make("{}"), 100000);
    角色_基础属性& hero = *find_hero();
    ready_to_call(hero, "召唤符-林间巡游者");
    坐骑_控制* const ridden = ridden_and_standing(rider, hero);
    ASSERT_NE(ridden, nullptr);
    坐骑_控制& deer = *ridden;

    const Vec2 chest = hero.角色通用操作->position() + Vec2{0, 0.8f};
    const Handle<Object> bolt = spawn(Template::named("敌人弹丸"), chest + Vec2{7, 0});
    bolt->get<自动移动>()->设置移动方向({-1, 0});
    bool dashes = false, faced_it = false;
    const bool flown = run_until(
        [&] {
          rider.step();
          if (deer.是否冲刺中 && !std::exchange(dashes, true)) faced_it = deer.是否面向右();
          return !bolt || !bolt->active() || bolt->position().x < chest.x - 2;
        },
        3);
    EXPECT_TRUE(flown);
    EXPECT_FALSE(faced_it) << "she dashes away from it";
    dashed += dashes;
  }
  EXPECT_GE(dashed, kShots / 4);
}

TEST_F(BotTest, SaysWhereItIsStuck) {
  enter_scene("sealed");
  EXPECT_THAT([this] { reaches_portal(); },
              ThrowsMessage<Stuck>(HasSubstr("in sealed at (3.7, 1.0), making for 战斗传送门")));
}

}  // namespace
}  // namespace ink::bot
