// The tutorial, the town and the quiet rooms, with the people in them.
#include <tuple>

#include "engine/content/terms.h"
#include "engine/input/devices.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/hero/hero_controller.h"
#include "game/hub/displays.h"
#include "game/hub/guides.h"
#include "game/hub/talk_test.h"
#include "game/mounts/hatching.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_common.h"
#include "game/run/hero_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Whether it holds a Chinese character or a full-width mark.
bool has_chinese(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    if ((byte(i) & 0xF0) != 0xE0) continue;
    const unsigned point = (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
    if ((point >= 0x3000 && point <= 0x9FFF) || (point >= 0xFF00 && point <= 0xFFEF)) return true;
  }
  return false;
}

class TownTest : public TalkTest {
 protected:
  void arrive_at(std::string_view scene) {
    ASSERT_TRUE(run_until([&] { return UI界面通用::当前场景名称 == scene && !UI界面通用::是否正在切换场景; }));
    run(1);
  }

  void use(std::string_view name) {
    go_to(name);
    tap("R");
  }

  /// What a hint zone with that switch shows to a hero who stands in it.
  std::string hint_for(std::string_view lesson) {
    Object& zone = make(fmt::format("{{extends: 操作提示区, at: [5, 3], 新手引导操作提示: {{{}: true}}}}", lesson));
    run(0.1f);
    // The signpost's own lettering stands whether she is there or not.
    const Object& lettering = *zone.child("字");
    std::string text;
    for (Text* each : zone.all_in_children<Text>()) {
      if (!each->object().is_inside(lettering)) text += each->live() ? each->text() : "";
    }
    zone.translate({30, 0});
    run(0.1f);
    EXPECT_TRUE(std::ranges::none_of(zone.children(), [&](const Object* part) {
      return part != &lettering && part->active();
    })) << "it stays after she has left";
    return text;
  }
};

TEST_F(TownTest, TheGuideSpeaksFirstAndOnlyAVeteranMaySkipHisLessons) {
  for (const bool veteran : {false, true}) {
    存储控制器::是否完成新手引导 = false;
    存储控制器::是否已经完成过新手引导 = veteran;
    场景控制器::前往新手引导();
    arrive_at(场景::新手引导_1);
    press_control("D");
    ASSERT_TRUE(run_until(talking));
    release_control("D");
    const Handle<Object> guide = find_touched_guide()->object();
    read_to_the_end();
    ASSERT_EQ(choices().size(), veteran ? 2u : 1u);
    if (veteran) break;
    click("弟子遵命");
    EXPECT_TRUE(run_until([&] { return !guide->active(); }));
  }
  click("我已经是个高手了");
  arrive_at(场景::主城);
  EXPECT_TRUE(saved<bool>("是否完成新手引导"));
}

