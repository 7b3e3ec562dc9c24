#include "game/bosses/xingtian/xingtian.h"

#include <cmath>
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/bosses/boss_test.h"
#include "game/bosses/fight_trigger.h"
#include "game/bosses/xingtian/platform.h"
#include "game/enemies/beam.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/tumour_laser.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr float kFloor = 2;
constexpr float kFightTrigger = 21.5f;
constexpr float kDialogueTrigger = 23.5f;

/// His own scene, the hero walked in past both triggers, and his first dialogue open.
class XingtianTest : public BossTest {
 protected:
  XingtianTest() : BossTest(场景::boss_痛风刑天, 3, kFloor) {
    trigger = find_object<boss战斗触发>("boss_痛风刑天_战斗触发");
  }

  /// As she runs in: the dialogue's region a quarter of a second after his own, and his first line once he is down.
  void walk_in() {
    put_hero(kFightTrigger);
    run(0.25f);
    put_hero(kDialogueTrigger);
    find_boss();
    wait_for([] { return UI界面::页面是否显示(页面::对话页面); }, 2);
  }
  void find_boss() {
    const auto all = find_all<boss_痛风刑天>();
    ASSERT_EQ(all.size(), 1u);
    boss = all[0];
    enemy = boss->get<敌人_基础属性>();
  }
  /// Through both of its pages.
  void end_dialogue() {
    for (int i = 0; i < 8 && UI界面::页面是否显示(页面::对话页面); ++i) {
      tap("Enter");
      run(0.4f);
    }
    ASSERT_FALSE(UI界面::页面是否显示(页面::对话页面));
  }

  bool attacking() const { return clip().starts_with("attack_"); }
  /// After his fight has begun he only stands there, as if in an attack that never ends, and the test plays his
  /// events.
  void hold_still() {
    wait_for([&] { return !attacking(); });
    enemy->开始攻击();
    enemy->skeletonAnimation->loop("idle");
  }
  int gone() const {
    return static_cast<int>(std::ranges::count_if(boss->战斗平台, [](const auto& each) { return each->已消失(); }));
  }

  Handle<boss战斗触发> trigger;
  Handle<boss_痛风刑天> boss;
};

TEST_F(XingtianTest, HeWaitsInvincibleThroughHisDialogueAndFightsAtItsEnd) {
  walk_in();
  EXPECT_TRUE(UI界面::页面是否显示(页面::对话页面));
  EXPECT_TRUE(find_camera_follow()->是否切换到第二镜头位置);
  EXPECT_TRUE(find_object("战斗中空气墙")->active());
  run(6);
  EXPECT_EQ(clip(), "idle");
  EXPECT_TRUE(enemy->是否无敌);
  EXPECT_EQ(boss->战斗平台.size(), 5u);
  EXPECT_EQ(gone(), 0);

  end_dialogue();
  EXPECT_FALSE(enemy->是否无敌);
  EXPECT_LT(wait_for([&] { return attacking(); }, 3), 1.2);
}

// His first line waits for him to come down out of the sky, and the whole of his figure is seen from its first frame,
// through the rest of his entrance, and through his fight, his shield and his chop's swing with it, wherever she
// stands.
TEST_F(XingtianTest, HisWholeFigureIsSeenFromHisFirstLineOn) {
  const auto view = [] {
    return Rect::around(find_camera_follow()->position(), kScreenSize * (2 * main_camera()->size / kScreenSize.y));
  };
  const auto expect_seen = [&](const char* when) {
    const Rect figure = enemy->skeletonAnimation->bounds(enemy->object().drawn_transform());
    EXPECT_TRUE(view().contains(figure)) << "him " << when << " in " << clip() << ", from " << figure.min.x << " to "
                                         << figure.max.x << " and up to " << figure.max.y << ", in the view from "
                                         << view().min.x << " to " << view().max.x << " and up to " << view().max.y;
    EXPECT_TRUE(view().contains(hero->get<Collider>()->bounds())) << "her at " << hero->position().x;
  };
  walk_in();
  ASSERT_TRUE(UI界面::页面是否显示(页面::对话页面));
  const double opened = game_time();
  while (game_time() < opened + 5 && !HasFailure()) {
    run_frames(1);
    expect_seen("as he speaks");
  }
  end_dialogue();
  for (int step = 0; step < 2400 && !HasFailure(); ++step) {
    if (step % 50 == 0) put_hero(dice().fraction(kFightTrigger, 35));
    run_frames(1);
    expect_seen("in his fight");
  }
}

