// The taming ground as a player meets it in a run: a beast won there is the slot's, its charm rides into the next
// room, shows on the HUD and calls the beast up; and the room choice now and then leads there.
#include "engine/content/asset.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/taming_ground.h"
#include "game/pages/hud/hud_seal.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/run/room_choice_page.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/skills/hero_skills.h"
#include "support/game_test.h"

namespace ink {
namespace {

class TamingGroundRoom : public GameTest {
 protected:
  TamingGroundRoom() { 局内状态::是否正在战斗中 = true; }

  Handle<坐骑_控制> placed_beast() {
    const auto room = find_object<特殊房间_驯兽师控制器>(特殊房间_驯兽师控制器::kName);
    if (!room || !run_until([&] { return room->placed(); }, 1)) return {};
    const Handle<Object> figure = room->placed();
    return figure ? figure->get<坐骑_控制>() : Handle<坐骑_控制>();
  }
};

TEST_F(TamingGroundRoom, ABeastWonThereIsTheSlotsAndItsCharmCallsItUpInTheNextRoom) {
  enter_scene(场景::驯兽场);
  const Handle<坐骑_控制> mount = placed_beast();
  ASSERT_TRUE(mount);
  const std::string name = mount->坐骑物品->坐骑名称;
  SCOPED_TRACE(name);
  坐骑* beast = mount->坐骑物品;
  // The room's bag is every beast, so whatever it draws is one of them.
  EXPECT_TRUE(背包::坐骑背包().contains(beast));
  ASSERT_TRUE(run_until([&] { return !mount->是否无法骑行; }, 3));
  ASSERT_TRUE(land_on(*mount));
  tame(*mount->坐骑通用脚本);
  ASSERT_TRUE(UI界面::页面是否显示(页面::获得新骑宠页面));
  tap("Enter");
  EXPECT_FALSE(UI界面::页面是否显示(页面::获得新骑宠页面));
  EXPECT_EQ(saved<std::string>("角色当前召唤符"), "召唤符-" + name);

  // The slot keeps it through a quit, and the next room's hero carries its charm, shown with its cost.
  relaunch();
  局内状态::是否正在战斗中 = true;
  enter_scene("战斗_1_竹溪");
  beast = &asset<坐骑>(name);
  EXPECT_EQ(beast->坐骑数量, 1);
  EXPECT_TRUE(背包::坐骑背包_已解锁().contains(beast));
  角色_技能& skills = *find_tagged<角色_技能>(标签::角色);
  ASSERT_EQ(skills.当前召唤符, beast->坐骑对应技能);
  const auto hud = find_status_hud();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->骑宠图标显示->picture, hud_seal("skills/hud", beast->坐骑对应技能->技能图片));
  EXPECT_EQ(hud->骑宠能量消耗显示->text(), std::to_string(beast->坐骑对应技能->技能消耗能量));

  // "技能2" calls it up for its energy.
  角色_基础属性& stats = *find_hero();
  stats.属性_当前能量 = static_cast<float>(beast->坐骑对应技能->技能消耗能量);
  run(0.5f);
  tap("I");
  ASSERT_TRUE(skills.记录召唤神兽);
  EXPECT_EQ(skills.记录召唤神兽->get<坐骑_控制>()->坐骑物品, beast);
  EXPECT_EQ(stats.属性_当前能量, 0);
  EXPECT_THAT(complaints().warnings, testing::IsEmpty());
}

TEST_F(TamingGroundRoom, NowAndThenTheRoomChoiceOffersItAndChoosingItLeadsThere) {
  局内状态::关卡_当前 = 4;
  局内状态::关卡层数_当前 = 1;
  场景控制器::刷新当前地图列表(4, 1);
  int offers_with_it = 0;
  constexpr int kOffers = 60;
  for (int i = 0; i < kOffers; ++i) {
    if (UI界面::页面是否显示(页面::选择房间)) UI界面::选择房间隐藏();
    run_frames(2);
    UI界面::是否重新刷新房间 = true;
    UI界面::选择房间显示();
    run(0.15f);
    for (const 选择房间按键* button : find_all<选择房间按键>()) offers_with_it += button->当前房间类型 == 房间::驯兽场;
  }
  // On the fourth level an adventure joins the pool a third of the time, and is drawn from it only sometimes.
  EXPECT_GT(offers_with_it, 0);
  EXPECT_LT(offers_with_it, kOffers / 2);

  选择房间按键& button = *find_all<选择房间按键>().at(0);
  button.刷新选择房间按键显示(房间::驯兽场);
  run_frames(1);
  EXPECT_EQ(button.房间难度列表->child_count(), 0) << "no fighting there";
  button.点击选择房间按键();
  ASSERT_TRUE(run_until([] { return scene_name() == 场景::驯兽场; }));
  EXPECT_EQ(局内状态::关卡层数_当前, 2);
  EXPECT_TRUE(placed_beast());
}

}  // namespace
}  // namespace ink
