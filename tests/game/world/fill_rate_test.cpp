// What each scene costs to paint: a phone runs out of fill rate first, and so does software OpenGL.
#include <algorithm>

#include "engine/content/library.h"
#include "engine/input/devices.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/preload.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/bosses/fire_dragon/dragon_arena.h"
#include "game/bosses/xingtian/xingtian.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/full_displays.h"
#include "game/names.h"
#include "game/pages/blessings/blessing_button.h"
#include "game/pages/guide_page.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/world/camera_follow.h"
#include "game/world/trigger_region.h"
#include "playtest/bot/bot.h"
#include "support/game_test.h"

namespace ink {
namespace {

/// Screens' worth of blended, filtered texture that a frame may paint, overlaps counted.
constexpr float kBlendedBudget = 2.5f;
/// Screens' worth of all that a frame may paint, blended or not.
constexpr float kPaintedBudget = 2.5f;

using FillRateTest = GameTest;

/// Counted as a window of the first size the game opens paints it: opaque shapes are laid along its tiles.
DrawList window_list() {
  DrawList list;
  list.set_tiles(window_tiles(Screenshot::kWidth, Screenshot::kHeight));
  return list;
}

TEST_F(FillRateTest, NoScenePaintsOrBlendsMoreThanItsBudget) {
  DrawList list = window_list();
  for (const std::string& scene : entry_names("scenes")) {
    if (scene == "加载") continue;
    SCOPED_TRACE(scene);
    enter_scene(scene);
    // Coming home shows the home page over the scene, as giving up a run does.
    const bool home = scene == 场景::首页;
    if (home) UI界面::首页显示();
    run(1);
    draw_frame(list);
    if (home) UI界面::首页隐藏();
    EXPECT_LE(list.screens_blended(), kBlendedBudget);
    // Where the desktop pet's scene paints nothing, the desktop shows.
    if (scene != 场景::桌面骑宠) {
      EXPECT_GT(list.screens_painted(), 1) << "the whole screen is painted";
    }
    EXPECT_LE(list.screens_painted(), kPaintedBudget);
  }
}

// Every display full, with the god-beasts: each pen in view in turn, and the way between two, paints within the budget,
// and shows no beast whose sheet the garden had not decoded by then.
TEST_F(FillRateTest, TheFullDisplayGardenPaintsWithinItsBudgetInEveryPen) {
  DrawList list = window_list();
  fill_every_display();
  enter_scene(场景::神兽展区);
  run(1);
  const auto camera = find_camera_follow();
  const std::vector<float> wards = garden_wards();
  ASSERT_EQ(wards.size(), 4u);
  for (const float x :
       {(wards[0] + wards[1]) / 2, wards[1], (wards[1] + wards[2]) / 2, wards[2], (wards[2] + wards[3]) / 2}) {
    SCOPED_TRACE(x);
    find_hero()->set_position({x, 3});
    camera->对准目标();
    run(0.5f);
    draw_frame(list);
    EXPECT_LE(list.screens_painted(), kPaintedBudget);
    EXPECT_LE(list.screens_blended(), kBlendedBudget);
  }
}

// A page's panel hides the room behind it, which is left unpainted there: the page adds less than a screen to what
// the frame paints, where painting the room beneath it too would add one and a half or more.
TEST_F(FillRateTest, APanelOverARoomHidesWhatIsBehindIt) {
  DrawList list = window_list();
  for (const char* scene : {"1主城", "战斗_1_竹溪", "战斗_1_幽篁洞", "boss_天王_魔礼海", "boss_亡灵", "战斗_3_残营",
                            "boss_痛风刑天", "boss_炎龙"}) {
    enter_scene(scene);
    run(1);
    draw_frame(list);
    const float room = list.screens_painted();
    for (const auto& [show, hide] : {std::pair{&UI界面::选择房间显示, &UI界面::选择房间隐藏},
                                     std::pair{&UI界面::人物页面显示, &UI界面::人物页面隐藏}}) {
      show();
      run(1);
      draw_frame(list);
      EXPECT_LT(list.screens_painted() - room, 1) << scene;
      hide();
      run(1);
    }
  }
}

// A page that holds the game still, over the room in which it does: after its first frames, the room and the page's
// dimmed backdrop are painted once, as a picture, and each frame paints only that and the page, within the budget.
// (The boss's hall leaves the painter no room for the picture within its budget, and is painted as it was.)
TEST_F(FillRateTest, APageThatHoldsTheGameStillPaintsWhatIsBeneathItOnce) {
  DrawList list = window_list();
  for (const char* scene : {"1主城", "战斗_1_竹溪", "战斗_1_幽篁洞", "战斗_3_铜柱台"}) {
    for (const auto& [show, hide] : {std::pair{&UI界面::暂停页面显示, &UI界面::暂停页面隐藏},
                                     std::pair{&UI界面::人物页面显示, &UI界面::人物页面隐藏}}) {
      SCOPED_TRACE(scene);
      relaunch();
      enter_scene(scene);
      run(1);
      show();
      for (int frame = 0; frame < 10; ++frame) {
        run_frames(1);
        draw_frame(list);
      }
      const size_t beneath = list.still_world().size();
      float stands_for = 0;
      for (const DrawList::Batch& batch : list.still_world())
        stands_for += batch.area / (kScreenSize.x * kScreenSize.y);
      EXPECT_GT(stands_for, 1.5f) << "painted as it is, the room and the backdrop would cost more than the picture";
      EXPECT_LE(list.screens_painted(), kPaintedBudget);
      EXPECT_LE(list.screens_blended(), kBlendedBudget);
      hide();
      run_frames(1);
      draw_frame(list);
      EXPECT_LT(list.still_world().size(), beneath) << "nor is its backdrop";
    }
  }
}

// The town's pages hold the town from their first frame: the town, the HUD and the page's dimmed backdrop are one
// picture from then on, where the first frames painted all three as they are, and the talent hall's cost 3.47 screens.
// The quest board's panel fades in as one over the picture, where each of its layers fading in over the next painted
// 2.63 screens.
TEST_F(FillRateTest, TheTownsPagesPaintTheTownOnceFromTheirFirstFrame) {
  DrawList list = window_list();
  const std::pair<const char*, void (*)()> pages[] = {
      {"天赋页面", &UI界面::天赋页面显示},         {"宗门任务页面", &UI界面::宗门任务页面显示},
      {"孵蛋页面", &UI界面::孵蛋页面显示},         {"神兽放置页面", &UI界面::神兽放置页面显示},
      {"售卖神兽页面", &UI界面::售卖神兽页面显示}, {"人物页面", &UI界面::人物页面显示},
      {"技能选择页面", &UI界面::技能选择页面显示},
  };
  for (const auto& [page, show] : pages) {
    SCOPED_TRACE(page);
    relaunch();
    enter_scene("1主城");
    run(1);
    show();
    // The pages that open after a word with their keeper open a moment later.
    ASSERT_TRUE(run_until([&] { return UI界面::打开UI页面 == page; }, 2));
    for (int frame = 0; frame < 20; ++frame) {
      draw_frame(list);
      ASSERT_TRUE(list.batches()[0].still) << frame;
      EXPECT_TRUE(std::ranges::any_of(list.still_world(),
                                      [](const DrawList::Batch& batch) {
                                        return batch.texture && batch.texture->file().filename() == "kit.png" &&
                                               batch.area >= kScreenSize.x * kScreenSize.y;
                                      }))
          << "the backdrop is in the picture, in frame " << frame;
      EXPECT_LE(list.screens_painted(), kPaintedBudget) << frame;
      run_frames(1);
    }
    EXPECT_LE(list.screens_painted(), kPaintedBudget);
  }
}

// The save slots over the home page, where a new player stands a while: the home page's mists drifted beneath the
// slots' dimmed backdrop, and the frame on its first entry breathed, which kept the two from folding into one
// picture, and each frame painted 2.6 to 2.7 screens. The home page, with no room beneath it, folds in with the
// backdrop from the slots' first frame, where it waited three frames to come out the same and they painted 3.9.
TEST_F(FillRateTest, TheSaveSlotsOverTheHomePagePaintWithinTheBudget) {
  DrawList list = window_list();
  enter_scene(场景::首页);
  UI界面::首页显示();
  run(1);
  tap("S");
  run(0.5f);
  ASSERT_TRUE(UI界面::查找显示中页面("首页")->child("选中框")->active()) << "an entry is selected";
  for (int frame = 0; frame < 10; ++frame) {
    run_frames(1);
    draw_frame(list);
  }
  UI界面::选择存档页面显示();
  for (int frame = 0; frame < 180; ++frame) {
    run_frames(1);
    draw_frame(list);
    EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
  }
  // Once the slots have gone, the home page moves again.
  UI界面::选择存档页面隐藏();
  run(0.5f);
  const Handle<Object> mist = UI界面::查找显示中页面("首页")->child("远雾");
  ASSERT_TRUE(mist);
  const Vec2 before = mist->local_position();
  run(1);
  EXPECT_NE(mist->local_position(), before) << "the mists drift";
}

// The loading cover, as it falls over the room, while it covers the screen and as it lifts over the next: the room
// shows through it darkened, which paints nothing more, and all that it hides whole goes unpainted. Painted over the
// room, it had cost the bamboo grove 3.1 screens at each end of the load.
TEST_F(FillRateTest, EveryFrameOfTheLoadingCoverPaintsWithinTheBudget) {
  DrawList list = window_list();
  for (const auto& [from, to] : {std::pair{"1主城", "战斗_1_竹溪"}, std::pair{"战斗_1_竹溪", "战斗_1_幽篁洞"},
                                 std::pair{"战斗_1_幽篁洞", "boss_炎龙"}}) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    relaunch();
    enter_scene(from);
    run(1);
    const Object& cover = *UI界面::UI界面静态实例->切场页面;
    UI界面::切换场景(to);
    int see_through = 0, whole = 0;
    for (int frame = 0; frame < 240 && (frame == 0 || cover.active()); ++frame) {
      run_frames(1);
      draw_frame(list);
      const float alpha = tint_of(cover).a;
      (alpha < 1 ? see_through : whole) += cover.active();
      EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame << " at alpha " << alpha;
      if (cover.active() && alpha == 1) {
        EXPECT_LT(list.screens_painted(), 1.2f) << "it hides the room whole";
      }
    }
    EXPECT_EQ(scene_name(), to);
    EXPECT_GT(see_through, 10) << "it fell and lifted";
    EXPECT_GT(whole, 5);
  }
}

// A page that leaves the game running, over a room that moves on beneath it: once it is up, the room stands as it did
// when the page came up, as a picture, and each frame paints that and the page, within the budget. Once the page has
// gone, the room is drawn as it is again. A room that paints less than a screen and a half is held too (鼓车谷, the
// beast hall): painted as it is, with the page's dimmed backdrop over it, it cost 3.1 screens.
TEST_F(FillRateTest, APageOverARoomThatMovesOnShowsTheRoomAsItStood) {
  DrawList list = window_list();
  struct Shown {
    const char* name;
    void (*show)();
    void (*hide)();
  };
  const Shown pages[] = {
      {"祝福页面", [] { UI界面::祝福页面显示(false, 3); }, &UI界面::祝福页面隐藏},
      {"选择房间", &UI界面::选择房间显示, &UI界面::选择房间隐藏},
      {"失败页面", &UI界面::失败页面显示, &UI界面::失败页面隐藏},
  };
  for (const char* scene : {"1主城", "战斗_1_竹溪", "boss_天王_魔礼海", "boss_亡灵", "boss_痛风刑天", "boss_炎龙",
                            "战斗_3_鼓车谷", "1主城_御兽阁"}) {
    for (const auto& [page, show, hide] : pages) {
      SCOPED_TRACE(std::string(scene) + " " + page);
      relaunch();
      enter_scene(scene);
      run(1);
      show();
      run(1);
      for (int frame = 0; frame < 4; ++frame) {
        run_frames(1);
        draw_frame(list);
      }
      ASSERT_FALSE(list.batches().empty());
      EXPECT_TRUE(list.batches()[0].still);
      EXPECT_LE(list.screens_painted(), kPaintedBudget);
      EXPECT_LE(list.screens_blended(), kBlendedBudget);
      hide();
      run_frames(1);
      draw_frame(list);
      EXPECT_FALSE(list.batches()[0].still);
    }
  }
}

// The blessing page and the defeat page fade in whole, their dimmed backdrops too, over the room's picture: the
// backdrops darken it and what lies over it, as they would, and paint nothing, where painting them over it cost 3.0
// to 3.5 screens for the third of a second of each fade. A frame in the middle of each fade looks as it did.
TEST_F(FillRateTest, APageThatFadesInWholeOverARoomPaintsWithinTheBudget) {
  DrawList list = window_list();
  struct Shown {
    const char* name;
    void (*show)();
  };
  const Shown pages[] = {{"祝福页面", [] { UI界面::祝福页面显示(false, 3); }}, {"失败页面", &UI界面::失败页面显示}};
  for (const char* scene : {"战斗_1_竹溪", "boss_炎龙", "1主城"}) {
    for (const auto& [page, show] : pages) {
      SCOPED_TRACE(std::string(scene) + " " + page);
      relaunch();
      enter_scene(scene);
      run(1);
      show();
      int fading = 0;
      for (int frame = 0; frame < 40; ++frame) {
        run_frames(1);
        draw_frame(list);
        fading += std::ranges::any_of(list.batches(), &DrawList::Batch::veil);
        EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
        EXPECT_LE(list.screens_blended(), kBlendedBudget) << "in frame " << frame;
      }
      EXPECT_GT(fading, 10) << "it faded in over the room's picture";
    }
  }
}

// A card selected while the blessing page fades in over the claw room: the room's picture shows whole through the fade,
// and the selection frame, the families' notes and the button come in over it. The frame painted its clear middle over
// the card, and the turning wheel of trigrams was painted whole, clear as it is within its ring and at its corners:
// the rest of the fade painted 2.51 to 2.61 screens, where it paints 2.26 to 2.33.
TEST_F(FillRateTest, ACardSelectedAsTheBlessingPageFadesInPaintsWithinTheBudget) {
  DrawList list = window_list();
  enter_scene("特殊房间_宝藏猎人");
  run(1);
  UI界面::祝福页面显示(false, 3);
  int selected_in_fade = 0;
  for (int frame = 0; frame < 30; ++frame) {
    if (frame == 6) {
      ASSERT_TRUE(press_control("S"));
    }
    if (frame == 7) release_control("S");
    run_frames(1);
    draw_frame(list);
    const Object* selection = UI界面::查找显示中页面("祝福页面")->descendant("选中框");
    ASSERT_NE(selection, nullptr);
    selected_in_fade += selection->active() && std::ranges::any_of(list.batches(), &DrawList::Batch::veil);
    EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
  }
  EXPECT_GT(selected_in_fade, 5) << "a card was selected as the page faded in";
}

// The gorge's far end sends the fox immortal alone. Her sheets are the region's, not the room's: once her fight, or the
// one before it, is over, they make room for the blessing page that its orb opens, and the room beneath the page stays
// one picture within the painter's budget. Held with the room, they took it past the budget with every blessing
// carried and a beast's charm, and the room was painted whole beneath the page, 3.1 to 3.9 screens.
TEST_F(FillRateTest, TheBlessingPageInTheGorgeHoldsTheRoomWithinTheBudget) {
  局内状态::关卡_当前 = 4;
  for (祝福* blessing : 背包::祝福背包_当前()) {
    blessing->物品等级 = 1;
    blessing->物品数值 = blessing->等级数值(1);
    背包::祝福背包_当前携带().物品列表.push_back(blessing);
  }
  // She carries a beast's charm, as she does by the fourth level, whose sheets come with her.
  存储控制器::保存角色召唤符(背包::坐骑背包().find("炎龙之王")->坐骑对应技能);
  enter_scene("战斗_4_焰峡");
  const auto paint = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      run_frames(1);
      paint_offscreen();
    }
  };
  paint(30);
  const std::vector<区域触发敌人*> fights = find_all<区域触发敌人>();
  ASSERT_EQ(fights.size(), 2u);
  for (区域触发敌人* fight : fights) {
    SCOPED_TRACE(fight->object().name());
    find_hero()->set_position(fight->object().get_in_children<Collider>()->position());
    paint(3 * 60);
    ASSERT_FALSE(find_all_tagged(标签::敌人).empty()) << "its fight began";
    // Its last enemy falls, and an orb offers blessings.
    for (Object* enemy : find_all_tagged(标签::敌人)) enemy->destroy();
    fight->结束战斗();
    房间奖励::生成祝福(find_hero()->position(), 3);
    paint(60);
    UI界面::祝福页面显示(false, 3);
    for (int frame = 0; frame < 40; ++frame) {
      run_frames(1);
      const DrawList& list = paint_offscreen();
      ASSERT_FALSE(list.batches().empty());
      EXPECT_TRUE(list.batches()[0].still) << "in frame " << frame;
      EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
      EXPECT_LE(texture_stats().resident_bytes, kTextureBudget) << "in frame " << frame;
    }
    UI界面::祝福页面隐藏();
    paint(30);
  }
}

