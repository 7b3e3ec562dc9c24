#include "game/bosses/fire_dragon/fire_dragon.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/spline_shape.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss_test.h"
#include "game/bosses/fire_dragon/dragon_arena.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/world/camera_follow.h"
#include "game/world/movers.h"
#include "support/game_test.h"

namespace ink {
namespace {

constexpr float kFloor = -4;
/// The floor between his pools.
constexpr float kFloorLeft = -8.6f, kFloorRight = 12.6f;

/// His arena, with the hero walked in to the edge of the floor and his word over.
class FireDragonTest : public GameTest {
 protected:
  FireDragonTest() {
    局内状态::关卡_当前 = 局内状态::关卡_最高 = 4;
    局内状态::当前房间类型 = 房间::boss;
    enter();
  }

  void enter() {
    enter_scene(场景::boss_炎龙);
    run(1);
    hero = find_hero();
    hero->属性_最大生命值 = hero->属性_当前生命值 = 100000;
    trigger = find_object<boss_炎龙_战斗触发>("boss_炎龙_战斗触发");
  }
  void walk_in() {
    put_hero(-6);
    run(0.2f);
  }
  void begin() {
    walk_in();
    trigger->开启炎龙战斗();
    run(0.1f);
    boss = find_all<boss_炎龙>().front();
    enemy = boss->get<敌人_基础属性>();
  }
  /// After his entrance and his first attack he attacks no more, and the test plays his parts.
  void begin_and_rest() {
    begin();
    wait_for_clip("idle", 15);
    boss->攻击冷却时间 = 1000;
    wait_for([&] { return enemy->是否攻击状态(); }, 5);
    wait_for([&] { return !enemy->是否攻击状态(); }, 30);
  }
  void put_hero(float x) { hero->set_position({x, kFloor}); }
  const std::string& clip() const { return enemy->skeletonAnimation->current(); }
  void fire(const std::string& event) { enemy->skeletonAnimation->events.emit(event); }

  double wait_for(const std::function<bool()>& done, float limit = 60) {
    const double began = game_time();
    while (!done() && game_time() < began + limit) run_frames(1);
    EXPECT_TRUE(done()) << "still in " << clip();
    return game_time() - began;
  }
  double wait_for_clip(std::string_view name, float limit = 60) {
    return wait_for([&] { return clip() == name; }, limit);
  }
  static std::set<Object*> out(池 kind) {
    std::set<Object*> copies;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == kind) copies.insert(copy);
    }
    return copies;
  }
  /// Each copy of the kind that comes out until `done`.
  int taken_until(池 kind, const std::function<bool()>& done, float limit = 30) {
    std::set<Object*> out_now = out(kind);
    int taken = 0;
    const double began = game_time();
    while (!done() && game_time() < began + limit) {
      run_frames(1);
      const std::set<Object*> now = out(kind);
      for (Object* copy : now) taken += !out_now.contains(copy);
      out_now = now;
    }
    return taken;
  }
  bool controls_held() const { return hero->get<角色_通用操作>()->是否停止角色控制; }
  /// What the camera shows, shakes left out.
  static Rect view() {
    return Rect::around(find_camera_follow()->position(), kScreenSize * (2 * main_camera()->size / kScreenSize.y));
  }
  /// His head and neck as drawn, which is what shows of him over the lava; the body that trails behind lies under it.
  Rect figure() const { return enemy->skeletonAnimation->bounds(enemy->object().drawn_transform()); }

  Handle<角色_基础属性> hero;
  Handle<boss_炎龙_战斗触发> trigger;
  Handle<boss_炎龙> boss;
  Handle<敌人_基础属性> enemy;
};

TEST_F(FireDragonTest, TheFirstMeetingIsHisLongerWordAndOnlyOnce) {
  存储控制器::是否不是首次进入炎龙 = false;
  walk_in();
  EXPECT_EQ(UI界面通用::对话人物, "炎龙");
  EXPECT_EQ(UI界面通用::对话序号, 1);
  EXPECT_TRUE(存储控制器::是否不是首次进入炎龙);
  EXPECT_TRUE(find_all<boss_炎龙>().empty());

  enter_scene(场景::boss_炎龙);
  run(1);
  hero = find_hero();
  walk_in();
  EXPECT_EQ(UI界面通用::对话序号, 0);
}

