// The heroes' figures in the hub, and the switch from one hero to another.
#include "game/hub/hero_figures.h"

#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/assets/hero_definition.h"
#include "game/hub/talk_test.h"
#include "game/pages/page_router.h"
#include "game/run/hero_state.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr Color kDark{0, 0, 0, 1};

class HeroFigures : public TalkTest {
 protected:
  static Object& figure(std::string_view hero) {
    return *find_object("角色选择列表")->child(fmt::format("人像_{}", hero));
  }
  static bool lit(std::string_view name) {
    const Object& each = figure(name);
    return each.get<Skeleton>()->color == kWhite && each.get<Collider>()->enabled();
  }
  void go_to_figure(std::string_view name) {
    find_hero()->set_position(figure(name).position());
    run(0.3f);
  }
  static bool dark(std::string_view name) {
    const Object& each = figure(name);
    return each.get<Skeleton>()->color == kDark && !each.get<Collider>()->enabled();
  }
};

// What a player of today's content sees: the Heroine alone, dark, for she is the one played.
TEST_F(HeroFigures, OnlyAHeroInTheGameWhoHasJoinedStandsAndThePlayedOneIsDark) {
  enter_scene(场景::主城);
  EXPECT_TRUE(figure("女主").active());
  EXPECT_TRUE(dark("女主"));
  for (const char* unbuilt : {"战族少女", "机械师", "剑十三"}) EXPECT_FALSE(figure(unbuilt).active()) << unbuilt;
}

// A fifth hero touches no shared code: a template and a definition give it a figure in its hero's look, once it has
// joined; a definition whose template is not written gives none.
TEST_F(HeroFigures, AHeroWithATemplateGetsAFigureInItsOwnLookOnceItHasJoined) {
  add_entries("templates", "第五人: {extends: 女主, Skeleton: {rig: 女主_测试}, 角色_通用操作: {角色名称: 第五人}}");
  add_assets(R"(
角色定义:
  第五人: {角色模板: 第五人, 解锁称号: 普通门派, 解锁存档键: 是否解锁第五人}
  第六人: {}
)");
  角色状态::角色列表 = {Template::named("女主"), Template::named("第五人"), Template()};
  for (const bool joined : {false, true}) {
    存储控制器::角色解锁标记["是否解锁第五人"] = joined;
    enter_scene(场景::主城);
    EXPECT_EQ(figure("战族少女").active(), joined);
    if (joined) {
      EXPECT_EQ(figure("战族少女").get<Skeleton>()->rig.name(), "女主_测试");
    }
    EXPECT_TRUE(lit("战族少女") || !joined);
    EXPECT_FALSE(figure("机械师").active());
    EXPECT_FALSE(figure("剑十三").active()) << "past the end of 角色列表";
  }
}

// Two places of the Heroine stand in for two heroes.
TEST_F(HeroFigures, TheChosenHeroTakesTheFiguresPlaceAndEveryLaterSceneCreatesHer) {
  角色状态::角色列表 = {Template::named("女主"), Template::named("女主")};
  enter_scene(场景::主城);
  const Handle<Object> old_hero = &find_hero()->object();
  ASSERT_TRUE(lit("战族少女"));

  go_to_figure("机械师");
  EXPECT_EQ(UI界面点击控制::角色触碰功能, "") << "no figure stands there";
  go_to_figure("女主");
  EXPECT_EQ(UI界面点击控制::角色触碰功能, "") << "the dark figure offers nothing";
  go_to_figure("战族少女");
  ASSERT_EQ(UI界面点击控制::角色触碰功能, "切换角色");
  tap("R");
  run_frames(3);

  EXPECT_FALSE(old_hero);
  const auto hero = find_hero();
  ASSERT_TRUE(hero);
  EXPECT_NEAR(hero->position().x, figure("战族少女").position().x, 0.5f);
  const Handle<Object> followed = find_camera_follow()->镜头跟随位置;
  EXPECT_TRUE(followed && followed->is_inside(hero->object())) << "the camera follows her";
  EXPECT_TRUE(dark("战族少女"));
  EXPECT_TRUE(lit("女主"));
  EXPECT_EQ(saved<int>("角色生成当前序号"), 1);

  // With nothing at her old place, only the chosen place can make the hero of the next scene.
  角色状态::角色列表[0] = Template();
  enter_scene(场景::初始房间);
  EXPECT_TRUE(find_hero());
}

// A slot saved by a build with more heroes, or a hostile one, still plays.
TEST_F(HeroFigures, ASlotWhoseHeroIsNotInTheGameStartsWithTheHeroine) {
  角色状态::角色生成当前序号 = static_cast<int>(all_assets<角色定义>().size());
  存储控制器::保存角色生成当前序号();
  relaunch();
  EXPECT_EQ(角色状态::角色生成当前序号, 0);
  enter_scene(场景::主城);
  EXPECT_TRUE(find_hero());
}

}  // namespace
}  // namespace ink