/// The most that any channel of any pixel differs between two pictures of the screen.
int difference(const Screenshot& one, const Screenshot& other) {
  int most = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    const Pixel a = one.pixels[i], b = other.pixels[i];
    most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  return most;
}

TEST_F(FillRateTest, AFadingBackdropDarkensTheRoomAsItWouldPaintedOverIt) {
  for (const auto& [page, show] : {std::pair{"祝福页面", +[] { UI界面::祝福页面显示(false, 3); }},
                                   std::pair{"失败页面", +[] { UI界面::失败页面显示(); }}}) {
    SCOPED_TRACE(page);
    relaunch();
    enter_scene("战斗_1_竹溪");
    run(1);
    show();
    run_frames(9);
    const Handle<Object> shown = UI界面::查找显示中页面(page);
    ASSERT_TRUE(shown);
    std::vector<Image*> backdrops;
    const auto gather = [&](auto& self, Object& object) -> void {
      if (Image* image = object.get<Image>(); image && image->veils) backdrops.push_back(image);
      for (Object* child : object.child_span()) self(self, *child);
    };
    gather(gather, *shown);
    ASSERT_FALSE(backdrops.empty());
    // Painted once to settle what the first frame brings in (the words' glyphs), and then as it is, standing still.
    paint_offscreen();
    const Screenshot veiled = take_screenshot();
    ASSERT_TRUE(std::ranges::any_of(paint_offscreen().batches(), &DrawList::Batch::veil)) << "it is fading";
    for (Image* image : backdrops) image->veils = false;
    const Screenshot painted = take_screenshot();
    EXPECT_LE(difference(veiled, painted), 4);
  }
}

