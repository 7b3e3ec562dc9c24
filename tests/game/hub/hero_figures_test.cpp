// The heroes' figures in the hub, and the switch from one hero to another.
#include "game/hub/hero_figures.h"
#include "game/assets/assets.h"

#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/assets/hero_definition.h"
#include "game/hub/talk_test.h"
#include "game/pages/page_router.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_offer.h"
#include "game/summons/sword_spirits.h"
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
    return each.get<Sprite>()->color == kWhite && each.get<Collider>()->enabled();
  }
  void go_to_figure(std::string_view name) {
    find_hero()->set_position(figure(name).position());
    run(0.3f);
  }
  static bool dark(std::string_view name) {
    const Object& each = figure(name);
    return each.get<Sprite>()->color == kDark && !each.get<Collider>()->enabled();
  }
};

// What a player of today's content sees: the Heroine alone, dark, for she is the one played, in her own standing
// picture rather than her rig.
TEST_F(HeroFigures, OnlyAHeroInTheGameWhoHasJoinedStandsAndThePlayedOneIsDark) {
  enter_scene(场景::主城);
  EXPECT_TRUE(figure("女主").active());
  EXPECT_TRUE(dark("女主"));
  EXPECT_EQ(figure("女主").get<Sprite>()->picture.name(), "hero/figures/heroine/standing");
  for (const char* unbuilt : {"战族少女", "机械师", "剑十三"}) EXPECT_FALSE(figure(unbuilt).active()) << unbuilt;
}

