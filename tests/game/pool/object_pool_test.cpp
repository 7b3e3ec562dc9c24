/*
 * Checks the pool that lends out copies of templates by kind and takes them back for reuse. A copy
 * is taken at a point, lives under the pool or under a holder, and comes back by a direct call, a
 * countdown, an event or the end of a clip. The tests follow this round trip through reuse order,
 * pose, lost copies, scene changes and kinds without a template. Each defines the templates it
 * needs before it takes from them.
 */
#include "game/pool/object_pool.h"

#include "engine/content/library.h"
#include "engine/scene/template.h"
#include "game/pool/timed_return.h"
#include "game/run/scene_controller.h"
#include "support/engine_test.h"

namespace ink {
namespace {

/// On the fixtures' content, where each test gives its kinds templates of its own.
class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() { make("对象池: {}"); }

  // A kind finds its template by name, so the entry is written under the kind's own name.
  static void define(池 kind, std::string_view body = "{}") {
    add_entries("templates", fmt::format("{}: {}", name_of(kind), body));
  }
  static Handle<Object> take(池 kind) { return 对象池::获得(kind, {0, 0}); }
  // Counts copies lent and waiting alike, as both are children of the pool.
  static int copies() { return 对象池::物体().child_count(); }
  // Names the active copies still under the pool; one that was moved to another holder does not
  // appear.
  static std::vector<std::string> out() {
    std::vector<std::string> names;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active()) names.push_back(copy->name());
    }
    return names;
  }
};

TEST_F(ObjectPoolTest, ReusesCopiesInTheOrderTheyCameBackAndNeverHandsOneOutTwice) {
  define(池::火球术);
  const auto first = take(池::火球术);
  const auto second = take(池::火球术);
  对象池::返回(second);
  // A second return of the same copy must not queue it again. If it did, the queue would run
  // second, second, first, and the take after the first would give second once more.
  对象池::返回(池::火球术, second);
  对象池::返回(first);
  EXPECT_THAT(out(), testing::IsEmpty());

  EXPECT_EQ(对象池::获得(池::火球术, {3, 4}), second);
  EXPECT_TRUE(second->active());
  EXPECT_EQ(second->position(), Vec2(3, 4));
  EXPECT_EQ(take(池::火球术), first);
  EXPECT_EQ(copies(), 2);
  // Both copies are out again, so the pool has to make a third.
  EXPECT_NE(take(池::火球术), second);
  EXPECT_EQ(copies(), 3);
}

TEST_F(ObjectPoolTest, SwarmsAreMadeInBatches) {
  define(池::音符攻击);
  // The first take makes all 50 copies and the next 49 use them up; the 51st take makes another
  // 50.
  for (int i = 0; i < 50; ++i) {
    take(池::音符攻击);
    ASSERT_EQ(copies(), 50);
  }
  take(池::音符攻击);
  EXPECT_EQ(copies(), 100);
}

TEST_F(ObjectPoolTest, EachKindResetsOnlyItsOwnPartOfThePose) {
  // Each copy goes out turned by 90 and scaled by 2, so a 0 or a 1 here marks a part that the
  // return resets, and 90 or 2 one that it leaves.
  const struct {
    池 kind;
    float rotation, scale;
    bool back_under_the_pool;
  } cases[] = {{池::剑击中刀光, 90, 2, false},
               {池::死亡效果, 0, 2, false},
               {池::毒爆, 90, 1, false},
               {池::弹反, 0, 1, false},
               {池::UI提示, 90, 2, true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(name_of(expected.kind));
    define(expected.kind);
    const auto copy = 对象池::获得(expected.kind, {0, 0}, {.尺寸 = 2, .旋转角度 = 90});
    // Moved away from the pool, to tell the kinds that are brought back under it from those that
    // stay with their holder.
    copy->set_parent(&make_object("holder"));
    对象池::返回(copy);
    EXPECT_NEAR(copy->local_rotation(), expected.rotation, 1e-3);
    EXPECT_NEAR(copy->local_scale().x, expected.scale, 1e-3);
    EXPECT_EQ(copy->is_inside(对象池::物体()), expected.back_under_the_pool);
  }
}

TEST_F(ObjectPoolTest, ACopyLostWithItsHolderIsReplaced) {
  define(池::环);
  const auto ring = take(池::环);
  Object& enemy = make_object("enemy");
  ring->set_parent(&enemy);
  // Returned while still a child of the enemy, the ring waits in the pool's queue and yet goes
  // down with its holder.
  对象池::返回(ring);
  enemy.destroy();

  // Asked for before any frame has run since the destruction, so the pool must already pass over
  // the doomed copy.
  const auto next = take(池::环);
  run_frames(1);
  EXPECT_FALSE(ring);
  EXPECT_TRUE(next);
}

TEST_F(ObjectPoolTest, AKindWithoutATemplateWarnsOnceAndGivesNothing) {
  EXPECT_FALSE(对象池::获得(池::剑气, {0, 0}, {.移动角度 = 0}));
  EXPECT_FALSE(take(池::剑气));
  // Two takes, one with a pose and one without, share a single warning.
  EXPECT_THAT(complaints().warnings, testing::ElementsAre(testing::HasSubstr("剑气")));
}

// What content says it takes must be there to take: a kind named without a template fails as the template that names
// it loads, where a misspelt kind does too, and not in the middle of a fight.
TEST_F(ObjectPoolTest, AKindThatATemplateTakesWithoutATemplateOfItsOwnIsAnErrorAtLoad) {
  add_entries("templates",
              "龙甲: {取用对象池: {种类: [预警, 掉落石头]}}\n"
              "龙乙: {取用对象池: {种类: [掉落砖头]}}\n"
              "龙丙: {取用对象池: {种类: [掉落石头]}}\n",
              "dragons.yaml");
  const auto fails = [](std::string_view name, const std::string& words) {
    EXPECT_THAT([&] { examine_template(name); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                     testing::StartsWith("dragons.yaml:"), testing::HasSubstr(words))))
        << name;
  };
  define(池::预警);
  // 预警 has a template by now, so the complaint is about the second kind in the list.
  fails("龙甲", "the pool kind 掉落石头 has no template");
  fails("龙乙", "no pool kind is called 掉落砖头");
  define(池::掉落石头);
  EXPECT_NO_THROW(examine_template("龙丙"));
}

