// A scene's pictures are all decoded behind the loading cover, before its first frame.
#include "game/run/scene_pictures.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/core/due_moment.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/preload.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/blessings/hero_blessings.h"
#include "game/blessings/offers.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/game.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/hub/guides.h"
#include "game/hub/hero_figures.h"
#include "game/mounts/full_displays.h"
#include "game/mounts/hatchery.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/blessings/blessing_button.h"
#include "game/pages/blessings/blessing_page.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/hud/origin_badge.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/shop/shop_blessing_page.h"
#include "game/pages/shop/shop_stands.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_offer.h"
#include "game/world/claw_machine.h"
#include "game/world/enemy_tables.h"
#include "game/world/merchant_zone.h"
#include "game/world/pickups.h"
#include "game/world/trigger_region.h"
#include "playtest/bot/bot.h"
#include "support/game_test.h"

namespace ink {
namespace {

constexpr int kFightFrames = 90, kFramesPerShot = 15;

class ScenePictures : public GameTest {
 protected:
  struct Leg {
    float from, to;
  };
  void fight_every_enemy_in_each_room();
  /// She walks the legs along the floor where she stands, painting every step: the most held on the way.
  size_t walk(std::span<const Leg> legs);
  /// Paints the frames that she takes to come up to what has appeared, and the most held on the way.
  size_t come_up(int frames);
  /// The bot plays from her entry into a boss's arena to his fall, painting every few frames: the most held on the
  /// way, and the frames that had waited once the arena's first frame was painted.
  void fight_boss_to_his_fall(std::string_view arena, bot::Bot& player, size_t& most, int& waited_at_entry);
  /// From a room of level 1, so that her beast and skills are those of a run, the whole fight in that level's arena.
  void fight_whole(int level, std::string_view arena);
};

void ScenePictures::fight_boss_to_his_fall(std::string_view arena, bot::Bot& player, size_t& most,
                                           int& waited_at_entry) {
  局内状态::是否boss战斗房间 = true;
  enter_scene(arena);
  take_screenshot();
  waited_at_entry = texture_stats().sheets_waited_for;
  bool came = false;
  constexpr int kFramesPerPaint = 4, kLongestFight = 5 * 60 * 60;
  for (int frame = 0; frame < kLongestFight; frame += kFramesPerPaint) {
    for (int step = 0; step < kFramesPerPaint; ++step) {
      player.step();
      run_frames(1);
    }
    const bool there = !find_all_tagged(标签::敌人).empty();
    if (came && !there) break;
    came = came || there;
    take_screenshot();
    most = std::max(most, texture_stats().resident_bytes);
  }
  ASSERT_TRUE(came);
  ASSERT_TRUE(find_all_tagged(标签::敌人).empty()) << "he did not fall";
}

size_t ScenePictures::walk(std::span<const Leg> legs) {
  const float height = find_hero()->object().position().y + 0.1f;
  size_t most = 0;
  for (const auto& [from, to] : legs) {
    const float step = from < to ? 0.5f : -0.5f;
    for (float x = from; step > 0 ? x <= to : x >= to; x += step) {
      find_hero()->object().set_position({x, height});
      run_frames(2);
      take_screenshot();
      most = std::max(most, texture_stats().resident_bytes);
    }
  }
  return most;
}

void ScenePictures::fight_every_enemy_in_each_room() {
  for (const std::string& scene : entry_names("scenes")) {
    if (场景::战斗地图关卡(scene) == 0 && !scene.starts_with("boss_")) continue;
    SCOPED_TRACE(scene);
    // A room is fought by its own level's kinds.
    const int level = std::max(1, 场景::战斗地图关卡(scene));
    局内状态::关卡_当前 = level;
    enter_scene(scene);
    take_screenshot();
    const int decoded = texture_stats().sheets_decoded;

    // Every kind at once, where the camera looks, so that each is drawn with its attacks and its death; a boss's
    // arena brings in the boss alone.
    const Vec2 hero = find_hero()->position();
    if (scene.starts_with("boss_")) {
      spawn(Template::find(scene), hero + Vec2(3, 1));
    } else {
      for (const Template& enemy : 场景_敌人::关卡全部敌人(level)) spawn(enemy, hero + Vec2(3, 1));
    }
    for (int frame = 0; frame < kFightFrames; frame += kFramesPerShot) {
      run_frames(kFramesPerShot);
      take_screenshot();
    }
    EXPECT_EQ(texture_stats().sheets_decoded, decoded);
  }
}

TEST_F(ScenePictures, AfterTheFirstFrameAFightWithEveryEnemyOfTheLevelDecodesNothing) {
  fight_every_enemy_in_each_room();
}

// A machine without OpenGL paints the same scenes in software.
TEST_F(ScenePictures, EveryRoomAndItsFightPaintInSoftware) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  fight_every_enemy_in_each_room();
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

/// The main thread's own CPU time, which the other programs on a busy machine leave alone.
double thread_cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Late in a run the pool holds thousands of copies put away, and the pages as many objects again: what a room can show
// is worked out as it loads, in its first frame, and walking all of them once for each question about the room took
// that frame 10 ms and more.
TEST_F(ScenePictures, WhatARoomCanShowTakesLittleLongerToWorkOutWhenThePoolHoldsThousandsOfCopies) {
  constexpr int kCopies = 4000;
  constexpr std::string_view kRoom = "战斗_1_竹溪";
  局内状态::关卡_当前 = 1;
  enter_scene(kRoom);
  const auto working_out = [&] {
    double quickest = 1;
    for (int i = 0; i < 3; ++i) {
      const double from = thread_cpu_seconds();
      预载场景图片(kRoom);
      quickest = std::min(quickest, thread_cpu_seconds() - from);
    }
    return quickest;
  };
  const double before = working_out();
  std::vector<Handle<Object>> taken;
  for (int i = 0; i < kCopies; ++i) taken.push_back(对象池::获得(池::箱子破碎效果));
  for (const Handle<Object>& copy : taken) 对象池::返回(池::箱子破碎效果, copy.get());
  run_frames(1);
  EXPECT_LT(working_out() - before, 0.006) << "before the copies: " << 1000 * before << " ms";
}

/// Whether the present scene expects the sheet, at once or where it is placed.
bool expects(std::string_view sheet) {
  const detail::Expected& expected = detail::expected_textures();
  const Texture* texture = sheet_texture(sheet);
  return std::ranges::find(expected.textures, texture) != expected.textures.end() ||
         std::ranges::find(expected.placed, texture, &PlacedTexture::texture) != expected.placed.end();
}

TEST_F(ScenePictures, AnOrdinaryRoomExpectsNeitherTheBossArenaNorWhatItsLegendOffersButItsRowsDoNotPlace) {
  for (const std::string& scene : entry_names("scenes")) {
    局内状态::关卡_当前 = 场景::战斗地图关卡(scene);
    if (局内状态::关卡_当前 == 0) continue;
    SCOPED_TRACE(scene);
    enter_scene(scene);
    EXPECT_FALSE(expects("bosses/mo_lihai_arena"));
    EXPECT_FALSE(expects("bosses/mo_lihai_blows"));
    EXPECT_FALSE(expects("bosses/mo_lihai_strikes")) << "only he throws them, and only his arena brings him in";
  }
  // The shared legend offers the valley's trees and temple stones; this walk along the planks places neither.
  enter_scene("战斗_1_灯火栈道");
  EXPECT_TRUE(expects("scenery/wild_props"));
  EXPECT_FALSE(expects("scenery/wild_pine"));
  EXPECT_FALSE(expects("scenery/shrine_props"));
}

// Where no enemy can fight, neither the level's enemies nor what they throw are decoded. A boss's arena brings in the
// boss alone, so his strikes come, and what every enemy shows as it is struck and dies, but neither the level's
// enemies nor what they throw.
TEST_F(ScenePictures, OnlyASceneThatSendsTheLevelsEnemiesExpectsThemAndTheirStrikes) {
  局内状态::关卡_当前 = 1;
  struct Row {
    const char* scene;
    bool fights, sends;
  };
  for (const auto& [scene, fights, sends] :
       {Row{"战斗_1_竹溪", true, true}, Row{"boss_天王_魔礼海", true, false}, Row{"1主城", false, false},
        Row{"战斗_商店", false, false}, Row{"战斗_休息", false, false}}) {
    SCOPED_TRACE(scene);
    enter_scene(scene);
    EXPECT_EQ(expects("enemies/attacks"), sends) << "arrows, venom and rockets";
    EXPECT_EQ(expects("enemies/blobs"), sends);
    EXPECT_EQ(expects("enemies/effects"), fights) << "the hero's status looks and the bars are on a sheet of their own";
    EXPECT_EQ(expects("bosses/mo_lihai_strikes"), fights && !sends) << "his own, where he is brought in";
    EXPECT_EQ(expects("enemies/serpents"), sends);
    EXPECT_EQ(expects("enemies/flyers"), sends);
  }
  enter_scene("boss_天王_魔礼海");
  EXPECT_TRUE(expects("bosses/mo_lihai")) << "the boss's own sheets come with the arena that brings him in";
  // The tutorial's fights send the level's enemies too.
  enter_scene("新手引导_1");
  EXPECT_TRUE(expects("enemies/attacks"));
  EXPECT_TRUE(expects("enemies/desert_soldier"));
  // A merchant who can turn to fight for his debt brings what that enemy spits into his shop, where the run came in
  // owing him.
  enter_scene("战斗_商店");
  EXPECT_FALSE(expects("enemies/merchant"));
  find_object("商人战斗区域")->get<商人战斗区域>()->敌人_商店商人 = Template::find("敌人_巨蛇");
  预载场景图片("战斗_商店");
  EXPECT_FALSE(expects("enemies/attacks"));
  商人往来::是否开启收账 = true;
  预载场景图片("战斗_商店");
  EXPECT_TRUE(expects("enemies/attacks"));
  enter_scene("战斗_商店");
  EXPECT_TRUE(expects("enemies/merchant"));
}

// The gorge's enemies and the fox immortal at its far end call up two of the bosses' strikes, the growths and the
// tornado, which are on sheets of their own: the whole of Xingtian's strikes and the undead warlord's came with them.
TEST_F(ScenePictures, TheGorgeHoldsTheGrowthsAndTheTornadoButNotTheBossesStrikes) {
  局内状态::关卡_当前 = 4;
  enter_scene("战斗_4_焰峡");
  EXPECT_TRUE(expects("enemies/tumours")) << "the bloated venerable calls them up";
  EXPECT_TRUE(expects("bosses/tornado")) << "the fox immortal sends it";
  EXPECT_FALSE(expects("bosses/xingtian_strikes"));
  EXPECT_FALSE(expects("bosses/undead_strikes"));
  局内状态::关卡_当前 = 2;
  局内状态::是否boss战斗房间 = true;
  enter_scene("boss_亡灵");
  EXPECT_TRUE(expects("bosses/tornado")) << "his own, still";
  EXPECT_TRUE(expects("bosses/undead_strikes"));
}

// Blessings' effects wait until a blessing can act there: she carries one, or can win one after a fight or at a stand.
TEST_F(ScenePictures, ABlessingsEffectsAreExpectedOnlyWhereABlessingCanAct) {
  局内状态::关卡_当前 = 1;
  for (const auto& [scene, acts] :
       {std::pair{"1主城", false}, {"战斗_1_竹溪", true}, {"战斗_商店", true}, {"战斗_黑市", true}}) {
    SCOPED_TRACE(scene);
    enter_scene(scene);
    EXPECT_EQ(expects("blessings/effects"), acts);
    // The glow, twinkle and smoke that skills and beasts throw too are on a sheet every scene has.
    EXPECT_TRUE(expects("effects/common"));
  }
  背包::祝福背包_当前携带().add(&asset<祝福>("祝福_剑气"));
  enter_scene("1主城");
  EXPECT_TRUE(expects("blessings/effects"));
}

// What stands beyond the view makes room beneath a page for the picture of the room wherever no enemy can fight, or
// no more will, the shops too: the black market, full with a late run's sheets, painted the room as it is beneath its
// bond page, 2.8 to 3.4 screens a frame. In a fight room a wave or a blessing comes on its own, and would wait for what
// made room.
TEST_F(ScenePictures, WhatStandsBeyondTheViewMakesRoomBeneathAPageWhereNoEnemyCanFight) {
  局内状态::关卡_当前 = 1;
  for (const auto& [scene, allowed] :
       {std::pair{"1主城", true}, {"战斗_商店", true}, {"战斗_黑市", true}, {"战斗_1_竹溪", false}}) {
    SCOPED_TRACE(scene);
    enter_scene(scene);
    EXPECT_EQ(detail::expected_textures().unseen_make_room, allowed);
  }
  // Once a fight room's last fight is over, nothing comes on its own: Mo Lihai's hall, full with a late run's sheets,
  // painted the room as it is beneath the blessing page that his fall leaves, 4.3 screens a frame.
  敌人图片暂不显示();
  EXPECT_FALSE(detail::expected_textures().unseen_make_room) << "another fight is to come";
  敌人图片不再显示();
  EXPECT_TRUE(detail::expected_textures().unseen_make_room);
}

// A stand's blessing page opens as soon as she looks at it, so a shop has it ready, but for the blessings' icons.
TEST_F(ScenePictures, AShopThatSellsBlessingsHasTheirPageReady) {
  局内状态::关卡_当前 = 1;
  enter_scene("战斗_商店");
  for (const char* sheet : {"ui/wheel", "ui/offers", "blessings/tags"}) EXPECT_TRUE(expects(sheet)) << sheet;
  enter_scene("战斗_休息");
  EXPECT_FALSE(expects("ui/wheel"));
  EXPECT_FALSE(expects("blessings/tags"));
}

/// What the present scene expects, the largest first, to show where a scene over the budget spends it.
std::string expected_sheets() {
  std::vector<std::pair<size_t, std::string>> sheets;
  const auto add = [&](const Texture* texture, std::string_view where) {
    const std::string file = std::filesystem::path(texture->file()).replace_extension().generic_string();
    sheets.emplace_back(sizeof(Pixel) * texture->width() * texture->height(),
                        file.substr(file.rfind("/art/") + 5) + std::string(where));
  };
  for (const Texture* texture : detail::expected_textures().textures) add(texture, "");
  for (const auto& [texture, area] : detail::expected_textures().placed) {
    add(texture, fmt::format("  (from x {:.0f} to {:.0f})", area.min.x, area.max.x));
  }
  std::ranges::sort(sheets, std::greater());
  std::string listed;
  for (const auto& [bytes, name] : sheets) listed += fmt::format("\n  {:5.2f} MiB  {}", bytes / double(1 << 20), name);
  return listed;
}

// The beasts' blows wait until a beast can fight there: one stands in the scene, or the hero carries its charm. Only
// that beast's family's blows come, with those that the beasts' blessings strike with whoever rides.
// The taming ground puts its beast down once it has started, a frame after its first: the beast's sheets are decoded
// behind the loading cover with the scene's, whichever beast the dice choose.
TEST_F(ScenePictures, TheTamingGroundsBeastWaitsForNoPicture) {
  std::set<std::string> beasts;
  for (int game = 0; game < 6; ++game) {
    enter_scene("特殊房间_驯兽场");
    take_screenshot();
    const int waited = texture_stats().sheets_waited_for;
    come_up(10);
    const std::vector<坐骑_控制*> placed = find_all<坐骑_控制>();
    ASSERT_EQ(placed.size(), 1u);
    beasts.insert(placed.front()->坐骑名称);
    EXPECT_EQ(texture_stats().sheets_waited_for, waited) << placed.front()->坐骑名称 << texture_stats().last_waited_for;
  }
  EXPECT_GT(beasts.size(), 1u) << "the dice chose the same beast every time";
}

// What the claw brings up at the treasure hunter's machine, and the bombs' blasts, are decoded with its room: the
// blessing page that a scroll opens, the blessing that she takes there as the HUD shows it, an egg and the pickups.
TEST_F(ScenePictures, WhatTheClawBringsUpWaitsForNoPicture) {
  局内状态::是否正在战斗中 = true;
  enter_scene(房间::宝藏猎人);
  take_screenshot();
  const int waited = texture_stats().sheets_waited_for;
  宝藏猎人机器& machine = *find_object<宝藏猎人机器>(宝藏猎人机器::kName);
  const Vec2 claw = machine.宝藏猎人钩锁爪子->position();
  for (const char* type : {"炸弹", "银子", "神兽蛋", "祝福"}) {
    SCOPED_TRACE(type);
    Object& treasure = make(fmt::format("{{extends: 宝藏, at: [{}, {}], 宝藏猎人物品: {{物品类型: {}, 物品数量: 3}}}}",
                                        claw.x, claw.y, type));
    machine.爪子触碰(treasure);
    come_up(90);
    EXPECT_EQ(texture_stats().sheets_waited_for, waited);
  }
  ASSERT_TRUE(UI界面::页面是否显示(页面::祝福页面));
  tap("Space");
  come_up(30);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited);
}

TEST_F(ScenePictures, ABeastsSheetsAreExpectedOnlyWhereItCanFight) {
  局内状态::关卡_当前 = 1;
  enter_scene("战斗_1_竹溪");
  EXPECT_FALSE(expects("beasts/attacks"));
  EXPECT_FALSE(expects("beasts/deer"));
  EXPECT_FALSE(expects("beasts/blows/deer"));

  背包::坐骑背包_全部().物品列表 = {&asset<技能>("召唤符-鹿神")};
  find_hero()->角色技能->当前召唤符 = &asset<技能>("召唤符-鹿神");
  存储控制器::保存角色召唤符();
  enter_scene("战斗_1_竹溪");
  EXPECT_TRUE(expects("beasts/attacks"));
  EXPECT_TRUE(expects("beasts/deer"));
  EXPECT_TRUE(expects("beasts/blows/deer"));
  EXPECT_FALSE(expects("beasts/kun"));
  EXPECT_FALSE(expects("beasts/blows/kun"));
  EXPECT_FALSE(expects("beasts/blows/fire_dragon"));
  EXPECT_FALSE(expects("beasts/blows/vehicles"));
  // The thunder that a blessing has any beast strike with waits for a blessing that can act there.
  enter_scene("1主城");
  EXPECT_TRUE(expects("beasts/deer"));
  EXPECT_FALSE(expects("beasts/attacks"));

  // A skill that calls up a ride brings the ride's blows along.
  背包::技包_当前携带().物品列表 = {&asset<技能>("御剑飞行"), nullptr, nullptr};
  enter_scene("战斗_1_竹溪");
  EXPECT_TRUE(expects("beasts/blows/vehicles"));
}

// The home page shows no world. Its managers' tables name every level's enemies and every beast that an egg may hatch,
// and the pool keeps ready what fights throw, but none of them shows there, nor the beast whose charm she carries,
// whether the game has just started or she has come back to it. The HUD, which its page covers, is painted there.
TEST_F(ScenePictures, TheHomePageExpectsOnlyWhatItShows) {
  const auto expects_what_home_shows = [] {
    EXPECT_TRUE(expects("scenery/home"));
    EXPECT_TRUE(expects("hud/frames")) << "the HUD is painted beneath the home page";
    for (const char* sheet : {"enemies/blobs", "enemies/serpents", "beasts/qilin", "beasts/deer", "effects/hits"}) {
      EXPECT_FALSE(expects(sheet)) << sheet;
    }
  };
  {
    SCOPED_TRACE("started");
    expects_what_home_shows();
  }
  enter_scene("战斗_1_竹溪");
  背包::坐骑背包_全部().物品列表 = {&asset<技能>("召唤符-鹿神")};
  find_hero()->角色技能->当前召唤符 = &asset<技能>("召唤符-鹿神");
  存储控制器::保存角色召唤符();
  enter_scene(场景::首页);
  SCOPED_TRACE("come back");
  expects_what_home_shows();
}

// The home scene's load, on the way to the game's first picture, reads no rig: none of what its managers' tables name
// (every level's enemies, every beast that an egg may hatch) shows there, and what does is expected all the same.
TEST_F(ScenePictures, TheHomeScenesLoadReadsNoRig) {
  const auto rigs_read = [] {
    std::set<std::string> read;
    for (const std::string& rig : entry_names("rigs")) {
      if (unparsed_bytes("rigs", rig) == 0) read.insert(rig);
    }
    return read;
  };
  restart();
  start_game();
  const std::set<std::string> before = rigs_read();
  ASSERT_TRUE(run_until([] { return UI界面::是否在首页; }));
  EXPECT_EQ(rigs_read(), before);
  EXPECT_TRUE(expects("scenery/home"));
}

// A ridden beast of each family fights a room's enemies, tapping, holding and running its passives, and nothing it
// throws waits for a picture.
TEST_F(ScenePictures, EveryFamilysBlowsAreDecodedBeforeItFights) {
  局内状态::关卡_当前 = 1;
  for (const char* beast : {"鹿神", "圣麒麟", "炎龙之王", "青龙", "混沌虎蛟", "雷霆战鸡", "鸡霸天下", "天界卡皮巴拉",
                            "九天鲲鹏", "星辉鲲"}) {
    SCOPED_TRACE(beast);
    enter_scene("战斗_1_竹溪");
    const std::string charm = std::string("召唤符-") + beast;
    背包::坐骑背包_全部().物品列表 = {&asset<技能>(charm)};
    find_hero()->角色技能->当前召唤符 = &asset<技能>(charm);
    存储控制器::保存角色召唤符();
    enter_scene("战斗_1_竹溪");
    take_screenshot();
    const int decoded = texture_stats().sheets_decoded;
    // Every kind this family throws, where the camera looks.
    const Vec2 hero = find_hero()->position();
    for (const 池 kind : 坐骑投掷物(beast)) 对象池::获得(kind, hero + Vec2(2, 1));
    for (int frame = 0; frame < 30; frame += kFramesPerShot) {
      run_frames(kFramesPerShot);
      take_screenshot();
    }
    EXPECT_EQ(texture_stats().sheets_decoded, decoded);
  }
}

// The town's houses are decoded behind the scenes as the view comes near them along its street, and let go of once it
// has left them far behind: she walks from one end to the other and back, and no frame waits for a picture, whether
// to decode it or to finish decoding it, or holds more than the budget.
TEST_F(ScenePictures, WalkingALongSceneFromEndToEndWaitsForNoPictureAndKeepsWithinTheBudget) {
  // The town from the hub's door to both ends of its street and back, the tutorials from where she starts to their end,
  // and the gate room up to the apothecary, whose figure's rig bears the name of its template.
  const std::vector<std::pair<std::string, std::vector<Leg>>> walks = {{"1主城", {{87, 131}, {131, 0}, {0, 87}}},
                                                                       {"新手引导_1", {{0, 125}}},
                                                                       {"新手引导_2", {{0, 101}}},
                                                                       {"战斗_0_初始房间", {{5, 33}}}};
  for (const auto& [scene, legs] : walks) {
    SCOPED_TRACE(scene);
    局内状态::关卡_当前 = 1;
    enter_scene(scene);
    take_screenshot();
    const TextureStats before = texture_stats();
    const size_t most = walk(legs);
    EXPECT_EQ(texture_stats().sheets_waited_for, before.sheets_waited_for)
        << "a skill's seal draws its skill once it is there, the town's and the tutorial's choice of two";
    EXPECT_EQ(texture_stats().sheets_decoded - before.sheets_decoded,
              texture_stats().sheets_decoded_ahead - before.sheets_decoded_ahead)
        << "no frame stops to decode a house";
    if (scene == "1主城") {
      EXPECT_GT(texture_stats().sheets_decoded, before.sheets_decoded)
          << "the street's ends are decoded only as she comes to them";
    }
    EXPECT_LE(most, kTextureBudget) << expected_sheets();
  }
}

// With every display full, she walks the garden from its gate to its east end and back: each pen's beasts are decoded
// as she comes to it, and let go of behind her, so that no frame waits for one and the garden holds the budget.
TEST_F(ScenePictures, TheFullDisplayGardenWaitsForNoBeastAndKeepsWithinTheBudget) {
  fill_every_display();
  enter_scene(场景::神兽展区);
  run(1);
  take_screenshot();
  const TextureStats before = texture_stats();
  const float east = garden_wards().back();
  const Leg legs[] = {{4, east}, {east, 4}};
  const size_t most = walk(legs);
  EXPECT_EQ(texture_stats().sheets_waited_for, before.sheets_waited_for);
  EXPECT_EQ(texture_stats().sheets_decoded - before.sheets_decoded,
            texture_stats().sheets_decoded_ahead - before.sheets_decoded_ahead)
      << "no frame stops to decode a beast";
  EXPECT_GT(texture_stats().sheets_decoded, before.sheets_decoded) << "the far pens are decoded only as she comes";
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
}

/// Every hero in the game has joined the sect, in the order of their definitions: their names.
std::vector<std::string> join_every_hero() {
  std::vector<std::string> heroes;
  for (角色定义* hero : all_assets<角色定义>()) {
    // A hero whose template is written joins, as `playtest hero` has her do, whether or not her definition names it.
    if (!hero->角色模板 && Template::find(hero->name())) hero->角色模板 = Template::named(hero->name());
    if (!hero->角色模板) continue;
    heroes.push_back(hero->name());
    if (!hero->解锁存档键.empty()) 存储控制器::角色解锁标记[hero->解锁存档键] = true;
  }
  角色状态::角色列表 = 全部角色模板();
  return heroes;
}

// With every hero of the sect joined, each of them played in turn walks the town from end to end, past the figures of
// the others by the hall: each figure is its hero's standing picture on a small sheet of its own, not its rig, so
// that no frame waits for one and the town holds the budget whoever is played.
TEST_F(ScenePictures, TheTownWithEveryHeroJoinedKeepsWithinTheBudgetWhoeverIsPlayed) {
  const std::vector<std::string> heroes = join_every_hero();
  ASSERT_EQ(heroes.size(), all_assets<角色定义>().size()) << "every hero is in the game";
  const Leg street[] = {{87, 131}, {131, 0}};
  for (int played = 0; played < std::ssize(heroes); ++played) {
    SCOPED_TRACE(heroes[played]);
    角色状态::角色生成当前序号 = played;
    const int waited = texture_stats().sheets_waited_for;
    enter_scene(场景::主城);
    take_screenshot();
    EXPECT_EQ(texture_stats().sheets_waited_for, waited) << "her first frame " << texture_stats().last_waited_for;
    ASSERT_EQ(find_hero()->object().name(), heroes[played]);
    for (const 角色选择* figure : find_all<角色选择>()) {
      EXPECT_TRUE(figure->object().active());
      EXPECT_TRUE(figure->skeletonAnimation->picture.name().starts_with("hero/figures/"));
    }
    const TextureStats before = texture_stats();
    const size_t most = walk(street);
    EXPECT_EQ(texture_stats().sheets_waited_for, before.sheets_waited_for) << texture_stats().last_waited_for;
    EXPECT_LE(most, kTextureBudget) << expected_sheets();
  }
}

// She walks up to each other hero's figure by the hall in turn and changes to that hero there with a confirm: the new
// hero's sheets and HUD's seals came in behind the scenes as she walked up, so that no frame of the change stops to
// decode one or waits for it, and she walks the street afterwards within the budget.
TEST_F(ScenePictures, ChangingHeroesAtTheirFiguresInTheTownWaitsForNoPicture) {
  const std::vector<std::string> heroes = join_every_hero();
  角色状态::角色生成当前序号 = 0;
  enter_scene(场景::主城);
  take_screenshot();
  const TextureStats before = texture_stats();
  const int waited = before.sheets_waited_for;
  size_t most = 0;
  for (int next = 1; next < std::ssize(heroes); ++next) {
    SCOPED_TRACE(heroes[next]);
    const std::vector<角色选择*> figures = find_all<角色选择>();
    const auto figure = std::ranges::find(figures, next, &角色选择::角色选择序号);
    ASSERT_NE(figure, figures.end());
    const Leg up_to_it[] = {{find_hero()->position().x, (*figure)->object().position().x}};
    most = std::max(most, walk(up_to_it));
    most = std::max(most, come_up(20));
    find_interaction()->切换角色();
    most = std::max(most, come_up(30));
    ASSERT_EQ(find_hero()->object().name(), heroes[next]);
    EXPECT_EQ(texture_stats().sheets_waited_for, waited) << texture_stats().last_waited_for;
    EXPECT_EQ(texture_stats().sheets_decoded - before.sheets_decoded,
              texture_stats().sheets_decoded_ahead - before.sheets_decoded_ahead)
        << "no frame stops to decode a hero";
  }
  const Leg street[] = {{find_hero()->position().x, 131}, {131, 0}};
  most = std::max(most, walk(street));
  EXPECT_EQ(texture_stats().sheets_waited_for, waited) << texture_stats().last_waited_for;
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
}

// Each hero fights a room of the first level as the bot does: what her script shows later from her template, such as
// the Mechanic's bullets and the magazine over his head, was decoded with the room, and no frame of the fight waits.
TEST_F(ScenePictures, EveryHeroFightsARoomWithoutWaitingForHerOwnPictures) {
  for (角色定义* hero : all_assets<角色定义>()) {
    if (!hero->角色模板 && Template::find(hero->name())) hero->角色模板 = Template::named(hero->name());
    if (!hero->解锁存档键.empty()) 存储控制器::角色解锁标记[hero->解锁存档键] = true;
  }
  角色状态::角色列表 = 全部角色模板();
  constexpr int kFrames = 10 * 60, kFramesPerPaint = 6;
  for (int played = 0; played < std::ssize(角色状态::角色列表); ++played) {
    SCOPED_TRACE(角色状态::角色列表[played].name());
    角色状态::角色生成当前序号 = played;
    局内状态::关卡_当前 = 1;
    enter_scene("战斗_1_荒村");
    take_screenshot();
    const int waited = texture_stats().sheets_waited_for;
    Random choices(1);
    bot::Bot player(choices, bot::Health::sturdy);
    for (int frame = 0; frame < kFrames; ++frame) {
      player.step();
      run_frames(1);
      if (frame % kFramesPerPaint == 0) take_screenshot();
    }
    EXPECT_EQ(texture_stats().sheets_waited_for, waited) << texture_stats().last_waited_for;
    EXPECT_LE(texture_stats().resident_bytes, kTextureBudget) << expected_sheets();
  }
}

/// She comes in carrying nothing, and the HUD shows no blessings.
void carry_nothing() {
  背包::祝福背包_当前携带().物品列表.clear();
  背包::羁绊背包_当前携带().物品列表.clear();
  if (const auto hud = find_blessing_hud()) hud->隐藏羁绊();
}

std::set<const 祝福*> all_bonds() {
  std::set<const 祝福*> bonds;
  for (const 祝福* blessing : 背包::祝福背包_全部()) {
    for (const 连携& pair : 连携列表(*blessing)) bonds.insert(pair.羁绊);
  }
  return bonds;
}

/// She carries two full rows of blessings, two of each group at most, so that they come from many, with their partners
/// where they have one, and every bond that they form; the HUD shows them all.
void carry_a_full_hud() {
  carry_nothing();
  constexpr int kTwoRows = 18;
  const std::set<const 祝福*> bonds = all_bonds();
  std::map<const Texture*, int> of_group;
  const auto carry = [&](祝福* blessing) {
    if (背包::祝福背包_当前携带().size() == kTwoRows || bonds.contains(blessing) ||
        背包::祝福背包_当前携带().contains(blessing) || of_group[blessing->物品图片.texture()] == 2) {
      return;
    }
    ++of_group[blessing->物品图片.texture()];
    背包::祝福背包_当前携带().add(blessing);
    if (const auto hud = find_blessing_hud()) hud->新增祝福(*blessing);
  };
  for (祝福* blessing : 背包::祝福背包_全部()) {
    carry(blessing);
    for (const 连携& pair : 连携列表(*blessing)) {
      if (背包::祝福背包_当前携带().contains(blessing)) carry(pair.搭档);
    }
  }
  for (const 祝福* blessing : 背包::祝福背包_当前携带()) {
    for (const 连携& pair : 连携列表(*blessing)) {
      if (!pair.是否可以形成()) continue;
      背包::羁绊背包_当前携带().add(pair.羁绊);
      if (const auto hud = find_blessing_hud()) hud->刷新羁绊列表(*pair.羁绊);
    }
  }
  ASSERT_EQ(背包::祝福背包_当前携带().size(), kTwoRows);
  ASSERT_GE(背包::羁绊背包_当前携带().size(), 3);
}

// The bot fights each boss from the moment he comes in until he falls, and no frame of it waits for a picture: his
// arena expects all that he throws and calls up, and all that she and her beast do.
// One boss a test, so that they run side by side.
struct WholeBossFight {
  int level;
  std::string_view arena;
  std::string_view name;
};
class EachBoss : public ScenePictures, public ::testing::WithParamInterface<WholeBossFight> {};

TEST_P(EachBoss, HisWholeFightWaitsForNoPictureWithinTheBudget) { fight_whole(GetParam().level, GetParam().arena); }

INSTANTIATE_TEST_SUITE_P(ScenePictures, EachBoss,
                         ::testing::Values(WholeBossFight{1, 场景::boss_魔礼海, "MoLihai"},
                                           WholeBossFight{2, 场景::boss_亡灵, "Undead"}),
                         [](const auto& info) { return std::string(info.param.name); });

void ScenePictures::fight_whole(int level, std::string_view arena) {
  局内状态::关卡_当前 = level;
  局内状态::关卡_最高 = level + 1;
  enter_scene("战斗_1_竹溪");
  背包::坐骑背包_全部().物品列表 = {&asset<技能>("召唤符-麒麟幼仔")};
  find_hero()->角色技能->当前召唤符 = &asset<技能>("召唤符-麒麟幼仔");
  存储控制器::保存角色召唤符();
  Random choices(3);
  bot::Bot player(choices, bot::Health::sturdy);
  size_t most = 0;
  int waited = 0;
  ASSERT_NO_FATAL_FAILURE(fight_boss_to_his_fall(arena, player, most, waited));
  EXPECT_EQ(texture_stats().sheets_waited_for, waited);
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
}

/// She carries skills whose seals are on two sheets, the Heroine's own and the fire skills'.
void carry_skills_of_two_sheets() {
  背包::技包_当前携带().物品列表 = {&asset<技能>("剑影"), &asset<技能>("火球术"), &asset<技能>("月光斩")};
}

/// She carries a charm, whose beast can fight in every scene, and whose seal the HUD shows.
void carry_a_charm() {
  背包::坐骑背包_全部().物品列表 = {&asset<技能>("召唤符-麒麟幼仔")};
  find_hero()->角色技能->当前召唤符 = &asset<技能>("召唤符-麒麟幼仔");
  存储控制器::保存角色召唤符();
}

TEST_F(ScenePictures, OneGameSteppingThroughEverySceneKeepsWithinThePaintersBudget) {
  局内状态::关卡_当前 = 1;
  // The charm's beast brings the sheets of its family and of every beast's blows.
  enter_scene("战斗_1_竹溪");
  carry_a_charm();
  for (const std::string& scene : entry_names("scenes")) {
    // The loading scene only passes on to the next.
    if (scene == 场景::加载) continue;
    SCOPED_TRACE(scene);
    // A full HUD of skills, blessings and bonds, wherever a run takes her.
    carry_skills_of_two_sheets();
    if (scene.starts_with("战斗_") || scene.starts_with("boss_")) carry_a_full_hud();
    enter_scene(scene);
    take_screenshot();
    size_t most = texture_stats().resident_bytes;
    run_frames(kFightFrames);
    take_screenshot();
    most = std::max(most, texture_stats().resident_bytes);
    // Paused, the room is painted once into a picture of the screen, where that fits within the budget.
    UI界面::暂停页面显示();
    for (int frame = 0; frame < 6; ++frame) {
      run_frames(1);
      take_screenshot();
      most = std::max(most, texture_stats().resident_bytes);
    }
    // And the sheets of a room leave room for that picture within the budget, however many the room brings.
    if (scene.starts_with("战斗_") || scene.starts_with("boss_") || scene.starts_with("1主城")) {
      const DrawList& paused = paint_offscreen();
      EXPECT_TRUE(!paused.batches().empty() && paused.batches().front().still) << expected_sheets();
    }
    UI界面::暂停页面隐藏();
    set_time_scale(1);
    EXPECT_LE(most, kTextureBudget) << expected_sheets();
    // The loading cover falls over this scene, and must not wait for its logo when the player leaves.
    EXPECT_TRUE(expects("ui/cover_logo"));
    carry_nothing();
  }
}

// Every blessing and bond shows on the HUD from its small sheet, with as many texels across as the game's window paints
// of its icon, on whole pixels, and that sheet holds far less than the groups' large ones.
TEST_F(ScenePictures, TheHudShowsEverySealFromItsOwnSheetAtTheSizeThatTheWindowPaintsIt) {
  局内状态::关卡_当前 = 1;
  carry_nothing();
  enter_scene("战斗_1_竹溪");
  const std::set<const 祝福*> bonds = all_bonds();
  std::set<const Texture*> groups;
  for (祝福* blessing : 背包::祝福背包_全部()) {
    groups.insert(blessing->物品图片.texture());
    if (bonds.contains(blessing)) {
      find_blessing_hud()->刷新羁绊列表(*blessing);
    } else {
      find_blessing_hud()->新增祝福(*blessing);
    }
  }
  run_frames(2);
  const Texture* sheet = sheet_texture("blessings/hud");
  ASSERT_TRUE(sheet);
  const std::vector<羁绊显示*> icons = find_blessing_hud()->object().all_in_children<羁绊显示>();
  ASSERT_EQ(icons.size(), 背包::祝福背包_全部().物品列表.size());
  constexpr float kCanvasHeight = 1080;
  for (const 羁绊显示* icon : icons) {
    SCOPED_TRACE(icon->传入祝福->物品名称);
    const Picture& seal = icon->当前图片->picture;
    EXPECT_EQ(seal.texture(), sheet);
    EXPECT_EQ(seal.name().substr(seal.name().rfind('/')),
              icon->传入祝福->物品图片.name().substr(icon->传入祝福->物品图片.name().rfind('/')));
    const Widget& widget = *icon->当前图片->object().get<Widget>();
    const float to_window = Screenshot::kHeight / kCanvasHeight;
    EXPECT_NEAR(seal.uv().size().x * sheet->width(), widget.size().x * to_window, 0.01f);
    // On whole pixels, so that it is drawn texel for pixel.
    const Vec2 corner = widget.world_rect().min * to_window;
    EXPECT_NEAR(corner.x, std::round(corner.x), 0.01f);
    EXPECT_NEAR(corner.y, std::round(corner.y), 0.01f);
  }
  size_t large = 0;
  for (const Texture* group : groups) large += size_t(group->width()) * group->height();
  EXPECT_LT(size_t(sheet->width()) * sheet->height(), large / 5);
}

// The HUD shows a blessing's seal the moment she takes it, from a group that nothing has shown yet, given by a stand or
// a bond's partner as much as by an offer: its first frame waits for no picture, and the painter keeps within budget.
TEST_F(ScenePictures, TheHudShowsABlessingOfANewGroupWithoutWaitingForItsSheet) {
  局内状态::关卡_当前 = 1;
  for (const char* scene : {"战斗_1_竹溪", "boss_天王_魔礼海"}) {
    SCOPED_TRACE(scene);
    carry_nothing();
    enter_scene(scene);
    take_screenshot();
    run_frames(2);
    take_screenshot();
    const int waited = texture_stats().sheets_waited_for;
    const std::set<const 祝福*> bonds = all_bonds();
    std::set<const Texture*> groups;
    for (祝福* blessing : 背包::祝福背包_全部()) {
      if (!groups.insert(blessing->物品图片.texture()).second) continue;
      if (bonds.contains(blessing)) {
        背包::羁绊背包_当前携带().add(blessing);
        find_blessing_hud()->刷新羁绊列表(*blessing);
      } else {
        背包::祝福背包_当前携带().add(blessing);
        find_blessing_hud()->新增祝福(*blessing);
      }
      run_frames(1);
      take_screenshot();
      EXPECT_EQ(texture_stats().sheets_waited_for, waited) << blessing->物品名称;
      EXPECT_LE(texture_stats().resident_bytes, kTextureBudget) << expected_sheets();
    }
    EXPECT_GE(groups.size(), 5u);
  }
}

// The HUD's badges of the origin powers that her blessings' tags count up to show in every room of a run from its own
// small sheet, at the size that the window paints them, so that no room's first frames wait for the large tags, which
// only the blessing page's cards show.
TEST_F(ScenePictures, TheHudsOriginBadgesShowFromItsOwnSheetAndNoRoomWaitsForThem) {
  局内状态::关卡_当前 = 1;
  const Texture* sheet = sheet_texture("blessings/hud");
  ASSERT_TRUE(sheet);
  constexpr float kCanvasHeight = 1080;
  // She starts in a room, so that only what each scene below brings in is counted.
  enter_scene("战斗_1_竹溪");
  run_frames(2);
  take_screenshot();
  for (const char* scene :
       {"战斗_1_灯火栈道", "战斗_1_荒村", "战斗_1_断崖古寺", "战斗_休息", "boss_天王_魔礼海", "归途场景"}) {
    SCOPED_TRACE(scene);
    carry_a_full_hud();
    const int waited = texture_stats().sheets_waited_for;
    enter_scene(scene);
    take_screenshot();
    // Every power at once, as many blessings could bear their tags.
    角色_祝福& blessings = *find_tagged<角色_祝福>(标签::角色);
    for (本源之力& power : blessings.本源之力列表) power.标签数量 = std::max(power.标签数量, 1);
    find_hud()->刷新本源之力列表(blessings);
    run_frames(2);
    take_screenshot();
    EXPECT_EQ(texture_stats().sheets_waited_for, waited);
    const std::vector<本源之力显示*> badges = find_hud()->本源之力列表->all_in_children<本源之力显示>();
    ASSERT_EQ(badges.size(), blessings.本源之力列表.size());
    for (const 本源之力显示* badge : badges) {
      const Picture& picture = badge->图片->picture;
      SCOPED_TRACE(picture.name());
      EXPECT_EQ(picture.texture(), sheet);
      const Widget& widget = *badge->图片->object().get<Widget>();
      // Baked to the whole texel nearest to what the window paints.
      EXPECT_NEAR(picture.uv().size().x * sheet->width(), widget.size().x * Screenshot::kHeight / kCanvasHeight, 0.5f);
    }
    carry_nothing();
  }
  enter_scene("战斗_商店");
  EXPECT_TRUE(expects("blessings/tags")) << "the blessing page's cards keep the large tags";
}

/// The hero whose skill bag offers the skill, who is the one to carry it; the Heroine for one that no bag offers.
const 角色定义& hero_carrying(const 技能& skill) {
  for (const 角色定义* hero : all_assets<角色定义>()) {
    if (hero->技包 && std::ranges::find(hero->技包->物品列表, &skill) != hero->技包->物品列表.end()) return *hero;
  }
  return asset<角色定义>("女主");
}

// Every skill and charm shows on the HUD from its small sheet: a full slot with as many texels across as the game's
// window paints of it, and every slot on whole pixels. A hero's own skills are on a sheet of the hero's, which the
// scene expects only while that hero plays, beside the one that every hero shares. Those sheets hold far less than
// the skills' and charms' large ones.
TEST_F(ScenePictures, TheHudShowsEverySkillAndCharmFromItsOwnSheetAtTheSizeThatTheWindowPaintsIt) {
  局内状态::关卡_当前 = 1;
  enter_scene("战斗_1_竹溪");
  run_frames(30);
  const Texture* shared = sheet_texture("skills/hud");
  ASSERT_TRUE(shared);
  // The playing hero's own, where the seal is one of the hero's skills.
  const Texture* own = nullptr;
  角色状态显示& hud = *find_status_hud();
  constexpr float kCanvasHeight = 1080;
  const float to_window = Screenshot::kHeight / kCanvasHeight;
  const auto tail = [](const Picture& picture) { return picture.name().substr(picture.name().rfind('/')); };
  std::set<const Texture*> large;
  const auto check = [&](const 技能& skill, const Image& icon, bool full) {
    SCOPED_TRACE(skill.技能名称);
    large.insert(skill.技能图片.texture());
    const Picture& seal = icon.picture;
    EXPECT_TRUE(seal.texture() == shared || (own && seal.texture() == own)) << seal.name();
    EXPECT_EQ(tail(seal), tail(skill.技能图片));
    const Widget& widget = *icon.object().get<Widget>();
    if (full) {
      EXPECT_NEAR(seal.uv().size().x * seal.texture()->width(), widget.size().x * to_window, 0.01f);
    }
    // On whole pixels, so that a full slot is drawn texel for pixel.
    const Vec2 corner = widget.world_rect().min * to_window;
    EXPECT_NEAR(corner.x, std::round(corner.x), 0.01f);
    EXPECT_NEAR(corner.y, std::round(corner.y), 0.01f);
  };
  std::set<const Texture*> small{shared};
  for (技能* skill : 背包::技能背包_全部()) {
    const 角色定义& hero = hero_carrying(*skill);
    角色状态::当前角色 = hero.name();
    own = sheet_texture(hero.印章图集);
    ASSERT_TRUE(own) << hero.name();
    small.insert(own);
    hud.刷新角色技能显示(skill, skill);
    hud.刷新角色切换技能显示(0, skill, skill, skill);
    run_frames(1);
    for (const Image* full : {&*hud.技能1显示, &*hud.技能2显示, &*hud.技能序号0显示}) check(*skill, *full, true);
    for (const Image* next : {&*hud.技能序号1显示, &*hud.技能序号2显示}) check(*skill, *next, false);
  }
  // A charm, which every hero may carry, shows from the shared sheet.
  own = nullptr;
  for (技能* charm : 背包::坐骑背包_全部()) {
    hud.刷新角色骑宠显示(charm);
    run_frames(1);
    check(*charm, *hud.骑宠图标显示, true);
  }
  EXPECT_GE(large.size(), 5u) << "the skills' two sheets and the charms' families";
  size_t of_large = 0;
  for (const Texture* each : large) of_large += size_t(each->width()) * each->height();
  size_t of_small = 0;
  for (const Texture* each : small) of_small += size_t(each->width()) * each->height();
  EXPECT_LT(of_small, of_large / 5);
  // Without a charm it shows the paw, which is no seal.
  hud.刷新角色骑宠显示(nullptr);
  EXPECT_EQ(hud.骑宠图标显示->picture.name(), hud.默认骑宠图标.name());
}

// A room holds the HUD's seals of the hero who is to play there, and not another hero's, beside those that every hero
// may carry.
TEST_F(ScenePictures, ARoomHoldsTheHudsSealsOfItsHeroAlone) {
  局内状态::关卡_当前 = 1;
  角色状态::角色列表 = {Template::named("女主"), Template::named("战族少女")};
  for (const auto& [index, own, other] : {std::tuple{0, "skills/heroine_hud", "skills/war_clan_hud"},
                                          std::tuple{1, "skills/war_clan_hud", "skills/heroine_hud"}}) {
    SCOPED_TRACE(own);
    角色状态::角色生成当前序号 = index;
    enter_scene("战斗_1_竹溪");
    EXPECT_TRUE(expects(own));
    EXPECT_FALSE(expects(other));
    EXPECT_TRUE(expects("skills/hud"));
  }
}

// She comes down the road home from Mo Lihai's arena carrying skills of two sheets and a charm, as a run ends, and
// Old Huang's words hide the skill slots for a while: once they close, the HUD shows them again from the sheet that
// the scene expects, and no frame after the first waits for a picture.
TEST_F(ScenePictures, TheRoadHomeWithCarriedSkillsWaitsForNoPicture) {
  局内状态::关卡_当前 = 1;
  enter_scene("boss_天王_魔礼海");
  carry_a_charm();
  carry_skills_of_two_sheets();
  enter_scene("boss_天王_魔礼海");
  take_screenshot();
  run_frames(30);
  take_screenshot();
  enter_scene("归途场景");
  take_screenshot();
  const int waited = texture_stats().sheets_waited_for;
  UI界面::对话页面显示("新手引导_黄老六", 0);
  size_t most = come_up(60);
  UI界面::对话页面隐藏();
  most = std::max(most, come_up(30));
  EXPECT_EQ(texture_stats().sheets_waited_for, waited) << expected_sheets();
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
  EXPECT_EQ(find_status_hud()->技能序号0显示->picture.texture(), sheet_texture("skills/heroine_hud"));
  EXPECT_EQ(find_status_hud()->技能序号1显示->picture.texture(), sheet_texture("skills/hud"));
  EXPECT_EQ(find_status_hud()->骑宠图标显示->picture.texture(), sheet_texture("skills/hud"));
}

/// The blessings that the next offer would hold form bonds once taken, when she carries their partners, which the HUD
/// shows.
void carry_the_partners_of_the_next_offer() {
  const std::vector<祝福*> offer = 预见抽取祝福(3);
  for (const 祝福* blessing : offer) {
    for (const 连携& pair : 连携列表(*blessing)) {
      if (std::ranges::find(offer, pair.搭档) != offer.end()) continue;
      背包::祝福背包_当前携带().add(pair.搭档);
      find_blessing_hud()->新增祝福(*pair.搭档);
    }
  }
}

size_t ScenePictures::come_up(int frames) {
  size_t most = 0;
  for (int frame = 0; frame < frames; frame += 2) {
    run_frames(2);
    take_screenshot();
    most = std::max(most, texture_stats().resident_bytes);
  }
  return most;
}

/// Pages whose reason to open has come, opened in turn: each first frame must wait for no picture, and the painter
/// keep within its budget all the while.
class PagesToCome : public ScenePictures {
 protected:
  void SetUp() override {
    ScenePictures::SetUp();
    局内状态::关卡_当前 = 1;
    局内状态::关卡_最高 = 2;
  }

