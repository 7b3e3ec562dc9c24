#include <fstream>

#include "engine/input/pointer.h"
#include "engine/ui/joystick.h"
#include "game/hero/hero_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "support/game_test.h"

namespace ink {
namespace {

using Layout = Dictionary<Vec2>;

class TouchControlsTest : public GameTest {
 protected:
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
      send_pointer({kind, 2, Widget::of(shown(widget)).world_rect().center()});
      run_frames(3);
    }
  }

  static 常规功能& hud() { return *find_hud(); }
};

TEST_F(TouchControlsTest, OnPcTheyAreHiddenAndLeaveTheSlotAlone) {
  run_frames(2);
  EXPECT_FALSE(hud().攻击位置->active());
  EXPECT_FALSE(CrossPlatformSave::KeyExists("默认按键位置字典", 存储控制器::存档所属位置));
}

TEST_F(TouchControlsTest, EachSlotHasItsOwnLayoutAndTheSameDefaults) {
  start_mobile_build();
  const Vec2 attack = hud().攻击位置->position(), jump = hud().跳跃位置->position(), moved{100, 50};
  EXPECT_EQ(saved<Layout>("默认按键位置字典").size(), 7);
  EXPECT_FALSE(saved<bool>("是否跟随摇杆"));
  EXPECT_FALSE(CrossPlatformSave::KeyExists("按键位置字典", 存储控制器::存档所属位置));

  CrossPlatformSave::Save("按键位置字典", Layout{{"攻击位置", moved}}, 存储控制器::存档所属位置);
  CrossPlatformSave::Save("是否跟随摇杆", true, 存储控制器::存档所属位置);
  switch_to_slot(0);
  EXPECT_EQ(hud().攻击位置->position(), moved);
  EXPECT_EQ(hud().跳跃位置->position(), jump);
  EXPECT_TRUE(hud().摇杆_跟随->live());
  EXPECT_FALSE(hud().摇杆_固定->live());

  switch_to_slot(1);
  EXPECT_EQ(hud().攻击位置->position(), attack);
  EXPECT_EQ(saved<Layout>("默认按键位置字典")["默认攻击位置"], attack);
  EXPECT_FALSE(saved<bool>("是否跟随摇杆"));

  switch_to_slot(0);
  hud().手游按键恢复默认位置();
  EXPECT_EQ(hud().攻击位置->position(), attack);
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
  touch("攻击位置");
  make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
  const auto hero = spawn(Template::named("女主"), {0, 0.1f})->get<角色_通用操作>();
  run(0.5f);

  const Vec2 stick = hud().摇杆位置->position();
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
  for (const PointerEvent& event :
       {PointerEvent{press, 1, {10, 0}}, {move, 1, {300, 200}}, {release, 1, {300, 200}}, {move, 0, {-500, 0}}}) {
    send_pointer(event);
    run_frames(2);
  }
  EXPECT_EQ(handle.position(), Vec2(300, 200));
}

}  // namespace
}  // namespace ink
