// The Heroine climbs any wall, and gains height without end by dashing and jumping. Only closed walls keep her in.
#include <set>

#include "engine/content/library.h"
#include "engine/input/devices.h"
#include "engine/physics/queries.h"
#include "engine/scene/tilemap.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/world/enemy_tables.h"
#include "game/world/trigger_region.h"
#include "support/game_test.h"

namespace ink {
namespace {

constexpr float kFeetUnderRoof = 38.6f;
// The fire dragon's arena lies about the origin, where its fixed marks are.
const Rect kAnyRoom{{-40, -15}, {300, 60}};

Vec2 middle_of(Cell cell) { return Vec2(cell.x, cell.y) + Vec2(0.5f); }

/// The box around everywhere that a speck could fly to, with all that can be broken gone. It stops at the colliders
/// `also`, and gives up once it is outside every room.
Rect reach_from(Vec2 start, const std::vector<Collider*>& also = {}) {
  const LayerMask solid = LayerMask::of({图层::地面, 图层::空气墙});
  const Cell first{to_int(std::floor(start.x)), to_int(std::floor(start.y + 0.5f))};
  Rect reach{middle_of(first), middle_of(first)};
  std::set<Cell> seen{first};
  for (std::vector<Cell> open{first}; !open.empty() && kAnyRoom.contains(reach.min) && kAnyRoom.contains(reach.max);) {
    const Cell here = open.back();
    open.pop_back();
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell next{here.x + step.x, here.y + step.y};
      const Vec2 there = middle_of(next);
      if (seen.contains(next) || raycast(middle_of(here), there - middle_of(here), 1, solid)) continue;
      if (std::ranges::any_of(also, [&](const Collider* each) { return each->bounds().contains(there); })) continue;
      seen.insert(next);
      open.push_back(next);
      reach = {glm::min(reach.min, there), glm::max(reach.max, there)};
    }
  }
  return reach;
}

/// The least and the greatest x of an area's walls, which it shuts.
std::pair<float, float> shut(WalledArea& area) {
  area.显示区域敌人空气墙();
  std::set<float> places;
  for (Object* walls : area.区域敌人空气墙) {
    for (const Collider* wall : walls->all_in_children<Collider>()) places.insert(wall->position().x);
  }
  return {*places.begin(), *places.rbegin()};
}

using BoundsTest = GameTest;

TEST_F(BoundsTest, NoRoomOrShutRegionHasAGapAndNoTriggerCanBePassedBy) {
  for (const std::string& scene : entry_names("scenes")) {
    // The desktop pet's scene has no hero.
    if (scene == 场景::首页 || scene == "加载" || scene == 场景::桌面骑宠) continue;
    SCOPED_TRACE(scene);
    enter_scene(scene);
    const Vec2 start = find_hero()->position();
    const Rect room = reach_from(start);
    EXPECT_TRUE(kAnyRoom.contains(room.min) && kAnyRoom.contains(room.max));

    float last_wall = 0;
    for (区域触发敌人* region : find_all<区域触发敌人>()) {
      const std::vector<Collider*> triggers = region->object().all_in_children<Collider>();
      const Vec2 entry = triggers.at(0)->position();
      EXPECT_LT(reach_from(start, triggers).max.x, entry.x);

      const auto [left, right] = shut(*region->区域敌人脚本);
      EXPECT_LT(std::exchange(last_wall, right), left) << "regions overlap";
      const Rect inside = reach_from(entry);
      EXPECT_GT(inside.min.x, left);
      EXPECT_LT(inside.max.x, right);
      region->区域敌人脚本->隐藏区域敌人空气墙();
    }
  }
}

TEST_F(BoundsTest, DashesAndJumpsTakeHerNeitherThroughAWallNorThroughTheRoof) {
  场景_敌人::敌人列表_关卡1_难度1 = 场景_敌人::敌人列表_关卡1_空中怪 = {};
  enter_scene("战斗_1_山门古道");
  区域触发敌人& region = *find_all<区域触发敌人>().at(0);
  region.是否已触发敌人 = true;
  const auto [left, right] = shut(*region.区域敌人脚本);
  const Handle<角色_基础属性> hero = find_hero();
  run(1.5f);

  for (const auto& [key, x] : {std::pair{"A", left + 2}, {"D", right - 2}}) {
    hero->set_position({x, 37});
    press_control(key);
    float highest = 0;
    for (int frame = 0; frame < 360; ++frame) {
      const char* move = frame % 30 == 0 ? "K" : "Space";
      if (frame % 15 == 0) press_control(move);
      run_frames(1);
      release_control(move);
      highest = std::max(highest, hero->position().y);
      ASSERT_TRUE((Rect{{left, 0}, {right, kFeetUnderRoof}}.contains(hero->position())))
          << key << " at frame " << frame;
    }
    release_control(key);
    EXPECT_GT(highest, 38) << "she never tried the roof";
  }
}

}  // namespace
}  // namespace ink
