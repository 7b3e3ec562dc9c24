/*
 * Drives objects and their components through creation, frames, scene changes and destruction, and
 * checks the order in which callbacks run and what remains afterwards. Probes write their
 * callbacks into a shared diary; taking it also empties it, so each check sees what happened since
 * the last. Destruction and scene loads take effect when frames run, which is why most checks
 * first run one. The later tests cover poses under mirrored, turned and flattened parents, and
 * shaking.
 */
#include "engine/content/library.h"
#include "engine/scene/probe.h"
#include "engine/scene/shake.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifeCycle = EngineTest;

TEST_F(LifeCycle, CreationRunsInsideTheCallAndStartsLaterByPriority) {
  Object& root =
      make("children: {a: {Probe: {}}, hidden: {active: false, Probe: {count: 3}}, eager: {EagerProbe: {}}}");
  // All creations come before the first enabling. The eager probe leads here although it is listed
  // last, yet it starts after the plain one.
  EXPECT_THAT(take_diary(), ElementsAre("eager create", "a create", "eager enable", "a enable"));
  run_frames(2);
  EXPECT_THAT(take_diary(), ElementsAre("a start", "eager start"));

  // The fields of an inactive object are already filled from its content, though its creation
  // callback waits until it is first activated.
  EXPECT_EQ(root.child("hidden")->get<Probe>()->count, 3);
  root.child("hidden")->set_active(true);
  EXPECT_THAT(take_diary(), ElementsAre("hidden create", "hidden enable"));
  // Switching off and on again repeats neither creation nor start.
  root.child("a")->set_active(false);
  root.child("a")->set_active(true);
  run_frames(1);
  EXPECT_THAT(take_diary(), ElementsAre("a disable", "a enable", "hidden start"));
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrderAndOldestFirst) {
  // Picks which callbacks reach the diary; starts and enablings are left out here.
  Probe::recorded = {"step", "frame", "routine", "late", "destroy"};
  Object& root = make("children: {a: {Probe: {}}, b: {Probe: {}}}");
  run_frames(1);
  Probe& a = *root.child("a")->get<Probe>();
  // Enabling a component again must not move it behind younger ones: `a` still steps before `b`.
  a.set_enabled(false);
  a.set_enabled(true);
  a.after(next_frame(), [&] { a.note("routine"); });
  // Destroyed before the frame, `b` still goes through all its phases and goes at the end.
  root.child("b")->destroy();
  // Throws away what the first frame wrote.
  take_diary();
  run_frames(1);
  EXPECT_THAT(take_diary(),
              ElementsAre("a step", "b step", "a frame", "b frame", "a routine", "a late", "b late", "b destroy"));
}

TEST_F(LifeCycle, StepsFollowGameTimeAndFramesGoOnWhileItStandsStill) {
  Probe& probe = *make("Probe: {}").get<Probe>();
  int steps = 0, frames = 0;
  float stepped = 0, elapsed = 0;
  probe.on["step"] = [&] { ++steps, stepped += frame_time(); };
  probe.on["frame"] = [&] { ++frames, elapsed += frame_time(); };
  run(1);
  set_time_scale(0);
  run(1);
  // One second holds 50 steps of 0.02. Frames come at 60 a second for both seconds, but those of
  // the second one have a frame time of 0, so `elapsed` stays at 1.
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(frames, 120);
  EXPECT_NEAR(stepped, 1, 1e-4);
  EXPECT_NEAR(elapsed, 1, 1e-4);
}

TEST_F(LifeCycle, HandlesEmptyAtTheEndOfTheFrameAndNeverReachALaterObject) {
  const Handle<Object> parent = make("children: {child: {Probe: {}}}");
  const Handle<Probe> probe = parent->get_in_children<Probe>();
  parent->set_active(false);
  parent->destroy();
  // Neither switching off nor asking for destruction empties a handle before the frame has ended.
  EXPECT_TRUE(probe);
  run_frames(1);
  // New objects may take the place of the old one, and the old handle must not be equal to any of
  // theirs.
  for (int i = 0; i < 10; ++i) EXPECT_NE(Handle<Object>(make("Probe: {}")), parent);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(probe);
}