  /// Enters each room of the first level afresh, carrying what `carry` gives her besides nothing, and goes on there.
  void in_each_room_of_the_first_level(const std::function<void()>& carry, const std::function<void()>& then) {
    for (const std::string& scene : entry_names("scenes")) {
      if (!scene.starts_with("战斗_1_")) continue;
      SCOPED_TRACE(scene);
      carry_nothing();
      if (carry) carry();
      enter_scene(scene);
      take_screenshot();
      then();
    }
  }

  /// The page has had a few frames to come in.
  void opened(std::string_view page, bool shows = true) {
    SCOPED_TRACE(page);
    come_up(4);
    EXPECT_EQ(static_cast<bool>(UI界面::查找显示中页面(page)), shows);
    EXPECT_EQ(texture_stats().sheets_waited_for, waited_) << texture_stats().last_waited_for;
    EXPECT_LE(texture_stats().resident_bytes, kTextureBudget) << expected_sheets();
    waited_ = texture_stats().sheets_waited_for;
  }

  /// Opens the blessing page and takes the card that forms a bond, if one does, whose page follows.
  void take_the_blessing() {
    waited_ = texture_stats().sheets_waited_for;
    // As she opens it at the orb that lies there.
    UI界面::祝福页面显示(false, 3, find_object("祝福").get());
    opened("祝福页面");
    // The cards take a moment to come in before they can be taken.
    come_up(60);
    const std::vector<Handle<Object>>& cards = UI界面::页面物体(页面::祝福页面)->get<祝福页面>()->按键列表;
    const auto forms = [](const Object* card) {
      const 祝福* blessing = card->get<祝福按键>()->祝福物品;
      return !背包::祝福背包_当前携带().contains(blessing) &&
             std::ranges::any_of(连携列表(*blessing), &连携::是否可以形成);
    };
    const auto card = std::ranges::find_if(cards, forms);
    const bool bond = card != cards.end();
    (bond ? *card : cards.front())->get<祝福按键>()->点击祝福按键();
    opened("羁绊出现页面", bond);
    bonds_ += bond;
    UI界面::羁绊出现页面隐藏();
    come_up(10);
  }

