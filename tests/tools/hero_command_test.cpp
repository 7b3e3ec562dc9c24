// playtest's hero command, on the game's own content.
#include <sstream>

#include "engine/content/asset.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/run/hero_state.h"
#include "game/save/save_controller.h"
#include "game/save/saved_field.h"
#include "game/skills/hero_skills.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class HeroCommand : public GameTest {
 protected:
  void play(std::string_view script) { Driver(*engine, output).run_script(script); }

  std::ostringstream output;
};

TEST_F(HeroCommand, TheHeroineIsChosenAgainInASlotThatPlayedAnother) {
  角色状态::角色列表.push_back(Template::named("女主"));
  角色状态::角色生成当前序号 = 4;
  存储控制器::保存角色生成当前序号();
  play("hero 女主");
  EXPECT_EQ(角色状态::角色生成当前序号, 0);
  EXPECT_EQ(saved<int>("角色生成当前序号"), 0);
}

// Only once his template is written is a hero who joins later there to choose; then he has joined too.
TEST_F(HeroCommand, AHeroNotInTheGameIsRefusedAndOneWhoIsJoinsAndIsChosen) {
  asset<角色定义>("机械师").角色模板 = {};
  角色状态::角色列表[2] = {};
  EXPECT_THAT([&] { play("hero 机械师"); },
              ThrowsMessage<ScriptError>(HasSubstr("line 1: hero 机械师: no such hero in content")));
  EXPECT_EQ(角色状态::角色生成当前序号, 0);

  const Template body = Template::named("女主_测试记录");
  asset<角色定义>("机械师").角色模板 = body;
  角色状态::角色列表[2] = body;
  play("hero 机械师");
  EXPECT_EQ(saved<int>("角色生成当前序号"), 2);
  EXPECT_TRUE(saved<bool>("是否解锁机械师"));
  EXPECT_FALSE(存储控制器::角色解锁标记["是否开启引导机械师"]) << "the guide has nobody to point out";
}

// As at the hub's figure: a fixed skill that the heroine learned for her next run, and that he cannot hold, would
// be refused with a warning at each load of the slot; one that both may use stays.
TEST_F(HeroCommand, TheChosenHeroForgetsAFixedSkillThatOnlyTheOneBeforeCouldHold) {
  const Template body = Template::named("女主_测试记录");
  asset<角色定义>("机械师").角色模板 = body;
  角色状态::角色列表[2] = body;
  const 技能背包& hers = *找角色定义("女主")->技包;
  const 技能背包& his = *找角色定义("机械师")->技包;
  ASSERT_FALSE(his.contains(hers.find("剑诀")));
  ASSERT_TRUE(his.contains(hers.find("小飞机")));
  save_in_slot("角色技能1", std::string("剑诀"));
  save_in_slot("角色技能2", std::string("小飞机"));
  play("hero 机械师");
  EXPECT_EQ(saved<std::string>("角色技能1"), "");
  EXPECT_EQ(saved<std::string>("角色技能2"), "小飞机");
}

// The skills command fills the carried slots in order and refuses a name that no skill has, or a fourth.
TEST_F(HeroCommand, TheSkillsCommandFillsTheCarriedSlots) {
  背包::技包_当前携带().物品列表.assign(3, nullptr);
  play("skills 一剑破空 四剑剑阵");
  const auto& carried = 背包::技包_当前携带().物品列表;
  ASSERT_THAT(carried, testing::SizeIs(3));
  ASSERT_TRUE(carried[0] && carried[1]);
  EXPECT_EQ(carried[0]->技能名称, "一剑破空");
  EXPECT_EQ(carried[1]->技能名称, "四剑剑阵");
  EXPECT_EQ(carried[2], nullptr);
  EXPECT_THAT([&] { play("skills 一剑破空 飞天"); }, ThrowsMessage<ScriptError>(HasSubstr("no skill \"飞天\"")));
  EXPECT_THAT([&] { play("skills 一剑破空 二剑圆月 三剑剑鸣 四剑剑阵"); },
              ThrowsMessage<ScriptError>(HasSubstr("there are 3 slots")));
}

// Whoever plays the run, its first room offers what the offer command names.
TEST_F(HeroCommand, TheOfferCommandServesEveryHerosFirstRoom) {
  play("offer 一剑破空 二剑圆月 三剑剑鸣");
  for (const char* hero : {"女主", "剑十三"}) {
    EXPECT_THAT(asset<角色定义>(hero).初始技包->物品列表, testing::SizeIs(3)) << hero;
    EXPECT_TRUE(std::ranges::any_of(asset<角色定义>(hero).初始技包->物品列表, [](const 技能* skill) {
      return skill->技能名称 == "二剑圆月";
    })) << hero;
  }
}

}  // namespace
}  // namespace ink
