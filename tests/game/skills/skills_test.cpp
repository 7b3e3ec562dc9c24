/*
 * Casts skills in a live combat scene and checks what each cast costs, when it is refused and what
 * it leaves behind. The fixture registers small skills in content and fills the carried bag; a
 * test then casts, steps game time, and reads the hero's fields, the controller's attacking flag
 * and the active copies in the object pool. Energy, the rotation index and the cooldown carry over
 * from cast to cast within a test, so tests that cast repeatedly top energy up and let a moment
 * pass in between.
 */
#include <set>

#include "engine/animation/skeleton.h"
#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/combat_test.h"
#include "game/hero/hero_anchors.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/hud/floating_text.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// The Heroine with a few skills to carry. "剑影" plays her sword-shadow clip, which ends with "技能_结束"; the others
/// play the shared gesture, which does not turn the rotation.
class Skills : public CombatTest {
 protected:
  Skills() {
    add_assets(R"(技能:
  甲: {技能名称: 甲, 技能在动画中名称: 剑影}
  乙: {技能名称: 乙, 技能在动画中名称: 剑影}
  丙: {技能名称: 丙, 技能在动画中名称: 剑影}
  定式: {技能名称: 定式, 技能在动画中名称: 通用, 技能冷却时间: 3})");
    for (const char* name : {"七剑凌霄", "六剑天垂"}) on_shared_clip(name);
    skills = hero->角色技能;
    // Enough for three casts at a pip each with one left over, which the rotation test counts on.
    hero->属性_当前能量 = 4;
  }

  static 技能* skill(std::string_view name) { return &asset<技能>(name); }
  // Replaces the whole list of the bag in use: a position in the vector is a slot of the rotation,
  // and a null is an empty slot. The rotation index stays where it was.
  static void carry(std::vector<技能*> slots) { 背包::技包_当前携带().物品列表 = std::move(slots); }

  /// Casts from the bag and lets the clip run out. The energy it cost.
  int cast() {
    const int before = hero->属性_当前能量;
    skills->施放技能();
    // A refused cast never raises the flag, so it passes here too and shows only as a cost of 0.
    EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));
    // Outlasts the global cooldown, so calls of cast() can follow one another without being
    // refused.
    run(0.2f);
    return before - hero->属性_当前能量;
  }

  /// What floated up last.
  std::string floating_word() {
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == 池::伤害文本) return copy->get<伤害文本>()->文本;
    }
    return "";
  }

  Handle<角色_技能> skills;
};

// Energy runs 4, 3, 2, 1 while the index goes 0, 1, 2 and wraps to 0. The three skills must
// differ, since a repeat would cost two.
TEST_F(Skills, ThreeCarriedSkillsAreCastInTurnForAPipEach) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  for (int slot : {0, 1, 2}) {
    EXPECT_EQ(hero->技能序号, slot);
    EXPECT_EQ(cast(), 1);
  }
  EXPECT_EQ(hero->技能序号, 0);
  EXPECT_EQ(hero->属性_当前能量, 1);
}

TEST_F(Skills, RepeatingTheLastSkillCostsTwoUntilTheWindowRunsOut) {
  carry({skill("甲"), skill("甲"), skill("甲")});
  EXPECT_EQ(cast(), 1);
  // Topped up so that the next cast shows its price and not a lack of energy.
  hero->属性_当前能量 = 4;
  EXPECT_EQ(cast(), 2);
  // Each cast restarts the window, so a chain of casts keeps it open.
  run(8);
  hero->属性_当前能量 = 4;
  EXPECT_EQ(cast(), 2);
  // Longer than the window, where the 8 seconds above fell inside it, so the same skill is back to
  // one pip.
  run(10.5f);
  hero->属性_当前能量 = 4;
  EXPECT_EQ(cast(), 1);
}

TEST_F(Skills, TooLittleEnergyIsRefusedButStillWaitsOutTheCooldown) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  hero->属性_当前能量 = 0;
  skills->施放技能();
  EXPECT_FALSE(controller->是否攻击状态);
  EXPECT_EQ(floating_word(), translate("能量不足"));
  // With energy back, only the cooldown begun by the refused press can stop the next one.
  hero->属性_当前能量 = 4;
  skills->施放技能();
  EXPECT_FALSE(controller->是否攻击状态) << "within the global cooldown";
  run(0.15f);
  skills->施放技能();
  EXPECT_TRUE(controller->是否攻击状态);
}