  void go_through_the_door() {
    come_up(60);
    waited_ = texture_stats().sheets_waited_for;
    UI界面::选择房间显示();
    opened("选择房间");
    UI界面::选择房间隐藏();
  }

  void forget_waits() { waited_ = texture_stats().sheets_waited_for; }

  int waited_ = 0, bonds_ = 0;
};

/// Ends each of the room's fights, as its last blow would.
void end_the_fights() {
  for (Object* root : root_objects()) {
    for (区域触发敌人* region : root->all_in_children<区域触发敌人>()) region->结束战斗();
  }
}

// Once a room's fight is over and a blessing and a talisman lie there, what their pages show is decoded behind the
// scenes, in the tightest rooms too, and so is the choice of the next room. Taking the blessing forms a bond, whose
// page follows.
TEST_F(PagesToCome, InEachRoomTheirFirstFramesWaitForNoPictureWithinTheBudget) {
  in_each_room_of_the_first_level({}, [&] {
    end_the_fights();
    const Vec2 hero = find_hero()->position();
    carry_the_partners_of_the_next_offer();
    房间奖励::生成祝福(hero + Vec2(2, 0), 3);
    房间奖励::生成附魔(hero + Vec2(4, 0));
    EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
    take_the_blessing();
    角色状态::当前触碰附魔 = find_object("附魔")->get<物品_附魔>()->当前附魔;
    forget_waits();
    UI界面::附魔页面显示();
    opened("附魔页面");
    UI界面::附魔页面隐藏();
    go_through_the_door();
  });
  EXPECT_GT(bonds_, 0) << "no blessing formed a bond";
}

// The bot fights the boss of a level with another after it to his fall, and takes the blessing that he leaves as soon
// as it can, as a player does: the blessing page, the bond page that follows if it forms one, and the choice of the
// next room wait for no picture, and from his fall on the painter keeps within its budget, painting every frame as a
// window does.
TEST_F(PagesToCome, WhenTheBossFallsTheirFirstFramesWaitForNoPictureWithinTheBudget) {
  carry_nothing();
  Random choices(3);
  bot::Bot player(choices, bot::Health::sturdy);
  const auto step = [&] {
    player.step();
    run_frames(1);
  };
  size_t most = 0;
  int waited_at_entry = 0;
  ASSERT_NO_FATAL_FAILURE(fight_boss_to_his_fall(场景::boss_魔礼海, player, most, waited_at_entry));
  ASSERT_TRUE(find_object("祝福"));
  carry_the_partners_of_the_next_offer();
  const int carried = 背包::祝福背包_当前携带().size(), bonds = 背包::羁绊背包_当前携带().size();
  take_screenshot();
  forget_waits();
  most = 0;
  std::set<std::string_view> shown;
  constexpr int kLongestWayOn = 30 * 60, kFramesToComeIn = 4;
  for (int frame = 0, left = kFramesToComeIn; frame < kLongestWayOn && left > 0; ++frame) {
    step();
    take_screenshot();
    most = std::max(most, texture_stats().resident_bytes);
    for (const std::string_view page : {"祝福页面", "羁绊出现页面", "选择房间"}) {
      if (UI界面::查找显示中页面(page)) shown.insert(page);
    }
    if (shown.contains("选择房间")) --left;
  }
  // A weapon that he drops may fall under her while she chooses, and the orb gives one blessing all the same.
  EXPECT_EQ(背包::祝福背包_当前携带().size(), carried + 1);
  EXPECT_FALSE(find_object("祝福"));
  // The bot takes any card, and a bond's page follows only the one that forms it.
  const bool formed = 背包::羁绊背包_当前携带().size() > bonds;
  std::set<std::string_view> pages{"祝福页面", "选择房间"};
  if (formed) pages.insert("羁绊出现页面");
  EXPECT_EQ(shown, pages);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
}

// A room's first fight leaves a blessing while its second is to come: what only the enemies show makes room for the
// page while it is to come, and is decoded again behind the scenes before she walks on into the next fight.
TEST_F(PagesToCome, BetweenARoomsTwoFightsTheEnemiesMakeRoomAndComeBackUnwaitedFor) {
  carry_nothing();
  enter_scene("战斗_1_幽篁洞");
  take_screenshot();
  find_object("区域1")->get_in_children<区域触发敌人>()->结束战斗();
  // The fight may have left one already.
  if (!find_object("祝福")) 房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
  EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
  take_the_blessing();
  EXPECT_LE(come_up(120), kTextureBudget) << expected_sheets();
  forget_waits();
  for (const Template& enemy : 场景_敌人::关卡全部敌人(1)) spawn(enemy, find_hero()->position() + Vec2(3, 1));
  come_up(30);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_) << "the next fight's enemies are back";
}