TEST_F(FireDragonTest, HeHoldsTheHeroThroughHisEntranceAndHisDeathClearsTheRunAndLowersTheLava) {
  begin();
  EXPECT_TRUE(controls_held());
  const Handle<Object> walls = find_object("战斗中空气墙");
  ASSERT_TRUE(walls);
  EXPECT_TRUE(find_camera_follow()->是否切换到第二镜头位置);
  // His entrance looks at his mouth where it comes up, in the world.
  const Handle<Object> focus = find_object("嘴巴中心_Transform");
  ASSERT_TRUE(focus);
  EXPECT_LT(distance(focus->position(), boss->position()), 8.0f);
  EXPECT_LT(focus->position().x, boss->position().x - 1);

  wait_for_clip("idle", 15);
  EXPECT_FALSE(controls_held());
  EXPECT_FALSE(enemy->是否无敌);

  fire("岩浆开始上升");
  run(1);
  const Handle<Object> lava = find_object("岩浆_左");
  EXPECT_NEAR(lava->position().y, -3, 0.01f);
  enemy->敌人受伤({.传入攻击力 = 10000000});
  EXPECT_TRUE(局内状态::是否通关);
  EXPECT_FALSE(walls->active());
  run(1);
  EXPECT_NEAR(lava->position().y, -5, 0.01f);
}

// Wherever she stands on the floor between his pools, the camera shows the middle of his body once it has come to
// rest, whenever he is above the lava from the moment he comes up at either pool, for the view goes there while he is
// still under, and the place where he falls, over several fights.
TEST_F(FireDragonTest, HeAndHisFallAreSeenWhereverSheStands) {
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    if (seed > 1) enter();
    dice() = Random(seed);
    begin();
    // By the time he comes up out of his pool the view is drawn out, and the whole of him is seen through the rest of
    // his entrance.
    wait_for([&] { return !out(池::熔岩飞溅).empty(); }, 5);
    EXPECT_EQ(main_camera()->size, trigger->战斗镜头大小);
    while (clip() == "出场" && !HasFailure()) {
      EXPECT_TRUE(view().contains(figure()))
          << "him from " << figure().min.x << " to " << figure().max.x << " in his entrance, in the view from "
          << view().min.x << " to " << view().max.x;
      run_frames(1);
    }
    // His entrance turns the view from his mouth to the floor, which shows him whole with her where she came in.
    wait_for([&] { return find_camera_follow()->镜头跟随位置 == find_object("视角切换"); }, 15);
    wait_for([&] { return clip() == "idle" || find_camera_follow()->镜头跟随位置 != find_object("视角切换"); }, 15);
    EXPECT_TRUE(view().contains(enemy->get<Collider>()->bounds()))
        << "him in his entrance, in the view from " << view().min.x << " to " << view().max.x;
    EXPECT_TRUE(view().contains(hero->get<Collider>()->bounds())) << "her, as he comes in";
    wait_for_clip("idle", 15);
    enemy->属性_最大生命值 = enemy->属性_生命值 = 100000000;
    int seen = 0, under = 0;
    double shown_since = game_time(), hidden_since = game_time();
    for (int stand = 0; stand < 30 && !HasFailure(); ++stand) {
      put_hero(dice().fraction(kFloorLeft, kFloorRight));
      const double stood = game_time();
      while (game_time() < stood + 2 && !HasFailure()) {
        run_frames(1);
        boss->露面() ? hidden_since = game_time() : shown_since = game_time();
        // While he is under the lava there is nothing to sink for, and the view shows no more of the ground under
        // the floor than the hall's own bounds do.
        if (game_time() >= std::max(stood, hidden_since) + 1) {
          ++under;
          EXPECT_GE(view().min.y, find_camera_follow()->最小位置.y - main_camera()->size - 0.01f)
              << "the view down to " << view().min.y << " while he is under, with her at " << hero->position().x;
        }
        if (game_time() < std::max(stood + 1, shown_since + 0.1)) continue;
        ++seen;
        EXPECT_TRUE(view().contains(enemy->center()))
            << "him at " << enemy->center().x << " in " << clip() << ", with her at " << hero->position().x
            << ", the view from " << view().min.x << " to " << view().max.x;
        EXPECT_TRUE(view().contains(hero->get<Collider>()->bounds())) << "her at " << hero->position().x;
      }
    }
    EXPECT_GT(seen, 900);
    EXPECT_GT(under, 60);

    // He falls at the far side of the floor from her.
    put_hero(boss->position().x < 2 ? kFloorRight : kFloorLeft);
    run(1);
    const Vec2 fell = enemy->center();
    enemy->属性_生命值 = 1;
    enemy->敌人受伤({.传入攻击力 = 100});
    ASSERT_TRUE(局内状态::是否通关);
    局内状态::是否通关 = false;
    const double died = game_time();
    while (game_time() < died + 2 && !HasFailure()) {
      run_frames(1);
      EXPECT_TRUE(view().contains(fell)) << "his fall at " << fell.x << ", with her at " << hero->position().x;
    }
  }
}

