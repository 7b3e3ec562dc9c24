// The game's own beasts, asset and body together: each asset names its template and the template its asset again,
// fives fuse up each family, a charm calls up a beast that rides with its asset's stats, and the taming ground, given
// the real beasts, offers one that can be won.
#include <map>
#include <set>

#include "engine/content/asset.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/beast_blessing.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_fixture.h"
#include "game/mounts/mount_stats.h"
#include "game/mounts/mount_taming.h"
#include "game/mounts/taming_ground.h"
#include "game/pages/beasts/beast_fusion_page.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// What a template's controller says, seen without putting it in the scene.
struct Seen {
  坐骑* asset = nullptr;
  bool tameable = false;
};
Seen body_of(const Template& beast) {
  Seen body;
  examine_template(beast.name(), [&](Object& root) {
    if (const auto control = root.get<坐骑_控制>()) body.asset = control->坐骑物品;
    body.tameable = root.get<坐骑_驯兽师>() && root.child("驯兽显示");
  });
  return body;
}

using GameBeasts = MountTest;

TEST_F(GameBeasts, EachAssetAndItsTemplateNameEachOtherAndFivesFuseUpTheFamily) {
  const std::map<std::string, std::string> next_quality{{"普通", "稀有"}, {"稀有", "传说"}};
  const auto beasts = all_assets<坐骑>();
  ASSERT_EQ(beasts.size(), 25u);
  std::set<const 坐骑*> fused_into;
  for (坐骑* beast : beasts) {
    SCOPED_TRACE(beast->坐骑名称);
    ASSERT_TRUE(beast->坐骑对应物体);
    EXPECT_EQ(beast->坐骑对应物体.name(), "坐骑_" + beast->坐骑名称);
    const Seen own = body_of(beast->坐骑对应物体);
    EXPECT_EQ(own.asset, beast);
    EXPECT_TRUE(own.tameable);

    const auto next = next_quality.find(beast->坐骑品质);
    if (next == next_quality.end()) {
      EXPECT_FALSE(beast->坐骑合成对应坐骑) << "the last of its family";
      continue;
    }
    ASSERT_TRUE(beast->坐骑合成对应坐骑);
    const 坐骑* target = 神兽合成页面::合成目标(*beast);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->坐骑品质, next->second);
    EXPECT_EQ(target->神兽祝福名称, beast->神兽祝福名称) << "of its own family";
    EXPECT_EQ(target->坐骑生成位置类型, beast->坐骑生成位置类型);
    EXPECT_TRUE(fused_into.insert(target).second) << "two beasts fuse into " << target->坐骑名称;
  }
  EXPECT_EQ(fused_into.size(), 16u);
}

TEST_F(GameBeasts, ABeastCalledUpByItsCharmRidesWithItsAssetsStats) {
  // Each rides for less time than a mount without an asset would, at a pace of its own.
  for (const char* name : {"林间巡游者", "鲲"}) {
    SCOPED_TRACE(name);
    坐骑& beast = asset<坐骑>(name);
    角色_技能& skills = *hero->get<角色_技能>();
    skills.当前召唤符 = beast.坐骑对应技能;
    stats->属性_当前能量 = beast.坐骑对应技能->技能消耗能量;
    hero->set_position(kMiddle + Vec2{0, 0.1f});
    run(0.3f);
    skills.召唤骑宠();
    ASSERT_TRUE(skills.记录召唤神兽);
    坐骑_控制& mount = *skills.记录召唤神兽->get<坐骑_控制>();
    EXPECT_EQ(mount.坐骑物品, &beast);
    ASSERT_TRUE(run_until([&] { return !mount.是否无法骑行 && !hero->是否攻击状态; }, 3));

    const auto record = 坐骑属性数据::获取坐骑属性(&beast);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->生命值, beast.属性_生命值) << "no proficiency yet";
    EXPECT_EQ(mount.属性_生命值, record->生命值);
    EXPECT_EQ(mount.属性_攻击力, record->攻击力);
    EXPECT_EQ(mount.属性_移动速度x, static_cast<float>(record->移动速度));
    EXPECT_EQ(mount.属性_移动速度y, static_cast<float>(beast.属性_移动速度Y));
    EXPECT_EQ(hero->get<角色_神兽祝福>()->当前神兽, &beast);

    // Ridden, its time is its asset's.
    ASSERT_TRUE(land_on(mount));
    const Handle<坐骑_控制> handle = mount;
    EXPECT_FALSE(run_until([&] { return !handle || !handle->是否切换到坐骑控制; }, beast.属性_生命值 - 1.5f));
    EXPECT_TRUE(run_until([&] { return !handle || !handle->是否切换到坐骑控制; }, 3));
    EXPECT_EQ(hero->当前控制, 控制对象::角色);
    ASSERT_TRUE(run_until([&] { return !handle; }, 3));
    // The charm rests once its beast has gone; the next is another charm.
    if (const auto hud = find_status_hud()) hud->骑宠图标冷却当前时间 = 0;
    run(1);
  }
}