// The bond page leaves the game running over the room's picture while the HUD between the two goes on changing, as a
// skill's cooldown does: only where it changed is painted anew over the picture, from the room up, where the page's
// backdrop was painted over it as it is and each frame cost 2.7 to 2.9 screens. Such a frame looks as the picture
// painted anew whole would.
TEST_F(FillRateTest, APageOverAChangingHudPaintsAnewOnlyWhereItChanged) {
  DrawList list = window_list();
  // Over the picture, each place where the HUD changed is cleared to the room's colour and painted anew.
  const auto repaints = [](const DrawList& list) {
    const auto after = list.batches().subspan(std::min<size_t>(1, list.batches().size()));
    return !list.batches().empty() && list.batches()[0].still &&
           std::ranges::any_of(after, [](const DrawList::Batch& batch) {
             return !batch.texture && batch.opaque && batch.area < kScreenSize.x * kScreenSize.y / 8;
           });
  };
  for (const char* scene : {"战斗_1_竹溪", "1主城"}) {
    SCOPED_TRACE(scene);
    relaunch();
    enter_scene(scene);
    run(1);
    // Taken as a card does: the second forms a bond with the first, and its page opens.
    for (const char* name : {"盗吞兽", "幽灵体"}) {
      祝福按键& card = *spawn(Template::named("祝福按键"))->get<祝福按键>();
      card.祝福物品 = 背包::祝福背包_全部().find(name);
      card.点击祝福();
      card.object().destroy();
    }
    int repainted = 0;
    for (int frame = 0; frame < 60; ++frame) {
      run_frames(1);
      draw_frame(list);
      EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
      repainted += repaints(list);
    }
    ASSERT_TRUE(UI界面::查找显示中页面("羁绊出现页面"));
    EXPECT_GT(repainted, 30) << "the cooldown was painted anew over the picture";

    // As a window paints it.
    for (int frame = 0; frame < 8; ++frame) {
      run_frames(1);
      paint_offscreen();
    }
    ASSERT_TRUE(repaints(paint_offscreen())) << "it is painted anew where it changed";
    const Screenshot over = take_screenshot();
    // Standing still, it is folded in whole again.
    for (int frame = 0; frame < 4; ++frame) paint_offscreen();
    ASSERT_FALSE(repaints(paint_offscreen()));
    EXPECT_LE(difference(over, take_screenshot()), 1);
  }
}