// Sunk under his lava his head lies beside the pool, under the rock of the floor, where nothing of him may show; and he
// is gone as he dies, while a figure of him sinks into his pool in the look that he fell in.
TEST_F(FireDragonTest, NothingOfHimShowsUnderHisLavaAndHisFigureSinksInTheLookThatHeFellIn) {
  begin_and_rest();
  enemy->skeletonAnimation->loop("攻击_3_消失闲置");
  run(0.2f);
  ASSERT_FALSE(boss->露面());
  for (const Skeleton::DrawnPart& part : enemy->skeletonAnimation->drawn_parts()) {
    EXPECT_LT(part.color.a, 0.01f) << part.picture.name();
  }

  enemy->skeletonAnimation->play("攻击_3_出现");
  run(0.5f);
  boss->是否状态2 = true;
  const Vec2 at = boss->position();
  last_blow(*enemy);
  run(0.5f);
  const auto figure = toppling_figure(*trigger);
  ASSERT_TRUE(figure);
  EXPECT_LT(distance(figure->position(), at), 0.01f);
  EXPECT_TRUE(figure->attachment("头发1").name().ends_with("/头发1_白")) << figure->attachment("头发1").name();
  EXPECT_TRUE(view().contains(figure->position()));
}

TEST_F(FireDragonTest, BelowSixtyPercentHeFinishesHisAttackThenSinksAndComesBackWhiteWithTwoMoreAttacks) {
  begin();
  wait_for_clip("idle", 15);
  wait_for([&] { return enemy->是否攻击状态(); }, 5);
  const std::string attacking = clip();
  enemy->属性_生命值 = enemy->属性_最大生命值 * 6 / 10;
  run_frames(2);
  EXPECT_EQ(clip(), attacking);
  EXPECT_TRUE(boss->是否状态2);

  wait_for_clip("切换状态2_消失", 40);
  wait_for_clip("切换状态2_出现", 12);
  EXPECT_NEAR(boss->position().x, find_object("右边位置")->position().x, 0.01f);
  EXPECT_FALSE(enemy->faces_right());
  EXPECT_EQ(enemy->skeletonAnimation->attachment("背后7"), enemy->skeletonAnimation->attachment("背后"));
  EXPECT_NE(enemy->skeletonAnimation->attachment("背后"), Picture());

  // From here on he draws the fan and the ambushes too, and never one number twice running.
  enemy->属性_最大生命值 = enemy->属性_生命值 = 100000000;
  std::set<std::string> seen;
  std::string playing;
  for (int changes = 0; changes < 300 && !HasFailure(); ++changes) {
    wait_for([&] { return clip() != playing; }, 30);
    playing = clip();
    seen.insert(playing);
    put_hero(std::clamp(hero->position().x, -8.0f, 12.0f));
  }
  for (const char* name : {"攻击_1", "攻击_2", "攻击_3_消失", "攻击_4", "攻击_5", "攻击_6", "攻击_7_出现攻击"}) {
    EXPECT_TRUE(seen.contains(name)) << name;
  }
}

TEST_F(FireDragonTest, AShortDiveRaisesNoPillarsAndALongOneRaisesThemEverySecondAndOneMore) {
  // Nothing else of his raises pillars meanwhile.
  begin_and_rest();
  run(6);
  bool short_dive = false, long_dive = false;
  for (int dives = 0; dives < 12 && !(short_dive && long_dive); ++dives) {
    enemy->开始攻击();
    enemy->skeletonAnimation->loop("攻击_3_消失闲置");
    const double dived = game_time();
    fire("攻击_3_出现时间");
    // Until a second after he is up again.
    double surfaced = 0;
    const int pillars = taken_until(池::熔岩柱, [&] {
      if (!surfaced && clip() == "攻击_3_出现") surfaced = game_time();
      return surfaced && game_time() > surfaced + 1.05;
    });
    const double under = surfaced - dived;
    if (under < 3) {
      short_dive = true;
      EXPECT_EQ(pillars, 0);
    } else {
      long_dive = true;
      EXPECT_GE(under, 8 - 0.05);
      EXPECT_LE(under, 11 + 0.05);
      // At 2 s and every second after while he is under, and one more at the first firing after; each second
      // begins on the frame after the last, so a long stay may fit one fewer.
      EXPECT_LE(pillars, static_cast<int>(under));
      EXPECT_GE(pillars, static_cast<int>(under) - 1);
    }
    wait_for([&] { return !enemy->是否攻击状态(); }, 5);
  }
  EXPECT_TRUE(short_dive && long_dive);
}