TEST_F(GameBeasts, TheTamingGroundOffersARealBeastThatIsWonAndAnnounced) {
  坐骑背包 every;
  for (坐骑* beast : all_assets<坐骑>()) every.add(beast);
  hero->摇杆 = nullptr;
  角色_技能& skills = *hero->get<角色_技能>();

  // One beast of each kind: the ground's on the floor, the air's low enough to land on.
  std::set<std::string> tamed_kinds;
  for (int visit = 0; visit < 20 && tamed_kinds.size() < 2; ++visit) {
    特殊房间_驯兽师控制器& room = *make(R"({
        extends: 特殊房间_驯兽师控制器,
        children: {
          地面生成点: {extends: 地面生成点, at: [20, 1.5]},
          空中生成点: {extends: 空中生成点, at: [20, 3.5]}}})")
                                       .get<特殊房间_驯兽师控制器>();
    room.坐骑背包 = &every;
    run_frames(3);
    const Handle<Object> figure = room.placed();
    ASSERT_TRUE(figure) << visit;
    坐骑_控制& mount = *figure->get<坐骑_控制>();
    坐骑& beast = *mount.坐骑物品;
    SCOPED_TRACE(beast.坐骑名称);
    if (!tamed_kinds.insert(beast.坐骑生成位置类型).second) {
      room.object().destroy();
      run_frames(1);
      continue;
    }
    EXPECT_TRUE(mount.是否神兽未驯化);
    ASSERT_TRUE(run_until([&] { return !mount.是否无法骑行; }, 3));

    ASSERT_TRUE(land_on(mount));
    EXPECT_TRUE(UI界面::页面是否显示(页面::驯兽师页面));
    tame(*mount.坐骑通用脚本);
    EXPECT_EQ(beast.坐骑数量, 1);
    EXPECT_TRUE(背包::坐骑背包_已解锁().contains(&beast));
    EXPECT_FALSE(mount.是否神兽未驯化);
    ASSERT_TRUE(UI界面::页面是否显示(页面::获得新骑宠页面));
    tap("Enter");
    EXPECT_EQ(skills.当前召唤符, beast.坐骑对应技能);

    press("I");
    run(0.5f);
    room.object().destroy();
    run(1);
  }
  EXPECT_EQ(tamed_kinds.size(), 2u);
}

TEST_F(GameBeasts, FiveOfABeastFuseIntoTheNextOfItsFamily) {
  坐骑& deer = asset<坐骑>("林间巡游者");
  坐骑& next = asset<坐骑>("鹿神");
  背包::坐骑背包().add_once(&deer);
  背包::坐骑背包().add_once(&next);
  deer.坐骑数量 = 6;
  next.坐骑数量 = 0;
  UI界面::神兽合成页面显示();
  run(0.3f);
  auto& page = *UI界面::查找显示中页面("神兽合成页面")->get<神兽合成页面>();
  tap("S");
  tap("Q");
  tap("E");
  agree();
  run(0.3f);
  EXPECT_EQ(deer.坐骑数量, 1);
  EXPECT_EQ(next.坐骑数量, 1);
  EXPECT_TRUE(背包::坐骑背包_已解锁().contains(&next));
  EXPECT_EQ(page.记录合成神兽数量, 0);
}

}  // namespace
}  // namespace ink
