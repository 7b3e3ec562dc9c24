/*
 * Tests how a run offers new skills: a group draws from the bag that fits the hero and the room,
 * spreads its pickups evenly and notes what it offered. The carried bag is the memory that links
 * one offer to the next: its first kSkillSlots entries are the slots, and the entries after them
 * are skills offered before, which a draw passes over while something fresh remains. Bags, run
 * state and hero are shared globals, so tests set them before spawning and then run two frames for
 * the draw. The last tests use the game's own scenes and content.
 */
#include "game/skills/skill_offer.h"
#include "game/assets/assets.h"

#include <set>
#include <tuple>

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/hero/combat_test.h"
#include "game/names.h"
#include "game/run/hero_state.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// The Heroine, with four skills for the run's first room and four for the rest.
class SkillOffers : public CombatTest {
 protected:
  SkillOffers() {
    add_assets(R"(技能:
  初一: {技能名称: 初一}
  初二: {技能名称: 初二}
  初三: {技能名称: 初三}
  初四: {技能名称: 初四}
  后一: {技能名称: 后一}
  后二: {技能名称: 后二}
  后三: {技能名称: 后三}
  后四: {技能名称: 后四})");
    // The group's template names the bare pickup as what it lays out, so the tests can spawn
    // either one by name.
    add_entries("templates", "技能球: {新技能: {}}\n技能组: {随机技能选择: {技能: 技能球}}");
    背包::技包_女主初始().物品列表 = {skill("初一"), skill("初二"), skill("初三"), skill("初四")};
    背包::技包_女主().物品列表 = {skill("后一"), skill("后二"), skill("后三"), skill("后四")};
    // Level 1, floor 0 makes a group draw from the 初 skills. A test gets the 后 skills by raising
    // the floor.
    局内状态::关卡_当前 = 1;
    局内状态::关卡层数_当前 = 0;
  }

  static 技能* skill(std::string_view name) { return &asset<技能>(name); }

  /// A group of pickups, once it has laid them out.
  Object& group(bool three) {
    Object& offer = *spawn(Template::named("技能组"), Vec2{5, 0});
    // The flag has to be set between the spawn and the first frame, since the layout is done
    // within the two frames that follow.
    offer.get<随机技能选择>()->是否生成3个 = three;
    run_frames(2);
    return offer;
  }

  static std::vector<新技能*> pickups(const Object& offer) { return offer.all_in_children<新技能>(); }
  // A reference to the live list, so it shows later changes. A test that compares before and after
  // has to take a copy.
  static const std::vector<技能*>& carried() { return 背包::技包_当前携带().物品列表; }
};

TEST_F(SkillOffers, AGroupLaysOutDifferentSkillsFromTheRoomsBagAndRemembersThem) {
  // Neighbours lie 2.2 apart in both layouts: two places sit at 1.1 on either side of the middle,
  // three at -2.2, 0 and 2.2.
  for (const auto& [three, across] : {std::pair{false, std::vector{-1.1f, 1.1f}}, {true, {-2.2f, 0, 2.2f}}}) {
    // Empties the slots and also drops what the first pass remembered. Otherwise two of the four
    // skills would count as offered, and three places could not be filled with fresh ones.
    背包::技包_当前携带().物品列表.assign(kSkillSlots, nullptr);
    const Object& offer = group(three);
    std::vector<技能*> offered;
    std::vector<float> xs;
    for (const 新技能* pickup : pickups(offer)) {
      offered.push_back(pickup->技能_当前);
      xs.push_back(pickup->object().local_position().x);
    }
    EXPECT_THAT(xs, testing::ElementsAreArray(across));
    EXPECT_THAT(offered, testing::Each(testing::AnyOf(skill("初一"), skill("初二"), skill("初三"), skill("初四"))));
    // A set drops duplicates, so equal sizes mean that no skill lies in the group twice.
    EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), offered.size());
    // Behind the three empty slots.
    EXPECT_THAT(std::vector(carried().begin() + kSkillSlots, carried().end()), testing::ElementsAreArray(offered));
  }
}