/// Over the whole screen, as many letters as the glyph atlas holds after a long play in Chinese, so that all its pages
/// are painted every frame beside the scene's own pictures.
void fill_the_glyph_atlas(Text& shown) {
  constexpr int kLetters = 180;
  std::string text;
  for (int i = 0; i < kLetters; ++i) {
    // Ideographs, spread over the block, each three bytes of UTF-8.
    const char32_t letter = 0x4e00 + 7 * i;
    text += {char(0xe0 | letter >> 12), char(0x80 | (letter >> 6 & 0x3f)), char(0x80 | (letter & 0x3f))};
  }
  shown.set_text(text);
}

// With the glyph atlas full, the tightest rooms have no room within the budget beside what they hold for the enemies
// of their next fight to come back: the rewards of the first fight are left lying as she walks into the second, and
// its enemies, decoded again behind the scenes as they were held with the room, are not waited for.
TEST_F(PagesToCome, WithTheGlyphAtlasFullARoomsNextFightBringsItsEnemiesBackUnwaitedFor) {
  in_each_room_of_the_first_level({}, [&] {
    fill_the_glyph_atlas(*make(R"({Canvas: {}, children: {letters: {Widget: {anchor: fill},
                                   Text: {size: 60, outline: "#000000", shrink: false}}}})")
                              .child("letters")
                              ->get<Text>());
    房间奖励::生成附魔(find_hero()->position() + Vec2(2, 0));
    come_up(10);
    find_object("区域1")->get_in_children<区域触发敌人>()->结束战斗();
    if (!find_object("祝福")) 房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
    come_up(120);
    const Vec2 trigger =
        find_object("区域2")->get_in_children<区域触发敌人>()->object().get_in_children<Collider>()->bounds().center();
    for (Vec2 at = find_hero()->position(); !局内状态::是否区域战斗 && at.x < trigger.x + 1; at.x += 0.5f) {
      find_hero()->object().set_position({at.x, trigger.y});
      come_up(2);
    }
    ASSERT_TRUE(局内状态::是否区域战斗) << "she is in the next fight";
    // What stands where she has come is in by now; her next fight's enemies come a second after she walked in.
    come_up(30);
    forget_waits();
    come_up(30);
    for (const Template& enemy : 场景_敌人::关卡全部敌人(1)) spawn(enemy, find_hero()->position() + Vec2(3, 1));
    come_up(30);
    EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
  });
}