TEST_F(Skills, AnEmptySlotSaysSoAndSpendsNothing) {
  carry({nullptr, nullptr, nullptr});
  skills->施放技能();
  // This refusal goes to the pages' tip text, while a lack of energy floats up as a word from the
  // pool.
  EXPECT_EQ(UI界面通用::记录提示文本, translate("UI提示_未装备技能"));
  EXPECT_EQ(hero->属性_当前能量, 4);
  // Nor does it start the cooldown.
  carry({skill("甲"), skill("乙"), skill("丙")});
  // No time passes between the two presses, so a cooldown begun by the empty slot would refuse
  // this one.
  skills->施放技能();
  EXPECT_TRUE(controller->是否攻击状态);
}

TEST_F(Skills, AnOpenPageStopsTheBagButNotTheFixedSlots) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  skills->技能1 = skill("定式");
  UI界面通用::是否打开UI界面 = true;
  skills->施放技能();
  EXPECT_FALSE(controller->是否攻击状态);
  skills->施放技能1();
  EXPECT_TRUE(controller->是否攻击状态);
  // The flag is static and does not belong to this hero, so the test puts it back itself.
  UI界面通用::是否打开UI界面 = false;
  EXPECT_EQ(hero->属性_当前能量, 4) << "the fixed slots cost no energy";
}

// The rotation stays at 0 because the shared clip has no "技能_结束" event. The attack must still end
// by itself, or the wait inside cast() would fail.
TEST_F(Skills, TheSharedGestureEndsTheCastWithoutTurningTheRotation) {
  carry({skill("定式"), skill("乙"), skill("丙")});
  EXPECT_EQ(cast(), 1);
  EXPECT_EQ(hero->技能序号, 0);
  EXPECT_EQ(skills->skeletonAnimation->current(), "idle");
}

TEST_F(Skills, AFixedSlotRecordsItsSkillForTheRepeatRuleAndWaitsAtLeastASecond) {
  skills->技能1 = skill("定式");
  hero->属性_当前冷却缩减 = 90;
  // Three seconds less 90% would be 0.3, which the floor raises to 1.
  skills->刷新角色技能冷却时间(skills->技能1, nullptr);
  EXPECT_FLOAT_EQ(skills->技能1冷却时间, 1);

  skills->施放技能1();
  EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));
  // The gesture has ended by now, so only the slot's own cooldown can refuse this press. That
  // holds because the clip is shorter than the one second of cooldown.
  skills->施放技能1();
  EXPECT_FALSE(controller->是否攻击状态) << "still cooling down";
  run(1);
  skills->施放技能1();
  EXPECT_TRUE(controller->是否攻击状态);
  EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));

  // Its name is the last cast, though it opened no window of its own.
  carry({skill("定式"), skill("乙"), skill("丙")});
  run(0.2f);
  EXPECT_EQ(cast(), 2);
}

TEST_F(Skills, TheGhostStepStopsAtItsTargetOrAfterASecondAndLetsGo) {
  carry({skill("鬼影步"), skill("鬼影步"), skill("鬼影步")});
  // The near mark can be reached before the second is up; the far one cannot, so there the time
  // limit has to end the step.
  for (const float target : {4.0f, 300.0f}) {
    SCOPED_TRACE(target);
    const Vec2 start = hero->position();
    Object& mark = make(fmt::format("{{at: [{}, {}]}}", start.x + target, start.y));
    controller->检测敌人位置 = &mark;
    skills->施放技能();
    EXPECT_TRUE(skills->是否触发鬼影步);
    EXPECT_TRUE(hero->是否无敌状态);
    EXPECT_TRUE(run_until([&] { return !skills->是否触发鬼影步; }, 1.5f));
    EXPECT_FALSE(hero->是否无敌状态 || controller->是否攻击状态);
    EXPECT_GE(hero->属性_当前生命偷取, 30);
    // Nothing drags her on, toward her target or the world's origin.
    const Vec2 stopped = hero->position();
    // The target is still set during this second, so any pull left over from the step would show
    // as movement.
    run(1);
    EXPECT_NEAR(hero->position().x, stopped.x, 0.2f);
    mark.destroy();
    // Cleared before time runs again, so the next pass does not start with this pass's target.
    controller->检测敌人位置 = nullptr;
    hero->属性_当前能量 = 4;
    run(0.2f);
  }
}