// The blessing page over the lava walk, its backdrop folded in with the room as it faded in, while the beast's
// cooldown sweeps round in the HUD beneath it: the backdrop's last fade then differed from the one folded in across the
// screen, and in every frame after that the backdrop was painted whole over the room's picture, 2.60 screens. Folded in
// again, only the sweep is painted anew.
TEST_F(FillRateTest, TheBlessingPageOverASweepingCooldownPaintsWithinTheBudget) {
  局内状态::关卡_当前 = 4;
  enter_scene("战斗_4_熔岩栈道");
  const auto paint = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      run_frames(1);
      paint_offscreen();
    }
  };
  paint(60);
  for (区域触发敌人* fight : find_all<区域触发敌人>()) {
    for (Object* enemy : find_all_tagged(标签::敌人)) enemy->destroy();
    fight->结束战斗();
  }
  房间奖励::生成祝福(find_hero()->position(), 3);
  paint(60);
  UI界面::祝福页面显示(false, 3);
  const std::vector<角色状态显示*> status = find_all<角色状态显示>();
  ASSERT_EQ(status.size(), 1u);
  for (int frame = 0; frame < 90; ++frame) {
    status[0]->骑宠图标冷却当前时间 = 25 - float(frame) * 0.05f;
    run_frames(1);
    const DrawList& list = paint_offscreen();
    ASSERT_TRUE(UI界面::查找显示中页面("祝福页面"));
    ASSERT_FALSE(list.batches().empty());
    EXPECT_TRUE(list.batches()[0].still) << "in frame " << frame;
    if (frame < 30) continue;
    EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
  }
}