TEST_F(ObjectPoolTest, CopiesOutlastScenesAndAreTakenBackAtASwitch) {
  define(池::斩);
  // The next scene brings a pool of its own, yet after the load one pool remains, and it still
  // hands out the old copy.
  add_entries("scenes", "next: {children: {pool: {对象池: {}}}}");
  make("场景控制器: {}");
  const auto slash = take(池::斩);

  场景控制器::隐藏所有对象池里面物品();
  // The taking back is delayed: the copy is still out after 0.05 s and gone by 0.15 s.
  run(0.05f);
  EXPECT_TRUE(slash->active());
  run(0.1f);
  EXPECT_FALSE(slash->active());

  load_scene("next");
  run_frames(1);
  EXPECT_EQ(find_all<对象池>().size(), 1u);
  EXPECT_EQ(take(池::斩), slash);
}

TEST_F(ObjectPoolTest, TheTimedReturnCountsGameTimeAfreshAtEachTakeAndLeavesRemains) {
  define(池::追踪炮,
         "{对象返回对象池: {返回对象池时间: 1}, 弹丸结局: {残留: [子弹爆炸, 机器碎片效果], 是否到时留下残留: true}}");
  define(池::子弹爆炸);
  define(池::机器碎片效果);
  const auto early = take(池::追踪炮);
  run(0.9f);
  // Returned by hand before its time is up, it leaves no remains; the next list of active copies
  // would show them.
  对象池::返回(early);

  // The same copy goes out again with a fresh second to run. The 2 s at time scale 0 do not count,
  // so it is still out after 0.9 s and back by 1.1 s. A countdown kept from the first take would
  // have ended after 0.1 s.
  对象池::获得(池::追踪炮, {5, 6});
  set_time_scale(0);
  run(2);
  set_time_scale(1);
  run(0.9f);
  EXPECT_THAT(out(), testing::ElementsAre("追踪炮"));
  run(0.2f);
  EXPECT_THAT(out(), testing::ElementsAre("子弹爆炸", "机器碎片效果"));
  EXPECT_EQ(find_object("子弹爆炸")->position(), Vec2(5, 6));
}

TEST_F(ObjectPoolTest, ATimeBelowZeroReturnsTheCopyAtTheFirstStepAndZeroNever) {
  define(池::散弹子弹, "{对象返回对象池: {返回对象池时间: -1}, 弹丸结局: {残留: [子弹爆炸], 是否到时留下残留: true}}");
  define(池::初始子弹, "{对象返回对象池: {返回对象池时间: 0}}");
  define(池::子弹爆炸);
  take(池::散弹子弹);
  take(池::初始子弹);
  // Two steps are enough for the negative time, and the 5 s after them show that a time of 0 does
  // not run out.
  for (float wait : {2 * kStepLength, 5.0f}) {
    run(wait);
    EXPECT_THAT(out(), testing::UnorderedElementsAre("初始子弹", "子弹爆炸"));
  }
}

TEST_F(ObjectPoolTest, ACopyWithoutARunningCountdownStaysOutUntilAnEventCallsForIt) {
  define(池::初始子弹, "{对象返回对象池: {返回对象池时间: 0.1}}");
  define(池::敌人攻击_喷火, "{对象返回对象池: {}}");
  const auto bullet = take(池::初始子弹);
  // With its countdown stopped, the bullet outlasts its 0.1 s and waits for the event, as does the
  // breath, which has no time set.
  bullet->get<对象返回对象池>()->返回对象池计时器.stop();
  const auto breath = take(池::敌人攻击_喷火);
  run(1);
  EXPECT_THAT(out(), testing::SizeIs(2));

  EXPECT_TRUE(bullet->call("初始子弹返回对象池"));
  EXPECT_TRUE(breath->call("敌人攻击_喷火回对象池"));
  EXPECT_THAT(out(), testing::IsEmpty());
  EXPECT_EQ(take(池::敌人攻击_喷火), breath);
}

TEST_F(ObjectPoolTest, ASkeletonGivesItsCopyBackAtAnEventOrAtTheEndOfAClip) {
  add_entries("rigs", "flash: {bones: {root: {}}, clips: {burst: {0.5: {event: faded}, length: 1}}}");
  define(池::白闪, "{Skeleton: {rig: flash}, 对象返回对象池: {播放动画: burst}}");
  define(池::吼叫, "{Skeleton: {rig: flash}, 对象返回对象池: {播放动画: burst, 返回对象池事件: faded}}");
  // At 0.4 s both are out, at 0.6 s the event at 0.5 has returned 吼叫, and at 1.1 s the clip of
  // length 1 has ended and returned 白闪. The second round shows that a reused copy plays its clip
  // from the start.
  for (int use = 0; use < 2; ++use) {
    take(池::白闪);
    take(池::吼叫);
    run(0.4f);
    EXPECT_THAT(out(), testing::SizeIs(2));
    run(0.2f);
    EXPECT_THAT(out(), testing::ElementsAre("白闪"));
    run(0.5f);
    EXPECT_THAT(out(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace ink
