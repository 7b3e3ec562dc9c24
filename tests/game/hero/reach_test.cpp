// A door or a portal answers wherever the hero stands before it, and not only at its middle.
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/pages/shop/shop_stands.h"
#include "game/run/hero_state.h"
#include "game/run/run_state.h"
#include "game/skills/skill_offer.h"
#include "support/game_test.h"

namespace ink {
namespace {

class ReachTest : public GameTest {
 protected:
  /// Whether the hero, standing there, is offered what confirming does, and sees the tip.
  bool answers_at(float x) {
    find_hero()->object().set_position({x, 3.1f});
    run(0.15f);
    const bool tipped = UI界面::UI界面静态实例->功能提示->active();
    EXPECT_EQ(tipped, !UI界面点击控制::角色触碰功能.empty()) << x;
    return tipped;
  }
};

TEST_F(ReachTest, DoorsAndPortalsAnswerAcrossTheirWholeWidth) {
  enter_scene("1主城");
  spawn(Template::named("战斗传送门"), Vec2(32, 3));
  // Half of each as drawn, from its middle.
  const std::pair<std::string_view, float> cases[] = {
      {"御兽阁入口", 2.4f}, {"声望塔", 1.7f}, {"战斗传送门", 1.5f}, {"前往战斗", 2.6f}};
  for (const auto& [name, half_width] : cases) {
    const float middle = find_object(name)->position().x;
    for (const float side : {-1.0f, 1.0f}) {
      EXPECT_TRUE(answers_at(middle + side * half_width)) << name << " " << side;
      EXPECT_FALSE(answers_at(middle + side * (half_width + 1.2f))) << name << " " << side;
    }
  }
  // The realm guard answers a step from him, not only once she stands on him. The notice board is near on his left.
  const float guard = find_object("守关人")->position().x;
  EXPECT_TRUE(answers_at(guard - 1.5f));
  EXPECT_TRUE(answers_at(guard + 1.5f));
  EXPECT_FALSE(answers_at(guard + 2.7f));
}

TEST_F(ReachTest, ThePavilionsStandsAnswerAcrossTheirWholeWidth) {
  enter_scene("1主城_御兽阁");
  const std::pair<std::string_view, float> cases[] = {{"神兽图鉴", 1}, {"选择神兽", 1.9f}, {"合成神兽", 1}};
  for (const auto& [name, half_width] : cases) {
    const float middle = find_object(name)->position().x;
    for (const float side : {-1.0f, 1.0f}) {
      EXPECT_TRUE(answers_at(middle + side * half_width)) << name << " " << side;
      EXPECT_EQ(UI界面点击控制::角色触碰功能, name);
      EXPECT_FALSE(answers_at(middle + side * (half_width + 1.2f))) << name << " " << side;
    }
  }
}

TEST_F(ReachTest, TheMerchantAnswersBeforeSheStandsOverHim) {
  enter_scene("战斗_商店");
  const float merchant = find_object("商店商人")->position().x;
  EXPECT_TRUE(answers_at(merchant - 1.9f));
  EXPECT_TRUE(answers_at(merchant + 1.9f));
}

// A skill's seal offers to teach it a step before the hero stands on it, and a pair laid side by side still tells
// which of the two she is at.
TEST_F(ReachTest, ASkillAnswersFromAStepAway) {
  enter_scene("战斗_0_初始房间");
  Object& offer = make("{随机技能选择: {技能: 新技能}}");
  offer.set_position({12, 3.2f});
  run(0.5f);
  const std::vector<Object*> seals = offer.children();
  ASSERT_EQ(seals.size(), 2u);
  for (const Object* seal : seals) {
    const float middle = seal->position().x;
    const float outward = middle < 12 ? -1.0f : 1.0f;
    EXPECT_TRUE(answers_at(middle + outward * 1.1f)) << middle;
    EXPECT_EQ(角色状态::当前触碰技能, seal->get<新技能>()->技能_当前) << middle;
    EXPECT_FALSE(answers_at(middle + outward * 1.8f)) << middle;
  }
}

// A blessing, a weapon or a talisman answers from the same step away as a skill's seal.
TEST_F(ReachTest, AChoosableRewardAnswersFromAStepAway) {
  enter_scene("战斗_0_初始房间");
  for (const char* reward : {"祝福", "武器", "附魔"}) {
    SCOPED_TRACE(reward);
    const Handle<Object> pickup = spawn(Template::named(reward), Vec2(12, 3.2f));
    run(0.5f);
    const float middle = pickup->position().x;
    for (const float side : {-1.0f, 1.0f}) {
      EXPECT_TRUE(answers_at(middle + side * 1.1f)) << side;
      EXPECT_EQ(UI界面点击控制::角色触碰功能, reward) << side;
      EXPECT_FALSE(answers_at(middle + side * 1.8f)) << side;
    }
    pickup->destroy();
    run(0.1f);
  }
}

// Whatever a room lays out at its reward spot lies far enough from the portal that the hero never touches both, so
// that confirm at the portal's near edge always opens the way on.
TEST_F(ReachTest, NoRoomLaysItsRewardWhereThePortalAnswers) {
  const std::vector<std::string> scenes = entry_names("scenes");
  局内状态::是否正在战斗中 = true;
  for (const char* kind : {房间::技能_难, 房间::附魔_难, 房间::城隍庙}) {
    for (const std::string& scene : scenes) {
      if (scene == 场景::首页 || scene == 场景::加载) continue;
      局内状态::当前房间类型 = kind;
      // Each offer marks its skills as carried, and the next would run out of them.
      背包::技包_当前携带().物品列表.clear();
      enter_scene(scene);
      run(0.5f);
      const Handle<Object> portal = find_object("战斗传送门");
      if (!portal) continue;
      SCOPED_TRACE(scene + " " + kind);
      const float reach = find_hero()->object().descendant("角色触碰物品")->get<Collider>()->bounds().size().x;
      const Rect gate = portal->get<Collider>()->bounds();
      for (const char* tag : {"技能", "祝福", "附魔", "武器"}) {
        for (const Object* reward : find_all_tagged(tag)) {
          const Rect answers = reward->get<Collider>()->bounds();
          const float gap = std::max(gate.min.x - answers.max.x, answers.min.x - gate.max.x);
          EXPECT_GT(gap, reach) << tag << " at " << reward->position().x;
        }
      }
    }
  }
}

TEST_F(ReachTest, TheBlackMarketeerAnswersBeforeSheStandsOverHimButNotAtTheLastStand) {
  局内状态::是否正在战斗中 = true;
  enter_scene("战斗_黑市");
  run(1.5f);
  const float marketeer = find_object("黑市刷新祝福")->position().x;
  EXPECT_TRUE(answers_at(marketeer - 1.6f));
  EXPECT_TRUE(answers_at(marketeer + 1.6f));
  // At the stand beside him, three to his left, she sees its ware and is not asked to talk.
  float last_stand = 0;
  for (const 商店祝福* stand : find_all<商店祝福>()) last_stand = std::max(last_stand, stand->position().x);
  ASSERT_EQ(last_stand, marketeer - 3);
  EXPECT_FALSE(answers_at(last_stand + 0.5f));
}

TEST_F(ReachTest, TheMenuButtonsAndTheSkillBarStepAsideForWhoeverSpeaks) {
  enter_scene("1主城");
  const Tint& menu = *find_hud()->object().child("菜单")->get<Tint>();
  const Tint& skills = *find_hud()->object().descendant("技能面板")->get<Tint>();
  run_frames(2);
  EXPECT_EQ(menu.color.a, 1);
  EXPECT_EQ(skills.color.a, 1);
  // The tour of the HUD points at the skill bar from a page of its own.
  UI界面::引导指示页面显示();
  run_frames(2);
  EXPECT_EQ(skills.color.a, 1);
  UI界面::引导指示页面隐藏();
  UI界面::对话页面显示("商人", 0);
  run_frames(2);
  EXPECT_EQ(menu.color.a, 0);
  EXPECT_EQ(skills.color.a, 0);
}

}  // namespace
}  // namespace ink
