#include "engine/render/camera.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/shake.h"
#include "game/hero/hero_stats.h"
#include "game/run/hero_state.h"
#include "game/settings.h"
#include "game/world/camera_control.h"
#include "game/world/camera_follow.h"
#include "support/game_test.h"

namespace ink {
namespace {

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
  follow->框入敌人 = &holder;
  run(3);
  const float top = high.get<Collider>()->bounds().max.y;
  const float panel_foot = follow->position().y + size() - size() * 2 * 0.23f;
  EXPECT_LE(top, panel_foot + 0.05f);
  EXPECT_GT(hero.get<Collider>()->bounds().min.y, follow->position().y - size());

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

}  // namespace
}  // namespace ink