TEST_F(LifeCycle, FollowingAnEmptyHandleCostsOneCallbackAndLogsAnError) {
  Probe& careless = *make("Probe: {}").get<Probe>();
  Probe& next = *make("Probe: {}").get<Probe>();
  // The target was never set. Following it ends this callback with a logged error, and the probe
  // after it still gets its frame.
  careless.on["frame"] = [&] { careless.target->destroy(); };
  next.on["frame"] = [&] { ++next.count; };
  run_frames(1);
  EXPECT_EQ(next.count, 1);
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("missing reference to Object (in Probe)")));
}

TEST_F(LifeCycle, SubscriptionsEndWithTheirSubscriber) {
  Signal<int> signal;
  Probe& gone = *make("Probe: {}").get<Probe>();
  Probe& stays = *make("Probe: {}").get<Probe>();
  signal.subscribe(&gone, [](int) { FAIL(); });
  signal.subscribe(&stays, &Probe::add);
  gone.object().destroy();
  // The subscriber goes at the end of this frame, so the signal is sent only afterwards.
  run_frames(1);
  signal.emit(2);
  EXPECT_EQ(stays.count, 2);
}

TEST_F(LifeCycle, FindingSeesExactNamesOfActiveObjectsAndPrefersTheOldest) {
  Object& holder = make_object("holder");
  // The trailing space belongs to the name; a search for "page" must not find it.
  Object& old = make_object("page ", &holder);
  Object& young = make_object("page ");
  // Tagged youngest first, so that the order of the result can only come from age.
  young.set_tag("tagged");
  old.set_tag("tagged");
  EXPECT_FALSE(find_object("page"));
  // An object under an inactive parent counts as inactive too, which leaves the younger one to be
  // found.
  holder.set_active(false);
  EXPECT_EQ(find_object("page "), &young);
  holder.set_active(true);
  EXPECT_EQ(find_object("page "), &old);
  EXPECT_THAT(find_all_tagged("tagged"), ElementsAre(&old, &young));
}

TEST_F(LifeCycle, ASceneReplacesAllButKeptRootsAndAFaultyOneReplacesNothing) {
  // Targets are given by name. `b` exists in its scene, while nothing in the other is called `y`,
  // so that scene cannot be built.
  add_entries("scenes",
              "room: {children: {a: {Probe: {target: b}}, b: {}}}\nfaulty: {children: {x: {Probe: {target: y}}}}");
  const Handle<Object> kept = make_object("kept");
  kept->keep_across_scenes();
  const Handle<Object> adopted = make_object("adopted", kept);
  const Handle<Object> strayed = make_object("strayed");
  strayed->keep_across_scenes();
  // Being kept counts for roots. Under an ordinary parent this object goes along with that parent.
  strayed->set_parent(&make_object("ordinary"));

  load_scene("room");
  run_frames(1);
  EXPECT_TRUE(adopted);
  EXPECT_FALSE(strayed);
  EXPECT_EQ(find_object<Probe>("a")->target, find_object("b"));
  EXPECT_THAT(take_diary(), ElementsAre("a create", "a enable", "a start"));

  load_scene("faulty");
  run_frames(1);
  EXPECT_EQ(scene_name(), "room");
  // The kept object, its child, `a` and `b`: nothing of the faulty scene has stayed behind.
  EXPECT_EQ(object_count(), 4);
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("no object \"y\"")));
}

TEST_F(LifeCycle, WhatIsCarriedOutOfADoomedObjectComesToLife) {
  Object& doomed = make("children: {early: {Probe: {}}, late: {active: false, Probe: {}}}");
  doomed.destroy();
  // Activated after its parent was condemned, so its creation is still owed when it is carried
  // out.
  doomed.child("late")->set_active(true);
  Object& rescuer = make("Probe: {}");
  // Each pass detaches the first child, so the next one moves up until none is left. The handle is
  // checked first because the parent is gone by the second frame.
  rescuer.get<Probe>()->on["frame"] = [doomed = Handle(doomed)] {
    while (doomed && doomed->child(0)) doomed->child(0)->set_parent(nullptr);
  };
  run_frames(2);
  EXPECT_THAT(take_diary(), testing::IsSupersetOf({"early start", "late create", "late enable", "late start"}));
}

