// The ordinary enemies, from their real templates, against the Heroine on a flat floor.
#include <set>

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "game/enemies/bestiary.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/world/enemy_tables.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

struct Kind {
  // The suffix of the test's name, which GoogleTest requires to be unique and made of ASCII
  // letters, digits or underscores. The template's name could not serve.
  const char* label;
  const char* name;
  // A flyer appears three units above the floor and skips the launch stage.
  bool flies = false;
  /// Its first attack may come from where it stands: a charge or a shot.
  bool from_afar = false;
  /// How far from the hero it appears. One that never walks is put within her reach.
  float distance = 6;
};
// Also the list that the levels' enemies are checked against, so a kind newly sent by a room needs
// a row here. The values after the name are flies, from_afar and distance, in that order.
constexpr Kind kKinds[] = {
    {"Slime", "敌人_史莱姆"},
    {"SmallSandworm", "敌人_小沙虫"},
    {"GiantSnake", "敌人_巨蛇"},
    {"DesertSoldier", "敌人_荒漠士兵"},
    {"TumourMonster", "敌人_肿瘤怪"},
    {"Scorpion", "敌人_蝎子"},
    {"Sandworm", "敌人_沙虫"},
    {"Mimic", "敌人_宝箱怪"},
    {"FireJiao", "敌人_火焰蛟"},
    {"StoneDragon", "敌人_荒漠石龙", true},
    {"BoneKun", "敌人_骨头鲲", true},
    {"Jellyfish", "敌人_感电水母", true},
    {"BigEyedTumour", "敌人_大眼肿瘤怪", true},
    {"BattleRat", "敌人_战斗鼠"},
    {"BoneRat", "敌人_骨头鼠"},
    {"FatDragon", "敌人_肥龙", false, true},
    {"GiantCrocodile", "敌人_巨鳄", false, true},
    {"EliteLizard", "敌人精英_巨蜥", false, true},
    {"FireArcher", "敌人_火焰弓箭手", false, true},
    {"FoxArcher", "敌人_狐狸弓箭手", false, true},
    {"DesertGeneral", "敌人_荒漠末将", false, true, 1.5f},
    {"BloatedVenerable", "敌人_肥溃尊者", false, true},
};

class EveryKind : public BestiaryTest, public testing::WithParamInterface<Kind> {};
INSTANTIATE_TEST_SUITE_P(Bestiary, EveryKind, testing::ValuesIn(kKinds),
                         [](const auto& row) { return row.param.label; });

// Takes one enemy through its whole life, in an order that matters: it must hurt the hero before
// she is made invincible, then attack again after a parry and after a launch, and only then is it
// killed.
TEST_P(EveryKind, ApproachesHurtsRecoversAndDies) {
  summon(GetParam().name, {-GetParam().distance, GetParam().flies ? 3 : 0});
  ASSERT_TRUE(attack_begins());
  if (!GetParam().from_afar) {
    // It starts at x = -6, so passing -5 shows that it walked or flew at least one unit towards
    // her before attacking.
    EXPECT_GT(enemy->position().x, -5);
  }
  ASSERT_TRUE(run_until([&] { return hero->属性_当前生命值 < static_cast<float>(hero->属性_最大生命值); }, 12));
  make_hero_a_dummy();

  const auto expect_attack_closed = [&] {
    EXPECT_FALSE(enemy->是否弹反状态);
    EXPECT_FALSE(enemy->敌人通用脚本->敌人攻击碰撞->active());
  };
  // Not a plain check: it is run again and again while waiting, and it moves a shooter back beside
  // the hero whenever that one is between attacks. For walkers a blow means the open parry window;
  // for flyers the attack state stands in for it.
  const auto in_mid_blow = [&] {
    // One that shoots from afar swings only at a hero up close, and rolls away from her: it is kept in her reach.
    if (GetParam().from_afar && !enemy->是否攻击状态()) enemy->object().set_position({-1.2f, 0});
    return GetParam().flies ? enemy->是否攻击状态() : enemy->是否弹反状态;
  };
  ASSERT_TRUE(run_until(in_mid_blow, 30));
  enemy->播放弹反动画(true, hero->position());
  run(0.2f);
  expect_attack_closed();
  // The parry cut the attack short, so a second one proves that the enemy was not left stuck in
  // the first.
  ASSERT_TRUE(run_until(in_mid_blow, 30)) << "after a parry";

  if (!GetParam().flies) {
    // The parry that opens an armoured kind to a launch.
    if (!enemy->是否可以被击飞) enemy->播放弹反动画(true, hero->position());
    enemy->敌人受伤({.传入攻击力 = 1, .传入是否角色攻击 = true});
    enemy->被击飞(击飞方式::方向, 1);
    ASSERT_TRUE(run_until([&] { return enemy->position().y > 1; }, 1));
    expect_attack_closed();
    ASSERT_TRUE(attack_begins()) << "after a launch";
    // An armoured kind, whose 是否可以被破掉霸体 is true, must be closed to launches again by its next
    // attack; one without armour stays open to them.
    EXPECT_EQ(enemy->是否可以被击飞, !enemy->是否可以被破掉霸体);
  }

  ASSERT_TRUE(attack_ends());
  enemy->敌人受伤({.传入攻击力 = 1000, .传入是否角色攻击 = true});
  run(3);
  // The handle turns false once the dead enemy's object is destroyed.
  EXPECT_FALSE(enemy);
}