TEST_F(TownTest, AGraduateGetsOneEggAndIsShownToTheGateOnce) {
  场景控制器::完成引导前往主城();
  arrive_at(场景::主城);
  EXPECT_EQ(UI界面通用::对话序号, 5);
  read_to_the_end();
  tap("R");
  EXPECT_FALSE(talking()) << "he can be asked for another as he fades";
  EXPECT_TRUE(find_object("神兽蛋_鸡蛋") && find_object("箭头1"));

  use("前往战斗");
  arrive_at(场景::初始房间);
  场景控制器::前往主城();
  arrive_at(场景::主城);
  EXPECT_FALSE(talking() || find_object("箭头1"));
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

TEST_F(TownTest, EveryDoorAndBoardLeadsSomewhereAndBack) {
  enter_scene(场景::主城);
  for (const auto& [place, opened] : {std::pair{"声望塔", "声望详情显示页面"},
                                      {"守关人", "难度选择页面"},
                                      {"操作提示", "操作提示页面"},
                                      {"技能碑", "技能选择页面"},
                                      {"进化炉", "技能进化页面"}}) {
    use(place);
    EXPECT_EQ(UI界面通用::打开UI页面, opened);
    tap("Escape");
  }

  const Vec2 door = find_object("御兽阁入口")->position();
  use("御兽阁入口");
  arrive_at(场景::御兽阁);
  use("御兽阁_黄老六");
  read_to_the_end();
  // Beasts can be won on the taming ground, so he speaks of them.
  const Handle<Object> beasts = find_object("了解神兽");
  EXPECT_TRUE(beasts && beasts->active());
  click("了解声望");
  EXPECT_EQ(text_of("台词"), translate("对话页面_御兽阁_黄老六1_0"));
  read_to_the_end();
  use("御兽阁返回主城");
  arrive_at(场景::主城);
  EXPECT_EQ(find_hero()->position().x, door.x);

  // The display garden's gate, and its keeper there.
  const Vec2 gate = find_object("展区入口")->position();
  use("展区入口");
  arrive_at(场景::神兽展区);
  use("龟丞相");
  EXPECT_EQ(UI界面通用::对话人物, "龟丞相");
  read_to_the_end();
  use("展区返回主城");
  arrive_at(场景::主城);
  EXPECT_EQ(find_hero()->position().x, gate.x);
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

// Between runs the hero is whole in the rooms off the town as in the town itself, with what her talents add.
TEST_F(TownTest, TheHubsRoomsShowTheHeroAtHerFullHpAndPotions) {
  背包::天赋背包_已解锁().物品列表.clear();
  for (const auto& [name, level] : {std::pair{"天赋_锻体", 3}, {"天赋_灵药", 1}}) {
    天赋& talent = asset<天赋>(name);
    talent.天赋升级数值 = talent.等级数值(talent.天赋当前等级 = level);
    背包::天赋背包_已解锁().add(&talent);
  }
  for (const char* scene : {场景::主城, 场景::御兽阁, 场景::神兽展区}) {
    enter_scene(scene);
    run(0.2f);
    const 角色_基础属性& hero = *find_hero();
    EXPECT_EQ(hero.属性_最大生命值, 112) << scene;
    EXPECT_EQ(hero.属性_当前生命值, 112) << scene;
    EXPECT_EQ(hero.属性_当前血瓶, hero.属性_最大血瓶) << scene;
    EXPECT_GT(hero.属性_最大血瓶, hero.属性_基础血瓶) << scene;
    EXPECT_EQ(find_status_hud()->生命值文本->text(), "112 / 112") << scene;
  }
}

// The pavilion's stands open the beast pages, each only once it has something to show, and the keeper speaks of
// beasts once their charms are in the game.
// She comes out of the pavilion standing in its door in the town. Confirm pressed again and again on the way out,
// while the pavilion runs on behind the cover, does not carry over and take her back in, at whichever frame a press
// falls and whether or not the town's first frame steps the world far enough for her to touch the door.
TEST_F(TownTest, ConfirmPressedAgainOnTheWayOutOfThePavilionLeavesHerOutside) {
  // Two frames to a press, and six to a cycle of the world's steps.
  constexpr int kPhases = 12;
  for (int phase = 0; phase < kPhases; ++phase) {
    enter_scene(场景::御兽阁);
    run_frames(phase);
    use("御兽阁返回主城");
    for (bool down = phase % 2; scene_name() == 场景::御兽阁; down = !down) {
      down ? release_control("R") : press_control("R");
      run_frames(1);
    }
    release_control("R");
    run(1);
    EXPECT_EQ(scene_name(), 场景::主城) << "from frame " << phase;
  }
}

// Old Huang's musings, held inside the screen's edge while he stands beyond it, cover none of the pavilion's signs,
// from either end of the hall and in either language.
TEST_F(TownTest, OldHuangsMusingsCoverNoSignOfThePavilion) {
  constexpr int kLines = 6;
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    enter_scene(场景::御兽阁);
    const Object& huang = *find_object("御兽阁_黄老六");
    Object& bubble = *huang.child("对话");
    ASSERT_TRUE(run_until([&] { return bubble.active(); }));
    for (const char* end : {"御兽阁返回主城", "合成神兽"}) {
      go_to(end);
      for (int line = 1; line <= kLines; ++line) {
        bubble.child("气泡")->get<Text>()->set_term(fmt::format("御兽阁_黄老六对话{}", line));
        run_frames(2);
        const Rect box = Widget::of(*bubble.child("气泡")).world_rect();
        for (const char* sign : {"御兽阁返回主城", "神兽图鉴", "选择神兽", "合成神兽"}) {
          EXPECT_FALSE(box.overlaps(Widget::of(*find_object(sign)->child("牌")).world_rect()))
              << sign << ", line " << line << " seen from " << end << " (" << language_name(language) << ")";
        }
      }
    }
  }
}

TEST_F(TownTest, ThePavilionsStandsOpenTheBeastPagesOnceThereIsSomethingToShow) {
  enter_scene(场景::御兽阁);
  const struct {
    const char *stand, *page, *refusal;
  } stands[] = {{"选择神兽", "选择神兽页面", "UI提示_获得神兽"},
                {"合成神兽", "神兽合成页面", "UI提示_称号达到一方豪强"},
                {"神兽图鉴", "神兽图鉴页面", nullptr}};
  for (const bool owned : {false, true}) {
    背包::坐骑背包_已解锁().物品列表.clear();
    if (owned) 背包::坐骑背包_已解锁().add_once(&asset<坐骑>("鹿神"));
    存储控制器::是否解锁神兽合成 = owned;
    for (const auto& [stand, page, refusal] : stands) {
      UI界面通用::记录提示文本.clear();
      use(stand);
      const bool opens = owned || !refusal;
      EXPECT_EQ(UI界面通用::打开UI页面, opens ? page : "") << stand;
      EXPECT_EQ(UI界面通用::记录提示文本, opens ? "" : translate(refusal)) << stand;
      if (opens) tap("Escape");
      EXPECT_THAT(UI界面通用::打开UI页面列表, IsEmpty()) << stand;
    }
  }

  背包::坐骑背包_全部().物品列表 = {&asset<技能>("召唤符-鹿神")};
  use("御兽阁_黄老六");
  read_to_the_end();
  click("了解神兽");
  EXPECT_EQ(text_of("台词"), translate("对话页面_御兽阁_黄老六2_0"));
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

TEST_F(TownTest, TheKeepersTalkByTheSectsTitleAndSellNothingThatTheGameLacks) {
  for (const bool renowned : {false, true}) {
    存储控制器::是否解锁孵化管理员 = 存储控制器::是否解锁购买神兽蛋 = 存储控制器::是否解锁新兴强门称号 = renowned;
    // The slots that the title allows, more than the three a slot starts with.
    孵蛋系统::最大孵蛋位置数量 = renowned ? 6 : 3;
    for (const auto& [keeper, wares] :
         {std::pair{"龟丞相", std::vector<std::string>{"结束对话", "增加稀有展区位置X3 500", "增加普通展区位置X3 200",
                                                       "增加展区收入上限 200", "放置神兽到展区", "收取展区收入"}},
          // Nests are sold up to the title's limit.
          std::pair{"孵化管理员", std::vector<std::string>{"结束对话", "购买神兽蛋", "增加3个孵化位 900",
                                                           "增加2个孵化位 600", "增加1个孵化位 300"}}}) {
      // The turtle minister keeps the display garden's gate.
      enter_scene(std::string_view(keeper) == "龟丞相" ? 场景::神兽展区 : 场景::主城);
      use(keeper);
      EXPECT_EQ(UI界面通用::对话人物, keeper);
      EXPECT_EQ(UI界面通用::对话序号, renowned ? 0 : 1);
      read_to_the_end();
      if (!renowned) continue;
      EXPECT_EQ(choices(), wares);
      click("结束对话");
    }
  }
}

// On the shrine's road the guide lends her his tiger jiao for nothing, speaks of its blessing, and leaves her to ride.
TEST_F(TownTest, TheGuideLendsHisTigerJiaoForNothingAndSheRidesItOn) {
  enter_scene(场景::新手引导_2);
  const auto guides = find_all<新手引导_黄老六>();
  const auto lender = std::ranges::find(guides, 6, &新手引导_黄老六::引导序号);
  ASSERT_NE(lender, guides.end());
  const Handle<Object> guide = (*lender)->object();
  角色_基础属性& hero = *find_hero();
  const float energy = hero.属性_当前能量;
  hero.set_position(guide->position());
  ASSERT_TRUE(run_until(talking));
  EXPECT_FALSE(hero.角色技能->记录召唤神兽) << "he lends it when he has spoken";
  read_to_the_end();
  const Handle<Object> beast = hero.角色技能->记录召唤神兽;
  ASSERT_TRUE(beast);
  EXPECT_EQ(beast->name(), "坐骑_混沌虎蛟");
  EXPECT_EQ(hero.属性_当前能量, energy);
  run(0.1f);
  EXPECT_EQ(UI界面通用::对话序号, 10);
  read_to_the_end();
  EXPECT_TRUE(run_until([&] { return !guide->active(); }));
  EXPECT_THAT(UI界面通用::打开UI页面列表, IsEmpty());

  // Up past its back, and down onto it.
  tap("Space");
  run(0.3f);
  tap("Space");
  EXPECT_TRUE(run_until([&] { return hero.角色通用操作->当前控制 == 控制对象::坐骑; }, 2)) << "she jumps onto its back";
  press_control("D");
  run(2);
  release_control("D");
  EXPECT_GT(beast->position().x, guide->position().x + 5) << "and it carries her on";
  ASSERT_TRUE(hero.角色通用操作->当前控制 == 控制对象::坐骑);
  tap("I");
  EXPECT_TRUE(run_until([&] { return hero.角色通用操作->当前控制 == 控制对象::角色; }, 1))
      << "the beast key lets her off";
}

TEST_F(TownTest, TheWayHomeEndsOnAClearPageThatTheKeysReach) {
  enter_scene(场景::归途);
  use("归途_黄老六");
  // At this speed the clear page's delay is over within a frame.
  set_time_scale(4);
  read_to_the_end();
  set_time_scale(1);
  EXPECT_THAT(UI界面通用::打开UI页面列表, ElementsAre("通关页面"));
  tap("Space");
  arrive_at(场景::主城);
}

// The first to join is announced first; one whose template is not written yet, never.
TEST_F(TownTest, NewHeroesAreAnnouncedOneAtATimeAndOnlyOnceTheyAreInTheGame) {
  for (const char* hero : {英雄::战族少女, 英雄::机械师, 英雄::剑十三}) asset<角色定义>(hero).角色模板 = {};
  for (const char* key : {"是否开启引导机械师", "是否开启引导战族少女", "是否开启引导剑十三"}) {
    存储控制器::角色解锁标记[key] = true;
  }
  // None of them in the game yet, whichever content has already.
  for (const char* hero : {英雄::战族少女, 英雄::机械师, 英雄::剑十三}) asset<角色定义>(hero).角色模板 = {};
  enter_scene(场景::主城);
  Object& guide = make("{主城引导: {}, children: {引导前往机械师: {}, 引导前往战族少女: {}, 引导前往剑十三: {}}}");
  run(1);
  EXPECT_FALSE(talking());
  for (const Object* each : guide.children()) EXPECT_FALSE(each->active()) << each->name();

  for (const char* hero : {英雄::战族少女, 英雄::机械师, 英雄::剑十三}) {
    asset<角色定义>(hero).角色模板 = Template::named("女主");
  }
  for (const auto& [marker, stage] :
       {std::pair{"引导前往机械师", 8}, {"引导前往战族少女", 9}, {"引导前往剑十三", 11}}) {
    guide.get<主城引导>()->刷新引导();
    for (Object* each : guide.children()) EXPECT_EQ(each->active(), each->name() == marker);
    ASSERT_TRUE(run_until(talking));
    EXPECT_EQ(UI界面通用::对话序号, stage);
    read_to_the_end();
  }
  guide.get<主城引导>()->刷新引导();
  run(1);
  EXPECT_FALSE(talking());
  EXPECT_FALSE(saved<bool>("是否开启引导剑十三"));
}

TEST_F(TownTest, AHeroWhoJoinsByTitleIsPointedOutInTownOnce) {
  asset<角色定义>(英雄::机械师).角色模板 = Template::named(英雄::女主);
  门派状态::声望增加(门派状态::达到普通门派声望);
  for (int visit = 0; visit < 2; ++visit) {
    enter_scene(场景::主城);
    EXPECT_EQ(static_cast<bool>(find_object("引导前往机械师")), visit == 0);
    EXPECT_EQ(run_until(talking, 2), visit == 0);
    if (visit == 0) {
      EXPECT_EQ(UI界面通用::对话序号, 8);
    }
    read_to_the_end();
  }
  EXPECT_FALSE(saved<bool>("是否开启引导机械师"));
}

TEST_F(TownTest, TheDisplaysShowRenownAndLearnedTalents) {
  asset<天赋>("天赋_轻功").天赋当前等级 = asset<天赋>("天赋_灵药").天赋当前等级 = 1;
  背包::天赋背包_已解锁().物品列表 = {&asset<天赋>("天赋_轻功"), &asset<天赋>("天赋_锻体")};
  enter_scene(场景::主城);
  const int renown = 门派状态::达到普通门派声望 + 10;
  门派状态::声望增加(renown);
  const 声望塔& tower = *find_object<声望塔>("声望塔");
  EXPECT_EQ(tower.声望->text(), std::to_string(renown));
  EXPECT_EQ(tower.门派称号->text(), translate("门派称号_普通门派"));

  EXPECT_TRUE(find_object("轻功"));
  EXPECT_EQ(std::ranges::count_if(find_object("天赋房")->children(), &Object::active), 1);
}

// The garden gate's sign hangs clear of the statues on the wall over it, each of which shows a talent learned.
TEST_F(TownTest, TheGardenGatesSignHidesNoStatueOfATalent) {
  背包::天赋背包_已解锁().物品列表.clear();
  for (天赋* talent : 背包::天赋背包_全部()) {
    talent->天赋当前等级 = 1;
    背包::天赋背包_已解锁().物品列表.push_back(talent);
  }
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    enter_scene(场景::主城);
    run(0.5f);
    const Rect sign = Widget::of(*find_object("展区入口")->descendant("牌")->descendant("字")).world_rect();
    for (Object* statue : find_object("天赋房")->children()) {
      ASSERT_TRUE(statue->active()) << statue->name();
      const Object& seal = *statue->descendant("印");
      EXPECT_FALSE(sign.overlaps(seal.get<Sprite>()->bounds(seal.transform())))
          << statue->name() << " (" << language_name(language) << ")";
    }
  }
}

TEST_F(TownTest, RenownGainedOrLostToastsItsAmountAsEachLanguageSpacesIt) {
  for (const auto& [language, gained, lost] :
       {std::tuple{Language::chinese, "声望+60", "声望-15"}, {Language::english, "Renown +60", "Renown -15"}}) {
    set_language(language);
    门派状态::声望增加(60);
    EXPECT_EQ(UI界面通用::记录提示文本, gained);
    门派状态::声望增加(-15);
    EXPECT_EQ(UI界面通用::记录提示文本, lost);
  }
}

// The lessons say to read the signs: a signpost's board is lettered in the player's language, not painted in one.
TEST_F(TownTest, ASignpostReadsInThePlayersLanguage) {
  for (const auto& [language, reading] : {std::pair{Language::chinese, "上山"}, {Language::english, "Uphill"}}) {
    set_language(language);
    const Object& post = make("{extends: 操作提示区, at: [40, 3]}");
    run(0.1f);
    EXPECT_EQ(post.child("字")->child("字")->get<Text>()->text(), reading);
  }
}

// The names painted on the town's boards are Chinese: each building also has its name lettered in the player's
// language, and in English no word of the town, the pavilion or the garden is left in Chinese.
TEST_F(TownTest, EveryBoardAndSignOfTheTownReadsInEnglish) {
  set_language(Language::english);
  enter_scene(场景::主城);
  run(1);
  const std::pair<const char*, const char*> boards[] = {{"大殿", "路牌_万灵殿"},       {"声望塔", "路牌_声望楼"},
                                                        {"药铺", "路牌_百草堂"},       {"茶楼", "路牌_听雨轩"},
                                                        {"前往战斗", "路牌_墨灵宗"},   {"功法阁", "路牌_功法阁"},
                                                        {"御兽阁入口", "路牌_御兽阁"}, {"武器升级", "路牌_铁匠铺"}};
  for (const auto& [building, term] : boards) {
    const Handle<Object> found = find_object(building);
    ASSERT_TRUE(found) << building;
    const std::vector<Text*> texts = found->all_in_children<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Text* text) { return text->text() == translate(term); }))
        << building << " has no sign that reads " << translate(term);
  }
  for (const char* scene : {场景::主城, 场景::御兽阁, 场景::神兽展区}) {
    enter_scene(scene);
    run(1);
    int signs = 0;
    for (Text* text : find_all<Text>()) {
      const Canvas* canvas = text->object().get_in_parents<Canvas>();
      if (!canvas || !canvas->world || text->text().empty()) continue;
      ++signs;
      EXPECT_FALSE(has_chinese(text->text())) << scene << ": " << text->object().name() << " reads " << text->text();
    }
    EXPECT_GT(signs, 3) << scene;
  }
}