TEST_F(LifeCycle, EverythingThatGoesIsDisabledAndDestroyedWhateverTheCallbacksDo) {
  Probe::recorded = {"disable", "destroy"};
  Object& root = make("children: {a: {Probe: {}}, b: {Probe: {}}}");
  Object& newcomer = make("Probe: {}");
  newcomer.set_name("newcomer");
  Probe& a = *root.child("a")->get<Probe>();
  // Switches the parent back on in the middle of its removal, which must not save it.
  a.on["disable"] = [&] { root.set_active(true); };
  // Moves an outsider under the parent while it is being destroyed, so the newcomer has to be
  // disabled and destroyed as well.
  a.on["destroy"] = [&] { newcomer.set_parent(&root); };
  root.destroy();
  run_frames(1);
  EXPECT_THAT(take_diary(),
              ElementsAre("a disable", "a destroy", "b disable", "b destroy", "newcomer disable", "newcomer destroy"));
  EXPECT_EQ(object_count(), 0);
}

TEST_F(LifeCycle, ANewGameStartsFromNothing) {
  make("Probe: {}");
  // A stopped clock, an object and diary entries are left behind so that the restart has something
  // to clear.
  set_time_scale(0);
  restart();
  EXPECT_THAT(Probe::diary, IsEmpty());
  EXPECT_EQ(object_count(), 0);
  EXPECT_EQ(time_scale(), 1);
}

using Transforms = EngineTest;

TEST_F(Transforms, TheWorldPoseCanBeSetAndKeptUnderAnyParent) {
  for (const char* parent_yaml :
       {"{at: [3, 1], scale: [-2, 2]}", "{rotation: 40, scale: [-1, 1]}", "{rotation: 200}"}) {
    SCOPED_TRACE(parent_yaml);
    Object& child = make_object("child", &make(parent_yaml));
    child.set_position({5, -2});
    // The vector has length 3, but only its direction counts: the right axis is expected to be the
    // unit vector up.
    child.set_right({0, 3});
    // The first round checks the pose under the parent, the second after detaching, which must
    // keep position, direction and scale.
    for (int round = 0; round < 2; ++round) {
      EXPECT_LT(distance(child.position(), Vec2(5, -2)), 1e-4);
      EXPECT_LT(distance(child.right(), kUp), 1e-4);
      const Vec2 scale = child.scale();
      child.set_parent(nullptr);
      EXPECT_EQ(child.scale(), scale);
    }
  }
}

TEST_F(Transforms, MirroringMirrorsChildrenAndAZeroScaleStaysFinite) {
  Object& parent = make("{at: [1, 0], children: {hand: {at: [2, 1]}}}");
  Object& hand = *parent.child("hand");
  EXPECT_EQ(hand.position(), Vec2(3, 1));
  // The hand's offset of 2 is flipped around the parent at x = 1, giving 1 - 2 = -1.
  parent.set_local_scale({-1, 1});
  EXPECT_EQ(hand.position(), Vec2(-1, 1));
  parent.set_local_scale({0, 1});
  hand.set_position({7, 4});
  // With an x scale of 0 every child lies at the parent's x, so 7 cannot be reached and x stays at
  // 1, while y is set as asked.
  EXPECT_EQ(hand.position(), Vec2(1, 4));
}

TEST_F(Transforms, AShakeIsOnlySeenAndEndsWhereItBegan) {
  Object& object = make("at: [1, 2]");
  shake(object, 0.2f, 0.5f);
  run_frames(2);
  // The shake moves where the object is drawn and leaves its real position alone, so code that
  // reads the position does not notice it.
  EXPECT_NE(object.drawn_position(), Vec2(1, 2));
  EXPECT_EQ(object.position(), Vec2(1, 2));
  run(0.2f);
  EXPECT_EQ(object.drawn_position(), Vec2(1, 2));
  EXPECT_FALSE(is_shaking(object));
}

}  // namespace
}  // namespace ink
