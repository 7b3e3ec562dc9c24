#include "engine/render/camera.h"

#include <fstream>

#include "engine/content/library.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/shake.h"
#include "engine/scene/tilemap.h"
#include "game/bosses/boss.h"
#include "game/bosses/fight_trigger.h"
#include "game/bosses/fire_dragon/dragon_arena.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/hud_panel.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/hero_state.h"
#include "game/settings.h"
#include "game/world/camera_control.h"
#include "game/world/camera_follow.h"
#include "game/world/claw_machine.h"
#include "game/world/room_spawner.h"
#include "game/world/trigger_region.h"
#include "game/world/walled_area.h"
#include "game/world/wave_spawner.h"
#include "support/game_test.h"

namespace ink {
namespace {

constexpr float kPixel = 1;

/// That rectangle of the world on the screen, with the camera where it is now.
Rect on_screen(const Rect& world) {
  const Vec2 camera = find_camera_follow()->position();
  const float scale = kScreenSize.y / 2 / main_camera()->size;
  return {(world.min - camera) * scale, (world.max - camera) * scale};
}

/// Why any of that rectangle of the world lies under the HUD with the camera where it is now; empty when none does.
std::string under_the_hud(const Rect& world) {
  const Rect rect = on_screen(world);
  for (const Rect& panel : HUD面板::全部屏幕范围()) {
    const bool under = rect.min.x < panel.max.x - kPixel && panel.min.x < rect.max.x - kPixel &&
                       rect.min.y < panel.max.y - kPixel && panel.min.y < rect.max.y - kPixel;
    if (under) {
      return fmt::format("under the HUD at [{}, {}], the panel from [{}, {}]", world.min.x, world.min.y, panel.min.x,
                         panel.min.y);
    }
  }
  return "";
}

/// Why that rectangle of the world is not seen whole with the camera where it is now; empty when it is.
std::string hidden(const Rect& world) {
  if (!Rect{kScreenRect.min - kPixel, kScreenRect.max + kPixel}.contains(on_screen(world))) {
    return fmt::format("off the screen at [{}, {}]", world.min.x, world.min.y);
  }
  return under_the_hud(world);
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

// A fight that shows more of its arena raises the size that zooms come back to: the camera eases out to it too, and a
// long fall's zoom out to less than that leaves it there.
TEST_F(CameraTest, AZoomComesBackByStepsToALargerSize) {
  build();
  control->相机原大小改变(6);
  control->相机镜头拉远后手动恢复();
  run(0.1f);
  EXPECT_GT(size(), 5);
  EXPECT_LT(size(), 6);
  run(1);
  EXPECT_EQ(size(), 6);
  control->相机镜头拉远后不会自动恢复(5.5f, 0.01f);
  run(1);
  EXPECT_EQ(size(), 6);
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

/// Where a boss shows himself at rest in his arena: where he comes in, the pools that the fire dragon rises from, and
/// the ends of the floor that the undead warlord walks and dashes between.
std::vector<Vec2> boss_spots(const boss战斗触发& fight) {
  std::vector<Handle<Object>> marks{fight.boss生成位置, fight.场地物体("左边位置"), fight.场地物体("右边位置")};
  if (const auto dragon = fight.object().get<boss_炎龙_战斗触发>()) {
    marks.insert(marks.end(), {dragon->左边位置, dragon->右边位置});
  }
  std::vector<Vec2> spots;
  for (const Handle<Object>& mark : marks) {
    if (mark) spots.push_back(mark->position());
  }
  return spots;
}

/// How near him she stands to see the whole of a boss.
constexpr float kBeside = 3;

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

  /// Wherever she stands in the claw room, no treasure of its pit that shows across the view lies under the HUD, in
  /// each of the pit's layouts. Not on the phone, whose long column of blessings covers the left of the view down past
  /// its middle, where a pit that fills the view always reaches.
  void expect_pit_in_view(const std::vector<Vec2>& places, const std::function<std::string(Vec2)>& look) {
    const auto pit = find_object<宝藏猎人控制器>(宝藏猎人控制器::kName);
    if (!pit || settings().是否手游) return;
    const float half_width = main_camera()->size * kScreenSize.x / kScreenSize.y;
    for (const Handle<Object>& layout : pit->场景列表) {
      for (const Handle<Object>& other : pit->场景列表) other->set_active(other == layout);
      SCOPED_TRACE(layout->name());
      for (const Vec2& place : places) {
        look(place);
        for (const 宝藏猎人物品* treasure : find_all<宝藏猎人物品>()) {
          const Rect body = treasure->get<Collider>()->bounds();
          if (std::abs(body.center().x - find_camera_follow()->position().x) > half_width - body.size().x) continue;
          EXPECT_EQ(under_the_hud(body), "")
              << treasure->object().name() << ", with her at " << place.x << ", " << place.y;
        }
      }
    }
  }

  /// With his arena closed, the boss at each place where he shows himself is clear of the HUD wherever she stands on
  /// the arena's floor, as a fight's enemy is when it is in view, and his figure at rest is seen across its whole
  /// width and up to its top with her beside him. The phone's view follows her over the arena, and its long column of
  /// blessings covers the left of the view down past its middle, where a boss beside her stands: there, she stands
  /// beside him, and his figure is seen across its width.
  void expect_boss_in_view(boss战斗触发& fight, const std::vector<Vec2>& places,
                           const std::function<std::string(Vec2)>& look) {
    const auto follow = find_camera_follow();
    const Handle<Object> her_point = follow->镜头跟随位置;
    fight.开始战斗();
    fight.封闭场地();
    Boss& boss = *find_all<Boss>().front();
    boss.set_enabled(false);
    const auto figure = boss.get<Skeleton>();
    figure->loop("idle");
    // As his fight's camera comes to rest on her, drawn out as far as it goes.
    run(3);
    follow->切换镜头到对象(her_point.get());

    const std::vector<Object*> walls = fight.战斗中空气墙->children();
    const auto [left, right] = std::ranges::minmax(walls, {}, [](const Object* wall) { return wall->position().x; });
    const float middle = (left->position().x + right->position().x) / 2;
    // The arena's floor is where she comes in to meet him.
    const float ground = fight.object().position().y;
    std::vector<Vec2> floor;
    for (const Vec2& place : places) {
      const bool inside = place.x > left->position().x + 1 && place.x < right->position().x - 1;
      if (inside && std::abs(place.y - ground) < 0.5f) floor.push_back(place);
    }
    ASSERT_FALSE(floor.empty());

    const float half_width = main_camera()->size * kScreenSize.x / kScreenSize.y;
    for (const Vec2& spot : boss_spots(fight)) {
      boss.set_position(spot);
      const float scale = std::abs(boss.object().local_scale().x);
      boss.object().set_local_scale({spot.x < middle ? scale : -scale, scale});
      for (const Vec2& place : floor) {
        const float apart = std::abs(place.x - spot.x);
        if (settings().是否手游 && apart > kBeside) continue;
        EXPECT_EQ(look(place), "") << "her, in the boss's fight";
        const Rect body = boss.get<Collider>()->bounds();
        if (!settings().是否手游 && std::abs(body.center().x - follow->position().x) < half_width - body.size().x) {
          EXPECT_EQ(hidden(body), "") << "him at " << spot.x << ", with her at " << place.x;
        }
        const Rect drawn = on_screen(figure->bounds(boss.object().drawn_transform()));
        if (apart <= kBeside) {
          const bool under_the_top = settings().是否手游 || drawn.max.y <= kScreenRect.max.y + kPixel;
          EXPECT_TRUE(drawn.min.x >= kScreenRect.min.x - kPixel && drawn.max.x <= kScreenRect.max.x + kPixel &&
                      under_the_top)
              << "his figure is cut off at " << spot.x << ", with her at " << place.x << ": it spans " << drawn.min.x
              << " to " << drawn.max.x << " across and reaches " << drawn.max.y << " up on a screen of "
              << kScreenRect.min.x << " to " << kScreenRect.max.x << " and " << kScreenRect.max.y;
        }
      }
    }
  }

  /// In every scene with a camera, she is seen whole and clear of the HUD wherever she stands, and so are the
  /// enemies of each fight, its boss, the rewards that appear where she is and the claw room's treasures.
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
      expect_pit_in_view(places, look);
      if (const auto fight = find_all<boss战斗触发>(); !fight.empty())
        expect_boss_in_view(*fight.front(), places, look);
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