TEST_F(XingtianTest, HisDialogueBringsHimInEvenWhenTheHeroSkipsHisFightsTrigger) {
  put_hero(kDialogueTrigger);
  run(0.1f);
  find_boss();
  run(5);
  end_dialogue();
  EXPECT_FALSE(enemy->是否无敌);
}

TEST_F(XingtianTest, HeNeverRepeatsAnAttackAndChangesPhaseOnlyAtHisNextChoice) {
  walk_in();
  end_dialogue();
  std::set<std::string> seen;
  std::string playing, last;
  while (seen.size() < 7) {
    wait_for([&] { return clip() != playing; }, 10);
    if (HasFailure()) return;
    playing = clip();
    if (!attacking()) continue;
    // The chop and the stamp leave the last platform that they used for the next draw to avoid.
    if (!is_one_of(last, {"attack_1", "attack_2"})) {
      EXPECT_NE(playing, last);
    }
    last = playing;
    seen.insert(playing);
  }

  // A blow that takes him below the share in the middle of an attack lets the attack finish.
  wait_for([&] { return attacking(); });
  enemy->属性_生命值 = enemy->属性_最大生命值 / 2;
  run(0.1f);
  EXPECT_TRUE(attacking());
  EXPECT_FALSE(UI界面::页面是否显示(页面::对话页面));
  wait_for([&] { return UI界面::页面是否显示(页面::对话页面); }, 5);
  EXPECT_TRUE(enemy->是否无敌);
  EXPECT_TRUE(hero->是否无敌状态);
  run(3);
  EXPECT_FALSE(attacking());

  end_dialogue();
  wait_for([&] { return clip() == "切换状态2"; }, 1);
  wait_for([&] { return !hero->是否无敌状态; }, 3);
  EXPECT_TRUE(enemy->skeletonAnimation->attachment("身体").name().ends_with("/身体_状态2"));
  seen.clear();
  const double began = game_time();
  while (seen.size() < 5 && game_time() < began + 120) {
    wait_for([&] { return clip() != playing; }, 10);
    playing = clip();
    if (attacking()) seen.insert(playing);
  }
  EXPECT_FALSE(enemy->是否无敌);
  EXPECT_EQ(seen, (std::set<std::string>{"attack_2", "attack_4", "attack_5", "attack_6", "attack_7"}));
}

TEST_F(XingtianTest, HisDeathInTheFirstPhaseOpensTheArenaAndTheWayOnWithoutASecondDialogue) {
  walk_in();
  end_dialogue();
  run(1);
  const float room_view = 5, fight_view = main_camera()->size;
  EXPECT_GT(fight_view, room_view) << "his fight shows more than the room, to show all of him";
  enemy->属性_生命值 = 1;
  enemy->敌人受伤({.传入攻击力 = 100000});
  run(1);
  EXPECT_FALSE(UI界面::页面是否显示(页面::对话页面));
  EXPECT_FALSE(find_camera_follow()->是否切换到第二镜头位置);
  EXPECT_FALSE(find_camera_follow()->框入敌人);
  EXPECT_FALSE(trigger->战斗中空气墙->active());
  EXPECT_FALSE(find_object("障碍")->get<Collider>()->enabled());
  for (Object* platform : find_object("战斗胜利后平台")->children()) {
    EXPECT_FALSE(platform->get<痛风刑天平台>()->已消失()) << platform->name();
  }
  // The view stays out while his fall is seen, and then comes back to the room's.
  EXPECT_EQ(main_camera()->size, fight_view);
  run(3);
  EXPECT_EQ(main_camera()->size, room_view);
}

