#include "engine/render/camera.h"

#include <fstream>

#include "engine/content/library.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/shake.h"
#include "engine/scene/tilemap.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/hud_panel.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/hero_state.h"
#include "game/settings.h"
#include "game/world/camera_control.h"
#include "game/world/camera_follow.h"
#include "game/world/room_spawner.h"
#include "game/world/trigger_region.h"
#include "game/world/walled_area.h"
#include "game/world/wave_spawner.h"
#include "support/game_test.h"

namespace ink {
namespace {

/// Why that rectangle of the world is not seen whole with the camera where it is now; empty when it is.
std::string hidden(const Rect& world) {
  const Vec2 camera = find_camera_follow()->position();
  const float scale = kScreenSize.y / 2 / main_camera()->size;
  const Rect rect{(world.min - camera) * scale, (world.max - camera) * scale};
  constexpr float kPixel = 1;
  const auto where = [&] { return fmt::format(" at [{}, {}]", world.min.x, world.min.y); };
  if (!Rect{kScreenRect.min - kPixel, kScreenRect.max + kPixel}.contains(rect)) return "off the screen" + where();
  for (const Rect& panel : HUD面板::全部屏幕范围()) {
    const bool under = rect.min.x < panel.max.x - kPixel && panel.min.x < rect.max.x - kPixel &&
                       rect.min.y < panel.max.y - kPixel && panel.min.y < rect.max.y - kPixel;
    if (under) return "under the HUD" + where() + fmt::format(", the panel from [{}, {}]", panel.min.x, panel.min.y);
  }
  return "";
}

class CameraTest : public GameTest {
 protected:
  void build(std::string_view more = "") {
    make(fmt::format(
        "{{extends: [房间, 景色_黄昏], children: {{Camera跟随: {{Camera跟随: {{最小位置: [10, 5], 最大位置: [30, 9], "
        "第二镜头最小位置: [50, 6], 第二镜头最大位置: [52, 6]}}}}, {}}}}}",
        more));
    run_frames(2);
    follow = find_camera_follow();
    control = find_object<相机控制>("Main Camera");
  }

  Vec2 settled_on(Vec2 place) {
    Object& target = make("{Body: {type: kinematic}}");
    target.set_position(place);
    follow->切换角色后重置相机(&target, &target);
    run(4);
    return {std::round(follow->position().x), std::round(follow->position().y)};
  }

  static float size() { return main_camera()->size; }

