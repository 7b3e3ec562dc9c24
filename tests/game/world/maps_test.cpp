// Every listed battle map can be finished with plain jumps, as docs/rooms.md demands.
#include <set>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/tilemap.h"
#include "game/names.h"
#include "game/run/run_state.h"
#include "game/world/trigger_region.h"
#include "playtest/bot/bot.h"
#include "support/game_test.h"

namespace ink {
namespace {

// In cells, a limit on rises alone: a step up of 3 passes `leads`, one of 4 does not.
constexpr int kHighestStep = 3;
// Empty columns between two footholds, so `leads` lets the column change by one more: from column
// 2 to column 7 she clears 3 to 6.
constexpr int kWidestGap = 4;

// The small lift keeps feet that rest a hair under a cell's edge in the cell above it: a y of
// 12.95 gives row 13, not 12.
Cell cell_of(Vec2 point) { return {to_int(std::floor(point.x)), to_int(std::floor(point.y + 0.1f))}; }

/// Where a hero two cells tall can stand and go, between two columns.
struct Terrain {
  // Solid cells block the body as well as carry it; planks only carry, so a path may rise through
  // them.
  std::set<Cell> solid, planks;
  int left = 0, right = 0;

  bool fits(int x, int y) const {
    return x >= left && x <= right && !solid.contains({x, y}) && !solid.contains({x, y + 1});
  }
  bool stands(Cell at) const {
    const Cell below{at.x, at.y - 1};
    return fits(at.x, at.y) && (solid.contains(below) || planks.contains(below));
  }

  /// Straight up, across and straight down.
  bool leads(Cell from, Cell to) const {
    // Only the rise is limited, so a drop of any depth passes. That can make a way one-way: from
    // row 9 down to row 2 may do, and back up cannot.
    if (to.y - from.y > kHighestStep || std::abs(to.x - from.x) > kWidestGap + 1) return false;
    // The crossing runs at the higher of the two rows: from row 5 to row 7 she rises in her own
    // column through 5, 6 and 7, then crosses at 7.
    const int top = std::max(from.y, to.y);
    bool clear = true;
    for (int y = from.y; y <= top; ++y) clear = clear && fits(from.x, y);
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) clear = clear && fits(x, top);
    for (int y = to.y; y <= top; ++y) clear = clear && fits(to.x, y);
    return clear;
  }

