/*
 * Plays the heroes through key presses and checks the clips that answer, along with movement, hit
 * box flags, stats and bullets. Most tests use the Heroine; enter_as() puts another hero's script
 * on her body, so that hero's logic can be tried without its own rig. Two tests look at data
 * instead, checking the hero templates and the events in the Heroine's clips.
 */
#include "controller_test.h"
#include "engine/content/library.h"
#include "engine/scene/template.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/hero/other_heroes.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

using testing::ElementsAre;

class HeroAttacks : public ControllerTest {
 protected:
  // Cuts the leading "attack/" off by length without comparing it, so "attack/attack_1" becomes
  // "attack_1"; it relies on each strike answering with a clip from that folder.
  std::vector<std::string> strikes(int count) {
    std::vector<std::string> played;
    for (int i = 0; i < count; ++i) played.push_back(strike().substr(std::string_view("attack/").size()));
    return played;
  }
  /// Another hero's own script on the Heroine's body, where that hero's own clips end at once.
  void enter_as(std::string_view name) {
    // The Heroine's own script is removed as the other is added, which keeps a single script
    // answering the attack key. The doubled braces are literal braces to fmt.
    enter(fmt::format(
        "{{extends: 女主, at: [20, 1], 操作_女主: remove, 操作_{0}: {{}}, 角色_通用操作: {{角色名称: {0}}}}}", name));
  }
  // The offset is from where the hero stands at the time of the call; the target does not follow
  // her.
  Object& target_at(Vec2 offset) {
    Object& target = make("{layer: 敌人, BoxCollider: {trigger: true}}");
    target.set_position(hero->position() + offset);
    return target;
  }
};

// Without its own script a hero could not attack at all, and with two it would be anyone's guess which one answers.
using HeroTemplates = GameTest;

TEST_F(HeroTemplates, EachHeroCarriesOneScriptOfItsOwn) {
  int heroes = 0;
  for (const std::string& name : entry_names("templates")) {
    examine_template(name, [&](Object& root) {
      // A body for heroes to extend names none.
      const auto controller = root.get<角色_通用操作>();
      // This return leaves only the lambda for the current template, and the loop goes on to the
      // next.
      if (!controller || controller->角色名称.empty()) return;
      ++heroes;
      // The cast recognises any hero's script by its common base, so a new hero is covered without
      // being listed here.
      const auto own = [](Component* part) { return dynamic_cast<角色专属操作*>(part) != nullptr; };
      EXPECT_EQ(std::ranges::count_if(root.components(), own), 1) << name;
    });
  }
  // Without this, finding no hero at all would pass unnoticed.
  EXPECT_GT(heroes, 0);
}

TEST_F(HeroAttacks, GroundComboGoesRoundAndResetsAfterAPause) {
  EXPECT_THAT(strikes(7),
              ElementsAre("attack_1", "attack_2", "attack_3", "attack_4", "attack_5", "attack_1", "attack_2"));
  run(0.7f);
  EXPECT_THAT(strikes(3), ElementsAre("attack_1", "attack_2", "attack_3"));

  const float from = x();
  press_control("A");
  EXPECT_EQ(strike(), "attack/攻击上冲_循环");
  EXPECT_NEAR(from - x(), 2.3f, 0.4f);
}

// Striking at the apex keeps her within 0.05 of that height for three blows, and the fourth press
// becomes the up-slash. Once the air combo is spent she must reach the ground within 0.7 seconds.
TEST_F(HeroAttacks, AirComboHoldsHerUpAndLeadsIntoTheUpSlashThenLocks) {
  press("Space");
  rise_to_apex();
  const float apex = height();
  EXPECT_THAT(strikes(3), ElementsAre("attack_sky_1", "attack_sky_2", "attack_sky_3"));
  EXPECT_NEAR(height(), apex, 0.05f);
  EXPECT_EQ(strike(), "attack/攻击上冲_循环");

  // The up-slash is cooling down, so down does not give another.
  press_control("S");
  EXPECT_EQ(strike(), "attack/attack_sky_1");
  release_control("S");
  EXPECT_TRUE(run_until([&] { return hero->是否站在地上; }, 0.7f));
}

TEST_F(HeroAttacks, UpSlashFollowsTheStickAndLaunches) {
  press_control("W");
  press("J");
  // The hit box may launch enemies only during the slash: the flag is up right after the press,
  // and both flag and box are off when she has settled.
  EXPECT_TRUE(hero->角色攻击碰撞脚本->是否可以击飞敌人);
  EXPECT_NEAR(settle(), 2.3f, 0.4f);
  EXPECT_NEAR(x(), kMiddle.x, 0.01f);
  EXPECT_FALSE(hero->角色攻击碰撞脚本->是否可以击飞敌人);
  EXPECT_FALSE(hero->角色攻击碰撞脚本->object().active());
}