// The HUD tour at the end of the first tutorial room: its dim was painted over the live room and HUD, and every frame
// of the tour cost 3.0 screens. It holds the room as the other pages do, and each part spoken of still shows beneath it
// (the skill bar, shown only while it is), with the selection frame's pulsing glow over it.
TEST_F(FillRateTest, TheHudTourHoldsTheRoomWithinTheBudget) {
  DrawList list = window_list();
  enter_scene("新手引导_1");
  run(1);
  UI界面::引导指示页面显示();
  const auto guide = find_object<引导指示页面>("引导指示页面");
  ASSERT_TRUE(guide);
  for (const char* part : {"银子", "血瓶", "技能"}) {
    SCOPED_TRACE(part);
    guide->引导提示显示(part);
    for (int frame = 0; frame < 30; ++frame) {
      run_frames(1);
      draw_frame(list);
      EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
      EXPECT_TRUE(std::ranges::any_of(list.batches(), &DrawList::Batch::additive)) << "the glow, in frame " << frame;
    }
    ASSERT_TRUE(list.batches()[0].still);
    const Object* shown = UI界面::UI界面静态实例->常驻层->descendant(part);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->active());
  }
}

// A page that stays up as the scene changes beneath it holds the new room, not the old one: the old room's sheets would
// stay in memory with the new one's.
TEST_F(FillRateTest, APageThatStaysUpAsTheSceneChangesHoldsTheNewRoom) {
  DrawList list = window_list();
  const auto shows_bamboo = [&] {
    return std::ranges::any_of(list.still_world(), [](const DrawList::Batch& batch) {
      return batch.texture && batch.texture->file().string().find("bamboo") != std::string::npos;
    });
  };
  enter_scene("战斗_1_竹溪");
  run(1);
  UI界面::失败页面显示();
  run(1);
  for (int frame = 0; frame < 4; ++frame) {
    run_frames(1);
    draw_frame(list);
  }
  ASSERT_TRUE(shows_bamboo()) << "the bamboo grove is held";
  enter_scene("1主城");
  for (int frame = 0; frame < 4; ++frame) {
    run_frames(1);
    draw_frame(list);
  }
  ASSERT_TRUE(UI界面::查找显示中页面("失败页面"));
  EXPECT_TRUE(list.batches()[0].still);
  EXPECT_FALSE(shows_bamboo()) << "the town is held in its place";
}