TEST_F(SkillOffers, LaterRoomsOfferFromTheRunsBagAndRepeatOnlyOnceItIsAllOffered) {
  局内状态::关卡层数_当前 = 2;
  // Two groups of two use up the four skills exactly, so a single repeat would leave one out of
  // the set below.
  const Object& first = group(false);
  const Object& second = group(false);
  std::set<技能*> offered;
  for (const Object* offer : {&first, &second}) {
    for (const 新技能* pickup : pickups(*offer)) offered.insert(pickup->技能_当前);
  }
  const std::set all{skill("后一"), skill("后二"), skill("后三"), skill("后四")};
  EXPECT_EQ(offered, all);

  // The bag is spent: those left lying come round again, without a complaint, and are not remembered twice.
  const size_t warnings = complaints().warnings.size();
  const std::vector<新技能*> again = pickups(group(true));
  ASSERT_EQ(again.size(), 3u);
  EXPECT_NE(again[0]->技能_当前, again[1]->技能_当前);
  EXPECT_NE(again[1]->技能_当前, again[2]->技能_当前);
  EXPECT_NE(again[0]->技能_当前, again[2]->技能_当前);
  // Three slots and four remembered skills make 7. The three that came round again must not raise
  // it to 10.
  EXPECT_EQ(carried().size(), kSkillSlots + all.size());
  EXPECT_EQ(complaints().warnings.size(), warnings);

  // What she carries in a slot is never offered: one is left for three places, and it lies in the middle.
  背包::技包_当前携带().物品列表[0] = skill("后一");
  背包::技包_当前携带().物品列表[1] = skill("后二");
  背包::技包_当前携带().物品列表[2] = skill("后三");
  const std::vector<新技能*> last = pickups(group(true));
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0]->技能_当前, skill("后四"));
  EXPECT_EQ(last[0]->object().local_position().x, 0);
  EXPECT_EQ(complaints().warnings.size(), warnings);
}

TEST_F(SkillOffers, TakingTheFirstSkillFillsEverySlotAndTakesTheGroupAway) {
  // Held by handle and not by reference, because the group is destroyed during the test and the
  // handle then reads as false.
  Handle<Object> offer = &group(true);
  新技能& taken = *pickups(*offer)[1];
  技能* const chosen = taken.技能_当前;
  taken.获得新技能();
  EXPECT_THAT(std::vector(carried().begin(), carried().begin() + kSkillSlots), testing::Each(chosen));
  run_frames(1);
  EXPECT_FALSE(offer);
}