// At the tutorial's shrine she takes the blessing that its fight leaves, and walks on to the guide, who lends her his
// tiger jiao as they talk: it appears over her, and no frame waits for its sheets.
TEST_F(PagesToCome, TheBeastThatTheTutorialsGuideLendsWaitsForNoPictureWithinTheBudget) {
  enter_scene("新手引导_2");
  take_screenshot();
  end_the_fights();
  come_up(60);
  take_the_blessing();
  const std::vector<新手引导_黄老六*> guides = find_all<新手引导_黄老六>();
  const auto lender = std::ranges::find(guides, kLendingStage, &新手引导_黄老六::引导序号);
  ASSERT_NE(lender, guides.end());
  find_hero()->object().set_position((*lender)->object().position() + Vec2(-2, 0));
  size_t most = come_up(60);
  forget_waits();
  find_tagged<角色_技能>(标签::角色)->引导召唤虎蛟();
  most = std::max(most, come_up(30));
  ASSERT_EQ(find_all<坐骑_控制>().size(), 1u);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
}

// The cards that the blessing page deals are those whose pictures were made ready as the orb lay there, however much
// else drew from the game's dice in between, as the blows and drops of a frame do; and the page's first frames wait
// for none of them.
TEST_F(PagesToCome, TheBlessingPageDealsTheCardsForeseenWhateverElseDrewFromTheDice) {
  carry_nothing();
  enter_scene("战斗_1_竹溪");
  take_screenshot();
  end_the_fights();
  房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
  EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
  std::vector<祝福*> foreseen = 预见抽取祝福(3);
  for (int draw = 0; draw < 5; ++draw) dice().value();
  forget_waits();
  UI界面::祝福页面显示(false, 3, find_object("祝福").get());
  opened("祝福页面");
  std::vector<祝福*> dealt;
  for (const Object* card : UI界面::页面物体(页面::祝福页面)->get<祝福页面>()->按键列表) {
    dealt.push_back(card->get<祝福按键>()->祝福物品);
  }
  std::ranges::sort(dealt);
  std::ranges::sort(foreseen);
  EXPECT_EQ(dealt, foreseen);
}

