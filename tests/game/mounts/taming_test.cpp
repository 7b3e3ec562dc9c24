#include <algorithm>

#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/content/terms.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/mount_fixture.h"
#include "game/mounts/mount_stats.h"
#include "game/mounts/mount_taming.h"
#include "game/mounts/taming_ground.h"
#include "game/pages/page_manager.h"
#include "game/run/mount_state.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// The fixture's walker, wild, with the arrows and tally of the taming ground's beasts.
class Taming : public MountTest {
 protected:
  坐骑_控制& wild(坐骑* asset, bool flies = false) {
    std::string yaml = flies ? fmt::format(fmt::runtime(kMount), 23, kWildHeight, "kinematic", "测试飞兽", false, 300)
                             : fmt::format(fmt::runtime(kMount), 23, kFloor, "dynamic", "测试走兽", true, 0);
    yaml.insert(1, "active: false, extends: 可驯化神兽,");
    坐骑_控制& mount = *make(yaml).get<坐骑_控制>();
    mount.坐骑物品 = asset;
    mount.是否神兽未驯化 = true;
    mount.object().set_active(true);
    run_frames(2);
    mount.HandleAnimationEvent("出场结束");
    return mount;
  }

  /// Rides it, and waits out the page's countdown.
  坐骑通用& begin(坐骑_控制& mount) {
    hero->摇杆 = nullptr;
    ride(mount);
    坐骑通用& game = *mount.坐骑通用脚本;
    EXPECT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 3.5f));
    return game;
  }

  /// Presses the key for each arrow, as the player would.
  void enter(const std::vector<std::string>& arrows) {
    for (const std::string& arrow : arrows) {
      press(arrow == "上" ? "W" : arrow == "下" ? "S" : arrow == "左" ? "A" : "D");
    }
  }
  static std::string other_than(const std::string& arrow) { return arrow == "上" ? "下" : "上"; }

  static int arrows_shown(const 坐骑通用& game) { return static_cast<int>(game.按键位置->children().size()); }

  /// What the toasts on the screen say.
  static std::vector<std::string> toasts() {
    std::vector<std::string> said;
    for (Object* child : UI界面::UI界面静态实例->object().children()) {
      if (child->name() == "UI提示" && child->active()) said.push_back(child->child("文本")->get<Text>()->text());
    }
    return said;
  }
  static std::string with_count(std::string_view term, int count) {
    return fmt::format(fmt::runtime(translate(term)), count);
  }

  /// Where a flying one is put wild, over the hero's head but within her jump.
  static constexpr float kWildHeight = 3.5f;

  static bool played(std::string_view name) {
    return std::ranges::any_of(played_sounds(), [&](const PlayedSound& sound) { return sound.name == name; });
  }

  void SetUp() override {
    beast.坐骑名称 = "测试走兽";
    beast.坐骑品质 = "普通";
  }

  坐骑 beast;
};

TEST_F(Taming, TheBeastsQualitySetsTheTimeAndTheWinsNeeded) {
  struct Row {
    const char* quality;
    float seconds;
    int wins;
  };
  for (const Row& row : {Row{"普通", 7, 10}, Row{"稀有", 5, 15}, Row{"传说", 4, 20}, Row{"神话", 3, 10}}) {
    beast.坐骑品质 = row.quality;
    const 坐骑通用& game = *wild(&beast).坐骑通用脚本;
    EXPECT_EQ(game.驯化输入时间, row.seconds) << row.quality;
    EXPECT_EQ(game.完成驯化最大次数, row.wins) << row.quality;
    EXPECT_EQ(game.驯化失败最大次数, 3) << row.quality;
  }
  const 坐骑通用& plain = *wild(nullptr).坐骑通用脚本;
  EXPECT_EQ(plain.驯化输入时间, 3);
  EXPECT_EQ(plain.完成驯化最大次数, 10);
}