  Handle<Camera跟随> follow;
  Handle<相机控制> control;
};

TEST_F(CameraTest, KeepsWithinTheBoundsInForce) {
  build();
  EXPECT_EQ(settled_on({20, 7}), Vec2(20, 7));
  EXPECT_EQ(settled_on({99, -9}), Vec2(30, 5));
  follow->镜头改变位置({12, 5}, {14, 6});
  EXPECT_EQ(settled_on({99, 99}), Vec2(14, 6));
  follow->镜头恢复默认位置();
  EXPECT_EQ(settled_on({99, 99}), Vec2(30, 9));
  follow->是否切换到第二镜头位置 = true;
  EXPECT_EQ(settled_on({0, 0}), Vec2(50, 6));
  follow->最小位置.x = 0;
  EXPECT_EQ(settled_on({-7, -7}), Vec2(-7, -7));
}

// In a fight the camera rises or sinks to keep an enemy on a high or a low ledge out from under the HUD's corner
// panels, but never so far that she leaves the view.
TEST_F(CameraTest, AFightKeepsItsEnemiesClearOfTheHudWhileSheStaysInView) {
  build();
  Object& hero = make("{Body: {type: kinematic}, BoxCollider: {size: [0.7, 1.6], offset: [0, 0.8]}}");
  hero.set_position({20, 2});
  follow->切换角色后重置相机(&hero, &hero);
  Object& holder = make("{}");
  const auto enemy = [&](Vec2 where) -> Object& {
    make(fmt::format("{{at: [{}, {}], layer: 地面, BoxCollider: {{size: [3, 1], offset: [0, -0.5]}}}}", where.x,
                     where.y));
    return *spawn(Template::named("敌人_巨蛇"), {.parent = &holder, .position = where});
  };
  // Up in the top left corner, behind her portrait.
  Object& high = enemy({13, 7.5f});
  run(3);
  ASSERT_EQ(std::round(follow->position().y), 5) << "unframed, the camera rests on its lowest bound";
  ASSERT_THAT(hidden(high.get<Collider>()->bounds()), testing::StartsWith("under the HUD"));
  follow->框入敌人 = &holder;
  run(3);
  EXPECT_EQ(hidden(high.get<Collider>()->bounds()), "");
  EXPECT_EQ(hidden(hero.get<Collider>()->bounds()), "");

  // One too high to show with her leaves the camera on her.
  high.set_position({13, 30});
  high.get<Body>()->gravity_scale = 0;
  run(3);
  EXPECT_EQ(std::round(follow->position().y), 5);

  // Once the fight is over it follows her alone again.
  high.set_position({13, 7.5f});
  follow->框入敌人 = nullptr;
  run(3);
  EXPECT_EQ(std::round(follow->position().y), 5);
}

TEST_F(CameraTest, APhoneSeesLessAndItsBoundsWidenOnlyOnce) {
  settings().是否手游 = true;
  build();
  follow->镜头改变位置({12, 5}, {14, 6});
  follow->镜头恢复默认位置();
  EXPECT_EQ(size(), 4);
  EXPECT_EQ(settled_on({-99, -99}), Vec2(6, 3));
  EXPECT_EQ(settled_on({99, 99}), Vec2(34, 9));
}

TEST_F(CameraTest, LeansIntoAFastFall) {
  build();
  Object& faller = make("{Body: {type: kinematic, velocity: [0, -6]}}");
  follow->切换角色后重置相机(&faller, &faller);
  run(1);
  EXPECT_NEAR(follow->加速度, 1.6f, 0.02f);
  faller.get<Body>()->velocity = {};
  run(0.3f);
  EXPECT_EQ(follow->加速度, follow->基础加速度);
}

TEST_F(CameraTest, FollowsAHeroWhoLacksAFollowPointAndABody) {
  build();
  follow->切换角色后重置相机(&make("{at: [20, 7]}"), nullptr);
  run(4);
  EXPECT_LT(distance(follow->position(), Vec2(20, 7)), 0.1f);
  EXPECT_EQ(complaints().warning_count, 1);
}

TEST_F(CameraTest, AZoomOutHoldsButAZoomInComesBackAndOverrulesIt) {
  build();
  control->相机镜头拉远后不会自动恢复(6, 0.01f);
  run(3);
  EXPECT_EQ(size(), 6);
  control->相机镜头拉远后手动恢复();
  run(0.7f);
  EXPECT_EQ(size(), 5);

  control->相机镜头放大后自动恢复(4, 0.1f);
  run(0.4f);
  control->相机镜头拉远后不会自动恢复(6, 0.5f);
  run(0.1f);
  EXPECT_EQ(size(), 4);
  run(1);
  EXPECT_EQ(size(), 5);
}

TEST_F(CameraTest, AShakeDuringAnotherIsDropped) {
  build();
  control->相机抖动(0.2f, 0.3f);
  control->相机抖动(5, 0.3f);
  EXPECT_TRUE(is_shaking(control->object()));
  run(0.3f);
  EXPECT_FALSE(is_shaking(control->object()));
}

TEST_F(CameraTest, LayersMoveInTheSameFrameAsTheCamera) {
  build();
  Object& target = make("{at: [25, 8], Body: {type: fixed}}");
  follow->切换角色后重置相机(&target, &target);
  run_frames(5);
  EXPECT_NEAR(find_object("近山")->position().x, follow->position().x * 0.6f, 1e-4f);
  EXPECT_NEAR(find_object("近山")->position().y, follow->position().y * 0.8f - 3, 1e-4f);
}

TEST_F(CameraTest, OpensOnTheHeroAtTheDoorSheCameThrough) {
  角色状态::前往主城角色生成位置 = "御兽阁入口";
  build("街: {at: [12, 2]}, 门: {at: [25, 2]}, 出生: {生成角色多个位置: {默认位置: 街, 御兽阁门口: 门}}");
  EXPECT_EQ(find_hero()->position().x, 25);
  EXPECT_NEAR(follow->position().x, 25, 1.5f);
  EXPECT_EQ(角色状态::前往主城角色生成位置, "");
}

// Climbing or riding a flyer above the room's bounds, she takes the camera up with her, however fast; on a floor below
// them at the room's left end, it sinks to keep her over the skill slots. Only while it follows her.
TEST_F(CameraTest, NoBoundHidesHer) {
  build();
  Object& hero = make("{Body: {type: kinematic}, BoxCollider: {size: [0.7, 1.6], offset: [0, 0.8]}}");
  follow->切换角色后重置相机(&hero, &hero);
  for (const Vec2& place : {Vec2(20, 18), Vec2(3, -1.5f), Vec2(3, 4)}) {
    SCOPED_TRACE(place.y);
    hero.set_position(place);
    run(3);
    EXPECT_EQ(hidden(hero.get<Collider>()->bounds()), "");
  }
  EXPECT_EQ(std::round(follow->position().y), 5) << "within its bounds, the camera keeps to them";

  // Turned to look at something, it leaves her.
  hero.set_position({20, 2});
  follow->切换镜头到对象(&make("{at: [20, 30]}"));
  run(3);
  EXPECT_EQ(std::round(follow->position().y), 9);
  follow->切换镜头到角色();

  // A serpent flies up faster than the camera eases after her.
  hero.get<Body>()->velocity = {0, 8};
  for (int frame = 0; frame < 120; ++frame) {
    run_frames(1);
    ASSERT_EQ(hidden(hero.get<Collider>()->bounds()), "") << "at frame " << frame;
  }
}

// A reward lying in view is kept clear of the HUD too: one that appears up in the top left corner, behind her
// portrait, raises the camera as far as she allows, and one too high to show with her leaves the camera on her.
TEST_F(CameraTest, ARewardInViewIsKeptClearOfTheHud) {
  build();
  Object& hero = make("{Body: {type: kinematic}, BoxCollider: {size: [0.7, 1.6], offset: [0, 0.8]}}");
  hero.set_position({20, 2});
  follow->切换角色后重置相机(&hero, &hero);
  Object& chest = *spawn(Template::named("银子宝箱"), Vec2(12.5f, 8.5f));
  chest.get<Body>()->gravity_scale = 0;
  run(3);
  EXPECT_GT(std::round(follow->position().y), 5);
  EXPECT_EQ(hidden(chest.get<Collider>()->bounds()), "");
  EXPECT_EQ(hidden(hero.get<Collider>()->bounds()), "");

  chest.set_position({12.5f, 30});
  run(3);
  EXPECT_EQ(std::round(follow->position().y), 5);
  chest.destroy();
}

/// The HUD as full as a run makes it: every skill slot, the energy, and two rows of blessings.
void fill_the_hud() {
  const auto status = find_status_hud();
  for (const auto* slots : {&status->技能栏, &status->技能1栏, &status->技能2栏}) {
    for (const Handle<Object>& slot : *slots) set_active(slot, true);
  }
  const Handle<Object> blessings = find_object("祝福列表");
  if (blessings->child_span().empty()) {
    for (int i = 0; i < 18; ++i) spawn(Template::named("羁绊显示"), {.parent = blessings});
  }
}

/// Where she can stand: on a solid cell with two clear cells above it. The room's maps share their grid.
std::vector<Vec2> floors() {
  std::set<Cell> solid;
  Vec2 grid{};
  for (const char* name : {"地面", "木台", "可破坏层"}) {
    if (const auto map = find_object<Tilemap>(name)) {
      solid.insert(map->cells.begin(), map->cells.end());
      grid = map->position();
    }
  }
  std::vector<Vec2> places;
  for (const Cell cell : solid) {
    if (!solid.contains({cell.x, cell.y + 1}) && !solid.contains({cell.x, cell.y + 2}))
      places.push_back(grid + Vec2(cell.x + 0.5f, cell.y + 1));
  }
  return places;
}

/// Where the room's and each fight's reward appears.
std::vector<Vec2> reward_spots() {
  std::vector<Vec2> spots;
  if (const auto room = find_room_spawner(); room && room->战斗奖励生成位置) {
    spots.push_back(room->战斗奖励生成位置->position());
  }
  for (const 区域触发敌人* region : find_all<区域触发敌人>()) {
    if (region->区域奖励生成点) spots.push_back(region->区域奖励生成点->position());
  }
  return spots;
}

class FramingTest : public GameTest {
 protected:
  /// With the region's camera bounds in force, an enemy at any of its markers that is in view is seen whole and clear
  /// of the HUD: one on the ground with her beside it, and a flyer with her at the fight's entry.
  void expect_fight_in_view(区域触发敌人& region, const std::function<std::string(Vec2)>& look) {
    const auto follow = find_camera_follow();
    follow->镜头改变位置(region.区域敌人脚本->区域镜头最小位置, region.区域敌人脚本->区域镜头最大位置);
    follow->框入敌人 = region.区域敌人存放点;
    const Vec2 entry = region.object().get_in_children<Collider>()->position();
    const float half_width = main_camera()->size * kScreenSize.x / kScreenSize.y;
    for (const 敌人生成点* marker : region.object().all_in_children<敌人生成点>()) {
      const bool flying = marker->object().has_tag(标签::空中敌人生成点);
      const Handle<Object> enemy = spawn(Template::named(flying ? "敌人_感电水母" : "敌人_巨蛇"),
                                         {.parent = region.区域敌人存放点, .position = marker->position()});
      run_frames(1);
      const Vec2 her = flying ? entry : marker->position();
      EXPECT_EQ(look(her), "") << "her, in the fight";
      const Rect body = enemy->get<Collider>()->bounds();
      if (std::abs(body.center().x - follow->position().x) < half_width - body.size().x) {
        EXPECT_EQ(hidden(body), "") << (flying ? "a flyer" : "an enemy") << ", with her at " << her.x << ", " << her.y;
      }
      enemy->set_active(false);
      enemy->destroy();
    }
    follow->框入敌人 = nullptr;
    follow->镜头恢复默认位置();
  }