// The beast that the taming ground puts down is announced, once won, by a page with its portrait, which nothing else
// there shows: it was decoded with the room, whichever beast the dice chose, and none of the page's frames waits.
TEST_F(PagesToCome, TheTamingGroundsNewBeastPageWaitsForNoPortrait) {
  std::set<std::string> beasts;
  for (int game = 0; game < 4; ++game) {
    enter_scene("特殊房间_驯兽场");
    take_screenshot();
    come_up(10);
    forget_waits();
    const std::vector<坐骑_控制*> won = find_all<坐骑_控制>();
    ASSERT_EQ(won.size(), 1u);
    beasts.insert(won.front()->坐骑名称);
    UI界面::获得新骑宠页面显示(won.front()->坐骑物品);
    opened("获得新骑宠页面");
    UI界面::获得新骑宠页面隐藏();
  }
  EXPECT_GT(beasts.size(), 1u) << "the dice chose the same beast every time";
}

// She comes back to the town to an egg hatched in its nest, of each kind in turn, and walks from the gate up to the
// hatchery to collect it: the beast that it hatches, put down by the nest, and the page that announces it with its
// portrait wait for no picture, whichever beast the dice choose, within the budget.
TEST_F(PagesToCome, ABeastCollectedFromItsNestWaitsForNoPictureWithinTheBudget) {
  int eggs = 0;
  for (物品* egg : 背包::物品背包_全部()) {
    if (!egg->是否为蛋) continue;
    ++eggs;
    SCOPED_TRACE(egg->物品名称);
    enter_scene(场景::主城);
    egg->物品数量 = 1;
    ASSERT_TRUE(孵蛋系统::孵化蛋(*egg, 0));
    set_wall_clock(wall_clock() + static_cast<int>(egg->基础孵化时间) + 1);
    enter_scene(场景::主城);
    take_screenshot();
    come_up(10);
    forget_waits();
    const TextureStats before = texture_stats();
    孵化点& nest = *find_object<神兽蛋孵化点>(神兽蛋孵化点::kName)->孵化点列表.at(0)->get<孵化点>();
    ASSERT_TRUE(nest.是否完成孵化);
    const Leg up_to_it[] = {{find_hero()->position().x, nest.position().x}};
    size_t most = walk(up_to_it);
    most = std::max(most, come_up(10));
    find_interaction()->选择孵化点();
    most = std::max(most, come_up(30));
    opened("获得新骑宠页面");
    EXPECT_EQ(texture_stats().sheets_decoded - before.sheets_decoded,
              texture_stats().sheets_decoded_ahead - before.sheets_decoded_ahead)
        << "no frame stops to decode the beast";
    EXPECT_LE(most, kTextureBudget) << expected_sheets();
    UI界面::获得新骑宠页面隐藏();
  }
  EXPECT_GE(eggs, 2);
  // Two hatched at once, collected one after the other: the second's beast is foreseen anew once the first hatches.
  enter_scene(场景::主城);
  for (const int slot : {0, 1}) {
    asset<物品>("初级神兽蛋").物品数量 = 1;
    ASSERT_TRUE(孵蛋系统::孵化蛋(asset<物品>("初级神兽蛋"), slot));
  }
  set_wall_clock(wall_clock() + static_cast<int>(asset<物品>("初级神兽蛋").基础孵化时间) + 1);
  enter_scene(场景::主城);
  take_screenshot();
  come_up(10);
  forget_waits();
  const TextureStats before = texture_stats();
  for (const int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    孵化点& nest = *find_object<神兽蛋孵化点>(神兽蛋孵化点::kName)->孵化点列表.at(slot)->get<孵化点>();
    const Leg up_to_it[] = {{find_hero()->position().x, nest.position().x}};
    walk(up_to_it);
    come_up(10);
    find_interaction()->选择孵化点();
    come_up(30);
    opened("获得新骑宠页面");
    UI界面::获得新骑宠页面隐藏();
  }
  EXPECT_EQ(texture_stats().sheets_decoded - before.sheets_decoded,
            texture_stats().sheets_decoded_ahead - before.sheets_decoded_ahead)
      << "no frame stops to decode the second beast";
}