TEST_F(Taming, ACommonBeastIsWonInTenSequencesThatGrowLonger) {
  坐骑_控制& mount = wild(&beast);
  hero->摇杆 = nullptr;
  ride(mount);
  EXPECT_TRUE(UI界面::页面是否显示(页面::驯兽师页面));
  // The arrow buttons are for touch play.
  EXPECT_FALSE(UI界面::页面物体(页面::驯兽师页面)->child("方向")->active());
  坐骑通用& game = *mount.坐骑通用脚本;
  run(0.2f);
  // The first arrows show during the countdown, but take nothing yet.
  ASSERT_GE(arrows_shown(game), 2);
  EXPECT_TRUE(game.开始驯化游戏显示->active());
  enter({game.驯兽师按键列表.front()});
  EXPECT_TRUE(game.输入驯兽师按键列表.empty());
  EXPECT_EQ(mount.get<坐骑_驯兽师>()->移动速度倍数, 3);

  ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 3.5f));
  EXPECT_NEAR(game.驯化输入计时器, 7, 0.1f);
  for (int round = 0; round < 10; ++round) {
    ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 2)) << round;
    const int length = static_cast<int>(game.驯兽师按键列表.size());
    EXPECT_EQ(arrows_shown(game), length);
    const auto [least, most] = round < 4 ? std::pair{2, 4} : round < 7 ? std::pair{4, 6} : std::pair{5, 8};
    EXPECT_GE(length, least) << round;
    EXPECT_LE(length, most) << round;
    enter(game.驯兽师按键列表);
    EXPECT_EQ(game.完成驯化当前次数, round + 1);
    EXPECT_FALSE(game.是否可以输入驯兽师按键);
  }
  run(0.6f);
  // Tamed, counted once, announced, and still ridden, its riding time now running.
  EXPECT_EQ(beast.坐骑数量, 1);
  EXPECT_FALSE(mount.是否神兽未驯化 || mount.是否开始驯化游戏);
  EXPECT_TRUE(mount.是否切换到坐骑控制);
  EXPECT_FALSE(UI界面::页面是否显示(页面::驯兽师页面));
  EXPECT_TRUE(UI界面::页面是否显示(页面::获得新骑宠页面));
  EXPECT_FALSE(game.开始驯化游戏显示->active());
  EXPECT_EQ(arrows_shown(game), 0);
  EXPECT_EQ(game.驯化失败当前次数, 0);
}

TEST_F(Taming, WrongArrowsAndTheClockFailAndSaySoAndTheThirdFailureThrowsTheHeroOff) {
  坐骑_控制& mount = wild(&beast);
  坐骑通用& game = begin(mount);

  // Right, then wrong: the whole sequence fails, and a new one follows.
  const std::vector<std::string> first = game.驯兽师按键列表;
  enter({first[0], other_than(first[1])});
  EXPECT_EQ(game.驯化失败当前次数, 1);
  EXPECT_FALSE(game.是否可以输入驯兽师按键);
  EXPECT_EQ(game.驯化输入计时器, 0);
  EXPECT_EQ(UI界面::记录提示文本, with_count("驯兽_按错", 2));
  ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 1.5f));
  EXPECT_TRUE(game.输入驯兽师按键列表.empty());

  // Letting the time run out fails too.
  run(7.1f);
  EXPECT_EQ(game.驯化失败当前次数, 2);
  EXPECT_EQ(UI界面::记录提示文本, with_count("驯兽_超时", 1));

  ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 1.5f));
  enter({other_than(game.驯兽师按键列表[0])});
  EXPECT_TRUE(mount.是否无法骑行);
  run(0.3f);
  EXPECT_FALSE(mount.是否切换到坐骑控制);
  EXPECT_EQ(hero->当前控制, 控制对象::角色);
  // The beast taunts her, and she is told that she was thrown and what to do.
  EXPECT_THAT(toasts(), testing::IsSupersetOf({translate("凭你也想驯服我"), translate("驯兽_被甩下")}));
  EXPECT_EQ(arrows_shown(game), 0);
  EXPECT_EQ(beast.坐骑数量, 0);
}