TEST_F(TownTest, AHintNamesTheKeyOfTheDeviceInUse) {
  enter_scene(场景::初始房间);
  EXPECT_EQ(hint_for("是否冲刺"), "[K] Dash");
  UI界面通用::是否使用手柄操作 = true;
  EXPECT_EQ(hint_for("是否冲刺"), "[" + translate("键位_Button East") + "] Dash");
  EXPECT_EQ(hint_for("是否攻击"), "[" + translate("键位_Button West") + "] Attack");
  settings().是否手游 = true;
  EXPECT_EQ(hint_for("是否攻击"), translate("手游提示_攻击"));
  EXPECT_EQ(hint_for("是否爬墙"), translate("提示文本_爬墙"));
}

// The tutorial's ride names the beast's key on a line of its own under the jump's, as the hero has it bound.
TEST_F(TownTest, TheRidesHintNamesTheBeastsKeyAsItIsBound) {
  enter_scene(场景::初始房间);
  EXPECT_EQ(hint_for("是否跳跃: true, 是否召唤神兽"), "[Space] Jump\n[I] Call up the beast, get off");
  ASSERT_TRUE(find_hero()->get<角色_通用操作>()->输入.GamePlay.技能2.override_binding(0, "<Keyboard>/u"));
  EXPECT_EQ(hint_for("是否召唤神兽"), "[U] Call up the beast, get off");
  UI界面通用::是否使用手柄操作 = true;
  EXPECT_EQ(hint_for("是否召唤神兽"), "[LT] Call up the beast, get off");
}