TEST_F(Skills, RainingSwordsFallOneByOneInTheirNumber) {
  // His skills, whose seals the HUD finds on his own sheet.
  角色状态::当前角色 = 英雄::剑十三;
  carry({skill("七剑凌霄"), skill("六剑天垂"), skill("七剑凌霄")});
  for (const auto& [slot, count] : {std::pair{0, 7}, {1, 6}}) {
    // Set by hand, so a pass does not depend on where the last cast left the rotation.
    hero->技能序号 = slot;
    // Gives the swords of the pass before time to go, so they are not counted in this one.
    run(3);
    // Each lands and goes within a second or so, so those that have fallen are counted as they come.
    std::set<const Object*> fallen;
    const auto count_fallen = [&] {
      for (const Object* copy : 对象池::物体().children()) {
        if (copy->active() && 对象池::种类(*copy) == 池::巨剑) fallen.insert(copy);
      }
    };
    skills->施放技能();
    run_frames(2);
    count_fallen();
    // Fewer than the full number after two frames is what tells swords falling in turn from swords
    // falling all at once.
    EXPECT_LT(static_cast<int>(fallen.size()), count);
    for (int frame = 0; frame < 120; ++frame) {
      run_frames(1);
      count_fallen();
    }
    EXPECT_EQ(static_cast<int>(fallen.size()), count);
    hero->属性_当前能量 = 4;
  }
}

TEST_F(Skills, FireLeavesHerHandOnTheClipsEventTurnedHerWay) {
  carry({skill("多重火球术"), skill("乙"), skill("丙")});
  controller->翻转方向(false);
  skills->施放技能();
  EXPECT_EQ(out(池::火球术), 0) << "not before the clip says so";
  // Sent by hand, so the test does not depend on when the clip reaches its event.
  skills->skeletonAnimation->events.emit("skill");
  std::vector<int> angles;
  for (Object* copy : 对象池::物体().children()) {
    if (!copy->active() || 对象池::种类(*copy) != 池::火球术) continue;
    EXPECT_NEAR(glm::distance(copy->position(), skills->技能生成点->position()), 0, 0.01f);
    angles.push_back(static_cast<int>(std::lround(copy->rotation())));
  }
  // The pool's order need not be the order of firing. The expected fan is three balls 20 degrees
  // apart, centred on 180 for the way she was turned.
  std::ranges::sort(angles);
  EXPECT_EQ(angles, (std::vector{160, 180, 200}));
}

TEST_F(Skills, SwordShadowsCountForTheSlotThatCastThemAndTheirWindowCloses) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  skills->施放技能();
  EXPECT_TRUE(run_until([&] { return skills->是否状态中("剑影"); }, 1));
  // The slot recorded is the one that cast, not the one that the rotation moves on to.
  EXPECT_EQ(skills->记录剑影效果中技能序号, 0);
  run(2.5f);
  EXPECT_FALSE(skills->是否状态中("剑影"));
  EXPECT_TRUE(skills->记录剑影的剑.empty());
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

TEST_F(Skills, OutsideARunTheSlotsEnchantmentLevelsGoBackToOneAndAreKept) {
  skills->附魔背包1等级 = {2, 5, 3};
  存储控制器::保存角色技能附魔();
  // Confirms that 2, 5, 3 reached the save, so the ones found later must have been written by the
  // new hero and are no leftover default.
  ASSERT_EQ(saved<std::vector<int>>("附魔背包1等级"), (std::vector{2, 5, 3}));
  new_hero();
  EXPECT_EQ(saved<std::vector<int>>("附魔背包1等级"), (std::vector{1, 1, 1}));
  // Levels are matched to sockets by index, so the reset list must be as long as the bag.
  EXPECT_EQ(hero->角色技能->附魔背包1等级.size(), 背包::附魔背包1().物品列表.size());
}

