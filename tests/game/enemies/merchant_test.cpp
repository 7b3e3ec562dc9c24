// The merchant who fights for his debt, in his own shop: from the refusal to pay, through his salvos and bombs, to
// either end of the fight.
#include "game/enemies/merchant/merchant.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_anchors.h"
#include "game/hub/merchant.h"
#include "game/hub/talk_test.h"
#include "game/pages/dialogue/speakers.h"
#include "game/pages/hud/run_hud.h"
#include "game/pool/object_pool.h"
#include "game/run/merchant_state.h"
#include "game/world/merchant_zone.h"

namespace ink {
namespace {

// Height of the shop's floor: the hero is placed on it, and the bombs dropped at height 8 come to
// rest near it after falling five units.
constexpr float kFloor = 3;

// Each test starts in the shop with an emptied pool and the hero at 9, then calls refuse_to_pay()
// before anything else, because merchant and enemy are set only there. The shots are read back
// from the object pool through out().
class MerchantFightTest : public TalkTest {
 protected:
  MerchantFightTest() {
    enter_scene(场景::商店);
    run(1);
    // The pool is shared by the whole scene, so the copies already out are returned first and the
    // later counts see only what the fight brings out.
    对象池::全部返回();
    zone = find_object<商人战斗区域>("商人战斗区域");
    hero = find_hero();
    hero->set_position({9, kFloor});
  }

  /// Two purchases on credit, and "I won't pay": he comes back in his battle form and ends his entrance.
  void refuse_to_pay(float hp) {
    // Maximum and current HP start equal, so in every test a current value below the maximum means
    // that she was hit.
    hero->属性_最大生命值 = hero->属性_当前生命值 = hp;
    商人往来::赊账次数 = 商人往来::记录当前赊账次数 = 2;
    商人往来::赊账灵性金额 = 150;
    商人往来::是否开启收账 = true;
    talk("商人", 商人_2次赊账);
    click("我就不还");
    read_to_the_end();
    // ASSERT_TRUE returns from the function it stands in, which is why this helper is void and
    // stores what it finds in the fixture.
    ASSERT_TRUE(run_until([&] { return zone->记录当前战斗形态商人; }, 1.5f));
    merchant = zone->记录当前战斗形态商人->get<敌人_商人>();
    enemy = merchant->敌人基础属性;
    EXPECT_EQ(bars(), 1);
    EXPECT_TRUE(out(池::敌人攻击_导弹).empty() && out(池::原子弹发射).empty()) << "nothing before his entrance ends";
    // The countdown to his first salvo starts only once his entrance is over, so a running timer
    // marks the point where the fight proper begins.
    ASSERT_TRUE(run_until([&] { return merchant->攻击计时器.running(); }, 3));
  }

  /// His name and HP on the HUD, while it shows.
  static int bars() {
    // A bar that is already doomed may still hang in the list as a child, so it is left out of the
    // count.
    const std::vector<Object*> shown = find_hud()->当前boss血量列表().children();
    return static_cast<int>(std::ranges::count_if(shown, [](const Object* bar) { return !bar->doomed(); }));
  }

  // Pooled copies stay children of the pool's object when they are returned, merely inactive, so
  // both the activity and the kind have to match.
  static std::vector<Object*> out(池 kind) {
    std::vector<Object*> copies = 对象池::物体().children();
    std::erase_if(copies, [&](Object* copy) { return !copy->active() || 对象池::种类(*copy) != kind; });
    return copies;
  }

  /// A bomb falling from its height at x, as his third salvo drops it.
  Handle<原子弹> drop_bomb(float x) {
    const Handle<Object> bomb = 对象池::获得(池::敌人攻击_原子弹, {x, 8});
    EXPECT_TRUE(bomb);
    const Handle<原子弹> falling = bomb->get<原子弹>();
    // No salvo made this bomb, so the enemy it belongs to has to be handed over here.
    falling->传入敌人基础属性 = enemy;
    return falling;
  }