// He is gone as he dies, and a figure of him topples where he stood, in the look that he fell in: his second, once the
// second dialogue has changed it.
TEST_F(XingtianTest, HeFallsWhereHeStoodInTheLookThatHeFellIn) {
  walk_in();
  end_dialogue();
  enemy->属性_生命值 = enemy->属性_最大生命值 / 2;
  wait_for([&] { return UI界面::页面是否显示(页面::对话页面); }, 10);
  end_dialogue();
  wait_for([&] { return !enemy->是否无敌; }, 3);
  const float x = enemy->position().x;
  last_blow(*enemy);
  run(0.5f);
  const auto figure = toppling_figure(*trigger);
  ASSERT_TRUE(figure);
  EXPECT_NEAR(figure->position().x, x, 0.5f);
  EXPECT_TRUE(figure->attachment("身体").name().ends_with("/身体_状态2")) << figure->attachment("身体").name();
}

TEST_F(XingtianTest, ShocksTakeOnlyStandingPlatformsAndBurstsAndSweepsAnyButTheLast) {
  walk_in();
  end_dialogue();
  hold_still();
  hero->是否无敌状态 = true;
  boss->记录攻击顺序 = 0;
  const double shaken = game_time();
  boss->震荡攻击(9);
  run(1);
  EXPECT_EQ(gone(), 4);
  EXPECT_FALSE(boss->战斗平台[0]->已消失());

  // Only the first is left to shake, whatever was last.
  boss->震荡攻击(3);
  run(1);
  EXPECT_EQ(gone(), 5);
  EXPECT_EQ(boss->记录攻击顺序, 0);
  boss->震荡攻击(3);

  // They come back in their own time, counted in the game's.
  wait_for([&] { return !boss->战斗平台[1]->已消失(); }, 3);
  EXPECT_NEAR(game_time() - shaken, boss->战斗平台[1]->出现时间, 0.05);

  // The bursts stand under platforms whether they stand or not, at his feet, and never under the last one used.
  boss->白色爆发攻击(9);
  const auto bursts = out(池::刑天白色地面爆发);
  ASSERT_EQ(bursts.size(), 4u);
  for (Object* burst : bursts) {
    EXPECT_NEAR(burst->position().y, boss->position().y, 0.01f);
    EXPECT_NE(burst->position().x, boss->战斗平台[0]->position().x);
  }
  run(1.6f);
  对象池::全部返回();
  boss->start(boss->白色爆发从右到左攻击());
  float last_x = 1000;
  for (int made = 0; made < 5; ++made) {
    wait_for([&] { return static_cast<int>(out(池::刑天白色地面爆发).size()) > made; }, 0.4f);
    float newest = 1000;
    for (Object* burst : out(池::刑天白色地面爆发)) newest = std::min(newest, burst->position().x);
    EXPECT_LT(newest, last_x);
    last_x = newest;
  }
}

TEST_F(XingtianTest, ABurstBreaksThePlatformOverItAndTheSecondPhaseBurstsViolet) {
  walk_in();
  end_dialogue();
  hold_still();
  hero->是否无敌状态 = true;
  boss->记录攻击顺序 = -1;
  boss->白色爆发攻击(1);
  run(1.3f);
  EXPECT_EQ(gone(), 1);
  boss->是否状态2 = true;
  boss->白色爆发攻击(1);
  EXPECT_EQ(out(池::刑天状态2紫色地面爆发).size(), 1u);
}

