// A crowd of enemies spreads out instead of standing in one spot.
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_stats.h"
#include "game/run/run_state.h"
#include "support/game_test.h"

namespace ink {
namespace {

// The floor's top lies at height 0 and reaches from -30 to 30. Enemies are spawned under holder,
// and each test compares the gap between their bodies with a share of their width.
class SpacingTest : public GameTest {
 protected:
  SpacingTest() {
    局内状态::关卡_当前 = 1;
    make("{tag: 地面, layer: 地面, BoxCollider: {size: [60, 2], offset: [0, -1]}}");
    holder = &make("{}");
  }

  // All of them appear at the same point, and no frame runs in between, so they still overlap
  // completely when this returns.
  std::vector<Handle<敌人_基础属性>> crowd(std::string_view kind, int count, Vec2 where) {
    std::vector<Handle<敌人_基础属性>> enemies;
    for (int i = 0; i < count; ++i) {
      enemies.push_back(spawn(Template::named(kind), {.parent = holder, .position = where})->get<敌人_基础属性>());
    }
    return enemies;
  }

  /// Between the middles of their bodies.
  static float narrowest_gap(const std::vector<Handle<敌人_基础属性>>& enemies) {
    // The smallest distance over all pairs; with fewer than two enemies there is no pair and the
    // huge starting value comes back.
    float gap = 1e9f;
    for (size_t i = 0; i < enemies.size(); ++i) {
      for (size_t j = i + 1; j < enemies.size(); ++j) {
        // Colliders are compared rather than object positions, since a body's middle need not lie
        // at its object's origin. The distance counts height as well as width.
        const Vec2 between =
            enemies[i]->get<Collider>()->bounds().center() - enemies[j]->get<Collider>()->bounds().center();
        gap = std::min(gap, length(between));
      }
    }
    return gap;
  }

  Handle<Object> holder;
};

// The middles must end up more than 0.6 of a body width apart: bodies one unit wide may still
// overlap by just under 0.4.
TEST_F(SpacingTest, ThoseThatAppearInOneSpotSpreadOut) {
  for (const auto& [kind, where] : {std::pair{"敌人_荒漠士兵", Vec2{0, 0}}, std::pair{"敌人_荒漠石龙", Vec2{0, 4}}}) {
    SCOPED_TRACE(kind);
    const auto enemies = crowd(kind, 3, where);
    run(2);
    const float width = enemies[0]->get<Collider>()->bounds().size().x;
    EXPECT_GT(narrowest_gap(enemies), width * 0.6f);
    // The first kind is removed, with a moment for that to take effect, so that it cannot crowd
    // the next.
    for (const auto& enemy : enemies) enemy->object().destroy();
    run(0.1f);
  }
}

// A walker and a flyer are on different layers of the physics, and still part at once instead of standing in each
// other until the walker happens to patrol away.
TEST_F(SpacingTest, AWalkerAndAFlyerInOneSpotPartToo) {
  for (const std::string_view flyer : {"敌人_荒漠石龙", "敌人_骨头鲲", "敌人_感电水母"}) {
    SCOPED_TRACE(flyer);
    const auto walker = crowd("敌人_荒漠士兵", 1, {0, 0})[0];
    const auto flying = crowd(flyer, 1, {0, 0.8f})[0];
    // Only half a second is allowed, so that a patrol carrying the walker away is not what parts
    // them.
    run(0.5f);
    const float width = walker->get<Collider>()->bounds().size().x;
    EXPECT_GT(narrowest_gap({walker, flying}), width * 0.6f);
    walker->object().destroy();
    flying->object().destroy();
    run(0.1f);
  }
}

TEST_F(SpacingTest, ThoseThatChaseTheHeroWaitBehindOneAnotherInsteadOfPilingOntoHer) {
  auto& hero = *spawn(Template::named("女主"), Vec2{0, 0})->get<角色_基础属性>();
  // She has to survive six seconds among the worms, so she is made invulnerable and the timer of
  // that state is stopped lest it run out.
  hero.是否无敌状态 = true;
  hero.无敌状态计时器.stop();
  std::vector<Handle<敌人_基础属性>> worms;
  // They start 0.4 apart on the same side of her, and so chase in the same direction towards the
  // same point.
  for (const float x : {-3.0f, -3.4f, -3.8f}) {
    worms.push_back(
        spawn(Template::named("敌人_小沙虫"), {.parent = holder, .position = Vec2{x, 0}})->get<敌人_基础属性>());
  }
  const float width = worms[0]->get<Collider>()->bounds().size().x;
  // The gap is checked after each second, since a crowd that closes up on reaching her could look
  // well spread at another moment.
  for (int second = 0; second < 6; ++second) {
    run(1);
    EXPECT_GT(narrowest_gap(worms), width * 0.6f) << "after " << second + 1 << " s";
  }
}

// Patrolling ones that have not seen her part as well, and keep apart while they turn at the ends of a ledge.
TEST_F(SpacingTest, ThoseThatPatrolKeepApartToo) {
  for (const std::string_view kind : {"敌人_巨蛇", "敌人_荒漠士兵", "敌人_小沙虫"}) {
    SCOPED_TRACE(kind);
    // The ledge runs from -24 to -16 with its top at 10, short enough to make them turn and meet
    // again.
    make("{at: [-20, 10], layer: 地面, BoxCollider: {size: [8, 1], offset: [0, -0.5]}}");
    const auto enemies = crowd(kind, 2, {-20, 10});
    const float width = enemies[0]->get<Collider>()->bounds().size().x;
    // They share one spot at first, so they get two seconds to part before the gap is recorded.
    run(2);
    float narrowest = 1e9f;
    // Keeps the smallest gap seen in 60 samples over six seconds, so that even a brief overlap
    // while turning counts.
    for (int step = 0; step < 60; ++step) {
      run(0.1f);
      narrowest = std::min(narrowest, narrowest_gap(enemies));
    }
    EXPECT_GT(narrowest, width * 0.6f);
    for (const auto& enemy : enemies) enemy->object().destroy();
    run(0.1f);
  }
}

TEST_F(SpacingTest, NoneIsPushedThroughAWallOrOffALedge) {
  // The wall's near face is at 2.5, just 0.3 from where three soldiers appear, so spreading out
  // pushes them against it.
  make("{at: [3, 1], layer: 地面, BoxCollider: {size: [1, 2]}}");
  // This ledge is only 2.4 wide, from -21.2 to -18.8. An enemy pushed off it would drop towards
  // the floor ten units below, which the height check reveals.
  make("{at: [-20, 10], layer: 地面, BoxCollider: {size: [2.4, 1], offset: [0, -0.5]}}");
  const auto by_the_wall = crowd("敌人_荒漠士兵", 3, {2.2f, 0});
  const auto on_the_ledge = crowd("敌人_荒漠士兵", 3, {-20, 10});
  run(3);
  for (const auto& enemy : by_the_wall) EXPECT_LT(enemy->position().x, 2.5f);
  for (const auto& enemy : on_the_ledge) EXPECT_NEAR(enemy->position().y, 10, 0.05f);
}

}  // namespace
}  // namespace ink
