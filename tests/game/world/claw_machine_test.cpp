// The treasure hunter's claw machine, played in its own room: the countdown, the swing, the claw's flight and pull,
// what it pays out, the bombs, and the machine that breaks for good once the minute is up.
#include "game/world/claw_machine.h"
#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "support/game_test.h"

namespace ink {
namespace {

class ClawMachine : public GameTest {
 protected:
  ClawMachine() {
    局内状态::是否正在战斗中 = true;
    enter_scene(房间::宝藏猎人);
    machine = find_object<宝藏猎人机器>(宝藏猎人机器::kName);
    controller = find_object<宝藏猎人控制器>(宝藏猎人控制器::kName);
  }

  /// Walks the hero to the machine and sits her down in it, as the interact key does.
  void sit() {
    find_hero()->set_position(machine->position() + Vec2(0.2f, 0.05f));
    run(0.2f);
    tap("R");
  }

  /// With the pit emptied, and the rope hanging straight down for good, the game begun.
  void begin_straight_down() {
    for (const Handle<Object>& layout : controller->场景列表) layout->set_active(false);
    machine->摆动速度 = 0;
    sit();
    ASSERT_TRUE(run_until([&] { return machine->是否开始宝藏猎人游戏; }, 5));
  }

  /// A treasure in the pit, this far below the claw's resting place.
  宝藏猎人物品& treasure(std::string_view type, float below, float weight = 1, int count = 1) {
    const Vec2 claw = machine->宝藏猎人钩锁爪子->position();
    Object& made =
        make(fmt::format("{{extends: 宝藏, at: [{}, {}], 宝藏猎人物品: {{物品类型: {}, 物品重力大小: {}, 物品数量: {}, "
                         "物品品质: 普通}}}}",
                         claw.x, claw.y - below, type, weight, count));
    return *made.get<宝藏猎人物品>();
  }

  /// Fires, and runs until the claw is home with what it took and the swing is back.
  void fish() {
    machine->发射钩锁爪子();
    ASSERT_TRUE(machine->是否发射钩锁);
    ASSERT_TRUE(run_until([&] { return !machine->是否发射钩锁; }, 10));
  }

  Handle<宝藏猎人机器> machine;
  Handle<宝藏猎人控制器> controller;
};

TEST_F(ClawMachine, AMinuteOfSwingingAndFishingThenTheMachineIsBrokenForGood) {
  ASSERT_TRUE(machine && controller);
  sit();
  角色_通用操作& hero = *find_hero_controller();
  ASSERT_EQ(hero.当前控制, 控制对象::宝藏猎人机器);
  ASSERT_TRUE(UI界面::页面是否显示(页面::宝藏猎人页面));
  // The countdown: the rope hangs still and the claw stays put.
  tap("J");
  EXPECT_FALSE(machine->是否发射钩锁);
  EXPECT_FALSE(machine->是否开始宝藏猎人游戏);
  ASSERT_TRUE(run_until([&] { return machine->是否开始宝藏猎人游戏; }, 4));

  // The swing turns back at each bound, and never passes one.
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    run_frames(1);
    lowest = std::min(lowest, machine->当前角度);
    highest = std::max(highest, machine->当前角度);
    EXPECT_FLOAT_EQ(machine->宝藏猎人钩锁->local_rotation(), machine->当前角度);
  }
  EXPECT_FLOAT_EQ(highest, machine->最大角度);
  EXPECT_FLOAT_EQ(lowest, machine->最小角度);

  // The attack key drops the claw; pressed again while it is out, nothing changes.
  tap("J");
  ASSERT_TRUE(machine->是否发射钩锁);
  EXPECT_FALSE(machine->是否允许摆动);
  const float angle = machine->当前角度;
  tap("J");
  EXPECT_EQ(machine->当前角度, angle);
  ASSERT_TRUE(run_until([&] { return machine->是否允许摆动; }, 10)) << "the claw came home, and the swing goes on";

  // The minute runs out: the hero gets up, the page closes, and the rope and claw are gone.
  ASSERT_TRUE(run_until([&] { return machine->是否已损坏; }, 65));
  EXPECT_EQ(hero.当前控制, 控制对象::角色);
  EXPECT_FALSE(UI界面::页面是否显示(页面::宝藏猎人页面));
  EXPECT_FALSE(machine->是否开始宝藏猎人游戏);
  EXPECT_FALSE(machine->宝藏猎人钩锁);
  EXPECT_FALSE(machine->宝藏猎人钩锁爪子);
  EXPECT_EQ(machine->skeletonAnimation->current(), "销毁");
  ASSERT_TRUE(run_until([&] { return machine->skeletonAnimation->current() == "死亡闲置"; }, 3));

  // A broken machine can only say so.
  machine->发射钩锁爪子();
  run(1);
  sit();
  EXPECT_EQ(hero.当前控制, 控制对象::角色);
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_机器已损坏"));
  EXPECT_THAT(complaints().warnings, testing::IsEmpty());
}

// The page names the key that drops the claw as the hero has bound it, on the device in use, in either language.
TEST_F(ClawMachine, ThePageNamesTheAttackKeyAsBound) {
  sit();
  ASSERT_TRUE(run_until([&] { return machine->是否开始宝藏猎人游戏; }, 4));
  角色_通用操作& hero = *find_hero_controller();
  ASSERT_TRUE(hero.输入.GamePlay.攻击.override_binding(0, "<Keyboard>/k"));
  const Text& hint = *UI界面::页面物体(页面::宝藏猎人页面)->child("提示")->get<Text>();
  const auto said = [](std::string_view key) { return fmt::format(fmt::runtime(translate("钩爪发射提示_电脑")), key); };
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    UI界面::是否使用手柄操作 = false;
    run_frames(1);
    EXPECT_EQ(hint.text(), said("K"));
    UI界面::是否使用手柄操作 = true;
    run_frames(1);
    EXPECT_EQ(hint.text(), said(translate("键位_Button West")));
  }
  UI界面::是否使用手柄操作 = false;
  tap("K");
  EXPECT_TRUE(machine->是否发射钩锁) << "the key named is the one that drops it";
}