// The dragon's lava, risen over the floor and swelling, is the most that his arena paints: it hides the hills and the
// sky behind it, so that it adds much less to the frame than it paints itself, and the frame stays within the budget.
TEST_F(FillRateTest, TheDragonsRisenLavaHidesWhatIsBehindIt) {
  DrawList list = window_list();
  局内状态::关卡_当前 = 4;
  enter_scene("boss_炎龙");
  run(1);
  const Handle<角色_基础属性> hero = find_hero();
  hero->属性_最大生命值 = hero->属性_当前生命值 = 100000;
  hero->object().set_position({10, -4});
  boss_炎龙_战斗触发* arena = find_object<boss_炎龙_战斗触发>("boss_炎龙_战斗触发");
  arena->岩浆开始上升();
  run(3);
  draw_frame(list);
  EXPECT_LE(list.screens_painted(), kPaintedBudget);
  const float with_lava = list.screens_painted();
  float lava = 0;
  for (const DrawList::Batch& batch : list.batches()) {
    if (batch.texture && batch.texture->file().filename() == "volcano_lava.png") lava += batch.area;
  }
  lava /= kScreenSize.x * kScreenSize.y;
  for (const Handle<Object>& pool : arena->岩浆列表) pool->set_active(false);
  draw_frame(list);
  EXPECT_GT(lava, 0.2f) << "it is risen";
  // Over what it hides, its rim and the crust in front of the floor's lava are most of what it adds.
  EXPECT_LT(with_lava - list.screens_painted(), lava * 2 / 3);
}

// The fire storm's mirrored funnel turns behind the front one with no halo of its own, the front one's being as the two
// were, one over the other: the two halos painted the disc twice, and the funnel behind cost as much as the one before.
TEST_F(FillRateTest, TheFireStormPaintsItsHaloOnce) {
  DrawList list = window_list();
  enter_scene("战斗_1_竹溪");
  run(1);
  Object& storm = *spawn(Template::named("火焰风暴术"));
  storm.set_position(find_hero()->position());
  run(0.6f);
  const auto painted = [&] {
    draw_frame(list);
    return list.screens_painted();
  };
  const float both = painted();
  storm.child("反图")->set_active(false);
  const float front = painted();
  storm.child("图")->set_active(false);
  const float neither = painted();
  EXPECT_GT(front - neither, 0.02f) << "the storm is in view";
  EXPECT_LT(both - front, 0.75f * (front - neither));
}

// A dragon or a tiger jiao called up in a fight comes in a burst of light at two and a half times a find's size: rays
// that reach across much of the view, a spreading ring and sparks. The fan of rays was one picture, whose upright
// columns took in each slanting ray from corner to corner, and the sparks were whole squares about their hair-thin
// points. The ring, many times its texels across as it fades, and the rays were drawn by columns cut for pictures
// shown at their own size, which took in a third of the ring's square where it paints a fifth. Each is drawn by its
// own columns, and the burst stays within the budget in every frame.
TEST_F(FillRateTest, ABeastsSummoningBurstPaintsWithinTheBudget) {
  DrawList list = window_list();
  for (const auto& [scene, charm] :
       {std::pair{"战斗_1_山门古道", "召唤符-青龙"}, std::pair{"战斗_1_山门古道", "召唤符-虎蛟"},
        std::pair{"战斗_1_幽篁洞", "召唤符-青龙"}, std::pair{"战斗_1_幽篁洞", "召唤符-虎蛟"}}) {
    SCOPED_TRACE(std::string(scene) + " " + charm);
    relaunch();
    enter_scene(scene);
    run(1);
    const Handle<角色_技能> skills = find_tagged<角色_技能>(标签::角色);
    skills->当前召唤符 = &asset<技能>(charm);
    find_hero()->属性_当前能量 = skills->当前召唤符->技能消耗能量;
    skills->召唤骑宠();
    ASSERT_TRUE(skills->记录召唤神兽);
    float most_rays = 0;
    for (int frame = 0; frame < 60; ++frame) {
      run_frames(1);
      draw_frame(list);
      EXPECT_LE(list.screens_painted(), kPaintedBudget) << "in frame " << frame;
      EXPECT_LE(list.screens_blended(), kBlendedBudget) << "in frame " << frame;
      float rays = 0;
      for (const DrawList::Batch& batch : list.batches()) {
        if (batch.additive && batch.texture && batch.texture->file().filename() == "hits.png") rays += batch.area;
      }
      most_rays = std::max(most_rays, rays / (kScreenSize.x * kScreenSize.y));
    }
    EXPECT_GT(most_rays, 0.12f) << "the rays are seen";
  }
}