TEST_F(FireDragonTest, ARiseAimsTwoAboveWhereItLayAndAFallCutsItShortAndTheBanksHold) {
  begin();
  const Handle<Object> lava = find_object("岩浆_地面");
  const SplineShape& shape = *lava->get<SplineShape>();
  const std::vector<Vec2> rest = shape.points;
  trigger->岩浆开始上升();
  run(0.25f);
  const float halfway = lava->position().y;
  EXPECT_GT(halfway, -5.0f);
  EXPECT_LT(halfway, -3.0f);
  trigger->岩浆开始下降();
  run(0.1f);
  EXPECT_LT(lava->position().y, halfway);
  trigger->岩浆开始上升();
  run(0.6f);
  EXPECT_NEAR(lava->position().y, -3, 0.01f);
  trigger->岩浆开始上升();
  run(0.6f);
  EXPECT_NEAR(lava->position().y, -3, 0.01f);

  run(2.5f);
  const std::vector<Vec2>& now = shape.points;
  ASSERT_EQ(now.size(), rest.size());
  for (size_t i : {size_t{0}, size_t{1}, now.size() - 2, now.size() - 1}) EXPECT_EQ(now[i], rest[i]) << i;
  // The surface lies at 0 in the pool's own space.
  float most = 0;
  for (size_t i = 2; i + 2 < now.size(); ++i) most = std::max(most, std::abs(now[i].y));
  EXPECT_GT(most, 0.0f);
  // Rough, the wave is six times its calm height at most.
  EXPECT_LE(most, 6 * lava->get<岩浆运动>()->strength + 0.001f);
}

// Risen over the floor, a pool at either edge wells up between its pit's rims: its surface meets the floor's top at
// both walls of the pit, and within them stands over it, and its floor stays where it lay, so that it fills the pit
// rather than standing over the floor as a block.
TEST_F(FireDragonTest, ARisenPoolMeetsTheFloorAtItsPitsRims) {
  begin();
  trigger->岩浆开始上升();
  run(3);
  for (const char* name : {"岩浆_左", "岩浆_右"}) {
    SCOPED_TRACE(name);
    const Handle<Object> pool = find_object(name);
    const SplineShape& shape = *pool->get<SplineShape>();
    EXPECT_NEAR(pool->position().y, -3, 0.01f);
    EXPECT_NEAR(pool->position().y + shape.points[1].y, -4, 0.01f);
    EXPECT_NEAR(pool->position().y + shape.points.end()[-2].y, -4, 0.01f);
    for (size_t i = 2; i + 2 < shape.points.size(); ++i) EXPECT_GT(pool->position().y + shape.points[i].y, -4) << i;
    EXPECT_NEAR(pool->position().y + shape.points.front().y, -7.5f, 0.01f);
    EXPECT_NEAR(pool->position().y + shape.points.back().y, -7.5f, 0.01f);
  }
}

TEST_F(FireDragonTest, PlatformsFallToTheFloorAndCrumbleWhenTheLavaGoesDownOnlyIfTheyStillStand) {
  begin();
  wait_for_clip("idle", 15);
  std::vector<Handle<Object>> none;
  boss_炎龙::销毁炎龙平台(none);

  fire("炎龙平台");
  run(4);
  ASSERT_GE(boss->平台列表.size(), 2u);
  const Handle<Object> platform = boss->平台列表.front();
  const float landed = platform->position().y;
  EXPECT_LT(landed, 8.5f - 5);
  EXPECT_GT(landed, kFloor);
  run(1);
  EXPECT_EQ(platform->position().y, landed);

  对象池::返回(池::炎龙_平台, boss->平台列表.back().get());
  boss_炎龙::销毁炎龙平台(boss->平台列表);
  EXPECT_TRUE(boss->平台列表.empty());
  run(5.1f);
  EXPECT_FALSE(platform->active());
}

TEST_F(FireDragonTest, HisBodyBreaksTheCrustWhereItRollsThroughAndTheCrustClosesAfter) {
  begin_and_rest();
  boss->set_position({4, -5});
  boss->炎龙身体->set_active(true);
  run(1);
  const auto broken = [] {
    int count = 0;
    for (int i = 0; i < 10; ++i)
      count += find_object("熔岩地面" + std::to_string(i))->get<Animator>()->state() == "消失";
    return count;
  };
  EXPECT_GE(broken(), 2);
  boss->set_position({14.5f, -5});
  run(2);
  EXPECT_EQ(broken(), 0);
}

TEST_F(FireDragonTest, ABodySegmentWhoseLeaderHasNoWidthStaysPut) {
  begin();
  Object& leader = make_object("头");
  Object& piece = make_object("节");
  auto& segment = piece.add<龙身体>();
  segment.获取跟随位置 = &leader;
  piece.set_position({3, 3});
  leader.set_local_scale({0, 1});
  run(0.5f);
  EXPECT_EQ(piece.position(), Vec2(3, 3));
  leader.set_local_scale({-1, 1});
  run(2);
  EXPECT_NEAR(piece.position().x, leader.position().x + segment.向后的距离, 0.01f);
  EXPECT_NEAR(piece.position().y, leader.position().y + segment.高度, 0.01f);
}

}  // namespace
}  // namespace ink