  /// In every scene with a camera, she is seen whole and clear of the HUD wherever she stands, and so are the
  /// enemies of each fight and the rewards that appear where she is.
  void walk_every_room() {
    int scenes = 0;
    for (const std::string& scene : entry_names("scenes")) {
      if (scene == "加载") continue;
      enter_scene(scene);
      const auto follow = find_camera_follow();
      const auto hero = find_hero();
      if (!follow || !hero || !follow->镜头跟随位置) continue;
      SCOPED_TRACE(scene);
      ++scenes;
      fill_the_hud();
      const Handle<Collider> body = hero->get<Collider>();
      const auto look = [&](Vec2 feet) {
        hero->set_position(feet);
        follow->对准目标();
        return hidden(body->bounds());
      };
      std::vector<Vec2> places = floors();
      places.insert(places.begin(), hero->position());
      for (const Vec2& place : places) EXPECT_EQ(look(place), "") << "her, standing";
      for (区域触发敌人* region : find_all<区域触发敌人>()) expect_fight_in_view(*region, look);
      // The widest that a spot lays out: three skills to choose from.
      for (const Vec2& spot : reward_spots()) {
        std::vector<Handle<Object>> rewards;
        for (const float x : {-2.2f, 0.0f, 2.2f})
          rewards.push_back(spawn(Template::named("新技能"), spot + Vec2(x, 0)));
        EXPECT_EQ(look(spot), "") << "her, at the reward";
        for (const Handle<Object>& reward : rewards) {
          EXPECT_EQ(hidden(reward->get<Collider>()->bounds()), "") << "a reward";
          reward->set_active(false);
          reward->destroy();
        }
      }
    }
    EXPECT_GE(scenes, 30);
  }
};

TEST_F(FramingTest, EveryRoomKeepsHerItsEnemiesAndItsRewardsClearOfTheHud) { walk_every_room(); }

// The phone's view is smaller, and its gauges and resources are larger.
TEST_F(FramingTest, SoDoesThePhone) {
  options.settings_file = data.path() / "mobile.yaml";
  std::ofstream(options.settings_file) << "是否手游: true";
  relaunch();
  ASSERT_GT(find_hud()->角色状态显示->local_scale().x, 1);
  walk_every_room();
}

}  // namespace
}  // namespace ink