TEST_F(HeroAttacks, DashAttackDependsOnTheStick) {
  press("K");
  // The dash attack takes no place in the ground combo, so the blow after it is attack_1.
  EXPECT_THAT(strikes(2), ElementsAre("attack_sprint", "attack_1"));
  run(1);
  press_control("D");
  press("K");
  run(0.3f);
  EXPECT_EQ(strike(), "attack/attack_sprint_move");
}

TEST_F(HeroAttacks, HeldAttackChargesTurnsOnTheSpotAndThrustsOnRelease) {
  press_control("J");
  ASSERT_TRUE(run_until([&] { return hero->是否蓄力状态; }));
  const float from = x();
  press_control("A");
  // While charging, the stick only turns her: she stays where she is, but the thrust on release
  // then carries her more than three units to the left.
  run(0.2f);
  release_control("A");
  EXPECT_NEAR(x(), from, 0.01f);

  release_control("J");
  run_frames(2);
  EXPECT_EQ(clip(), "attack/蓄力攻击");
  settle();
  EXPECT_LT(x(), from - 3);
}

// Deactivating her interrupts the charge while the key is still down, which must not count as
// letting go and play the thrust.
TEST_F(HeroAttacks, AHeroWhoLeavesTheSceneDoesNotReleaseHerCharge) {
  press_control("J");
  ASSERT_TRUE(run_until([&] { return hero->是否蓄力状态; }));
  hero->object().set_active(false);
  EXPECT_NE(clip(), "attack/蓄力攻击");
}

// Clip events switch a state on and later off, so a clip with the first event of a pair and not
// the second would leave her hit box, parry, invulnerability or dash on. Only the presence of both
// is compared, not their order.
TEST_F(HeroAttacks, EveryClipClosesWhatItOpens) {
  const Rig rig = Rig::named("女主");
  const std::pair<const char*, const char*> pairs[] = {{"攻击碰撞体激活", "攻击碰撞体隐藏"},
                                                       {"攻击碰撞体激活", "attack_over"},
                                                       {"弹反状态", "弹反状态结束"},
                                                       {"无敌状态", "无敌状态结束"},
                                                       {"冲刺移动", "冲刺移动结束"}};
  for (const std::string& name : rig.clip_names()) {
    // The looping up-slash is exempt from the pairing.
    if (name == "attack/攻击上冲_循环") continue;
    for (const auto& pair : pairs) {
      EXPECT_TRUE(!rig.has_event(name, pair.first) || rig.has_event(name, pair.second)) << name << pair.second;
    }
  }
}

// The row needs three blows. Two, a pause of 1.1 seconds and two more make four blows but no row
// of three; the next press completes one, and the sword qi appears 2.5 units in front of her.
TEST_F(HeroAttacks, WeaponLoosesSwordQiOnlyAfterAnUnbrokenRow) {
  武器连击设定& combo = *stats->武器连击;
  combo.是否连续攻击后有额外效果 = true;
  combo.连续攻击效果类型 = "剑气";
  combo.连续攻击达到次数 = 3;
  strikes(2);
  run(1.1f);
  strikes(2);
  EXPECT_FALSE(find_object("额外剑气"));
  press("J");
  ASSERT_TRUE(find_object("额外剑气"));
  EXPECT_NEAR(find_object("额外剑气")->position().x, x() + 2.5f, 0.01f);
}

// The target behind is nearer, 2 units against 3, yet the forward scan must report the one ahead.
// The search all round picks the nearer and falls back to the other once that is destroyed.
TEST_F(HeroAttacks, ScansSeeAheadAndFindTheNearestAllRound) {
  Object& ahead = target_at({3, 0.8f});
  Object& behind = target_at({-2, 0.8f});
  run_frames(2);
  EXPECT_EQ(hero->检测敌人位置.get(), &ahead);
  EXPECT_EQ(hero->找到最近的敌人().get(), &behind);
  behind.destroy();
  run_frames(1);
  EXPECT_EQ(hero->找到最近的敌人().get(), &ahead);
}

TEST_F(HeroAttacks, MechanicAimsByTheStickAndClubsWhatIsClose) {
  enter_as("机械师");
  操作_机械师& guns = *hero->get<操作_机械师>();
  // Enough bullets for the five shots below, so none of them fails on an empty magazine.
  guns.当前子弹数量 = 9;
  hero->翻转方向(false);
  struct Shot {
    std::vector<const char*> keys;
    bool in_air;
    float angle;
  };
  // Angles are in degrees, 0 to the right and 90 up. He faces left, so no key gives 180, up with
  // left gives 135, and down, tried only in the air, gives -90 or -135 with left.
  for (const Shot& shot : {Shot{{}, false, 180},
                           {{"W"}, false, 90},
                           {{"W", "A"}, false, 135},
                           {{"S"}, true, -90},
                           {{"S", "A"}, true, -135}}) {
    hero->set_position(kMiddle + Vec2{0, shot.in_air ? 3 : 0});
    run_frames(3);
    for (const char* key : shot.keys) press_control(key);
    press("J");
    for (const char* key : shot.keys) release_control(key);
    EXPECT_EQ(guns.子弹发射角度, shot.angle);
    // The shot is cut short and a second passes, so that the next case does not start inside the
    // previous action.
    hero->中止当前动作();
    run(1);
  }
  // An enemy two units away on the side he faces turns the same key into a blow, attack_1, instead
  // of a shot.
  target_at({-2, 0.8f});
  run_frames(2);
  EXPECT_EQ(strike(), "attack/attack_1");
}