// The portal stays when she backs out of the choice of the next room, and so does what the choice shows: she may come
// back to it, and its first frame waits for no picture then either.
TEST_F(PagesToCome, TheChoiceOfRoomsLeftUnchosenOpensAgainWithoutWaiting) {
  enter_scene("战斗_1_竹溪");
  take_screenshot();
  end_the_fights();
  go_through_the_door();
  come_up(60);
  forget_waits();
  UI界面::选择房间显示();
  opened("选择房间");
}

// In Chinese, the words of a long play come and go on the screen in the tightest room, a screen of them a frame, and
// the glyphs in use spread over the atlas as they first come; the blessing's pages that follow open there within the
// budget all the same, waiting for no picture.
TEST_F(PagesToCome, AfterALongPlayInChineseTheTightestRoomsPagesOpenWithinTheBudget) {
  set_language(Language::chinese);
  carry_nothing();
  enter_scene("战斗_1_烽火峡");
  take_screenshot();
  end_the_fights();
  Text& shown = *make(R"({Canvas: {}, children: {words: {Widget: {anchor: fill},
                         Text: {size: 32, outline: "#000000", shrink: false}}}})")
                     .child("words")
                     ->get<Text>();
  constexpr int kTermsOnAScreen = 4;
  std::string words;
  int on_screen = 0;
  for (const std::string& key : entry_names("terms")) {
    words += translate(key);
    if (++on_screen < kTermsOnAScreen) continue;
    shown.set_text(std::exchange(words, {}));
    on_screen = 0;
    come_up(2);
  }
  shown.set_text("");
  forget_waits();
  carry_the_partners_of_the_next_offer();
  房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
  EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
  take_the_blessing();
}

// A talisman left where a room's fight ends shows its seal at once, and in the tightest rooms too no frame waits for
// the sheet of the seals.
TEST_F(PagesToCome, ATalismanAppearsWithoutAFrameWaitingForItsSeal) {
  in_each_room_of_the_first_level({}, [&] {
    forget_waits();
    end_the_fights();
    房间奖励::生成附魔(find_hero()->position() + Vec2(2, 0));
    EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
    EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
  });
}

// Once a room's fights are over, what only its enemies show is let go of; venom that an enemy spat as it fell still
// splashes where it lands, and shows once the enemies' effects are decoded again behind the scenes, no frame waiting.
TEST_F(PagesToCome, WhatAnEnemyThrewBurstsAfterItsFightWithoutWaitingForTheEnemiesEffects) {
  carry_nothing();
  // Not the gorge, whose lava spouts go on splashing after its fights.
  enter_scene("战斗_1_竹溪");
  take_screenshot();
  end_the_fights();
  come_up(60);
  forget_waits();
  const int ahead = texture_stats().sheets_decoded_ahead;
  for (const 池 burst : {池::黄色毒液击中爆开, 池::毒液击中爆开})
    对象池::获得(burst, find_hero()->position() + Vec2(2, 1));
  come_up(20);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
  EXPECT_GT(texture_stats().sheets_decoded_ahead, ahead) << "the splashes show once their sheet is ready";
}

// A skill room's offer lays out its seals where the fight ends, and the skill page that taking one opens, over the
// skills she carries, waits for no sheet either.
TEST_F(PagesToCome, ASkillOfferAndItsPageWaitForNoPictureWithinTheBudget) {
  const auto carry_skills = [] {
    背包::技包_当前携带().物品列表 = {&asset<技能>("剑影"), &asset<技能>("剑影"), &asset<技能>("剑影")};
  };
  in_each_room_of_the_first_level(carry_skills, [&] {
    forget_waits();
    end_the_fights();
    房间奖励::生成技能选择(find_hero()->position() + Vec2(3, 0), true);
    EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
    EXPECT_EQ(texture_stats().sheets_waited_for, waited_) << "the offer's seals";
    forget_waits();
    const 新技能* offered = find_object("新技能")->get<新技能>();
    ASSERT_TRUE(offered->技能_当前);
    角色状态::当前触碰技能 = offered->技能_当前;
    UI界面::技能详情显示显示(角色状态::当前触碰技能);
    come_up(10);
    UI界面::技能页面显示();
    opened("技能页面");
    UI界面::技能页面隐藏();
    go_through_the_door();
  });
}

// A talisman that lies there from the start and the first fight's blessing, left where it lies, are still to come as
// she walks into the room's second fight: its enemies come back before they show, and are not waited for.
TEST_F(PagesToCome, ARoomsNextFightBringsItsEnemiesBackWhateverRewardsAreLeftLying) {
  carry_nothing();
  enter_scene("战斗_1_幽篁洞");
  房间奖励::生成附魔(find_hero()->position() + Vec2(2, 0));
  take_screenshot();
  find_object("区域1")->get_in_children<区域触发敌人>()->结束战斗();
  if (!find_object("祝福")) 房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
  EXPECT_LE(come_up(120), kTextureBudget) << expected_sheets();
  forget_waits();
  // She walks on until the next fight's ward has risen behind her.
  const Vec2 trigger =
      find_object("区域2")->get_in_children<区域触发敌人>()->object().get_in_children<Collider>()->bounds().center();
  size_t most = 0;
  for (Vec2 at = find_hero()->position(); !局内状态::是否区域战斗 && at.x < trigger.x + 1; at.x += 0.5f) {
    find_hero()->object().set_position({at.x, trigger.y});
    most = std::max(most, come_up(2));
  }
  most = std::max(most, come_up(120));
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
  ASSERT_TRUE(局内状态::是否区域战斗) << "she is in the next fight";
  EXPECT_FALSE(find_all_tagged(标签::敌人).empty());
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
}

// The shop's and the black market's stands lay out their blessings as she comes in, and new ones when the merchant is
// asked for them: each icon grows in once its group's sheet is decoded behind the scenes. She walks past every stand,
// its page offering her the blessing, and no frame waits for an icon.
TEST_F(PagesToCome, AShopsStandsShowTheirBlessingsWithoutWaitingForTheirIcons) {
  for (const char* scene : {"战斗_商店", "战斗_黑市"}) {
    SCOPED_TRACE(scene);
    carry_nothing();
    enter_scene(scene);
    take_screenshot();
    forget_waits();
    for (const bool new_wares : {false, true}) {
      SCOPED_TRACE(new_wares ? "new wares" : "the first wares");
      if (new_wares) find_object("商店祝福生成位置")->get<商店祝福生成位置>()->刷新祝福();
      size_t most = come_up(30);
      const std::vector<商店祝福*> stands = find_object("祝福对象池")->all_in_children<商店祝福>();
      ASSERT_GE(stands.size(), 3u);
      const float height = find_hero()->position().y + 0.1f;
      for (const 商店祝福* stand : stands) {
        const float to = stand->object().position().x;
        const float step = find_hero()->position().x < to ? 0.5f : -0.5f;
        for (float x = find_hero()->position().x; step > 0 ? x <= to : x >= to; x += step) {
          find_hero()->object().set_position({x, height});
          most = std::max(most, come_up(2));
        }
        most = std::max(most, come_up(10));
        EXPECT_TRUE(UI界面::查找显示中页面("商店祝福页面")) << "she stands at it";
        EXPECT_EQ(stand->祝福显示->picture.texture(), stand->祝福物品->物品图片.texture());
      }
      EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
      EXPECT_LE(most, kTextureBudget) << expected_sheets();
    }
  }
}