TEST_F(TownTest, TheBlackMarketeerNeverRepeatsHimselfAndTheEngineerWaitsForTheMachinist) {
  enter_scene(场景::初始房间);
  Object& bubble = *spawn(Template::named("黑市刷新祝福"), Vec2{})->child("对话");
  std::string last;
  for (int showing = 0; showing < 30; ++showing) {
    bubble.set_active(true);
    const std::string line = bubble.get_in_children<Text>()->text();
    EXPECT_NE(line, std::exchange(last, line));
    bubble.set_active(false);
  }

  for (const char* hero : {英雄::女主, 英雄::机械师}) {
    enter_scene(场景::休息);
    run_frames(2);
    角色状态::当前角色 = hero;
    run(1);
    ASSERT_EQ(find_object("机械工程师") != nullptr, 角色状态::当前角色 == 英雄::机械师);
  }
  // He sells parts and rebuilds the gun in hand at his own workshop; the smith's page is not his.
  for (const char* choice : {"购买零件", "枪械升级"}) {
    SCOPED_TRACE(choice);
    use("机械工程师");
    read_to_the_end();
    ASSERT_THAT(choices(), ElementsAre("结束对话", "购买零件", "枪械升级"));
    click(choice);
    run(0.1f);
    EXPECT_THAT(UI界面通用::打开UI页面列表,
                ElementsAre(choice == std::string_view("购买零件") ? "兑换零件页面" : "枪升级页面"));
    tap("Escape");
    run(0.1f);
    EXPECT_THAT(UI界面通用::打开UI页面列表, IsEmpty());
  }
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

}  // namespace
}  // namespace ink
