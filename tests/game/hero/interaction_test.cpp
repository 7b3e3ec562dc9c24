/*
 * Stands named triggers on the hero and checks what she is offered and what confirming it does.
 * Touching a thing sets a shared static value, often the thing's name, from which the tip on
 * screen follows; interact hands that value to 确认, which opens a page, starts a dialogue, trades
 * or refuses with a toast. Much of the state involved is static, so tests set the flags they rely
 * on before touching anything. Where something must last, relaunch and new_hero come before the
 * final checks.
 */
#include "game/hero/interaction.h"

#include "combat_test.h"
#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatchery.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_pictures.h"
#include "game/pages/page_router.h"
#include "game/run/counts.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/world/claw_machine.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

class InteractionTest : public CombatTest {
 protected:
  /// A trigger where the hero stands. It is first noticed in the next step.
  Object& place(std::string_view name, std::string_view tag = {}) {
    Object& thing = make("{at: [0, 1], BoxCollider: {trigger: true}}");
    thing.set_name(name);
    thing.set_tag(tag);
    return thing;
  }
  void settle() { run(0.1f); }
  void interact() {
    // The value is filled in by a simulation step, so without this wait a thing just placed would
    // be confirmed under the value from before it.
    settle();
    find_interaction()->确认(value());
  }

  static const std::string& value() { return UI界面点击控制::角色触碰功能; }
  static std::string tip() {
    const UI界面& pages = *UI界面::UI界面静态实例;
    // A hidden label counts as no tip, whatever text it still holds.
    return pages.功能提示->active() ? pages.功能提示文本->text() : "";
  }
  static std::string dialogue() { return UI界面::对话人物 + " " + to_text(UI界面::对话序号); }
};

TEST_F(InteractionTest, EveryTipHasItsText) {
  for (std::string_view each : 角色_选择::全部提示())
    EXPECT_TRUE(has_term(fmt::format("功能提示显示_{}", each))) << each;
}

TEST_F(InteractionTest, TheTipShowsWhileTouchingButNotInTheMerchantFight) {
  商人往来::是否商人战斗 = true;
  Object& door = place("御兽阁返回主城");
  settle();
  EXPECT_EQ(value(), "");
  商人往来::是否商人战斗 = false;
  // The value need not be the thing's own name: 松树 offers 御兽阁入口, and does so while the door is
  // touched as well. Once it is destroyed, the door has to take over without being touched anew.
  Object& scenery = place("松树");
  settle();
  EXPECT_EQ(value(), "御兽阁入口");
  EXPECT_EQ(tip(), translate("功能提示显示_御兽阁入口"));

  scenery.destroy();
  run_frames(1);
  EXPECT_NE(value(), "");
  door.set_position({9, 1});
  settle();
  EXPECT_EQ(value(), "");
  EXPECT_EQ(tip(), "");
}

TEST_F(InteractionTest, AStandsPageIsExpectedWhileSheStandsAtItUntilItHasOpened) {
  存储控制器::是否解锁天赋 = true;
  Object& stand = place("功法阁");
  const auto walk = [&](float x) {
    stand.set_position({x, 1});
    settle();
  };
  settle();
  EXPECT_TRUE(page_to_come(页面::天赋页面));
  walk(9);
  EXPECT_FALSE(page_to_come(页面::天赋页面));

  walk(0);
  interact();
  ASSERT_TRUE(UI界面::页面是否显示(页面::天赋页面));
  // She still stands at the stand after closing the page, yet the page is no longer expected.
  // Walking off and back makes it expected again.
  UI界面::天赋页面隐藏();
  run_frames(2);
  EXPECT_FALSE(page_to_come(页面::天赋页面));
  walk(9);
  walk(0);
  EXPECT_TRUE(page_to_come(页面::天赋页面));
}

TEST_F(InteractionTest, TheInteractKeyPutsAWeaponInTheBagForGood) {
  const Handle<Object> pickup = spawn(Template::named("武器"), Vec2{0, 0.5f});
  run(1);
  // Copied now, because taking the weapon destroys the pickup and the name is needed even after
  // the relaunch.
  const std::string weapon_name = pickup->get<武器>()->当前武器->枪名称;
  tap("R");
  EXPECT_FALSE(pickup);
  EXPECT_EQ(tip(), "");
  EXPECT_THAT(UI界面::记录提示文本, testing::EndsWith(translate("枪_" + weapon_name)));

  relaunch();
  new_hero();
  EXPECT_TRUE(背包::武器背包_当前().find(weapon_name));
  EXPECT_TRUE(背包::武器背包_已解锁().find(weapon_name));
}