// Home at the pull-back speed, divided by the treasure's weight, but never slower than a unit a second.
TEST_F(ClawMachine, AHeavierTreasureComesHomeSlowerButNeverBelowAUnitASecond) {
  begin_straight_down();
  struct Case {
    float weight, speed;
  };
  for (const Case& each : {Case{0, 5}, Case{0.5f, 10}, Case{2, 2.5f}, Case{8, 1}}) {
    SCOPED_TRACE(each.weight);
    Handle<Object> taken = &treasure("银子", 4, each.weight).object();
    machine->发射钩锁爪子();
    ASSERT_TRUE(run_until([&] { return machine->是否正在拉回; }, 5));
    EXPECT_EQ(machine->勾中物品, taken);
    const Vec2 from = machine->宝藏猎人钩锁爪子->position();
    run_frames(12);
    EXPECT_NEAR(distance(from, machine->宝藏猎人钩锁爪子->position()) / (12 * kFrameLength), each.speed,
                each.speed * 0.05f);
    ASSERT_TRUE(run_until([&] { return !machine->是否发射钩锁; }, 10));
    EXPECT_FALSE(taken);
  }
}

TEST_F(ClawMachine, WhatTheClawBringsUpIsPaidOutByItsKind) {
  begin_straight_down();
  struct Case {
    const char* type;
    int* resource;
  };
  for (const Case& each : {Case{"石头", &资源状态::资源_灵性}, Case{"灵性", &资源状态::资源_灵性},
                           Case{"银子", &资源状态::资源_银子}, Case{"血瓶碎片", &资源状态::资源_血瓶碎片}}) {
    SCOPED_TRACE(each.type);
    const int before = *each.resource;
    treasure(each.type, 3, 1, 4);
    fish();
    ASSERT_TRUE(run_until([&] { return *each.resource == before + 4; }, 5)) << *each.resource - before;
  }

  // The egg comes down where she sits, and is hers at once.
  const int eggs = asset<物品>("初级神兽蛋").物品数量;
  treasure("神兽蛋", 3);
  fish();
  EXPECT_TRUE(run_until([&] { return asset<物品>("初级神兽蛋").物品数量 == eggs + 1; }, 3));

  treasure("祝福", 3);
  fish();
  EXPECT_TRUE(UI界面::页面是否显示(页面::祝福页面));
}

TEST_F(ClawMachine, ABombPaysNothingAndClearsTheTreasuresAroundIt) {
  begin_straight_down();
  const int silver = 资源状态::资源_银子;
  Handle<Object> bomb = &treasure("炸弹", 3).object();
  Handle<Object> beside = &treasure("银子", 3.8f).object();
  beside->translate({0.6f, 0});
  Handle<Object> far = &treasure("银子", 3).object();
  far->translate({5, 0});
  fish();
  EXPECT_FALSE(bomb);
  EXPECT_FALSE(beside);
  EXPECT_TRUE(far);
  EXPECT_FALSE(machine->勾中物品);
  run(1);
  EXPECT_EQ(资源状态::资源_银子, silver);
}

TEST_F(ClawMachine, FromTheGroundTheClawComesBackEmptyAndSwingsHalfASecondAfterItIsHome) {
  begin_straight_down();
  machine->发射钩锁爪子();
  ASSERT_TRUE(run_until([&] { return machine->是否正在拉回; }, 5)) << "the pit's floor stops it";
  EXPECT_FALSE(machine->是否抓到物体);
  ASSERT_TRUE(run_until([&] { return !machine->是否正在拉回; }, 5));
  EXPECT_EQ(machine->宝藏猎人钩锁爪子->local_position(), machine->爪子初始本地位置);
  run(0.4f);
  EXPECT_FALSE(machine->是否允许摆动);
  EXPECT_TRUE(machine->是否发射钩锁) << "fire is still ignored";
  run(0.2f);
  EXPECT_TRUE(machine->是否允许摆动);
}

TEST_F(ClawMachine, AGameThatEndsWhileTheClawIsOutPaysNothing) {
  begin_straight_down();
  const int silver = 资源状态::资源_银子;
  Handle<Object> taken = &treasure("银子", 3, 8, 5).object();
  machine->发射钩锁爪子();
  ASSERT_TRUE(run_until([&] { return machine->是否正在拉回; }, 5));
  find_interaction()->结束挑战宝藏猎人();
  EXPECT_TRUE(machine->是否已损坏);
  run_frames(1);
  EXPECT_FALSE(taken) << "gone with the claw";
  run(2);
  EXPECT_EQ(资源状态::资源_银子, silver);
}

TEST_F(ClawMachine, TheRoomShowsOneOfItsLayoutsAndNoneWhenItHasNone) {
  int shown = 0;
  for (const Handle<Object>& layout : controller->场景列表) shown += layout->active_self();
  EXPECT_EQ(shown, 1);

  Object& bare = make("{宝藏猎人控制器: {}, children: {一: {}}}");
  EXPECT_TRUE(bare.child("一")->active_self()) << "what it does not list, it leaves alone";
}

}  // namespace
}  // namespace ink
