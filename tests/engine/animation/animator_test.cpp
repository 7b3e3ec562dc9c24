/*
 * Checks how clips written in YAML drive an object: what they change, which state runs and what is
 * put back afterwards. The fixture builds an object with an Animator and a small component whose
 * operations the clips call by name. The tests then step frames of a sixtieth of a second and
 * compare the object with values worked out from the keys. The last test plays nothing and expects
 * wrong names to be refused on examination.
 */
#include "engine/animation/animator.h"

#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::HasSubstr;

class Firework : public Component {
 public:
  int bangs = 0;
  void bang() { ++bangs; }
  void put_away() { object().set_active(false); }
};
COMPONENT(Firework, bang, put_away);

class AnimatorTest : public EngineTest {
 protected:
  // Doubled braces are literal ones for fmt, so fields lands inside Animator and rest beside it,
  // as further components or children. An empty rest leaves a trailing comma, which YAML allows.
  Animator& animated(std::string_view fields, std::string_view rest = "") {
    return *make(fmt::format("{{Animator: {{{}}}, Firework: {{}}, {}}}", fields, rest)).get<Animator>();
  }
};

TEST_F(AnimatorTest, AnEffectPlaysOnTopOfTheGamesPoseAndStartsAfreshEachTime) {
  Object& effect = animated(
                       "clips: {0: {scale: 0.5, call: bang}, 1: {scale: 2, move: [0, 1], alpha: 0, ease: linear}},"
                       "finish: put_away")
                       .object();
  for (float facing : {-2.0f, 1.0f}) {
    effect.set_active(true);
    effect.set_local_scale({facing, 1});
    effect.set_position({facing, 5});
    run(0.5f);
    effect.translate({1, 0});
    run_frames(6);
    // At 0.6 s the scale is 0.5 + 0.6 * 1.5 = 1.4, times the facing that the game set. The move
    // adds 0.6 to y and keeps the game's own step of 1 in x; alpha has gone from 1 to 0.4.
    EXPECT_NEAR(effect.local_scale().x, facing * 1.4f, 1e-3f);
    EXPECT_LT(distance(effect.position(), Vec2(facing + 1, 5.6f)), 1e-3f);
    EXPECT_NEAR(tint_of(effect).a, 0.4f, 1e-3f);
    run(0.5f);
    EXPECT_FALSE(effect.active());
    EXPECT_EQ(effect.local_scale(), Vec2(facing, 1));
  }
  EXPECT_EQ(effect.get<Firework>()->bangs, 2);
}

TEST_F(AnimatorTest, ATriggerIsTakenByTheNextUpdateOrDropped) {
  Animator& floor =
      animated("clips: {whole: {}, crumble: {on: go, from: whole, length: 1}, mend: {length: 0.1, next: whole}}");
  floor.trigger("go");
  EXPECT_EQ(floor.state(), "whole");
  run_frames(1);
  EXPECT_EQ(floor.state(), "crumble");

  floor.trigger("mend");
  // Dropped, as go leads to crumble only from whole. Had it waited for mend to end at 0.1 s, the
  // floor would still be crumbling after the second run below.
  floor.trigger("go");
  run(1);
  EXPECT_EQ(floor.state(), "whole");

  floor.object().set_active(false);
  floor.trigger("go");
  run_frames(3);
  floor.object().set_active(true);
  run_frames(1);
  EXPECT_EQ(floor.state(), "whole");
}

TEST_F(AnimatorTest, BoolsChooseStatesWhichStartFromWhereTheObjectIsEvenWhenPaused) {
  Animator& tab =
      animated("real_time: true, clips: {plain: {unless: chosen, 1: {scale: 1}}, big: {when: chosen, 1: {scale: 3}}}");
  set_time_scale(0);
  tab.set_bool("chosen", true);
  run(0.5f);
  // Halfway from 1 to 3 is 2. The way back starts from that 2, so half a second towards 1 gives
  // 1.5; starting from 3 would give 2.
  EXPECT_NEAR(tab.object().local_scale().x, 2, 0.01f);
  tab.set_bool("chosen", false);
  run(0.5f);
  EXPECT_EQ(tab.state(), "plain");
  EXPECT_NEAR(tab.object().local_scale().x, 1.5f, 0.01f);
}

TEST_F(AnimatorTest, KeysSwitchChildrenAndAnotherStateOrDeactivationPutsThemBack) {
  Animator& trap = animated(
      "clips: {shut: {}, open: {0.2: {blade: {show: true, picture: swordswoman/jade_sword}, collider: true,"
      "                              .@Firework: {show: false}}}}",
      "BoxCollider: {enabled: false}, children: {blade: {active: false, Sprite: {picture: swordswoman/weapon}}}");
  Object& blade = *trap.object().child("blade");
  const auto look = [&] {
    return std::tuple(blade.active_self(), blade.get<Sprite>()->picture.name(), trap.get<Collider>()->enabled(),
                      trap.get<Firework>()->enabled());
  };
  const auto shut = look();
  // Deactivation comes last because it leaves the trap inactive, and triggers are dropped then.
  const std::function<void()> closings[] = {[&] { trap.trigger("shut"); }, [&] { trap.object().set_active(false); }};
  for (const auto& close : closings) {
    trap.trigger("open");
    run(0.1f);
    EXPECT_EQ(look(), shut);
    run(0.2f);
    EXPECT_EQ(look(), std::tuple(true, std::string("swordswoman/jade_sword"), true, false));
    close();
    run_frames(1);
    EXPECT_EQ(look(), shut);
  }
}

TEST_F(AnimatorTest, AnObjectThatItsClipHidesStaysHidden) {
  Object& toast = animated("clips: {0.1: {show: false}}").object();
  for (int showing = 0; showing < 2; ++showing) {
    toast.set_active(true);
    run_frames(2);
    EXPECT_TRUE(toast.active());
    run(0.2f);
    // Here the clip's own key turned the object off, so putting back what the clip changed must
    // not show it again.
    EXPECT_FALSE(toast.active_self());
  }
}

TEST_F(AnimatorTest, SharedClipsSlideSizeAndFillAWidget) {
  add_entries("animations", "unroll: {1: {move: [0, 40], size: [300, 20], fill: 0, ease: linear}}");
  Animator& bar = animated("clips: unroll", "at: [10, 10], Widget: {size: [100, 20]}, Image: {}");
  run(0.5f);
  // Halfway through the linear second: y is 10 + 40 / 2 = 30, the width 100 + 200 / 2 = 200, and
  // fill has gone from 1 to 0.5.
  EXPECT_NEAR(bar.get<Widget>()->anchored_position().y, 30, 0.1f);
  EXPECT_NEAR(bar.get<Widget>()->width(), 200, 0.1f);
  EXPECT_NEAR(bar.get<Image>()->fill, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ExaminingATemplateFindsWrongNames) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"clips: {1: {call: fizzle}}", "no operation \"fizzle\""},
      {"finish: fizzle", "no operation \"fizzle\""},
      {"clips: {1: {fuse: 5}}", "no child \"fuse\""},
      {"clips: {1: {collider: true}}", "no collider"},
      {"clips: {a: {next: b}}", "unknown state"},
      {"clips: sparkle", "unknown animation"},
  };
  int number = 0;
  for (const auto& [fields, message] : cases) {
    const std::string name = fmt::format("case{}", ++number);
    // The template holds nothing but an Animator, so fizzle, fuse and the collider have nothing to
    // refer to.
    add_entries("templates", fmt::format("{}: {{Animator: {{{}}}}}", name, fields));
    EXPECT_THAT([&] { examine_template(name); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace ink