/// The fight goes on: nobody dies. Whether anyone is left to fight.
bool keep_enemies_alive() {
  bool fighting = false;
  for (Object* enemy : find_all_tagged(标签::敌人)) {
    敌人_基础属性* stats = enemy->get<敌人_基础属性>();
    if (stats && !stats->是否死亡()) stats->属性_生命值 = stats->属性_最大生命值;
    fighting = true;
  }
  return fighting;
}

// His second phase, which the fights above never reach, with the Heroine casting her fire skills as the bot does: the
// purple bursts, the wheels of beams and her flames over his arena. At its busiest, up to seven of his burst columns
// stand at once, each a tall blended shaft, over the hits and her flames; it keeps to the budget at its worst frame
// too, where it painted 2.51 screens with the storm's halo painted twice and the ranges' stalks in wide columns.
TEST_F(FillRateTest, XingtiansSecondPhaseWithTheHeroinesSkillsPaintsWithinItsBudget) {
  DrawList list = window_list();
  局内状态::关卡_当前 = 3;
  for (祝福* blessing : 背包::祝福背包_当前()) {
    blessing->物品等级 = 1;
    blessing->物品数值 = blessing->等级数值(1);
    背包::祝福背包_当前携带().物品列表.push_back(blessing);
  }
  局内状态::是否boss战斗房间 = true;
  enter_scene(场景::boss_痛风刑天);
  // In her three slots, as the skill page puts them.
  auto& carried = 背包::技包_当前携带().物品列表;
  const auto& all = 背包::技能背包_全部().物品列表;
  const std::string_view names[] = {"大炎爆术", "火焰风暴术", "地狱烈焰术"};
  for (size_t slot = 0; slot < std::size(names); ++slot) {
    const auto found =
        std::ranges::find_if(all, [&](const 技能* skill) { return skill && skill->技能名称 == names[slot]; });
    ASSERT_NE(found, all.end()) << names[slot];
    carried.at(slot) = *found;
  }
  find_tagged<角色_技能>(标签::角色)->刷新切换技能();
  Random choices(1);
  bot::Bot player(choices, bot::Health::sturdy);
  std::vector<float> painted;
  bool flames = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    player.step();
    keep_enemies_alive();
    // He comes in as she walks into his arena. After a while she has him at half his HP, where his second phase
    // begins.
    const std::vector<boss_痛风刑天*> bosses = find_all<boss_痛风刑天>();
    const bool second = !bosses.empty() && bosses[0]->是否状态2;
    if (frame >= 60 * 10 && !bosses.empty() && !second) {
      const auto stats = bosses[0]->object().get<敌人_基础属性>();
      stats->属性_生命值 = stats->属性_最大生命值 * 0.4f;
    }
    run_frames(1);
    if (!second) continue;
    draw_frame(list);
    painted.push_back(list.screens_painted());
    flames = flames || std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) {
               return batch.texture && batch.texture->file().filename() == "fire_effects.png";
             });
  }
  ASSERT_GT(painted.size(), 60u * 30) << "his second phase began";
  EXPECT_TRUE(flames) << "she cast her skills";
  std::ranges::sort(painted);
  EXPECT_LE(painted[painted.size() / 2], kPaintedBudget) << "in the median frame";
  EXPECT_LE(painted.back(), kPaintedBudget) << "in the worst frame";
}

/// What a fight's frames paint and blend, each sorted.
struct FightFrames {
  std::vector<float> painted, blended;
};

/// In a fight room at its hardest, with every blessing.
class FillRateInHardFights : public GameTest {
 protected:
  /// In a game of its own, in its own level, whose kinds its rooms send.
  void enter_hardest(const std::string& scene) {
    relaunch();
    局内状态::关卡_当前 = std::max(1, 场景::战斗地图关卡(scene));
    for (祝福* blessing : 背包::祝福背包_当前()) {
      blessing->物品等级 = 1;
      blessing->物品数值 = blessing->等级数值(1);
      背包::祝福背包_当前携带().物品列表.push_back(blessing);
    }
    局内状态::当前难度 = 3;
    局内状态::难度系数 = 11;
    局内状态::是否boss战斗房间 = scene.starts_with("boss_");
    enter_scene(scene);
  }
};

/// She steps into that fight's region where it is entered, and its fight begins.
void step_into_fight(size_t region) {
  const std::vector<区域触发敌人*> fights = find_all<区域触发敌人>();
  if (region >= fights.size()) return;
  find_hero()->set_position(fights[region]->object().get_in_children<Collider>()->position());
  find_camera_follow()->对准目标();
}

// The hero fights as the bot does, in the hardest rooms with every blessing, for seconds on end, in each fight of every
// scene in turn (the scene's own, where it has no regions): the median frame of a fight is what a player sees most of
// it, and its worst frame is what she sees at its busiest. Checked only in the first fight, and only at its median,
// the test let 幽篁洞's second fight paint 2.76 screens at its busiest in a window. High over the hills under the
// bamboo, where four see-through ranges, the mist and the sky stack, the ranges' stalks each painted a column twice
// as wide as they are, and the first fights of 竹溪 and 幽篁洞 painted 2.53 and 2.51 screens. A fight is counted once
// the loading cover has gone: as it fades, the room shows through it, whole. The scenes are dealt out to a few tests,
// so that they run side by side.
constexpr int kSceneShares = 6;
class FillRateInEachFight : public FillRateInHardFights, public ::testing::WithParamInterface<int> {};