// The toast names the gun in the player's language, as the gun page does.
TEST_F(InteractionTest, TakingUpAGunNamesItInThePlayersLanguage) {
  const 枪& gun = *背包::武器背包_全部().物品列表.at(1);
  房间奖励::生成机械师武器({0, 0.5f}, gun.枪名称);
  run(1);
  tap("R");
  EXPECT_EQ(UI界面::记录提示文本, labelled(translate("UI提示_切换枪"), translate("枪_" + gun.枪名称)));
  // Guards the check above: if the translation equalled the raw name, a toast with the
  // untranslated name would pass too.
  EXPECT_NE(translate("枪_" + gun.枪名称), gun.枪名称);
}

TEST_F(InteractionTest, AWeaponCarriedAsOftenAsTheSlotKeepsStaysLying) {
  const Handle<Object> pickup = spawn(Template::named("武器"), Vec2{0, 0.5f});
  run(1);
  枪* weapon = pickup->get<武器>()->当前武器;
  const std::string name = weapon->枪名称;
  for (int i = 0; i < kMostCopiesOfOneWeapon; ++i) 背包::武器背包_当前().add(weapon);
  // The copies were added to the bag directly, so they are saved here for the relaunch to find.
  // The count afterwards must be exactly the limit, neither cut down nor raised by the refused
  // pickup.
  存储控制器::保存当前武器背包数据();
  tap("R");
  EXPECT_TRUE(pickup);
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_武器已满"));

  relaunch();
  new_hero();
  EXPECT_EQ(std::ranges::count(背包::武器背包_当前(), name, &枪::枪名称), kMostCopiesOfOneWeapon);
  EXPECT_EQ(complaints().warning_count, 0);
}

TEST_F(InteractionTest, ShardsBuyOnlyWholeMissingPotions) {
  place("兑换血瓶");
  struct Case {
    int potions, shards, potions_after, shards_after;
    const char* refusal;
  };
  // A potion costs 5 shards and she holds 3 at most. With 1 potion and 12 shards she buys the two
  // missing for 10 and keeps 2; with 2 and 30 she buys one and keeps 25. The last two cases are
  // refused and change nothing.
  for (const Case& each : {Case{1, 12, 3, 2, ""}, Case{2, 30, 3, 25, ""}, Case{1, 4, 1, 4, "UI提示_血瓶碎片不足"},
                           Case{3, 9, 3, 9, "UI提示_血瓶已满"}}) {
    hero->属性_当前血瓶 = each.potions;
    资源状态::资源_血瓶碎片 = each.shards;
    // Cleared so that a toast from the case before cannot be taken for this one's.
    UI界面::记录提示文本.clear();
    interact();
    EXPECT_EQ(hero->属性_当前血瓶, each.potions_after);
    EXPECT_EQ(资源状态::资源_血瓶碎片, each.shards_after);
    EXPECT_EQ(UI界面::记录提示文本, translate(each.refusal));
  }
}

TEST_F(InteractionTest, WhatIsShutSaysWhyAndOpensNothing) {
  商人往来::是否开启收账 = true;
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"战斗传送门", false, "UI提示_帐还没还"},       {"功法阁", false, "UI提示_称号达到普通门派"},
      {"合成神兽", false, "UI提示_称号达到一方豪强"}, {"选择神兽", false, "UI提示_获得神兽"},
      {"御兽阁入口", true, "UI提示_完成一次战斗"},
  };
  for (const auto& [name, guided, refusal] : cases) {
    门派状态::是否引导前往战斗 = guided;
    Object& thing = place(name);
    interact();
    EXPECT_EQ(UI界面::记录提示文本, translate(refusal));
    EXPECT_FALSE(UI界面::是否打开UI界面 || UI界面::是否正在切换场景) << name;
    thing.destroy();
  }
}