TEST_F(XingtianTest, HisGazeAndHisGrowthsAimAtTheHeroAndWarnBeforeTheyHurt) {
  walk_in();
  end_dialogue();
  hold_still();
  for (const float x : {21.0f, 27.0f}) {
    SCOPED_TRACE(x);
    put_hero(x);
    run(0.2f);
    const float before = hero_lost();
    fire("刑天激光");
    for (const char* eye : {"激光1", "激光2"}) {
      const Handle<Object> beam = boss->object().child(eye);
      const Vec2 to_hero = hero->position() + Vec2(0, 0.5f) - beam->position();
      EXPECT_NEAR(std::atan2(beam->right().y, beam->right().x), std::atan2(to_hero.y, to_hero.x), 0.15f) << eye;
    }
    EXPECT_GT(wait_for([&] { return hero_lost() > before; }, 2), 0.9);
    run(2);
  }

  const float before = hero_lost();
  fire("肿瘤激光");
  run(0.1f);
  const auto growths = out(池::肿瘤激光);
  ASSERT_EQ(growths.size(), 1u);
  EXPECT_GT(growths[0]->position().y, boss->position().y + 5.9f);
  EXPECT_LT(growths[0]->position().x, boss->position().x - 3.9f);
  EXPECT_GT(wait_for([&] { return hero_lost() > before; }, 3), 1.6);
  wait_for([&] { return out(池::肿瘤激光).empty(); }, 8);
}

TEST_F(XingtianTest, HisGrowthsUnderWayFallSilentWithHisDeath) {
  walk_in();
  end_dialogue();
  hold_still();
  put_hero(21);
  run(0.2f);
  fire("肿瘤激光");
  fire("肿瘤旋转激光");
  // Killed once their beams are up.
  wait_for(
      [&] {
        const auto eyes = out(池::肿瘤激光), wheels = out(池::肿瘤旋转激光);
        return !eyes.empty() && !wheels.empty() && eyes[0]->get<肿瘤激光>()->激光->active_self() &&
               wheels[0]->get<肿瘤旋转激光>()->激光列表[0]->active_self();
      },
      3);
  enemy->属性_生命值 = 1;
  enemy->敌人受伤({.传入攻击力 = 100000});
  const float before = hero_lost();
  run(4);
  EXPECT_EQ(hero_lost(), before);
  EXPECT_TRUE(out(池::肿瘤激光).empty());
  EXPECT_TRUE(out(池::肿瘤旋转激光).empty());
  // They wait with their beams off, or the next one taken would start its beam before it opens its eye.
  for (Object* copy : 对象池::物体().children()) {
    if (const auto eye = copy->get<肿瘤激光>()) {
      EXPECT_FALSE(eye->激光->active_self());
    }
    if (const auto wheel = copy->get<肿瘤旋转激光>()) {
      for (Object* beam : wheel->激光列表) EXPECT_FALSE(beam->active_self());
    }
  }
}

TEST_F(XingtianTest, AGrowthPlacedByHandStaysAndTheWheelTurnsOnlyWhileItFires) {
  walk_in();
  end_dialogue();
  hold_still();
  hero->是否无敌状态 = true;
  Object& placed = *spawn(Template::named("肿瘤激光"), Vec2(25, 9));
  run(4);
  EXPECT_TRUE(placed.active());

  fire("肿瘤旋转激光");
  const auto wheels = out(池::肿瘤旋转激光);
  ASSERT_EQ(wheels.size(), 1u);
  Object& wheel = *wheels[0];
  const float start = wheel.local_rotation();
  run(1.7f);
  EXPECT_EQ(wheel.local_rotation(), start);
  run(0.5f);
  const float turned = wheel.local_rotation() - start;
  EXPECT_GT(turned, 5);
  EXPECT_LT(turned, 30);
  wait_for([&] { return !wheel.active(); }, 3);

  boss->是否状态2 = true;
  fire("肿瘤旋转激光");
  const auto wheels2 = out(池::肿瘤旋转激光);
  EXPECT_TRUE(wheels2.size() == 2 || wheels2.size() == 3) << wheels2.size();
  // The first one, taken again, waits for its eye to open before its beams come, as a new one does.
  for (Object* again : wheels2) {
    for (Object* beam : again->get<肿瘤旋转激光>()->激光列表) EXPECT_FALSE(beam->active_self());
  }
}

}  // namespace
}  // namespace ink