TEST_P(FillRateInEachFight, NoScenePaintsOrBlendsMoreThanItsBudget) {
  constexpr int kFrames = 10 * 60;
  DrawList list = window_list();
  const auto fight = [&] {
    Random choices(1);
    bot::Bot player(choices, bot::Health::sturdy);
    FightFrames frames;
    for (int frame = 0; frame < kFrames; ++frame) {
      player.step();
      const bool fighting = keep_enemies_alive();
      run_frames(1);
      if (!fighting || UI界面::UI界面静态实例->切场页面->active()) continue;
      draw_frame(list);
      frames.painted.push_back(list.screens_painted());
      frames.blended.push_back(list.screens_blended());
    }
    std::ranges::sort(frames.painted);
    std::ranges::sort(frames.blended);
    return frames;
  };
  const std::vector<std::string> scenes = entry_names("scenes");
  for (size_t index = GetParam(); index < scenes.size(); index += kSceneShares) {
    const std::string& scene = scenes[index];
    if (scene == 场景::首页 || scene == "加载") continue;
    enter_hardest(scene);
    const size_t regions = find_all<区域触发敌人>().size();
    for (size_t region = 0; region < std::max<size_t>(regions, 1); ++region) {
      SCOPED_TRACE(scene + " fight " + std::to_string(region + 1));
      if (region > 0) enter_hardest(scene);
      if (regions > 0) {
        if (region >= find_all<区域触发敌人>().size()) continue;  // absent this visit
        step_into_fight(region);
      }
      const FightFrames frames = fight();
      if (frames.painted.empty()) continue;
      EXPECT_LE(frames.painted[frames.painted.size() / 2], kPaintedBudget) << "in the median frame";
      EXPECT_LE(frames.blended[frames.blended.size() / 2], kBlendedBudget) << "in the median frame";
      // A fight's busiest frame, at its worst bout of sparks, whose camera is highest over the hills.
      EXPECT_LE(frames.painted.back(), kPaintedBudget) << "in the worst frame";
      EXPECT_LE(frames.blended.back(), kBlendedBudget) << "in the worst frame";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FillRateTest, FillRateInEachFight, ::testing::Range(0, kSceneShares), [](const auto& info) {
  return "scenes_" + std::to_string(info.param + 1) + "_of_" + std::to_string(kSceneShares);
});

// The busiest moments that a whole run in a window found over the budget, each where the bot fights: a beast called
// up in the thick of a fight, in the bamboo and among the graves, and the grotto's first fight, high among the canes.
// The summoning burst came at five times a find's size, its rays reaching past the view to where their glow had
// faded, and it cost half a screen and more over the fight: the brook, the grotto and the graves painted 2.75, 2.64
// and 2.66 screens. The grotto let the valley's mist and clouds drift beneath its roof, and its first fight painted
// 2.55 at its busiest.
TEST_F(FillRateInHardFights, TheBusiestFightsPaintWithinTheBudgetWithAMargin) {
  constexpr float kWithMargin = 2.47f;
  constexpr int kCalledUpAt = 60;
  struct Fight {
    const char* scene;
    const char* charm;
    int frames;
  };
  const Fight fights[] = {
      {"战斗_1_幽篁洞", nullptr, 10 * 60},
      {"战斗_1_竹溪", "召唤符-青龙", 2 * 60},
      {"战斗_1_幽篁洞", "召唤符-青龙", 2 * 60},
      {"boss_亡灵", "召唤符-青龙", 2 * 60},
  };
  DrawList list = window_list();
  for (const Fight& fight : fights) {
    SCOPED_TRACE(std::string(fight.scene) + (fight.charm ? std::string(" ") + fight.charm : ""));
    enter_hardest(fight.scene);
    step_into_fight(0);
    Random choices(1);
    bot::Bot player(choices, bot::Health::sturdy);
    const Handle<角色_技能> skills = find_tagged<角色_技能>(标签::角色);
    float most = 0;
    for (int frame = 0; frame < fight.frames; ++frame) {
      player.step();
      const bool fighting = keep_enemies_alive();
      if (fight.charm && frame == kCalledUpAt) {
        skills->当前召唤符 = &asset<技能>(fight.charm);
        find_hero()->属性_当前能量 = skills->当前召唤符->技能消耗能量;
        skills->召唤骑宠();
        ASSERT_TRUE(skills->记录召唤神兽) << "she called it up";
      }
      run_frames(1);
      if ((!fighting && !fight.charm) || UI界面::UI界面静态实例->切场页面->active()) continue;
      draw_frame(list);
      most = std::max(most, list.screens_painted());
    }
    EXPECT_LE(most, kWithMargin);
  }
}

}  // namespace
}  // namespace ink
