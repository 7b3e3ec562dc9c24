/*
 * Drives the heads-up display inside a running game: each test writes run state or asks for an
 * object, steps frames, then reads the text, fill, colour or picture that reached the screen. Much
 * of that state is static, so a refresh call or a stepped frame comes between a write and its
 * check. Pooled numbers and pointer presses also need time to finish before the next one is
 * meaningful.
 */
#include "game/pages/hud/run_hud.h"

#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/hud/boss_bar.h"
#include "game/pages/hud/origin_badge.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_manager.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "support/game_test.h"

namespace ink {
namespace {

class RunHudTest : public GameTest {
 protected:
  // Bound while the fixture is constructed, so a HUD must already exist once GameTest's own
  // constructor has run.
  常规功能& hud = *find_hud();
};

TEST_F(RunHudTest, ThereIsOneOfEachHudWhereverThePlayerHasBeen) {
  // The list ends in the scene it began with, so coming back to a visited scene is covered as well
  // as first visits.
  for (const char* scene : {场景::主城, 场景::初始房间, 场景::商店, 场景::首页, 场景::主城}) {
    enter_scene(scene);
    run(1);
    const Object& root = UI界面::UI界面静态实例->object();
    EXPECT_EQ(root.all_in_children<常规功能>().size(), 1u) << scene;
    EXPECT_EQ(root.all_in_children<角色状态显示>().size(), 1u) << scene;
    EXPECT_EQ(root.all_in_children<羁绊祝福页面>().size(), 1u) << scene;
    EXPECT_EQ(find_all<UI界面>().size(), 1u) << scene;
  }
  // Nor any that shows from outside the interface.
  EXPECT_EQ(find_all<常规功能>().size(), 1u);
  EXPECT_EQ(find_all<角色状态显示>().size(), 1u);
  EXPECT_EQ(find_all<羁绊祝福页面>().size(), 1u);
}

TEST_F(RunHudTest, ARunShowsSpiritWithItsDebtAndPartsOnlyForTheMechanic) {
  资源状态::资源_灵性 = 120;
  资源状态::资源_零件 = 7;
  角色状态::当前角色 = 英雄::女主;
  hud.战斗中资源显示();
  EXPECT_EQ(text_of("灵性/数量"), "120");
  EXPECT_FALSE(hud.零件显示->active());

  // Debt is shown beside the amount held, not subtracted from it: 120 held with 30 owed reads
  // "(-30)120".
  商人往来::赊账灵性金额 = 30;
  角色状态::当前角色 = 英雄::机械师;
  hud.战斗中资源显示();
  EXPECT_EQ(text_of("灵性/数量"), "(-30)120");
  EXPECT_EQ(text_of("零件/数量"), "7");

  // Hiding the combat resources must leave silver working: its text still takes the new 15 while
  // spirit is inactive.
  hud.战斗中资源隐藏();
  资源状态::刷新银子文本(15);
  EXPECT_FALSE(hud.灵性文本->object().active());
  EXPECT_EQ(text_of("银子/数量"), "15");
}

TEST_F(RunHudTest, ABossBarFollowsItsBossAndGoesWithItsDeath) {
  auto& boss = make("{active: false}").add<敌人_基础属性>();
  boss.敌人名字 = "魔礼海";
  boss.属性_最大生命值 = 400;
  boss.属性_生命值 = 100;
  // The bar sits in the HUD's own list because the clearing call further down is made on the HUD,
  // not on the bar.
  const auto bar = spawn(Template::named("boss血量"), {.parent = &hud.当前boss血量列表()})->get<boss血量>();
  bar->敌人基础属性 = boss;
  hud.战斗中资源位置向上();
  run_frames(2);
  bar->刷新boss血量();
  EXPECT_EQ(bar->名字->text(), translate_or("魔礼海", "魔礼海"));
  // 100 of 400 hit points is 0.25, which a float holds exactly, so plain equality is enough.
  EXPECT_EQ(bar->血量->fill, 0.25f);

  hud.消灭boss时销毁血量和资源位置归零();
  run_frames(1);
  // The handle turns false once its object is gone, hence the frame between the clearing call and
  // this check.
  EXPECT_FALSE(bar);
  EXPECT_EQ(hud.资源->anchored_position().y, 0);
}

TEST_F(RunHudTest, EachOriginPowerHeldHasOneBadge) {
  auto& blessings = make("{active: false}").add<角色_祝福>();
  blessings.本源之力列表.back().标签数量 = 1;
  hud.刷新本源之力列表(blessings);
  // The front entry is gained second yet must be shown first, so badges follow the list's order. A
  // refresh that kept the old badges would repeat the one for the back entry.
  blessings.本源之力列表.front().标签数量 = 3;
  hud.刷新本源之力列表(blessings);
  run_frames(2);

  std::string badges;
  for (const auto* badge : hud.本源之力列表->all_in_children<本源之力显示>()) {
    badges += split(badge->图片->picture.name(), '/').back() + badge->本源之力数量->text();
  }
  EXPECT_EQ(badges, "雷霆3神速1");
}

TEST_F(RunHudTest, AReusedFloatingNumberShowsItsNewTextFromItsFirstFrame) {
  const Handle<Object> number = 对象池::获得(池::伤害文本, {}, {.传入文本 = "12"});
  ASSERT_TRUE(run_until([&] { return !number->active(); }, 2));
  // The pool must hand back the very same object; otherwise the test would say nothing about
  // reuse.
  ASSERT_EQ(对象池::获得(池::伤害文本, {}, {.传入文本 = "345"}), number);
  run_frames(1);
  EXPECT_EQ(number->get_in_children<Text>()->text(), "345");

  UI界面::获得物体提示({}, 5);
  EXPECT_EQ(find_object("物体提示")->get_in_children<Text>()->text(), "X5");
}

TEST_F(RunHudTest, OnlyTheHerosOwnWoundIsNumberedInRed) {
  enter_scene("战斗_休息");
  run(1.5f);
  find_hero()->角色受伤({.传入敌人攻击力 = 10});
  run_frames(1);
  const Handle<Object> number = find_object("伤害文本");
  // Copied by value, because the same pooled object is given a plain number next. Redder means
  // less green, so a colour left over from the wound would make the two equal and fail the last
  // check.
  const Color wound = number->get_in_children<Text>()->color;
  ASSERT_TRUE(run_until([&] { return !number->active(); }, 2));
  ASSERT_EQ(对象池::获得(池::伤害文本, {}, {.传入文本 = "12"}), number);
  run_frames(1);
  EXPECT_LT(wound.g, number->get_in_children<Text>()->color.g);
}

TEST_F(RunHudTest, AClickSwingsTheSwordUnlessItIsOnAButton) {
  enter_scene("战斗_休息");
  for (const bool on_button : {false, true}) {
    // Gives the swing from the first pass time to end; its attack flag would otherwise still be
    // set when the button is pressed.
    run(1.5f);
    send_pointer({PointerEvent::Kind::press, kMousePointer, on_button ? *screen_place(shown("暂停按键")) : Vec2{}});
    run_frames(2);
    EXPECT_EQ(find_hero_controller()->是否攻击状态, !on_button);
    release_control("Left Button");
  }
}

TEST_F(RunHudTest, KeyNamesAreTranslatedOrTurnedIntoThePadsOwnGlyphs) {
  set_language(Language::chinese);
  const struct {
    const char *name, *usual, *playstation;
  } cases[] = {{"Left Button", "鼠标左键", "鼠标左键"},
               {"Button South", "A", "X"},
               {"leftTriggerButton", "LT", "L2"},
               {"D-Pad/Up", "十字键↑", "十字键↑"},
               {"K", "K", "K"},
               {"", "", ""}};
  for (const auto& [name, usual, playstation] : cases) {
    UI界面::是否是PS手柄 = false;
    EXPECT_EQ(常规功能::按键文本显示(name), usual);
    UI界面::是否是PS手柄 = true;
    EXPECT_EQ(常规功能::按键文本显示(name), playstation);
  }

  // The flag is put back first, so this sweep over all control names covers only the usual names.
  UI界面::是否是PS手柄 = false;
  for (const std::string& name : control_names()) EXPECT_NE(常规功能::按键文本显示(name), "") << name;
}

TEST_F(RunHudTest, TheInteractHintFollowsTheDeviceInUse) {
  hud.交互 = {"F", "RB"};
  EXPECT_EQ(按键名称(提示按键::R键), "F");
  tap("Button North");
  EXPECT_EQ(按键名称(提示按键::R键), "RB");
  // Connecting the pad is enough to change the name to "R1"; no button on it has been pressed yet.
  connect_scripted_pad(PadFamily::playstation);
  run_frames(1);
  EXPECT_EQ(按键名称(提示按键::R键), "R1");
}

}  // namespace
}  // namespace ink