  /// The places that `start` leads to, or backwards, those that lead to it.
  std::set<Cell> flood(Cell start, bool backwards = false) const {
    std::vector<Cell> places;
    for (const auto* floors : {&solid, &planks}) {
      for (const Cell floor : *floors) {
        if (stands({floor.x, floor.y + 1})) places.push_back({floor.x, floor.y + 1});
      }
    }
    std::set<Cell> reached{start};
    for (std::vector<Cell> open{start}; !open.empty();) {
      const Cell here = open.back();
      open.pop_back();
      for (const Cell there : places) {
        // Backwards asks the same question with the ends swapped, since a drop may be too high to
        // climb. Only a place new to `reached` is opened, which ends the loop.
        if ((backwards ? leads(there, here) : leads(here, there)) && reached.insert(there).second)
          open.push_back(there);
      }
    }
    return reached;
  }
};

const std::set<Cell>& cells_of(std::string_view name) { return find_object<Tilemap>(name)->cells; }

// Covers reaching the goal too: `flood` includes the start itself, so if no way leads from there
// to the goal, the start is reported.
void expect_no_trap(const Terrain& terrain, Cell start, Cell goal) {
  const std::set<Cell> leading_on = terrain.flood(goal, true);
  for (const Cell place : terrain.flood(start)) {
    EXPECT_TRUE(leading_on.contains(place)) << "no way on from " << place.x << ", " << place.y;
  }
}

void expect_fair_fight(Terrain terrain, 区域触发敌人& region) {
  const auto walls = region.区域敌人脚本->区域敌人空气墙.at(0)->children();
  ASSERT_EQ(walls.size(), 2u);
  // The braces matter: given a list, std::minmax returns values, where its two-argument form would
  // return references to temporaries that are gone by the next line.
  const auto [left, right] = std::minmax({cell_of(walls[0]->position()).x, cell_of(walls[1]->position()).x});
  terrain.left = left + 1;
  terrain.right = right - 1;
  const Cell entry = cell_of(region.object().get_in_children<Collider>()->position());
  EXPECT_GE(entry.x - left, 3);
  // With the entry as its own goal, every place she can reach in the fight must lead back to it.
  expect_no_trap(terrain, entry, entry);

  const std::set<Cell> reached = terrain.flood(entry);
  EXPECT_TRUE(reached.contains(cell_of(region.区域奖励生成点->position())));
  for (const 敌人生成点* marker : region.object().all_in_children<敌人生成点>()) {
    const Cell middle = cell_of(marker->position());
    // A marker in column 20 is tested at 19, 20 and 21. A flyer needs only room for two cells
    // there, a walker a place that she can reach.
    for (int x = middle.x - 1; x <= middle.x + 1; ++x) {
      const bool flying = marker->object().has_tag(标签::空中敌人生成点);
      EXPECT_TRUE(flying ? terrain.fits(x, middle.y) : reached.contains({x, middle.y}))
          << "marker at " << x << ", " << middle.y;
    }
  }
}

using Maps = GameTest;

TEST_F(Maps, CanBeFinishedWithPlainJumpsAndHoldNoTraps) {
  std::vector<std::string> maps = 局内状态::战斗地图1列表_前3层;
  for (const auto* level :
       {&局内状态::战斗地图1列表, &局内状态::战斗地图2列表, &局内状态::战斗地图3列表, &局内状态::战斗地图4列表})
    maps.insert(maps.end(), level->begin(), level->end());
  ASSERT_FALSE(maps.empty());
  for (const std::string& map : maps) {
    SCOPED_TRACE(map);
    enter_scene(map);
    // The room with every breakable cell gone. Its right end is the last cell of the ground's set,
    // which relies on cells being ordered by column first.
    const Terrain broken_open{cells_of("地面"), cells_of("木台"), 0, cells_of("地面").rbegin()->x};
    Terrain terrain = broken_open;
    // Breakable cells count as ground here, so the room is judged both with them whole, when they
    // may block or carry her, and with them gone.
    terrain.solid.insert(cells_of("可破坏层").begin(), cells_of("可破坏层").end());

    const Cell start = cell_of(find_object("生成角色位置")->position());
    const Cell portal = cell_of(find_object("战斗传送门")->position());
    expect_no_trap(terrain, start, portal);
    expect_no_trap(broken_open, start, portal);
    EXPECT_TRUE(terrain.flood(start).contains(cell_of(find_object("房间奖励点")->position())));
    for (区域触发敌人* region : find_all<区域触发敌人>()) expect_fair_fight(terrain, *region);
    EXPECT_THAT(complaints().warnings, testing::IsEmpty());
  }
}

// She holds on to whatever wall of ground or breakable stone her hand meets, so none may stand where the room shows
// open air: a wall that a prop stands for ends where the prop's picture ends.
TEST_F(Maps, NoWallStandsBeyondThePictureOfIt) {
  std::vector<std::string> scenes = {"boss_天王_魔礼海", "boss_亡灵", "boss_痛风刑天", "boss_炎龙"};
  for (const auto* level : {&局内状态::战斗地图1列表_前3层, &局内状态::战斗地图1列表, &局内状态::战斗地图2列表,
                            &局内状态::战斗地图3列表, &局内状态::战斗地图4列表})
    scenes.insert(scenes.end(), level->begin(), level->end());
  constexpr float kLeeway = 0.1f;
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    enter_scene(scene);
    for (const Collider* wall : find_all<Collider>()) {
      const std::string& layer = wall->object().layer().name();
      if (wall->trigger || wall->one_way || dynamic_cast<const TilemapCollider*>(wall) ||
          (layer != 图层::地面 && layer != 图层::可破坏层))
        continue;
      std::optional<Rect> drawn;
      for (Sprite* sprite : wall->object().all_in_children<Sprite>()) {
        const Rect rect = sprite->bounds(sprite->object().transform());
        // Starts from the first sprite's own rectangle: growing an empty one at the origin would
        // stretch the picture to there.
        drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
      }
      ASSERT_TRUE(drawn) << wall->object().name() << " is a wall with no picture";
      const Rect bounds = wall->bounds();
      EXPECT_TRUE((Rect{drawn->min - Vec2(kLeeway), drawn->max + Vec2(kLeeway)}.contains(bounds)))
          << wall->object().name() << " reaches " << bounds.max.y - drawn->max.y << " above its picture";
    }
  }
}