// So that every kind a room sends has been fought above: an elite is its ordinary kind, grown.
TEST_F(BestiaryTest, EveryKindThatALevelSendsIsOneOfThem) {
  for (int level = 1; level <= 4; ++level) {
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(场景_敌人::关卡全部敌人(level).empty()) << level;
    for (const Template& kind : 场景_敌人::关卡全部敌人(level)) {
      const std::string name(kind.name());
      // The suffix is 7 bytes in UTF-8, one for the underscore and three for each character, so
      // 敌人_蝎子_精英 becomes 敌人_蝎子. 敌人精英_巨蜥 does not end that way and is looked up whole.
      const std::string ordinary = name.ends_with("_精英") ? name.substr(0, name.size() - 7) : name;
      EXPECT_TRUE(std::ranges::any_of(kKinds, [&](const Kind& row) { return ordinary == row.name; }))
          << name << " in level " << level;
    }
  }
}

TEST_P(EveryKind, WindsUpLongEnoughToBeRead) {
  // Events that count as the moment of a blow or a shot. An event not named here is not measured,
  // so a new kind of attack has to be added.
  const std::set<std::string> blows{
      "collider",   "毒液",     "毒雾", "肿瘤攻击", "火球", "喷火",      "蝎子岩浆", "火焰弹",   "感电特效",     "气泡",
      "骨头鼠爆炸", "喷出熔岩", "弓箭", "吐毒",     "火箭", "yuanCheng", "紫色毒雾", "肿瘤激光", "肿瘤激光_横排"};
  summon(GetParam().name, {-20, 0});
  const Rig rig = enemy->skeletonAnimation->rig;
  for (const std::string& name : rig.clip_names()) {
    // The archers draw before every attack; the brutes' charge follows its own wind-up.
    const float drawn = rig.length(name == "攻击_3冲刺" ? "攻击_3准备" : "attack_ready");
    for (const ClipEvent& event : rig.events(name)) {
      if (blows.contains(event.name)) {
        // The preparing clip counts towards the warning: 0.25 s of it and an event at 0.2 s give
        // 0.45 and pass, while an event at 0.05 s gives 0.3 and fails.
        EXPECT_GE(drawn + event.time, 0.35f) << name;
      }
    }
  }
}

// Whichever kind's clip breathes a poison fog, a cloud rises beside it at that moment.
TEST_F(BestiaryTest, EveryKindWhoseClipsBreatheFogReleasesIt) {
  int breathers = 0;
  for (const Kind& kind : kKinds) {
    summon(kind.name, {-20, 0});
    const Rig rig = enemy->skeletonAnimation->rig;
    if (std::ranges::none_of(rig.clip_names(), [&](const std::string& name) { return rig.has_event(name, "毒雾"); }))
      continue;
    ++breathers;
    // Clouds of kinds tested earlier may still be out of the pool, so only those that were not
    // there before the event are counted.
    const std::vector<Object*> earlier = in_flight(池::巨蛇毒雾);
    // Emitted by hand, so the test need not wait for the enemy to choose that clip.
    enemy->skeletonAnimation->events.emit("毒雾");
    std::vector<Object*> clouds = in_flight(池::巨蛇毒雾);
    std::erase_if(clouds, [&](Object* each) { return std::ranges::count(earlier, each) > 0; });
    ASSERT_EQ(clouds.size(), 1u) << kind.name;
    EXPECT_NEAR(clouds[0]->position().x, enemy->position().x, 1.01f) << kind.name;
  }
  // The giant snake, both sandworms and the tumour monster.
  EXPECT_EQ(breathers, 4);
}