TEST_F(Skills, AFirePactCallsUpTwoFireballsALevelRoundTheHeroAFrameAfterTheCast) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  // In the slot's second socket, whose level counts.
  背包::附魔背包0().物品列表 = {nullptr, &asset<附魔>("附魔_火灵契约"), nullptr};
  // The pact sits at index 1 with level 3, hence 3 x 2 = 6 fireballs; its neighbours' level of 1
  // would give only 2.
  skills->附魔背包0等级 = {1, 3, 1};
  hero->刷新附魔();

  skills->施放技能();
  EXPECT_EQ(out(池::鬼灵焰火球), 0);
  run_frames(1);
  ASSERT_EQ(out(池::鬼灵焰火球), 6);
  const Vec2 middle = hero->中点();
  std::set<int> angles;
  for (Object* copy : 对象池::物体().children()) {
    if (!copy->active() || 对象池::种类(*copy) != 池::鬼灵焰火球) continue;
    EXPECT_NEAR(glm::distance(copy->position(), middle), 2, 0.2f);
    // Adding 360 lifts negative angles before the remainder: -60 becomes 300 and counts as 30.
    // Dividing by ten forgives a small turn since the cast, so 63 still counts as 6.
    angles.insert(static_cast<int>(std::lround(angle_of(copy->position() - middle) + 360)) % 360 / 10);
  }
  EXPECT_EQ(angles, (std::set{0, 6, 12, 18, 24, 30}));

  // Another slot's pact does nothing for this one.
  run(1);
  hero->属性_当前能量 = 4;
  skills->施放技能();
  run_frames(2);
  // The six from the first cast are still out, so a seventh could only come from this one.
  EXPECT_EQ(out(池::鬼灵焰火球), 6);
}

// A ride comes from the hero's own templates where the row puts it, counting for the slot that cast it, and its cast
// turns the rotation on like any other.
TEST_F(Skills, ARideSkillCallsUpTheHerosRideForTheSlot) {
  // The flag tells whether the ride appears at the hero's middle or at her own position.
  for (const auto& [name, ride, at_middle] : {std::tuple{"御剑飞行", "坐骑_御剑飞行", true},
                                              {"小飞机", "坐骑_小飞机", true},
                                              {"黄铁侠", "坐骑_操纵机器人", false}}) {
    SCOPED_TRACE(name);
    // The ride goes in the middle slot, so a recorded index of 1 cannot be mistaken for a default
    // of 0.
    carry({skill("甲"), skill(name), skill("丙")});
    hero->技能序号 = 1;
    hero->属性_当前能量 = 4;
    run(0.3f);
    skills->施放技能();
    const Handle<Object> copy = find_object(ride);
    ASSERT_TRUE(copy);
    const auto mount = copy->get<坐骑_控制>();
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->技能序号, 1);
    EXPECT_NEAR(glm::distance(copy->position(), at_middle ? hero->中点() : hero->position()), 0, 0.01f);
    if (std::string_view(name) == "御剑飞行") {
      EXPECT_FLOAT_EQ(mount->自动销毁时间, static_cast<float>(skill(name)->技能持续时间));
    }
    // The index turns during the clip and not at the press, so it has to be waited for.
    EXPECT_TRUE(run_until([&] { return hero->技能序号 == 2; }, 1));
    copy->destroy();
    run(1);
  }
}

TEST_F(Skills, AHeroWithoutTheRideCallsUpNothing) {
  hero->角色通用脚本->坐骑列表.clear();
  carry({skill("御剑飞行"), nullptr, nullptr});
  skills->施放技能();
  run(0.5f);
  EXPECT_FALSE(find_object("坐骑_御剑飞行"));
  // The cast leaves no ride, only a warning that carries the name.
  EXPECT_THAT(complaints().warnings, testing::Contains(testing::HasSubstr("御剑飞行")));
}

}  // namespace
}  // namespace ink