// A ledge that only a moving slab reaches is shut while the fight under it runs: a walker launched from the slab comes
// down among the rest, where she can finish him.
TEST_F(Maps, AWalkerLaunchedOverTheChariotValleysHiddenLedgeFallsBackIntoTheFight) {
  enter_scene("战斗_3_鼓车谷");
  区域触发敌人* valley = nullptr;
  for (区域触发敌人* region : find_all<区域触发敌人>()) {
    if (region->object().parent()->name() == "区域2") valley = region;
  }
  ASSERT_TRUE(valley);
  // Launches the same walker from the same point with the air walls up or down, and gives his
  // height after three seconds. He is removed so that the next launch does not meet him.
  const auto landing = [&](bool fought) {
    fought ? valley->区域敌人脚本->显示区域敌人空气墙() : valley->区域敌人脚本->隐藏区域敌人空气墙();
    Object& walker = *spawn(Template::named("敌人_荒漠士兵"), Vec2{61, 16});
    walker.get<Body>()->velocity = {3.25f, 2};
    run(3);
    const float y = walker.position().y;
    walker.destroy();
    return y;
  };
  EXPECT_NEAR(landing(false), 13, 0.2f) << "the ledge, out of the fight";
  EXPECT_LT(landing(true), 11) << "down by the slab";
}

TEST_F(Maps, TheFirstRoomsTeachWithOneGroupAFightAndNothingInTheAir) {
  for (const std::string& map : 局内状态::战斗地图1列表_前3层) {
    SCOPED_TRACE(map);
    enter_scene(map);
    for (区域触发敌人* region : find_all<区域触发敌人>()) {
      EXPECT_TRUE(region->是否生成固定波次 && region->固定波次 == 0);
      for (const 敌人生成点* marker : region->object().all_in_children<敌人生成点>()) {
        EXPECT_FALSE(marker->object().has_tag(标签::空中敌人生成点)) << "at " << marker->position().x;
      }
    }
  }
}

// A fight left before its last wave goes with its room: the next room's own regions send their enemies, and she who
// walks in meets them.
TEST_F(Maps, AFightLeftUnfinishedEndsWithItsRoom) {
  局内状态::关卡_当前 = 1;
  Random choices(1);
  bot::Bot player(choices, bot::Health::sturdy);
  // `run_until` asks its condition before each frame, so the bot acts once a frame, and `done` is
  // asked after that act. It gives up after 30 seconds.
  const auto play_until = [&](const std::function<bool()>& done) {
    return run_until(
        [&] {
          player.step();
          return done();
        },
        30);
  };
  enter_scene("战斗_1_竹溪");
  ASSERT_TRUE(play_until([] { return 局内状态::是否区域战斗; }));

  enter_scene("战斗_1_烽火峡");
  // These are statics, which outlive the scene, so leaving the room has to reset them.
  EXPECT_FALSE(局内状态::是否区域战斗);
  EXPECT_FALSE(局内状态::区域触发敌人脚本);
  EXPECT_TRUE(play_until([] { return !find_all_tagged(标签::敌人).empty(); }));
}

}  // namespace
}  // namespace ink