TEST_F(BestiaryTest, PatrolSetsOffToTheRightAndTurnsAtWallsAndLedges) {
  // The platform spans x from -3 to 3 with its top at y = 20, and the wall's face is at x = 2. The
  // soldier should thus turn about 0.7 short of the wall and 0.5 short of the ledge, well above
  // the hero on the floor.
  make("{at: [0, 20], layer: 地面, BoxCollider: {size: [6, 1], offset: [0, -0.5]}}");
  make("{at: [2.5, 21], layer: 地面, BoxCollider: {size: [1, 2]}}");
  summon("敌人_荒漠士兵", {0, 20});
  ASSERT_TRUE(run_until([&] { return !enemy->faces_right(); }));
  EXPECT_NEAR(enemy->position().x, 1.3f, 0.2f);
  ASSERT_TRUE(run_until([&] { return enemy->faces_right(); }));
  EXPECT_NEAR(enemy->position().x, -2.5f, 0.2f);
  EXPECT_NEAR(enemy->position().y, 20, 0.05f);
  EXPECT_EQ(clip(), "move");
}

TEST_F(BestiaryTest, TurnsOnAHeroBehindItAndChasesAtTwiceItsSpeed) {
  summon("敌人_荒漠士兵", {2.8f, 0});
  ASSERT_TRUE(run_until([&] { return !enemy->faces_right(); }, 1.5f));
  // Negative because the hero is to its left. The speed is scaled by the step's length: a speed of
  // 100 with a step of 0.02 would give -4.
  EXPECT_NEAR(enemy->刚体->velocity.x, -2 * static_cast<float>(enemy->属性_移动速度) * kStepLength, 0.5f);
}

TEST_F(BestiaryTest, AttacksAreChosenByKindAndByTheRoomsDifficulty) {
  make_hero_a_dummy();
  局内状态::难度系数 = 3;
  summon("敌人_巨蛇", {-1, 0});
  // The exact order is expected, so at this difficulty the snake's choice is an alternation, not a
  // draw.
  EXPECT_THAT(attacks(4), ElementsAre("攻击2", "攻击1", "攻击2", "攻击1"));
  for (const char* kind : {"敌人_肿瘤怪", "敌人_小沙虫"}) {
    summon(kind, {-1, 0});
    EXPECT_THAT(attacks(4), ElementsAre("攻击1", "攻击1", "攻击1", "攻击1")) << kind;
  }

  局内状态::难度系数 = 4;
  for (const auto& [kind, rare] :
       {std::pair{"敌人_肿瘤怪", "攻击3"}, {"敌人_巨蛇", "攻击3"}, {"敌人_蝎子", "attack_2"}}) {
    summon(kind, {-1, 0});
    const std::vector<std::string> clips = attacks(10);
    EXPECT_THAT(clips, testing::Contains(rare)) << kind;
    // Starts at 1 to compare each clip with the one before it: the rare attack must turn up, but
    // never twice running.
    for (size_t i = 1; i < clips.size(); ++i) EXPECT_FALSE(clips[i] == rare && clips[i - 1] == rare) << kind;
  }
}

TEST_F(BestiaryTest, TheCooldownStandsStillWhileItAttacksOrIsHeld) {
  make_hero_a_dummy();
  summon("敌人_荒漠士兵", {-1, 0});
  EXPECT_NEAR(pause_between_attacks(), 1.8, 0.05);

  // The helper above returns as a new attack begins, so that one has to end before the countdown
  // can be watched.
  ASSERT_TRUE(attack_ends());
  enemy->敌人负面效果脚本->是否禁锢中 = true;
  // Longer than the whole pause of 1.8 s: had the countdown run on while the soldier was held, it
  // would attack at once on release. Instead it is still waiting after 1.6 s and attacking by 1.9
  // s.
  run(3);
  enemy->敌人负面效果脚本->是否禁锢中 = false;
  run(1.6f);
  EXPECT_FALSE(enemy->是否攻击状态());
  run(0.3f);
  EXPECT_TRUE(enemy->是否攻击状态());
}