// His script hears of a new gun and of each refresh of the stats, and sizes his magazine by the gun and his blessing.
TEST_F(HeroAttacks, TheMechanicsMagazineIsSizedByHisGunAndHisBlessingAndANewGunComesLoaded) {
  enter_as("机械师");
  操作_机械师& guns = *hero->get<操作_机械师>();
  枪 gun;
  gun.枪弹夹数量 = 6;
  guns.当前子弹数量 = 0;
  stats->切换武器(gun);
  EXPECT_EQ(guns.子弹最大数量, 6);
  EXPECT_EQ(guns.当前子弹数量, 6);

  // The blessing adds two to the gun's six, so the refresh raises the maximum to 8; it does not
  // load the extra rounds, and 6 remain.
  stats->角色祝福->弹夹增加数量 = 2;
  stats->刷新状态加成(刷新原因::数值变化);
  EXPECT_EQ(guns.子弹最大数量, 8);
  EXPECT_EQ(guns.当前子弹数量, 6);
  stats->当前武器 = stats->默认武器;
}

// With the multiplier at 0.5 he walks at 3.25, half of 6.5. Emptying the magazine while the key is
// still held must end the firing, and full speed returns without any release.
TEST_F(HeroAttacks, HoldFireSlowsTheWalkUntilTheLastBullet) {
  enter_as("机械师");
  操作_机械师& guns = *hero->get<操作_机械师>();
  枪 gun;
  gun.是否长按攻击 = true;
  stats->当前武器 = &gun;
  guns.当前子弹数量 = 9;
  stats->移动速度减速倍数记录 = 0.5f;
  press_control("J");
  press_control("D");
  run(1.2f);
  EXPECT_TRUE(hero->是否长按攻击中);
  EXPECT_NEAR(velocity().x, 3.25f, 0.01f);

  guns.当前子弹数量 = 0;
  run(0.6f);
  EXPECT_FALSE(hero->是否长按攻击中);
  EXPECT_NEAR(velocity().x, 6.5f, 0.01f);
  // The stats hold a pointer to the local gun, so the default weapon is put back before the gun
  // goes out of scope.
  stats->当前武器 = stats->默认武器;
}

// On his own body and rig, a press shoots: the clip's event spends a bullet and the bullet leaves the muzzle.
TEST_F(HeroAttacks, TheMechanicsOwnRigShootsAndSpendsABullet) {
  enter("{extends: 机械师, at: [20, 1]}");
  操作_机械师& guns = *hero->get<操作_机械师>();
  const int full = guns.子弹最大数量;
  // The later check expects one bullet fewer than a full magazine, so there has to be one to
  // spend.
  ASSERT_GT(full, 0);
  EXPECT_EQ(strike(), "attack/attack_远程_0度");
  EXPECT_EQ(guns.当前子弹数量, full - 1);
  EXPECT_TRUE(
      std::ranges::any_of(对象池::物体().children(), [](Object* copy) { return 对象池::种类(*copy) == 池::初始子弹; }));
}

TEST_F(HeroAttacks, WarClanGirlDivesToTheGroundAndChargesUpToAnEnemy) {
  enter_as("战族少女");
  press("Space");
  rise_to_apex();
  press_control("S");
  press("J");
  release_control("S");
  run_frames(2);
  // Down with attack in the air sends her straight down at 24 units a second, and she stands still
  // once the dive has settled.
  EXPECT_FLOAT_EQ(velocity().y, -24);
  settle();
  EXPECT_EQ(velocity(), Vec2{});

  const float unguarded = stats->属性_当前免伤;
  press_control("J");
  ASSERT_TRUE(run_until([&] { return hero->是否蓄力状态; }));
  // The 30 points of damage reduction last only as long as the charge, and are gone again after
  // the release.
  EXPECT_EQ(stats->属性_当前免伤, unguarded + 30);
  const float enemy = target_at({5, 0.8f}).position().x;
  release_control("J");
  run(0.5f);
  // The enemy is 5 units ahead and the rush stops about 2 short of it, so she covers roughly 3
  // units.
  EXPECT_NEAR(x(), enemy - 2, 0.7f);
  EXPECT_EQ(stats->属性_当前免伤, unguarded);
}

}  // namespace
}  // namespace ink