// Where no fight bars the way, the portal leads on at once, and the choice of rooms, the skill evolution page at the
// rest's censer, the page that sums up a run at the end of the road home and the skill hall's page in the town wait
// for no picture either. The tutorial's first soldier stands in her way, but bars nothing.
TEST_F(PagesToCome, WhereNoFightBarsTheWayThePagesThereWaitForNoPicture) {
  背包::技包_当前携带().物品列表 = {&asset<技能>("剑影"), &asset<技能>("剑影"), &asset<技能>("剑影")};
  for (const char* scene : {"战斗_0_初始房间", "战斗_休息", "战斗_商店", "战斗_黑市", "新手引导_1"}) {
    SCOPED_TRACE(scene);
    enter_scene(scene);
    take_screenshot();
    go_through_the_door();
  }
  enter_scene("战斗_休息");
  take_screenshot();
  come_up(60);
  forget_waits();
  UI界面::技能进化页面显示();
  opened("技能进化页面");
  UI界面::技能进化页面隐藏();
  enter_scene("归途场景");
  take_screenshot();
  come_up(60);
  forget_waits();
  UI界面::通关页面显示();
  opened("通关页面");
  enter_scene("1主城");
  find_hero()->object().set_position(find_object("技能碑")->position());
  come_up(60);
  forget_waits();
  角色状态::当前触碰技能 = find_object("技能碑")->get_in_children<新技能>()->技能_当前;
  UI界面::技能选择页面显示();
  opened("技能选择页面");
}

// At the egg keeper's the shelves show the eggs of named beasts, whose pictures the page picks as it opens: they are
// decoded as she comes up to him, and the first frame waited for their sheet (38 to 61 ms in the window).
TEST_F(PagesToCome, TheEggShopsShelvesWaitForNoPicture) {
  enter_scene("1主城");
  find_hero()->object().set_position(find_object("孵化管理员")->position());
  come_up(60);
  forget_waits();
  UI界面::购买神兽蛋页面显示();
  opened("购买神兽蛋页面");
}

// She opens the blessing page at an orb, closes it without taking a blessing, and walks about before she comes back to
// it: the orb still lies there, so its page's pictures stay ready, and neither opening waits for one. Taking a
// blessing that forms a bond opens the bond page, whose seal comes in a moment after it, and no frame of that page
// waits either, however long she looks at it.
TEST_F(PagesToCome, ABlessingPageClosedUntakenAndTheBondPageLookedAtLongWaitForNoPicture) {
  carry_nothing();
  enter_scene("战斗_1_竹溪");
  take_screenshot();
  end_the_fights();
  carry_the_partners_of_the_next_offer();
  房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
  EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
  forget_waits();
  UI界面::祝福页面显示(false, 3, find_object("祝福").get());
  opened("祝福页面");
  UI界面::祝福页面隐藏();
  EXPECT_LE(come_up(120), kTextureBudget) << expected_sheets();
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_);
  ASSERT_TRUE(find_object("祝福")) << "closing the page leaves the orb";

  // The orb offers anew, and its cards form bonds again.
  carry_the_partners_of_the_next_offer();
  come_up(10);
  UI界面::祝福页面显示(false, 3, find_object("祝福").get());
  opened("祝福页面");
  come_up(60);
  const std::vector<Handle<Object>>& cards = UI界面::页面物体(页面::祝福页面)->get<祝福页面>()->按键列表;
  const auto card = std::ranges::find_if(cards, [](const Object* card) {
    return std::ranges::any_of(连携列表(*card->get<祝福按键>()->祝福物品), &连携::是否可以形成);
  });
  ASSERT_NE(card, cards.end()) << "no card forms a bond";
  (*card)->get<祝福按键>()->点击祝福按键();
  opened("羁绊出现页面");
  EXPECT_FALSE(find_object("祝福")) << "taking a blessing uses up the orb";
  EXPECT_LE(come_up(180), kTextureBudget) << expected_sheets();
  EXPECT_TRUE(UI界面::查找显示中页面("羁绊出现页面"));
  EXPECT_EQ(texture_stats().sheets_waited_for, waited_) << "the bond's seal was let go of while its page showed";
}

// A slot that holds no game is entered through the opening: its pictures are decoded behind the scenes while the slot
// page shows, so that none of its frames waits for one, and what the pool keeps ready for fights, which the home page
// does not show, makes room for them, within the budget all the while.
TEST_F(ScenePictures, TheOpeningOfANewGameWaitsForNoPictureAndKeepsWithinTheBudget) {
  restart();
  boot();
  take_screenshot();
  EXPECT_EQ(texture_stats().sheets_waited_for, 0) << texture_stats().last_waited_for;
  click("开始");
  // A second for the page to come in and the player to choose the second slot, which holds no game.
  size_t most = come_up(60);
  const int waited = texture_stats().sheets_waited_for;
  click("存档2");
  click("存档2/进入");
  ASSERT_EQ(UI界面::打开UI页面, "开场动画");
  // Every picture of it, up to its end, which leads on to the tutorial.
  constexpr int kOpeningFrames = 55 * 60, kFramesPerPaint = 6;
  for (int frame = 0; frame < kOpeningFrames; frame += kFramesPerPaint) {
    take_screenshot();
    most = std::max(most, texture_stats().resident_bytes);
    run_frames(kFramesPerPaint);
  }
  ASSERT_EQ(UI界面::打开UI页面, "开场动画");
  EXPECT_EQ(texture_stats().sheets_waited_for, waited);
  EXPECT_LE(most, kTextureBudget) << expected_sheets();
}

// In every room of every level and in every boss's arena, with a full HUD: once the fight is over (the boss's fall, in
// his arena) and its blessing lies there, the blessing page and the bond page that follows wait for no picture, within
// the budget.
TEST_F(PagesToCome, InEveryRoomAndBossArenaTheBlessingAndBondPagesWaitForNoPictureWithinTheBudget) {
  for (const std::string& scene : entry_names("scenes")) {
    const bool boss = scene.starts_with("boss_");
    if (!boss && 场景::战斗地图关卡(scene) == 0) continue;
    SCOPED_TRACE(scene);
    局内状态::关卡_当前 = std::max(1, 场景::战斗地图关卡(scene));
    局内状态::关卡_最高 = 局内状态::关卡_当前 + 1;
    局内状态::是否boss战斗房间 = boss;
    carry_a_full_hud();
    enter_scene(scene);
    take_screenshot();
    come_up(30);
    boss ? 敌人图片不再显示() : end_the_fights();
    carry_the_partners_of_the_next_offer();
    if (!find_object("祝福")) 房间奖励::生成祝福(find_hero()->position() + Vec2(2, 0), 3);
    EXPECT_LE(come_up(60), kTextureBudget) << expected_sheets();
    take_the_blessing();
  }
}

// In a shop she buys from a stand a blessing whose partner she carries: the bond page that follows at once waits for
// none of its seals, which come in as she stands there. The stand goes as she buys from it, and she is off it before
// the page opens, as the window's painter decodes what is still to come: its seals stay foreseen. Spent as she left,
// they were let go of, and in the window the page waited for each as it came in.
TEST_F(PagesToCome, ABlessingBoughtInAShopFormsItsBondWithoutWaitingForItsSeals) {
  for (const char* scene : {"战斗_商店", "战斗_黑市"}) {
    SCOPED_TRACE(scene);
    carry_a_full_hud();
    enter_scene(scene);
    take_screenshot();
    come_up(30);
    资源状态::资源_灵性 = 100000;
    商店祝福* stand = nullptr;
    for (商店祝福* each : find_object("祝福对象池")->all_in_children<商店祝福>()) {
      const std::vector<连携> pairs = 连携列表(*each->祝福物品);
      const auto pair =
          std::ranges::find_if(pairs, [](const 连携& pair) { return !背包::羁绊背包_当前携带().contains(pair.羁绊); });
      if (pair == pairs.end()) continue;
      if (!背包::祝福背包_当前携带().contains(pair->搭档)) {
        背包::祝福背包_当前携带().add(pair->搭档);
        find_blessing_hud()->新增祝福(*pair->搭档);
      }
      stand = each;
      break;
    }
    ASSERT_TRUE(stand);
    const float height = find_hero()->position().y + 0.1f, to = stand->object().position().x;
    const float step = find_hero()->position().x < to ? 0.5f : -0.5f;
    for (float x = find_hero()->position().x; step > 0 ? x <= to : x >= to; x += step) {
      find_hero()->object().set_position({x, height});
      come_up(2);
    }
    come_up(60);
    forget_waits();
    ASSERT_TRUE(UI界面::查找显示中页面("商店祝福页面"));
    UI界面::页面物体(页面::商店祝福页面)->get<商店祝福页面>()->点击灵性购买商店祝福();
    const std::vector<const Texture*> seals = pictures_of(页面::羁绊出现页面);
    // As the window's painter decodes the seals still to come, she is off the stand before the page opens.
    find_hero()->object().set_position({to, height + 10});
    run_frames(1);
    ASSERT_FALSE(UI界面::页面是否显示(页面::羁绊出现页面));
    EXPECT_TRUE(page_to_come(页面::羁绊出现页面)) << "leaving the stand spent the reason of a page yet to open";
    opened("羁绊出现页面");
    const std::vector<const Texture*>& soon = detail::expected_textures().soon;
    for (const Texture* seal : seals) EXPECT_TRUE(std::ranges::find(soon, seal) != soon.end()) << seal->file();
    UI界面::羁绊出现页面隐藏();
  }
}

}  // namespace
}  // namespace ink
