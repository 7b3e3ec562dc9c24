/*
 * Exercises the on-screen touch controls, from where they stand to how a finger works them and how
 * their layout is stored. Each save slot keeps a dictionary of default places, an optional
 * dictionary of the player's own places and a flag for which stick is used. The tests change these
 * directly or by dragging on the layout page, then reload the slot or relaunch and compare
 * positions. All but the PC test must call start_mobile_build() first or work on the HUD's object
 * alone.
 */
#include <fstream>

#include "engine/content/terms.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/hero/hero_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

using Layout = Dictionary<Vec2>;
using testing::HasSubstr;

constexpr Handle<Object> 常规功能::*kControls[] = {&常规功能::摇杆位置,    &常规功能::攻击位置, &常规功能::跳跃位置,
                                                   &常规功能::冲刺位置,    &常规功能::技能位置, &常规功能::回复位置,
                                                   &常规功能::召唤骑宠位置};
// Indices passed to 手游按键位置(), which agree with the order of kControls above; the literal 2 used
// later is the jump control.
constexpr int kAttack = 1, kSummon = 6;

class TouchControlsTest : public GameTest {
 protected:
  // The temporary stream closes at the end of its statement, so the setting is on disk before
  // relaunch() reads it.
  void start_mobile_build() {
    options.settings_file = data.path() / "mobile.yaml";
    std::ofstream(options.settings_file) << "是否手游: true";
    relaunch();
    run_frames(2);
  }

  void switch_to_slot(int slot) {
    load_slot(slot);
    run_frames(2);
  }

  /// With a second finger: the mouse would also attack.
  void touch(std::string_view widget) {
    for (const auto kind : {PointerEvent::Kind::press, PointerEvent::Kind::release}) {
      // The centre is looked up again for each event, so the release still lands on a widget that
      // moved after the press.
      send_pointer({kind, 2, Widget::of(shown(widget)).world_rect().center()});
      run_frames(3);
    }
  }

  // Looked up on every call, so that no test holds a reference to the HUD across a relaunch.
  static 常规功能& hud() { return *find_hud(); }

  void show_layout_page() {
    UI界面::按键设置页面显示();
    run_frames(3);
  }

  /// With a finger, as the player lays the controls out.
  void drag(std::string_view handle, Vec2 to) {
    using enum PointerEvent::Kind;
    // The start is read once; the finger then passes through the midpoint, so the handle sees a
    // movement in steps and not one jump.
    const Vec2 from = Widget::of(shown(handle)).world_rect().center();
    for (const PointerEvent& event :
         {PointerEvent{press, 1, from}, {move, 1, (from + to) * 0.5f}, {move, 1, to}, {release, 1, to}}) {
      send_pointer(event);
      run_frames(2);
    }
  }

  static float alpha_of(std::string_view button) {
    return find_object("按键设置页面")->child(button)->get<Image>()->color.a;
  }

  /// Whether every control stands wholly on the screen, where a thumb can reach it, once they are in play.
  static bool all_on_screen() {
    // This moves the controls as well as measuring them: any that were pushed out of the way are
    // back in play afterwards.
    hud().手游按键位置归零();
    return std::ranges::all_of(kControls, [](auto control) {
      const Rect rect = Widget::of(*(hud().*control)).world_rect();
      return rect.min.x >= kScreenRect.min.x && rect.min.y >= kScreenRect.min.y && rect.max.x <= kScreenRect.max.x &&
             rect.max.y <= kScreenRect.max.y;
    });
  }
};

TEST_F(TouchControlsTest, OnPcTheyAreHiddenAndLeaveTheSlotAlone) {
  run_frames(2);
  EXPECT_FALSE(hud().攻击位置->active());
  EXPECT_FALSE(CrossPlatformSave::KeyExists("默认按键位置字典", 存储控制器::存档所属位置));
}