TEST_F(SkillOffers, APickupOnItsOwnDrawsWhatWasNotOfferedFirstAndMayFindNothing) {
  // The first three entries of "carried" are the slots and the rest are earlier offers. "drawn" is
  // null where the pickup should stay empty.
  struct Case {
    const char* what;
    std::vector<技能*> carried;
    技能* drawn;
  };
  // In the first case 后二 and 后三 were offered and 后一 fills the slots, so 后四 is the one still fresh.
  // In the second, nothing is fresh and 后三 is the one outside the slots, so it comes round again.
  const Case cases[] = {
      {"one not offered yet",
       {skill("后一"), skill("后一"), skill("后一"), skill("后二"), skill("后三")},
       skill("后四")},
      {"one offered and left lying",
       {skill("后一"), skill("后二"), skill("后四"), skill("后三"), skill("后二"), skill("后四")},
       skill("后三")},
      {"every one in a slot", {skill("后一"), skill("后二"), skill("后三"), skill("后四")}, nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Four skills and three slots: the last case's bag is the first three.
    背包::技包_女主().物品列表 = {skill("后一"), skill("后二"), skill("后三"), skill("后四")};
    // Without 后四 in the bag, everything left in it sits in a slot, so the draw has nothing to
    // give.
    if (!each.drawn) 背包::技包_女主().物品列表.pop_back();
    背包::技包_当前携带().物品列表 = each.carried;
    const Handle<新技能> pickup = spawn(Template::named("技能球"), Vec2{3, 0})->get<新技能>();
    run_frames(2);
    EXPECT_EQ(pickup->技能_当前, each.drawn);
  }
  // And taking an empty one changes nothing.
  const Handle<新技能> empty = spawn(Template::named("技能球"), Vec2{3, 0})->get<新技能>();
  run_frames(2);
  // This has to be a copy: held as a reference it would be compared with itself and could not
  // differ.
  const std::vector<技能*> before = carried();
  empty->获得新技能();
  EXPECT_EQ(carried(), before);
}

TEST_F(SkillOffers, AShortBagLaysOutWhatItHasWithoutAComplaint) {
  struct Case {
    const char* what;
    std::string hero;
    std::vector<技能*> bag;
    std::vector<float> across;
  };
  // The last case fills the first room's bag with three skills, yet nothing may be laid out,
  // because the current hero's name leads to no bag.
  const Case cases[] = {
      {"an empty bag", 英雄::女主, {}, {}},
      {"two skills for three places", 英雄::女主, {skill("初一"), skill("初二")}, {-1.1f, 1.1f}},
      {"a name that is no hero's", "路人", {skill("初一"), skill("初二"), skill("初三")}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    角色状态::当前角色 = each.hero;
    背包::技包_女主初始().物品列表 = each.bag;
    背包::技包_当前携带().物品列表.assign(kSkillSlots, nullptr);
    const size_t warnings = complaints().warnings.size();
    std::vector<float> xs;
    for (const 新技能* pickup : pickups(group(true))) xs.push_back(pickup->object().local_position().x);
    EXPECT_THAT(xs, testing::ElementsAreArray(each.across));
    // The memory grows by what was really laid out: two skills for three places make 3 + 2 = 5
    // entries, with no empty ones for the place left over.
    EXPECT_EQ(carried().size(), kSkillSlots + each.across.size());
    EXPECT_EQ(complaints().warnings.size(), warnings);
  }
}

TEST_F(SkillOffers, AHandedInSkillIsKeptWithWhatItCarries) {
  Object& dropped = *spawn(Template::named("技能球"), Vec2{3, 0});
  新技能& pickup = *dropped.get<新技能>();
  pickup.技能_当前 = skill("后三");
  // This flag is what makes the pickup keep the skill it was given. Like the skill and the levels,
  // it is set before the first frame, ahead of the pickup's own draw.
  pickup.是否传入技能 = true;
  pickup.当前携带附魔等级 = {4, 1, 2};
  run_frames(2);
  EXPECT_EQ(pickup.技能_当前, skill("后三"));
  EXPECT_EQ(pickup.当前携带附魔等级, (std::vector{4, 1, 2}));
  // A fresh one brings three empty sockets at level 1.
  const 新技能& fresh = *spawn(Template::named("技能球"), Vec2{3, 0})->get<新技能>();
  EXPECT_EQ(fresh.当前携带附魔, (std::vector<附魔*>{nullptr, nullptr, nullptr}));
  EXPECT_EQ(fresh.当前携带附魔等级, (std::vector{1, 1, 1}));
}

using SkillOfferPlaces = GameTest;

TEST_F(SkillOfferPlaces, TheGateOffersTwoAndPointsANewcomerToThem) {
  for (const bool guided : {false, true}) {
    // Set before the scene is entered, so that the marker can take its state from it as the scene
    // starts.
    门派状态::是否引导技能 = guided;
    enter_scene("战斗_0_初始房间");
    const auto offers = find_all<随机技能选择>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(offers[0]->是否生成3个);
    const std::vector<Object*> roots = root_objects();
    const auto marker = std::ranges::find(roots, std::string_view("引导技能"), &Object::name);
    // The marker must be found in both passes: for a hero who needs no guiding it is there but
    // inactive, not absent.
    ASSERT_NE(marker, roots.end());
    EXPECT_EQ((*marker)->active(), guided);
  }
}

TEST_F(SkillOfferPlaces, TheTutorialOffersTwoFromTheFirstRoomsBag) {
  enter_scene("新手引导_1");
  const auto offers = find_all<随机技能选择>();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_FALSE(offers[0]->是否生成3个);
  局内状态::关卡_当前 = 1;
  局内状态::关卡层数_当前 = 0;
  角色状态::当前角色 = 英雄::女主;
  // Comparing addresses shows that it is this very bag, not another with the same contents. Level,
  // floor and hero are set just above because they decide the choice.
  EXPECT_EQ(随机技能选择::获取当前角色技能背包(), &背包::技包_女主初始());
}

// Every hero in the game, with its own bags as content fills them, is offered something new in every offer of a run:
// the gate's two, then the two, three and three of the most skill rooms that a level holds.
TEST_F(CombatTest, EveryHeroInTheGameHasSkillsEnoughForEveryOfferOfARun) {
  for (const 角色定义* hero : all_assets<角色定义>()) {
    // A definition without a template is passed over, so it needs no bags of its own.
    if (!hero->角色模板) continue;
    SCOPED_TRACE(hero->name());
    角色状态::当前角色 = hero->name();
    // Cleared once for a hero and not for each floor, because the memory has to last through the
    // four offers for a repeat to be avoided.
    背包::技包_当前携带().物品列表.assign(kSkillSlots, nullptr);
    局内状态::关卡_当前 = 1;
    const size_t warnings = complaints().warnings.size();
    std::set<技能*> offered;
    size_t places = 0;
    // The four offers come to 2 + 2 + 3 + 3 = 10 places, so a hero needs at least ten different
    // skills across the bags used.
    for (const auto& [floor, offer, count] : {std::tuple{0, "随机技能选择", 2},
                                              {1, "随机技能选择", 2},
                                              {2, "随机技能选择_3", 3},
                                              {3, "随机技能选择_3", 3}}) {
      局内状态::关卡层数_当前 = floor;
      Object& group = *spawn(Template::named(offer), Vec2{5, 0});
      run_frames(2);
      const std::vector<新技能*> pickups = group.all_in_children<新技能>();
      EXPECT_EQ(std::ssize(pickups), count) << offer << " on floor " << floor;
      for (const 新技能* pickup : pickups) offered.insert(pickup->技能_当前);
      places += pickups.size();
      // Taking the group away does not clear the carried bag, so the next floor still knows what
      // was offered here.
      group.destroy();
    }
    EXPECT_EQ(offered.size(), places) << "no offer repeats";
    EXPECT_EQ(complaints().warnings.size(), warnings) << "no offer runs short";
  }
}

}  // namespace
}  // namespace ink