// High over the play, as a flying beast's are, the arrows stand where a toast rises: a slip is told below them.
TEST_F(Taming, ASlipIsToldClearOfTheArrowsWhereverTheyStand) {
  坐骑_控制& mount = wild(&beast, true);
  坐骑通用& game = begin(mount);
  for (const float height : {240.0f, -100.0f}) {
    SCOPED_TRACE(height);
    ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 1.5f));
    const Vec2 row = world_to_screen().inverse().point({0, height});
    game.按键位置->set_position(row);
    enter({other_than(game.驯兽师按键列表[0])});
    int frames_told = 0;
    for (float shown = 0; shown < 2.4f; shown += 1 / 60.0f) {
      for (Object* child : UI界面::UI界面静态实例->object().children()) {
        if (child->name() != "UI提示" || !child->active()) continue;
        ++frames_told;
        EXPECT_FALSE(Widget::of(*child->child("文本")).world_rect().overlaps(game.arrows_on_screen()));
      }
      run_frames(1);
    }
    EXPECT_GT(frames_told, 60);
  }
}

TEST_F(Taming, AThrownBeastRoamsOnWhereSheSeesItButIsNotRiddenAgain) {
  for (const bool flies : {false, true}) {
    SCOPED_TRACE(flies ? "a flyer" : "a walker");
    坐骑_控制& mount = wild(&beast, flies);
    坐骑通用& game = begin(mount);
    // A won sequence first, which sends it running at three times its pace.
    enter(game.驯兽师按键列表);
    for (int failure = 0; failure < 3; ++failure) {
      ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 1.5f)) << failure;
      enter({other_than(game.驯兽师按键列表[0])});
    }
    ASSERT_TRUE(run_until([&] { return !mount.是否切换到坐骑控制; }, 1));
    const float thrown_at = mount.position().x;

    // It stays where it threw her, on the ground or at the height it flew at when it was found, at its own pace.
    run(3);
    EXPECT_TRUE(mount.是否无法骑行);
    EXPECT_FALSE(mount.坐骑通用脚本->指示标->active());
    EXPECT_NEAR(mount.position().x, thrown_at, 0.2f);
    EXPECT_NEAR(mount.position().y, flies ? kWildHeight : kFloor, flies ? 0.55f : 0.1f);
    EXPECT_EQ(mount.get<坐骑_驯兽师>()->移动速度倍数, 1);

    // Landing on it again starts nothing.
    hero->set_position(mount.position() + Vec2{0, 2});
    EXPECT_FALSE(run_until([&] { return mount.是否切换到坐骑控制; }, 2));
    EXPECT_FALSE(mount.是否开始驯化游戏);
    EXPECT_FALSE(UI界面::页面是否显示(页面::驯兽师页面));
    mount.object().destroy();
    run(1);
  }
}

TEST_F(Taming, GettingOffMidGameEndsItWhereItStands) {
  // Between two sequences, with the next one pending, and in the middle of one, with the clock running.
  for (const bool between : {true, false}) {
    坐骑_控制& mount = wild(&beast);
    坐骑通用& game = begin(mount);
    if (between) {
      enter(game.驯兽师按键列表);
      ASSERT_TRUE(mount.是否驯化游戏中移动);
    }
    played_sounds().clear();
    UI界面::记录提示文本.clear();
    press("I");
    EXPECT_FALSE(mount.是否切换到坐骑控制);
    EXPECT_TRUE(played("背景音乐_驯兽师1")) << between;

    run(8);
    EXPECT_EQ(game.驯化失败当前次数, 0) << between;
    EXPECT_EQ(arrows_shown(game), 0) << between;
    EXPECT_FALSE(game.是否可以输入驯兽师按键) << between;
    EXPECT_EQ(game.驯化输入计时器, 0) << between;
    EXPECT_FALSE(mount.是否驯化游戏中移动) << between;
    EXPECT_FALSE(game.开始驯化游戏显示->active()) << between;
    EXPECT_TRUE(UI界面::记录提示文本.empty()) << between;
    EXPECT_FALSE(played("点击_错误")) << between;
    // Getting off gives it up, as a throw does.
    EXPECT_TRUE(mount.是否无法骑行) << between;
    mount.object().destroy();
    run_frames(1);
  }
}