TEST_F(TouchControlsTest, EachSlotHasItsOwnLayoutAndTheSameDefaults) {
  start_mobile_build();
  // Copied before anything is customised, so these serve as the default places for the rest of the
  // test.
  const Vec2 attack = hud().攻击位置->position(), jump = hud().跳跃位置->position(), moved{100, 50};
  EXPECT_EQ(saved<Layout>("默认按键位置字典").size(), 7);
  EXPECT_FALSE(saved<bool>("是否跟随摇杆"));
  EXPECT_FALSE(CrossPlatformSave::KeyExists("按键位置字典", 存储控制器::存档所属位置));

  // This layout names the attack control only; jump has no entry and must keep its default place.
  CrossPlatformSave::Save("按键位置字典", Layout{{"攻击位置", moved}}, 存储控制器::存档所属位置);
  CrossPlatformSave::Save("是否跟随摇杆", true, 存储控制器::存档所属位置);
  switch_to_slot(0);
  EXPECT_EQ(hud().攻击位置->position(), moved);
  EXPECT_EQ(hud().跳跃位置->position(), jump);
  EXPECT_TRUE(hud().摇杆_跟随->live());
  EXPECT_FALSE(hud().摇杆_固定->live());

  switch_to_slot(1);
  EXPECT_EQ(hud().攻击位置->position(), attack);
  // Slot 1 must record the true defaults, not the places slot 0 had just put on the HUD.
  EXPECT_EQ(saved<Layout>("默认按键位置字典")["默认攻击位置"], attack);
  EXPECT_FALSE(saved<bool>("是否跟随摇杆"));

  switch_to_slot(0);
  hud().手游按键恢复默认位置();
  EXPECT_EQ(hud().攻击位置->position(), attack);
}

// The page shows and saves the controls' places in play, even while they are out of the way, as on the claw machine.
TEST_F(TouchControlsTest, TheLayoutPageMovesAndSavesTheControlsAndTheStickAndASlotLoadsThem) {
  start_mobile_build();
  hud().手游按键位置向下();
  show_layout_page();
  EXPECT_EQ(shown("按键/攻击位置").position(), hud().手游按键位置(kAttack));
  EXPECT_EQ(alpha_of("面板/固定摇杆"), 1);
  EXPECT_EQ(alpha_of("面板/跟随摇杆"), 0.5f);

  const Vec2 moved{100, -200};
  drag("按键/攻击位置", moved);
  // Dragging moves only the handle on the page; the control in play keeps its place until the save
  // button is clicked.
  EXPECT_EQ(hud().手游按键位置(kAttack), Vec2(590, -270)) << "moved before it was saved";
  click("面板/保存");
  EXPECT_EQ(hud().手游按键位置(kAttack), moved);
  EXPECT_EQ(saved<Layout>("按键位置字典")["攻击位置"], moved);
  EXPECT_EQ(saved<Layout>("按键位置字典").size(), 7);
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_保存成功"));

  // The choice of stick is stored by this click itself, with no click on the save button. The
  // chosen one is drawn at full alpha and the other at half.
  click("面板/跟随摇杆");
  EXPECT_TRUE(saved<bool>("是否跟随摇杆"));
  EXPECT_EQ(alpha_of("面板/固定摇杆"), 0.5f);
  EXPECT_EQ(alpha_of("面板/跟随摇杆"), 1);
  EXPECT_TRUE(hud().摇杆_跟随->live());
  EXPECT_FALSE(hud().摇杆_固定->live());

  // The controls were pushed down when the new place was saved, so bringing them back must use the
  // saved place and not the one they left.
  hud().手游按键位置归零();
  EXPECT_EQ(hud().攻击位置->position(), moved);
  relaunch();
  run_frames(2);
  EXPECT_EQ(hud().攻击位置->position(), moved);
  EXPECT_TRUE(hud().摇杆_跟随->live());
  show_layout_page();
  EXPECT_EQ(shown("按键/攻击位置").position(), moved);
  EXPECT_EQ(alpha_of("面板/跟随摇杆"), 1);
}

// A slot whose defaults were saved before the summon control had one keeps that control where the player put it.
TEST_F(TouchControlsTest, RestoringTheDefaultsSavesThemAsTheSlotsLayout) {
  start_mobile_build();
  const Vec2 attack = hud().手游按键位置(kAttack), summon{-300, 200};
  Layout defaults = saved<Layout>("默认按键位置字典");
  // Leaves the slot with six defaults, so restoring has nothing to go by for the summon control.
  defaults.erase("默认召唤骑宠位置");
  CrossPlatformSave::Save("默认按键位置字典", defaults, 存储控制器::存档所属位置);
  show_layout_page();
  drag("按键/攻击位置", {0, 0});
  drag("按键/召唤骑宠位置", summon);
  click("面板/保存");

  // Restoring also writes the layout at once, which the relaunch below confirms without another
  // save.
  click("面板/恢复默认");
  EXPECT_EQ(hud().手游按键位置(kAttack), attack);
  EXPECT_EQ(hud().手游按键位置(kSummon), summon);
  EXPECT_EQ(saved<Layout>("按键位置字典")["攻击位置"], attack);
  EXPECT_EQ(saved<Layout>("按键位置字典")["召唤骑宠位置"], summon);
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_恢复默认"));
  EXPECT_EQ(shown("按键/攻击位置").position(), attack);

  relaunch();
  run_frames(2);
  EXPECT_EQ(hud().手游按键位置(kAttack), attack);
  EXPECT_EQ(hud().手游按键位置(kSummon), summon);
}