  Handle<商人战斗区域> zone;
  Handle<角色_基础属性> hero;
  Handle<敌人_商人> merchant;
  Handle<敌人_基础属性> enemy;
};

// Watches him frame by frame for 40 game seconds, noting where he is and which salvo each
// countdown ends in. The hero's HP is high enough to outlast the fight, which would otherwise stop
// at half of it.
TEST_F(MerchantFightTest, HeDriftsAboutTheZoneFiringSalvosNeverTheSameTwiceInARow) {
  refuse_to_pay(100000);
  EXPECT_TRUE(商人往来::是否商人战斗);
  const Vec2 low_left = zone->位置左下->position(), high_left = zone->位置左上->position();
  const Vec2 low_right = zone->位置右下->position();
  std::vector<int> salvos;
  std::set<std::pair<int, int>> places;
  bool was_counting = true;
  for (double end = game_time() + 40; game_time() < end;) {
    run_frames(1);
    const Vec2 at = merchant->position();
    // The zone's corner markers bound him, with 0.2 of slack on every side.
    EXPECT_TRUE(at.x > low_left.x - 0.2f && at.x < low_right.x + 0.2f && at.y > low_left.y - 0.2f &&
                at.y < high_left.y + 0.2f)
        << at.x << ", " << at.y;
    // Sorts positions into cells one unit wide and half a unit high: (9.7, 5.3) falls into cell
    // (9, 10). Four different cells are enough to show that he wanders.
    places.insert({static_cast<int>(at.x), static_cast<int>(at.y * 2)});
    // A salvo is recorded once, on the frame where the countdown passes from running to idle;
    // looking for idle alone would record the same salvo on every frame until the next countdown.
    if (was_counting && merchant->攻击计时器.idle()) salvos.push_back(merchant->记录攻击顺序);
    was_counting = merchant->攻击计时器.running();
  }
  // Eight salvos in 40 seconds means one every five seconds or faster, and gives the comparison of
  // neighbours enough to work on.
  ASSERT_GE(salvos.size(), 8u);
  for (size_t i = 1; i < salvos.size(); ++i) EXPECT_NE(salvos[i], salvos[i - 1]) << "salvo " << i;
  EXPECT_EQ(std::set<int>(salvos.begin(), salvos.end()), (std::set<int>{1, 2, 3}));
  EXPECT_GE(places.size(), 4u) << "he moves about";
  EXPECT_LT(hero->属性_当前生命值, hero->属性_最大生命值) << "and hits";
}

// Frozen, stunned or bound, his countdowns stand still; freed, he goes on where he was.
TEST_F(MerchantFightTest, HeNeitherMovesNorFiresWhileHeIsHeld) {
  refuse_to_pay(100000);
  敌人_负面效果& effects = *enemy->敌人负面效果脚本;
  for (bool 敌人_负面效果::*held :
       {&敌人_负面效果::是否冰霜冻结中, &敌人_负面效果::是否眩晕中, &敌人_负面效果::是否禁锢中}) {
    // Clears what the salvo at the end of the previous round put out, so the emptiness checks
    // below speak for this round alone.
    对象池::全部返回();
    // Half a second is left, so in the two seconds that follow an unheld countdown would certainly
    // run out.
    merchant->攻击计时器.start(0.5f);
    effects.*held = true;
    const Vec2 at = merchant->position();
    run(2);
    EXPECT_EQ(merchant->position(), at);
    EXPECT_FLOAT_EQ(merchant->攻击计时器.left(), 0.5f);
    EXPECT_TRUE(out(池::敌人攻击_导弹).empty() && out(池::原子弹发射).empty());
    effects.*held = false;
    // The remaining 0.5 seconds must now elapse, with 0.1 to spare: the countdown resumes and does
    // not start afresh.
    EXPECT_TRUE(run_until([&] { return merchant->攻击计时器.idle(); }, 0.6f));
    run(2);
  }
}

TEST_F(MerchantFightTest, AMissileLeavesItsCannonForWhereTheHeroStoodThenAndBurstsThere) {
  refuse_to_pay(100000);
  // With his script disabled he neither drifts nor fires by himself, so the single missile
  // requested below is the only one out and the muzzle stays put.
  merchant->set_enabled(false);
  对象池::全部返回();
  run_frames(1);
  const Vec2 target = hero->角色通用脚本->中点位置->position();
  const Vec2 muzzle = merchant->获取位置("火炮3_2");
  EXPECT_LT(distance(muzzle, merchant->position()), 2.5f);
  EXPECT_GT(distance(muzzle, merchant->position()), 1);
  // An unknown cannon name yields the origin.
  EXPECT_EQ(merchant->获取位置("没有这门炮"), Vec2(0, 0));

  merchant->生成追踪炮弹("火炮3_2");
  ASSERT_EQ(out(池::敌人攻击_导弹).size(), 1u);
  const Handle<Object> missile = out(池::敌人攻击_导弹)[0];
  EXPECT_LT(distance(missile->position(), muzzle), 0.01f);
  ASSERT_EQ(out(池::提醒信号).size(), 1u);
  EXPECT_LT(distance(out(池::提醒信号)[0]->position(), target), 0.01f);

  // She moves from 9 to 18 only after the launch, so a missile that followed her would burst far
  // from the recorded target.
  hero->set_position({18, kFloor});
  ASSERT_TRUE(run_until([&] { return !missile->active(); }, 4));
  ASSERT_EQ(out(池::红色法术球爆炸效果).size(), 1u);
  EXPECT_LT(distance(out(池::红色法术球爆炸效果)[0]->position(), target), 0.5f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值) << "she has left the point";
}

// Her blow defuses a bomb only while it falls; one on the floor goes off two seconds after it landed, and hurts.
TEST_F(MerchantFightTest, ABombIsDefusedInTheAirOrGoesOffTwoSecondsAfterLanding) {
  refuse_to_pay(100000);
  merchant->set_enabled(false);
  对象池::全部返回();
  hero->set_position({4, kFloor});
  // The blow covers 14.25 to 15.75 across and 5.5 to 6.5 in height: the bomb falling at 15 must
  // pass through it, while the one at 10 misses it.
  Object& blow =
      make("{tag: 角色攻击碰撞, layer: 角色攻击, at: [15, 6], BoxCollider: {trigger: true, size: [1.5, 1]}}");

  const Handle<原子弹> struck = drop_bomb(15), landing = drop_bomb(10);
  ASSERT_TRUE(run_until([&] { return !struck->object().active(); }, 2));
  EXPECT_EQ(out(池::红色法术球爆炸效果).size(), 1u);
  const double dropped = game_time();
  ASSERT_TRUE(run_until([&] { return !landing->是否在空中时; }, 3));
  EXPECT_LT(game_time() - dropped, 1.5) << "it falls five units in well under two seconds";
  const Vec2 landed = landing->position();
  EXPECT_NEAR(landed.y, kFloor, 0.5f);

  // The blow is moved onto the landed bomb and stays there for 1.5 seconds, short of the
  // two-second fuse. The further 0.7 seconds below reach 2.2, so the explosion has to come in that
  // window.
  blow.set_position(landed);
  hero->set_position({landed.x, kFloor});
  run(1.5f);
  EXPECT_TRUE(landing->object().active()) << "a landed bomb cannot be defused";
  EXPECT_EQ(landing->position(), landed) << "nor does it sink through the floor";
  EXPECT_TRUE(out(池::原子弹爆炸).empty());
  blow.destroy();
  ASSERT_TRUE(run_until([&] { return !out(池::原子弹爆炸).empty(); }, 0.7f));
  EXPECT_FALSE(landing->object().active());
  EXPECT_LT(distance(out(池::原子弹爆炸)[0]->position(), landed), 0.01f);
  run(0.2f);
  EXPECT_LT(hero->属性_当前生命值, hero->属性_最大生命值);
}

// With 100 HP the threshold is 50, and the fight ends once she is strictly below it.
TEST_F(MerchantFightTest, LosingHalfHerHPEndsTheFightAndHeStopsAtOnce) {
  refuse_to_pay(100);
  EXPECT_EQ(hero->记录当前血量的一半, 50);
  ASSERT_TRUE(run_until([&] { return talking(); }, 60)) << "his shots bring her below half";
  EXPECT_LT(hero->属性_当前生命值, 50);
  EXPECT_EQ(UI界面::对话序号, 商人_挑战失败);
  EXPECT_FALSE(商人往来::是否商人战斗);
  const Vec2 stopped = merchant->position();
  // Position and salvo number are taken as the dialogue opens, and neither may change during the
  // three seconds that follow.
  const int salvo = merchant->记录攻击顺序;
  run(3);
  EXPECT_EQ(merchant->position(), stopped);
  EXPECT_EQ(merchant->记录攻击顺序, salvo) << "a salvo under way may end, but none begins";

  read_to_the_end();
  run(1.2f);
  EXPECT_FALSE(zone->记录当前战斗形态商人);
  EXPECT_TRUE(zone->商店商人->object().active());
  EXPECT_EQ(bars(), 0) << "his bar goes with his battle form";
  EXPECT_EQ(商人往来::挑战商人失败次数, 1);
  EXPECT_EQ(商人往来::赊账灵性金额, 150) << "the debt stands";
}

// One enormous hit, marked as the hero's own, takes the place of the whole fight. Unlike a defeat,
// which leaves the 150 owed, victory clears the debt and the collection flag once the dialogue has
// been read.
TEST_F(MerchantFightTest, HisDeathOpensTheDialogueInWhichHeWipesOutTheDebt) {
  refuse_to_pay(100000);
  enemy->敌人受伤({.传入攻击力 = 100000000, .传入是否角色攻击 = true});
  run_frames(2);
  EXPECT_TRUE(talking());
  EXPECT_EQ(UI界面::对话序号, 商人_挑战成功);
  read_to_the_end();
  run(1.2f);
  EXPECT_FALSE(商人往来::是否商人战斗 || 商人往来::是否开启收账);
  EXPECT_EQ(商人往来::赊账次数 + 商人往来::赊账灵性金额, 0);
  EXPECT_TRUE(zone->商店商人->object().active());
  EXPECT_EQ(bars(), 0) << "his bar goes as he falls";
}

}  // namespace
}  // namespace ink
