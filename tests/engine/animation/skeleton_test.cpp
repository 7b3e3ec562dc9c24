/*
 * Checks figures made of bones, from the written rig to the painted pixels. Many tests make a
 * Skeleton from a small rig, play a clip, step the frames and look at where the tip bone ends up
 * or at heard, the one list that events and completions share so that their order shows. Others
 * expect a mistake in the content to be refused with its line. The last ones draw frames and
 * compare what is painted.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/rig_data.h"
#include "engine/content/library.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In level the tip is at (0, 1) + (2, 0) = (2, 1); in up the arm turns it to (0, 1) + (0, 2) = (0,
// 3). The tests look for these points. As b is written before a, sorting events by name would
// show.
constexpr std::string_view kRigs = R"(
crane:
  bones:
    base: {}
    arm: {at: [0, 1]}
    tip: {parent: arm, at: [2, 0]}
    arm_far: {at: [0, 1]}
    tip_far: {parent: arm_far, at: [2, 0]}
  poses:
    level: {}
    up: {arm: 90}
  clips:
    rest: {0: level, length: 1}
    raised: {0: up, length: 1, fade: 0.2}
    lift: {0: {pose: level, event: begin}, 0.5: {event: [b, a], mark: half}, 1: {pose: up, ease: linear, event: last}}
wheel:
  sheet: walls
  bones:
    root: {}
    ring: {}
)";

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Vec2(x, y)) < 0.01f; }

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() { add_entries("rigs", kRigs); }

  Skeleton& figure(std::string_view rig = "crane") {
    Skeleton& skeleton = *make(fmt::format("{{Skeleton: {{rig: {}}}}}", rig)).get<Skeleton>();
    skeleton.events.subscribe(&skeleton, [this](const std::string& event) { heard.push_back(event); });
    return skeleton;
  }
  Skeleton& variant(std::string_view yaml) {
    add_entries("rigs", fmt::format("variant: {}", yaml));
    return figure("variant");
  }
  std::function<void()> note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  // Takes a Handle, as the routine lives on across frames and a Handle turns false once its object
  // is destroyed. What follows co_await runs only if lift completes.
  Routine lift_then_rest(Handle<Skeleton> crane) {
    co_await play_through(crane, "lift");
    heard.push_back("lifted");
    crane->play("rest");
  }

  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EventsComeInWrittenOrderAndBeforeCompletion) {
  Skeleton& crane = figure();
  crane.play("lift", note("done"));
  EXPECT_THAT(heard, IsEmpty());
  // 29 frames make 0.483 s, just short of the key at 0.5, which the 30th reaches.
  run_frames(29);
  EXPECT_THAT(heard, ElementsAre("begin"));
  run_frames(1);
  EXPECT_THAT(heard, ElementsAre("begin", "b", "a"));
  run(3);
  EXPECT_THAT(heard, ElementsAre("begin", "b", "a", "last", "done"));
  EXPECT_EQ(crane.current(), "lift");
  EXPECT_THAT(crane.bone_position("tip"), IsAt(0, 3));
}

TEST_F(SkeletonTest, ALongFrameLosesNoLapAndSeesEachEventsPose) {
  Skeleton& crane = figure();
  // Adds to the subscription made in figure, so heard goes on filling. The pose must be that of
  // the event's own moment, not of the frame's end.
  crane.events.subscribe(&crane, [&](const std::string& event) {
    if (event == "last") {
      EXPECT_THAT(crane.bone_position("tip"), IsAt(0, 3));
    }
  });
  crane.loop("lift", note("lap"));
  // One frame now covers 130 / 60 = 2.17 s: two laps of 1 s, and 0.17 s of a third in which only
  // begin is due.
  crane.time_scale = 130;
  run_frames(1);
  EXPECT_THAT(heard, ElementsAre("begin", "b", "a", "last", "lap", "begin", "b", "a", "last", "lap", "begin"));
}

TEST_F(SkeletonTest, AClipEndedFromItsOwnEventFiresNothingMore) {
  const std::function<void(Skeleton&)> endings[] = {
      [](Skeleton& crane) { crane.play("rest"); },
      [](Skeleton& crane) { crane.clear(); },
      [](Skeleton& crane) { crane.object().set_active(false); },
  };
  for (const auto& ending : endings) {
    heard.clear();
    Skeleton& crane = figure();
    crane.events.subscribe(&crane, [&](const std::string& event) { event == "b" ? ending(crane) : void(); });
    // A frame now spans 1.67 s, so a, last and the completion are due in the same update in which
    // b ends the clip. Even a, written in the same key, must not follow.
    crane.time_scale = 100;
    crane.play("lift", note("done"));
    run_frames(3);
    EXPECT_THAT(heard, ElementsAre("begin", "b"));
  }
}

TEST_F(SkeletonTest, ARoutineGoesOnInsideTheCompletionOfTheClipItWaitsFor) {
  Skeleton& crane = figure();
  crane.start(lift_then_rest(&crane));
  run(3);
  EXPECT_THAT(heard, ElementsAre("begin", "b", "a", "last", "lifted"));
  EXPECT_EQ(crane.current(), "rest");

  heard.clear();
  const RoutineHandle cut = crane.start(lift_then_rest(&crane));
  // Replaces lift before a frame has passed, so not even begin is heard. The completion never
  // comes, and the routine goes on waiting.
  crane.play("rest");
  run(3);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(cut.running());
}

TEST_F(SkeletonTest, CompletionMayChainClipsAndDestroyTheObject) {
  const Handle<Skeleton> crane = figure();
  crane->play("rest", [&] {
    crane->play("lift", [&] {
      crane->object().destroy();
      // Asked for after the destruction, this must start nothing, or begin would be heard again
      // after last.
      crane->loop("lift");
    });
  });
  run(3);
  EXPECT_FALSE(crane);
  EXPECT_THAT(heard, ElementsAre("begin", "b", "a", "last"));
}

TEST_F(SkeletonTest, LoopingTheSameClipEveryFrameLetsItRun) {
  Skeleton& crane = figure();
  // The 31 frames make 0.52 s. If each call restarted the clip, begin would repeat and the key at
  // 0.5 would never be reached.
  for (int frame = 0; frame < 31; ++frame, run_frames(1)) crane.loop("lift");
  EXPECT_THAT(heard, ElementsAre("begin", "b", "a"));
}

TEST_F(SkeletonTest, AMissingClipWarnsOnceAndStillCompletes) {
  Skeleton& crane = figure();
  for (int i = 0; i < 2; ++i, run_frames(1)) crane.play("dance", note("done"));
  EXPECT_THAT(heard, ElementsAre("done", "done"));
  EXPECT_THAT(complaints().warnings, ElementsAre(HasSubstr("dance")));
}

TEST_F(SkeletonTest, ClipsCrossFadeAndClearingHoldsThePose) {
  Skeleton& crane = figure();
  crane.loop("rest");
  run_frames(2);
  crane.loop("raised");
  // Three frames are 0.05 s of a fade of 0.2, so the angle lies between 0 and 90, clear of both
  // ends.
  run_frames(3);
  const float partway = crane.bone_angle("tip");
  EXPECT_THAT(partway, testing::AllOf(testing::Gt(10), testing::Lt(80)));
  crane.clear();
  run(1);
  EXPECT_EQ(crane.current(), "");
  EXPECT_FLOAT_EQ(crane.bone_angle("tip"), partway);
}

TEST_F(SkeletonTest, BonesFollowAMirroredObject) {
  Skeleton& crane = figure();
  crane.set_position({10, 0});
  crane.object().set_local_scale({-2, 2});
  crane.play("lift");
  run(0.5f);
  // Halfway through lift the arm is at 45 degrees and the tip at (1.414, 2.414). Scaled by (-2, 2)
  // and moved by 10 that is (10 - 2.828, 4.828), and the mirrored angle is 180 - 45 = 135.
  EXPECT_THAT(crane.bone_position("tip"), IsAt(7.172f, 4.828f));
  EXPECT_NEAR(crane.bone_angle("tip"), 135, 0.1f);
  EXPECT_FALSE(crane.find_bone("beak"));
}

TEST_F(SkeletonTest, KeysPlaceTheTip) {
  // Some of the cases traced: mirror swaps arm_far with arm, so the pose far raises the near arm.
  // rest and lift joined take 2 s, stretched to 4, so time 3 is halfway through lift, at 45
  // degrees. The spin has raised the arm by 90 degrees after 1 s, while the bob, a quarter through
  // its 4 s, adds its full height of 1.
  const struct {
    std::string_view rig;
    float time;
    Vec2 tip;
  } cases[] = {
      {"clips: {test: {0: up, 1: level}}", 1, {2, 1}},              // a pose sets the whole body
      {"clips: {test: {0: up, 1: {base: [0, 1, 0]}}}", 1, {1, 3}},  // another key does not
      {"clips: {test: {0: {mirror: far}}}, poses: {far: {arm_far: 90}}", 0, {0, 3}},
      {"clips: {test: raised}, poses: {up: {scale: 2}}", 0, {0, 6}},        // added to the inherited pose
      {"clips: {test: {0: level, 1: up, 2: up, 3: level}}", 1.5f, {0, 3}},  // no overshoot in a hold
      {"clips: {test: {loop: 2, 0: level, 1: up}}", 2, {2, 1}},
      {"clips: {test: {like: [rest, lift], length: 4}}", 3, {1.414f, 2.414f}},
      {"clips: {test: {length: 2, spin: {arm: 90}, bob: [1, 4]}}", 1, {0, 4}},
      {"clips: {test: raised}, bones: {tip: {parent: arm3}, arm: {links: 3, step: [1, 0]}}", 0, {0, 5}},
      {"clips: {test: raised}, feet: {arm: tip}", 0, {0, 0}},
      {"clips: {test: {like: raised, airborne: true}}, feet: {arm: tip}", 0, {0, 3}},
  };
  // In the last three cases, the links form a chain ending in arm3, two steps of 1 along, and the
  // tip is 2 further: raised, that is 1 + 4 = 5. With feet the body is lowered until the tip
  // stands at 0, unless the clip is airborne.
  int number = 0;
  for (const auto& [rig, time, tip] : cases) {
    const std::string name = fmt::format("case{}", ++number);
    add_entries("rigs", fmt::format("{}: {{extends: crane, {}}}", name, rig));
    Skeleton& crane = figure(name);
    crane.play("test");
    crane.advance(time);
    EXPECT_THAT(crane.bone_position("tip"), IsAt(tip.x, tip.y)) << rig;
  }
}

TEST_F(SkeletonTest, AKindRetimesAnInheritedClipAndHangsEventsOnIt) {
  const Rig rig =
      variant("{extends: crane, clips: {lift: {like: lift, length: 2, events: {half: c, 0.1: d, end: e}}}}").rig;
  std::string timeline;
  for (const ClipEvent& event : rig.events("lift")) timeline += fmt::format("{}@{} ", event.name, event.time);
  // Doubling the length moves b and a from 0.5 to 1 and last from 1 to 2. The mark half moves
  // along to 1, while the added 0.1 counts in the new length. At equal times inherited events come
  // first.
  EXPECT_EQ(timeline, "begin@0 d@0.1 b@1 a@1 c@1 last@2 e@2 ");
  EXPECT_EQ(Rig::named("crane").length("lift"), 1);
}

TEST_F(SkeletonTest, ARemovedBoneTakesItsChildrenAndKeysAlong) {
  const Rig rig = variant("{extends: crane, bones: {arm: remove}}").rig;
  EXPECT_EQ(rig.data().find_bone("tip"), -1);
  // lift uses the pose up, which turns the removed arm. That key goes with the bone, so the clip
  // is not refused for an unknown one.
  EXPECT_TRUE(rig.has_clip("lift"));
}

TEST_F(SkeletonTest, MistakesInARigNameTheirLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"clips: {x: {0: {leg: 5}}}", "no bone \"leg\""},
      {"clips: {x: {0: down}}", "unknown pose"},
      {"clips: {x: y, y: x}", "made from itself"},
      {"clips: {x: x}", "no inherited clip"},
      {"clips: {x: {like: lift, events: {hit: a}}}", "\"hit\" is not a time"},
      {"clips: {x: {lenght: 1}}", "lenght"},
      {"poses: {up: {pose: up}}", "made from itself"},
      {"bones: {arm: {parent: tip}}", "hangs from itself"},
      {"sheet: nowhere", "no bone has a picture"},
      {"sheet: swordswoman, bones: {arm: {picture: wing}}", "no picture \"wing\""},
  };
  int number = 0;
  for (const auto& [yaml, message] : cases) {
    const std::string name = fmt::format("case{}", ++number);
    // The whole rig stands on the second line, so that is the line to blame. The case x: x asks
    // for an inherited clip of that name, which crane lacks, while x and y made from each other
    // form a circle.
    add_entries("rigs", fmt::format("{}:\n  {{extends: crane, {}}}", name, yaml), "faulty.yaml");
    EXPECT_THAT([&] { Rig::named(name); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("faulty.yaml:2"), HasSubstr(message))));
  }
}

TEST_F(SkeletonTest, AClipThatItsRigLacksIsBlamedOnTheLineThatNamedIt) {
  add_entries("templates", R"(
bird: {Skeleton: {rig: crane, clip: rest}}
stray:
  extends: bird
  Skeleton: {clip: dance}
moved: {extends: bird, Skeleton: {clip: lift}}
swapped: {extends: bird, Skeleton: {clip: attack, rig: swordswoman}}
)",
              "flock.yaml");
  EXPECT_THAT([] { examine_template("stray"); },
              testing::ThrowsMessage<ContentError>(
                  testing::AllOf(testing::StartsWith("flock.yaml:5: "), HasSubstr("no clip \"dance\""))));
  // swapped names its clip before its rig. As crane has no attack, the clip can be checked only
  // once the rig is settled.
  for (const char* name : {"bird", "moved", "swapped"}) EXPECT_NO_THROW(examine_template(name)) << name;
  EXPECT_EQ(object_count(), 0);
}

TEST_F(SkeletonTest, AnAttachmentOutlastsClipsAndWrongNames) {
  Skeleton& hero = figure("swordswoman");
  hero.set_attachment("weapon", "jade_sword");
  hero.play("attack");
  run(1);
  hero.set_attachment("weapon", "ladle");
  hero.set_attachment("pocket", "weapon");
  EXPECT_EQ(hero.attachment("weapon").name(), "swordswoman/jade_sword");
  EXPECT_THAT(take_errors(), ElementsAre("Attachment not found: ladle", "Slot not found: pocket"));

  hero.clear_attachment("weapon");
  hero.clear_attachment("pocket");
  EXPECT_FALSE(hero.attachment("weapon"));
  EXPECT_THAT(take_errors(), ElementsAre("Slot not found: pocket"));
}

TEST_F(SkeletonTest, APoseLeavesAloneALookThatOnlyKeysSet) {
  Skeleton& hero = variant(R"({extends: swordswoman, poses: {unseen: {alpha: 0}},
      clips: {keyed: {0: {pose: stand, alpha: 0}, 0.1: stand}, posed: {0: unseen, 0.1: stand}}})");
  // In keyed the alpha of 0 stands in the key itself, so the later stand leaves it and nothing is
  // drawn. In posed it comes from the pose unseen, and the next pose brings the figure back.
  for (const auto& [clip, seen] : {std::pair{"keyed", false}, {"posed", true}}) {
    hero.play(clip);
    run(0.5f);
    DrawList list;
    draw_frame(list);
    EXPECT_EQ(list.triangle_count() > 0, seen) << clip;
  }
}

TEST_F(SkeletonTest, TheSlashGlowsOnlyDuringTheStrike) {
  Skeleton& hero = figure("swordswoman");
  const auto glows = [] {
    DrawList list;
    draw_frame(list);
    // An empty frame would have no glow either, so the figure must be seen to be drawn.
    EXPECT_GT(list.triangle_count(), 30);
    return std::ranges::any_of(list.batches(), &DrawList::Batch::additive);
  };
  hero.play("attack");
  EXPECT_FALSE(glows());
  ASSERT_TRUE(run_until([&] { return !heard.empty(); }));
  EXPECT_TRUE(glows());
  run(1);
  EXPECT_FALSE(glows());
}

TEST_F(SkeletonTest, APartThatIsClearWithinPaintsOnlyWhatHoldsItAtAnyTurnAndLooksTheSame) {
  make("{Camera: {size: 5, clear_color: '#000000'}}");
  make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  Skeleton& wheel = figure("wheel");
  Object& whole = make("{Sprite: {picture: walls/ring}}");
  const Picture ring = Picture::named("walls/ring");
  ASSERT_TRUE(ring.sparse());
  // The ring's share of the screen: the camera's size of 5 is half the height, so the view is 10
  // high and 10 * 16 / 9 wide.
  const float extent = ring.size().x * ring.size().y / (10 * 10 * 16.0f / 9);
  // Draws with and without the one object while the other is hidden; the difference cancels out
  // the backdrop. Both are active again afterwards.
  const auto painted_by = [](Object& drawn, Object& left_out) {
    DrawList list;
    left_out.set_active(false);
    draw_frame(list);
    const float with = list.screens_painted();
    drawn.set_active(false);
    draw_frame(list);
    drawn.set_active(true);
    left_out.set_active(true);
    return with - list.screens_painted();
  };
  // Takes the object to hide, so shot_of(whole) shows the wheel and the other call the sprite.
  const auto shot_of = [](Object& left_out) {
    left_out.set_active(false);
    const Screenshot shot = take_screenshot();
    left_out.set_active(true);
    return shot;
  };
  for (const float turn : {0.0f, 30.0f, 71.5f}) {
    SCOPED_TRACE(turn);
    wheel.object().set_rotation(turn);
    whole.set_rotation(turn);
    // Its columns: the ring and a texel either side, not the clear disc inside it or the corners.
    EXPECT_LT(painted_by(wheel.object(), whole), 0.6f * extent);
    // A sprite draws it whole once turned, and column by column only upright; but even whole, it paints only the
    // pieces that its sheet keeps of it, which leave out the corners and much of the clear disc.
    if (turn != 0) {
      EXPECT_LT(painted_by(whole, wheel.object()), 0.8f * extent);
    }
    // As the sprite draws it, it is the same picture: no pixel along a seam between columns is left out or painted
    // twice, and nothing that the filtering smears past the edge of a column is lost.
    const Screenshot columns = shot_of(whole), drawn_whole = shot_of(wheel.object());
    int differ = 0, most = 0;
    for (size_t i = 0; i < columns.pixels.size(); ++i) {
      const Pixel a = columns.pixels[i], b = drawn_whole.pixels[i];
      // Adds up three channels, so a pixel off by 2 in each gives 6, the most allowed below.
      const int by = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      differ += by > 0;
      most = std::max(most, by);
    }
    EXPECT_LE(most, 6);
    EXPECT_LT(differ, 200);
  }
}

}  // namespace
}  // namespace ink