TEST_F(TouchControlsTest, ALayoutOffTheScreenOrFromAnotherComesBackOnIt) {
  start_mobile_build();
  Layout wider;
  for (int i = 0; i < 常规功能::kTouchControls; ++i) {
    // Every place is moved 1.4 times as far from the origin, as a layout from a larger screen
    // would have it.
    wider[std::string(常规功能::手游按键名称(i))] = hud().手游按键位置(i) * 1.4f;
  }
  const struct {
    std::string_view name;
    Layout layout;
  } kLayouts[] = {
      {"beyond the right edge", {{"攻击位置", {5'000, 0}}}},
      {"at the ends of a float", {{"摇杆位置", {-3e38f, 3e38f}}, {"回复位置", {3e38f, -3e38f}}}},
      {"taken on a screen half as wide again", wider},
  };
  for (const auto& [name, layout] : kLayouts) {
    SCOPED_TRACE(name);
    // Saved to the slot in use and then loaded as slot 0, so the test relies on slot 0 being the
    // one in use.
    CrossPlatformSave::Save("按键位置字典", layout, 存储控制器::存档所属位置);
    // Cleared on each pass, so that the warning found below belongs to this layout and not to an
    // earlier one.
    complaints().warnings.clear();
    switch_to_slot(0);
    EXPECT_TRUE(all_on_screen());
    EXPECT_THAT(complaints().warnings, testing::Contains(HasSubstr("\"按键位置字典\"")));
  }

  // A finger may go past the edge, into the bars beside the picture.
  show_layout_page();
  drag("按键/跳跃位置", {1'100, 600});
  click("面板/保存");
  EXPECT_TRUE(all_on_screen());
  // What is saved must be the corrected place, the same as in play, not the 1,100 that the finger
  // reached.
  const Vec2 jump = saved<Layout>("按键位置字典")["跳跃位置"];
  EXPECT_EQ(jump, hud().手游按键位置(2));
  EXPECT_LT(jump.x, 960);
}

TEST_F(TouchControlsTest, TheStickChangesEvenWithNoHeroToTell) {
  start_mobile_build();
  hud().是否跟随摇杆 = true;
  hud().刷新摇杆(true);
  EXPECT_TRUE(hud().摇杆_跟随->live());
  EXPECT_EQ(complaints().warning_count, 1);
}

TEST_F(TouchControlsTest, TheyMoveTheHeroAndLeaveTheScreenWhenAsked) {
  start_mobile_build();
  // No hero has been spawned yet, so this tap checks that the attack control copes without one.
  touch("攻击位置");
  // A box of height 2 centred at -1 has its top at 0; the hero starts 0.1 above it and gets half a
  // second to land.
  make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
  const auto hero = spawn(Template::named("女主"), {0, 0.1f})->get<角色_通用操作>();
  run(0.5f);

  const Vec2 stick = hud().摇杆位置->position();
  // Pointer 1 is never released, so the stick stays pushed to the right while touch() taps other
  // controls with pointer 2.
  send_pointer({PointerEvent::Kind::press, 1, stick + Vec2{100, 0}});
  run(0.5f);
  touch("跳跃位置");
  EXPECT_GT(hero->position().x, 1);
  EXPECT_GT(hero->position().y, 0.3f);
  touch("攻击位置");
  EXPECT_TRUE(hero->是否攻击状态);

  hud().手游按键位置向下();
  EXPECT_LT(hud().回复位置->position().y, -700);
  hud().手游按键位置归零();
  EXPECT_EQ(hud().摇杆位置->position(), stick);

  touch("暂停按键");
  EXPECT_EQ(UI界面::打开UI页面, "暂停页面");
}

TEST_F(TouchControlsTest, AHandleFollowsTheFingerUntilItLifts) {
  const Object& handle = make(
      "{Widget: {size: 100}, 可拖动UI: {}, Button: {press: 点击可拖动时, release: 点击可放下时}}", &hud().object());
  using enum PointerEvent::Kind;
  // The handle is gripped 10 off its centre but ends centred on the finger at (300, 200), not at
  // (290, 200). The last event is a move by another pointer after the release, which it must
  // ignore.
  for (const PointerEvent& event :
       {PointerEvent{press, 1, {10, 0}}, {move, 1, {300, 200}}, {release, 1, {300, 200}}, {move, 0, {-500, 0}}}) {
    send_pointer(event);
    run_frames(2);
  }
  EXPECT_EQ(handle.position(), Vec2(300, 200));
}

}  // namespace
}  // namespace ink