TEST_F(Taming, ThePageNamesTheKeysAndCountsDownEachSequenceAndTheArrowKeysEnterArrowsToo) {
  坐骑_控制& mount = wild(&beast);
  // What the interact key would do, at a door she rides past, lies where the page's words do: it gives way to them.
  const auto prompt_shows = [this] {
    UI界面::功能提示显示("战斗传送门");
    run_frames(1);
    return UI界面::UI界面静态实例->功能提示->get<Tint>()->color.a > 0;
  };
  EXPECT_TRUE(prompt_shows());
  坐骑通用& game = begin(mount);
  EXPECT_FALSE(prompt_shows());
  UI界面::功能提示隐藏();
  Object& page = *UI界面::页面物体(页面::驯兽师页面);
  const auto said = [&](const char* widget) { return page.child(widget)->get<Text>()->text(); };
  const auto hint = [](const std::string& keys) { return fmt::format(fmt::runtime(translate("驯兽提示")), keys); };

  // The beast's own keys, on the device in use, in either language.
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    UI界面::是否使用手柄操作 = false;
    run_frames(1);
    EXPECT_EQ(said("说明"), hint("↑←↓→ / WASD"));
    UI界面::是否使用手柄操作 = true;
    run_frames(1);
    EXPECT_EQ(said("说明"), hint(translate("键位_Left Stick") + " / " + translate("键位_D-Pad")));
  }
  UI界面::是否使用手柄操作 = false;

  // The seconds left of a common beast's seven.
  EXPECT_EQ(said("剩余时间"), with_count("驯兽剩余时间", 7));
  run(2.5f);
  EXPECT_EQ(said("剩余时间"), with_count("驯兽剩余时间", 5));

  for (const std::string& arrow : std::vector<std::string>(game.驯兽师按键列表)) {
    press(arrow == "上" ? "Up Arrow" : arrow == "下" ? "Down Arrow" : arrow == "左" ? "Left Arrow" : "Right Arrow");
  }
  EXPECT_EQ(game.完成驯化当前次数, 1);
  EXPECT_EQ(game.驯化失败当前次数, 0);
  // No time runs between sequences.
  EXPECT_EQ(said("剩余时间"), "");
}

TEST_F(Taming, ThePagesCountdownTicksFourTimesAndItsButtonsEnterArrowsInTouchPlayOnly) {
  坐骑_控制& mount = wild(&beast);
  hero->摇杆 = nullptr;
  played_sounds().clear();
  settings().是否手游 = true;
  ride(mount);
  Object& page = *UI界面::页面物体(页面::驯兽师页面);
  EXPECT_TRUE(page.child("方向")->active());

  坐骑通用& game = *mount.坐骑通用脚本;
  ASSERT_TRUE(run_until([&] { return game.是否可以输入驯兽师按键; }, 3.5f));
  EXPECT_EQ(std::ranges::count_if(played_sounds(), [](const PlayedSound& s) { return s.name == "倒计时"; }), 4);

  const std::string wanted = game.驯兽师按键列表.front();
  const char* button = wanted == "上" ? "方向/上" : wanted == "下" ? "方向/下" : wanted == "左" ? "方向/左" : "方向/右";
  page.child(button)->get<Button>()->click();
  ASSERT_EQ(game.输入驯兽师按键列表.size(), 1u);
  EXPECT_EQ(game.输入驯兽师按键列表[0], wanted);
  EXPECT_EQ(game.驯化失败当前次数, 0);
}