// A fifth hero touches no shared code: a template and a definition give it a figure in its own picture, once it has
// joined; a definition whose template is not written gives none.
TEST_F(HeroFigures, AHeroWithATemplateGetsAFigureInItsOwnLookOnceItHasJoined) {
  add_entries("templates", "第五人: {extends: 女主, Skeleton: {rig: 女主_测试}, 角色_通用操作: {角色名称: 第五人}}");
  add_assets(R"(
角色定义:
  第五人: {角色模板: 第五人, 主城人像: hero/figures/mechanic/standing, 解锁称号: 普通门派, 解锁存档键: 是否解锁第五人}
  第六人: {}
)");
  角色状态::角色列表 = {Template::named("女主"), Template::named("第五人"), Template()};
  for (const bool joined : {false, true}) {
    存储控制器::角色解锁标记["是否解锁第五人"] = joined;
    enter_scene(场景::主城);
    EXPECT_EQ(figure("战族少女").active(), joined);
    if (joined) {
      EXPECT_EQ(figure("战族少女").get<Sprite>()->picture.name(), "hero/figures/mechanic/standing");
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

// Each hero who joins later does so at its title, in the order of the titles, and the first time in the town after it
// the guide points it out, with his words for it; chosen at its figure, it is the hero of every later scene and run,
// and the guide does not speak of it again.
TEST_F(HeroFigures, EachHeroJoinsAtItsTitleIsPointedOutOnceAndOnceChosenPlaysEveryLaterRun) {
  std::vector<const 角色定义*> joining;
  for (角色定义* hero : all_assets<角色定义>()) {
    // Their templates are written, and join the game here as `playtest hero` has them do.
    if (!hero->角色模板) hero->角色模板 = Template::named(hero->name());
    if (!hero->解锁称号.empty()) joining.push_back(hero);
  }
  角色状态::角色列表 = 全部角色模板();
  ASSERT_FALSE(joining.empty());
  std::ranges::sort(joining, {}, [](const 角色定义* hero) {
    return std::ranges::find(门派称号列表(), hero->解锁称号, &SectTitle::name) - 门派称号列表().begin();
  });

  for (const 角色定义* hero : joining) {
    SCOPED_TRACE(hero->name());
    enter_scene(场景::主城);
    EXPECT_FALSE(figure(hero->name()).active()) << "not before its title";
    while (!是否已加入(*hero) && 门派状态::声望 < 100000) 门派状态::声望增加(10);
    EXPECT_EQ(门派状态::门派称号, hero->解锁称号);
    EXPECT_TRUE(saved<bool>(hero->解锁存档键));

    enter_scene(场景::主城);
    ASSERT_TRUE(run_until(talking, 3)) << "the guide points it out";
    EXPECT_EQ(UI界面::对话序号, hero->引导对话序号);
    read_to_the_end();
    EXPECT_FALSE(saved<bool>(hero->引导存档键));

    ASSERT_TRUE(figure(hero->name()).active());
    std::vector<std::string> tips;
    for (const Language language : {Language::chinese, Language::english}) {
      set_language(language);
      go_to_figure("女主");
      go_to_figure(hero->name());
      ASSERT_EQ(UI界面点击控制::角色触碰功能, "切换角色");
      tips.push_back(UI界面::UI界面静态实例->功能提示文本->text());
    }
    tap("R");
    run_frames(3);
    EXPECT_EQ(find_hero()->object().name(), hero->name());
    // The tip at the figure named the one who came, in either language.
    for (const Language language : {Language::chinese, Language::english}) {
      const std::string name = translate("人物_" + find_hero()->角色名字, language);
      EXPECT_THAT(tips[language == Language::english], testing::HasSubstr(name));
    }
    EXPECT_TRUE(dark(hero->name()));
    for (const char* scene : {场景::初始房间, 场景::主城, 场景::初始房间}) {
      enter_scene(scene);
      EXPECT_EQ(find_hero()->object().name(), hero->name()) << scene;
    }
    enter_scene(场景::主城);
    EXPECT_FALSE(run_until(talking, 3)) << "it is pointed out once";
  }
  // Sword Thirteen, the last to join, takes his spirits with him as the Heroine takes his place again.
  ASSERT_EQ(find_hero()->object().name(), 英雄::剑十三);
  run(1);
  ASSERT_FALSE(find_all<剑灵>().empty());
  go_to_figure("女主");
  tap("R");
  run(1);
  EXPECT_EQ(find_hero()->object().name(), "女主");
  EXPECT_TRUE(find_all<剑灵>().empty());
  EXPECT_TRUE(find_all<剑灵攻击>().empty());
}

// Whoever comes in another's place at a figure is taught only skills of its own: the training yard's seal, drawn for
// the one before, is drawn again from the newcomer's bag, and a skill that the one before learned there for the next
// run is forgotten, while one that both may use is kept.
TEST_F(HeroFigures, TheHeroWhoComesInAnothersPlaceIsTaughtOnlyItsOwnSkills) {
  角色状态::角色列表 = 全部角色模板();
  存储控制器::角色解锁标记["是否解锁机械师"] = true;
  enter_scene(场景::主城);
  run_frames(2);
  const std::vector<新技能*> seals = find_all<新技能>();
  ASSERT_EQ(seals.size(), 1u);
  const 技能背包& hers = *找角色定义("女主")->技包;
  const 技能背包& his = *找角色定义(英雄::机械师)->技包;
  seals[0]->技能_当前 = hers.find("剑诀");
  const auto skills = find_hero()->角色技能;
  skills->技能1 = hers.find("剑诀");
  skills->技能2 = hers.find("小飞机");
  ASSERT_TRUE(his.contains(skills->技能2));
  存储控制器::保存角色技能();

  go_to_figure(英雄::机械师);
  ASSERT_EQ(UI界面点击控制::角色触碰功能, "切换角色");
  tap("R");
  run_frames(3);
  ASSERT_EQ(find_hero()->object().name(), 英雄::机械师);
  ASSERT_TRUE(seals[0]->技能_当前);
  EXPECT_TRUE(his.contains(seals[0]->技能_当前)) << seals[0]->技能_当前->技能名称;
  EXPECT_EQ(saved<std::string>("角色技能1"), "");
  EXPECT_EQ(saved<std::string>("角色技能2"), "小飞机");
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