TEST_F(InteractionTest, TheGuideSpeaksFirstOnlyOnce) {
  make("{extends: 新手引导_黄老六, 新手引导_黄老六: {引导序号: 2}}");
  settle();
  EXPECT_EQ(dialogue(), "新手引导_黄老六 2");
  // A marker that shows whether the guide speaks again: it must survive another moment of
  // touching, and give way to 2 once she interacts.
  UI界面::对话序号 = -1;
  settle();
  EXPECT_EQ(UI界面::对话序号, -1);
  interact();
  EXPECT_EQ(dialogue(), "新手引导_黄老六 2");
}

TEST_F(InteractionTest, TheMerchantTakesALetterAtOnceAndThenTalksOfDebts) {
  宗门任务管理器::是否有送信任务 = true;
  商人往来::赊账次数 = 2;
  place("商店商人");
  settle();
  EXPECT_EQ(dialogue(), "商人 11");
  interact();
  EXPECT_EQ(dialogue(), "商人 2");
}

TEST_F(InteractionTest, AHubMountGivesWayToAnythingElse) {
  局内状态::是否进入主城 = true;
  Object& tower = place("声望塔");
  Object& mount = place("小青龙", "坐骑");
  mount.add<Skeleton>();
  mount.add<Body>().type = BodyType::kinematic;
  mount.add<坐骑_控制>();
  settle();
  // Both are touched and the mount was placed later, but the tower wins; the mount's own offer
  // shows only after the tower is gone.
  EXPECT_EQ(value(), "声望塔");
  tower.destroy();
  settle();
  EXPECT_EQ(value(), "抚摸");
}

// An empty nest offers a place for an egg; once she has set one, the nest offers nothing until it hatches.
TEST_F(InteractionTest, ANestWithAnEggInItOffersNothingUntilItHatches) {
  Object& nest = place("蛋窝", "孵化点");
  孵化点& spot = nest.add<孵化点>();
  settle();
  EXPECT_EQ(value(), "孵化点");
  EXPECT_EQ(tip(), translate("功能提示显示_孵化点"));

  物品 egg;
  spot.神兽蛋 = &egg;
  settle();
  EXPECT_EQ(value(), "");
  EXPECT_EQ(tip(), "");

  spot.是否完成孵化 = true;
  settle();
  // The value is the same as for the empty nest; the tip is what tells hatching from laying an
  // egg.
  EXPECT_EQ(value(), "孵化点");
  EXPECT_EQ(tip(), translate("功能提示显示_破壳"));
  // The egg is a local that ends with this test body, so the nest must not keep pointing to it.
  spot.神兽蛋 = nullptr;
}

TEST_F(InteractionTest, ThePavilionsStandsWaitWhileSheRides) {
  for (const char* stand : {"合成神兽", "选择神兽", "神兽图鉴"}) {
    Object& thing = place(stand);
    settle();
    EXPECT_EQ(value(), stand);
    // Set directly, with no mount in the scene: the stand has to go by the control mode alone, and
    // offer itself again when that changes back, without a new touch.
    controller->当前控制 = 控制对象::坐骑;
    settle();
    EXPECT_EQ(value(), "") << stand;
    EXPECT_EQ(tip(), "") << stand;
    controller->当前控制 = 控制对象::角色;
    settle();
    EXPECT_EQ(value(), stand);
    thing.destroy();
    settle();
  }
}

TEST_F(InteractionTest, HandlersNeedNoTouchedObjectToFinish) {
  Object& machine = place("宝藏猎人机器");
  machine.add<宝藏猎人机器>().角色绑定位置 = machine;
  interact();
  ASSERT_TRUE(controller->当前控制 == 控制对象::宝藏猎人机器);
  settle();
  EXPECT_EQ(tip(), "");
  // Leaving the machine must work from the value alone, since the touched object may be gone by
  // then.
  find_interaction()->角色触碰物体 = nullptr;
  find_interaction()->确认("结束挑战宝藏猎人");
  EXPECT_FALSE(controller->当前控制 == 控制对象::宝藏猎人机器);

  // These calls have no expectation of their own; the loop shows that each returns with no touched
  // object to work on.
  for (const char* each : {"", "武器", "机械师武器", "切换角色", "孵化点", "抚摸", "新手引导_黄老六", "技能", "祝福"}) {
    find_interaction()->确认(each);
  }
  EXPECT_EQ(UI界面::传入().祝福数量, 3);
}

}  // namespace
}  // namespace ink