TEST_F(Taming, TheNewMountPageCarriesItsCharmOnlyOnConfirm) {
  技能 charm;
  charm.技能名称 = "测试召唤符";
  beast.坐骑对应技能 = &charm;
  角色_技能& skills = *hero->get<角色_技能>();
  skills.当前召唤符 = nullptr;

  beast.坐骑品质 = "稀有";
  beast.坐骑声望 = 30;
  UI界面::获得新骑宠页面显示(&beast);
  run_frames(2);
  EXPECT_EQ(text_of("面板/内容/品质"), translate("品质") + ": " + translate("稀有"));
  EXPECT_EQ(text_of("面板/内容/声望"), translate("声望") + ": 30");
  tap("Escape");
  EXPECT_FALSE(UI界面::页面是否显示(页面::获得新骑宠页面));
  EXPECT_EQ(skills.当前召唤符, nullptr);

  // Confirming twice, the second time for the beast already carried, carries and saves it each time.
  for (int time = 0; time < 2; ++time) {
    UI界面::获得新骑宠页面显示(&beast);
    run_frames(2);
    tap("Enter");
    EXPECT_FALSE(UI界面::页面是否显示(页面::获得新骑宠页面)) << time;
    EXPECT_EQ(skills.当前召唤符, &charm) << time;
    EXPECT_EQ(saved<std::string>("角色当前召唤符"), "测试召唤符") << time;
  }
}

TEST_F(Taming, TheNewMountPageTellsTheDisplayIncomeAndHasItsGainToastClearOfItsHeader) {
  坐骑状态::获得新坐骑_指定(beast, 1, false);
  run_frames(2);
  ASSERT_TRUE(UI界面::页面是否显示(页面::获得新骑宠页面));
  // Beasts can be put on display, so what one would earn there is told.
  const auto record = 坐骑属性数据::获取坐骑属性(&beast);
  EXPECT_EQ(text_of("面板/内容/描述"), record->描述_加银子提示);

  Object& page = *UI界面::页面物体(页面::获得新骑宠页面);
  int toasts = 0;
  for (Object* child : UI界面::UI界面静态实例->object().children()) {
    if (child->name() != "UI提示" || !child->active()) continue;
    ++toasts;
    const Rect toast = Widget::of(*child->child("文本")).world_rect();
    for (const char* header : {"面板/标题", "面板/内容/得到"})
      EXPECT_FALSE(toast.overlaps(Widget::of(*page.child(header)).world_rect())) << header;
  }
  EXPECT_GT(toasts, 0);
}

TEST_F(Taming, TheGroundOffersABeastOfTheTypeItDrawsAndPlaysItsMusicRegardless) {
  坐骑 air;
  air.坐骑名称 = "测试飞兽";
  air.坐骑生成位置类型 = "空中";
  air.坐骑对应物体 = Template::named("布景_稻草人");
  坐骑背包 only_air;
  only_air.add(&air);

  int placed = 0;
  for (int visit = 0; visit < 40; ++visit) {
    played_sounds().clear();
    特殊房间_驯兽师控制器& room = *make(R"({
        extends: 特殊房间_驯兽师控制器,
        children: {
          地面生成点: {extends: 地面生成点, at: [20, 1]},
          空中生成点: {extends: 空中生成点, at: [10, 3], children: {右边: {at: [3, 1]}}}}})")
                                       .get<特殊房间_驯兽师控制器>();
    room.坐骑背包 = &only_air;
    run_frames(3);
    EXPECT_TRUE(played("背景音乐_驯兽师1")) << visit;
    if (Handle<Object> figure = room.placed()) {
      ++placed;
      // At the right end's height, anywhere between the ends.
      EXPECT_FLOAT_EQ(figure->position().y, 4) << visit;
      EXPECT_GE(figure->position().x, 7) << visit;
      EXPECT_LE(figure->position().x, 13) << visit;
      EXPECT_EQ(figure->parent(), &room.object());
    }
    room.object().destroy();
    run_frames(1);
  }
  EXPECT_GT(placed, 10);
  EXPECT_LT(placed, 30);
}

}  // namespace
}  // namespace ink