TEST_F(BestiaryTest, VenomFansUpAndForwardOnEitherSide) {
  make_hero_a_dummy();
  for (const float side : {-1.0f, 1.0f}) {
    // Clears the first side's venom out of the air, which would otherwise end the wait below at
    // once and spoil the count of three.
    对象池::全部返回();
    summon("敌人_巨蛇", {-side * 1.5f, 0});
    ASSERT_TRUE(run_until([&] { return !in_flight(池::毒液).empty(); }));
    run_frames(1);
    ASSERT_EQ(in_flight(池::毒液).size(), 3u);
    for (Object* spit : in_flight(池::毒液)) {
      const Vec2 velocity = spit->get<Body>()->velocity;
      // Multiplying x by the side mirrors the leftward volley, so both are measured as if fired to
      // the right, between 27 and 63 degrees.
      EXPECT_NEAR(angle_of({velocity.x * side, velocity.y}), 45, 18);
      EXPECT_NEAR(length(velocity), 5, 0.4f);
      EXPECT_EQ(spit->get<敌人攻击碰撞>()->敌人基础属性, enemy);
    }
  }
}

TEST_F(BestiaryTest, TheMimicsPoisonEndsWithItsAttackEvenWhenThatIsParried) {
  make_hero_a_dummy();
  summon("敌人_宝箱怪", {-1, 0});
  // The poison belongs to one of its attacks, hence the long wait until that one is chosen.
  ASSERT_TRUE(run_until([&] { return enemy->是否有负面效果; }, 60));
  EXPECT_EQ(enemy->负面效果名称, "毒素");
  enemy->播放弹反动画(true, hero->position());
  run(0.1f);
  EXPECT_FALSE(enemy->是否有负面效果);
}

TEST_F(BestiaryTest, AFlyersPauseGoesByKindAndByTheRoomsDifficulty) {
  make_hero_a_dummy();
  const struct {
    const char* kind;
    int difficulty;
    double pause;
  } rows[] = {{"敌人_骨头鲲", 1, 3.5}, {"敌人_骨头鲲", 2, 2.5}, {"敌人_荒漠石龙", 1, 2}};
  for (const auto& row : rows) {
    局内状态::难度系数 = row.difficulty;
    summon(row.kind, {-1, 1});
    EXPECT_NEAR(pause_between_attacks(), row.pause, 0.05) << row.kind;
  }
}

TEST_F(BestiaryTest, AFlyerWhoseAttackIsCutShortFliesOn) {
  make_hero_a_dummy();
  summon("敌人_骨头鲲", {-1, 1.5f});
  // The hero leaves while it hovers, so that the attack arms no new countdown.
  ASSERT_TRUE(run_until([&] { return !enemy->是否播放出场动画(); }));
  run(0.2f);
  hero->set_position({8, 0});
  ASSERT_TRUE(attack_begins());
  // No closing event comes.
  enemy->结束攻击();
  enemy->结束动画切换到闲置();
  ASSERT_TRUE(attack_begins());
  // It started at x = -1 and the hero now stands at 8, so it has flown more than three units after
  // her.
  EXPECT_GT(enemy->position().x, 2);
}

TEST_F(BestiaryTest, AFlyerKeepsToTheCamerasViewOfTheRoomWhereverTheHeroGoes) {
  make("{tag: MainCamera, Camera: {size: 5}}");
  // The view reaches 5 above the highest the camera goes: no higher than 10.
  make("{Camera跟随: {最小位置: [0.5, 5], 最大位置: [0.5, 5]}}").set_name("Camera跟随");
  // A ledge far over its head, as high as a hero whom it carries up on its back.
  make("{at: [0, 16], tag: 地面, layer: 地面, BoxCollider: {size: [2, 1], offset: [0, -0.5]}}");
  make_hero_a_dummy();
  for (const std::string_view flyer : {"敌人_大眼肿瘤怪", "敌人_骨头鲲"}) {
    // The round before left her on the ledge, and each flyer has to start its fight with her on
    // the floor.
    hero->set_position({0, 0});
    summon(flyer, {-2, 3});
    ASSERT_TRUE(attack_begins()) << flyer;
    hero->set_position({0, 16});
    float highest = 0;
    for (int frame = 0; frame < 720; ++frame) {
      run_frames(1);
      // Taken on every frame, so that even a brief rise above the view is caught.
      highest = std::max(highest, enemy->position().y);
    }
    EXPECT_LE(highest, 10) << flyer;
    EXPECT_TRUE(attack_begins()) << flyer << " goes on fighting her from there";
  }
}

}  // namespace
}  // namespace ink
