// What a blow shows: a critical hit's number stands out, a flurry's numbers add up, and the straw dummy answers her
// blade.
#include <set>
#include <string>

#include "combat_test.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_hit_box.h"
#include "game/pages/hud/floating_text.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

class HitFeedbackTest : public CombatTest {
 protected:
  /// The floating number that is out, once it has drawn its first frame.
  Object& number() {
    run_frames(2);
    Object* shown = nullptr;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == 池::伤害文本) shown = copy;
    }
    EXPECT_EQ(out(池::伤害文本), 1);
    return *shown;
  }
  /// Lets the last number go back to its pool.
  void let_it_fade() { run(1.5f); }
  /// What the numbers that are out say.
  static std::multiset<std::string> numbers() {
    std::multiset<std::string> texts;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == 池::伤害文本) texts.insert(copy->get<伤害文本>()->文本);
    }
    return texts;
  }

  void strike(Object& target, int critical_rate) {
    角色攻击碰撞& blade = *hero->角色攻击碰撞脚本;
    hero->属性_当前暴击率 = critical_rate;
    blade.object().set_active(true);
    blade.on_trigger_enter(target);
    blade.object().set_active(false);
  }
};

TEST_F(HitFeedbackTest, ACriticalHitsNumberIsGoldAndLargerThanAPlainOne) {
  敌人_基础属性& enemy = *make("{extends: 地面敌人, Skeleton: {rig: 人形敌人}, at: [5, 0]}").get<敌人_基础属性>();
  run(1);
  enemy.属性_生命值 = enemy.属性_最大生命值 = 1'000'000;

  strike(enemy.object(), 0);
  Object& plain = number();
  const Color plain_colour = plain.get<伤害文本>()->伤害文本显示->color;
  EXPECT_FLOAT_EQ(plain.local_scale().x, 1);
  let_it_fade();

  strike(enemy.object(), 100);
  Object& critical = number();
  EXPECT_GT(critical.local_scale().x, 1.2f);
  EXPECT_NE(critical.get<伤害文本>()->伤害文本显示->color, plain_colour);
  let_it_fade();

  // A copy that comes back for a plain blow forgets that it was critical.
  strike(enemy.object(), 0);
  EXPECT_FLOAT_EQ(number().local_scale().x, 1);
}

// Blows in quick succession on a boss that cannot be hurt raised a pile of words, "Immuneune" in English.
TEST_F(HitFeedbackTest, AnEnemyThatCannotBeHurtSaysSoOnceAtATime) {
  敌人_基础属性& enemy = *make("{extends: 地面敌人, Skeleton: {rig: 人形敌人}, at: [5, 0]}").get<敌人_基础属性>();
  run(1);
  enemy.是否无敌 = true;
  for (int blow = 0; blow < 3; ++blow) {
    strike(enemy.object(), 0);
    run(0.2f);
  }
  EXPECT_EQ(number().get<伤害文本>()->文本, translate("无敌"));
  let_it_fade();
  EXPECT_EQ(out(池::伤害文本), 0);
  strike(enemy.object(), 0);
  EXPECT_EQ(number().get<伤害文本>()->文本, translate("无敌")) << "once the word is gone, the next blow says it again";
}

// A flurry of blows on a boss heaped its numbers into a blot: those that come within a moment on one target add up in
// one number, apart from another target's and from a critical hit's, and a moment later the next rises on its own.
TEST_F(HitFeedbackTest, RapidBlowsOnOneTargetAddUpInOneNumber) {
  const auto enemy_at = [&](float x) -> 敌人_基础属性& {
    敌人_基础属性& enemy =
        *make(fmt::format("{{extends: 地面敌人, Skeleton: {{rig: 人形敌人}}, at: [{}, 0]}}", x)).get<敌人_基础属性>();
    enemy.属性_生命值 = enemy.属性_最大生命值 = 1'000'000;
    return enemy;
  };
  敌人_基础属性& big = enemy_at(5);
  敌人_基础属性& other = enemy_at(8);
  run(1);
  const auto lost = [](const 敌人_基础属性& enemy) { return to_text(enemy.属性_最大生命值 - enemy.属性_生命值); };

  for (int blow = 0; blow < 4; ++blow) {
    strike(big.object(), 0);
    run_frames(2);
  }
  strike(other.object(), 0);
  run_frames(2);
  ASSERT_GT(big.属性_最大生命值 - big.属性_生命值, 3) << "four blows landed";
  EXPECT_EQ(numbers(), (std::multiset{lost(big), lost(other)}));

  strike(big.object(), 100);
  run_frames(2);
  EXPECT_EQ(out(池::伤害文本), 3) << "a critical hit's number stands apart";
  run(0.4f);
  strike(big.object(), 0);
  run_frames(2);
  EXPECT_EQ(out(池::伤害文本), 4) << "a moment later, the next blow rises on its own";
}

// Her own red numbers add up as an enemy's do: the ticks of a burn that come within a moment rise as one number, and
// a moment later the next rises on its own.
TEST_F(HitFeedbackTest, RapidWoundsOfTheHeroAddUpInOneNumber) {
  run(1);
  const auto tick = [&](int damage) {
    hero->是否无敌状态 = false;
    hero->角色受伤({.传入敌人攻击力 = damage, .传入是否负面效果造成伤害 = true, .传入是否真实伤害 = true});
    run_frames(2);
  };
  const auto lost = [&, before = hero->属性_当前生命值] { return to_text(before - hero->属性_当前生命值); };
  for (const int damage : {10, 12, 14}) tick(damage);
  const std::string flurry = lost();
  EXPECT_EQ(numbers(), (std::multiset{flurry}));
  run(0.4f);
  tick(10);
  const int next = std::stoi(lost()) - std::stoi(flurry);
  ASSERT_GT(next, 0);
  EXPECT_EQ(numbers(), (std::multiset{flurry, to_text(next)}));
}

TEST_F(HitFeedbackTest, TheStrawDummySwaysAndShowsWhatEachBlowWouldDeal) {
  Object& dummy = *spawn(Template::named("布景_稻草人"), Vec2{1, 0});
  Object& figure = *dummy.child("木人");
  hero->属性_当前暴击率 = 0;

  controller->攻击();
  controller->攻击抬手();
  ASSERT_TRUE(run_until([&] { return out(池::伤害文本) == 1; }, 1));
  EXPECT_EQ(out(池::剑击中刀光), 1);
  EXPECT_EQ(number().get<伤害文本>()->文本, to_text(hero->属性_当前攻击力));
  EXPECT_GT(std::abs(figure.local_rotation()), 3);
  run(1);
  EXPECT_FLOAT_EQ(figure.local_rotation(), 0);
}

// A blow through a bunched crowd flashes on each enemy, but lights the spot once: the glow of a flash that lands where
// another has just lit stays dark, and paints nothing. A flash further off, or once the first has faded, glows.
TEST_F(HitFeedbackTest, AFlurryOfFlashesOnOneSpotLightsItOnce) {
  const auto glows = [](Object& flash) { return flash.child("光")->active(); };
  std::vector<Handle<Object>> flashes;
  for (const Vec2& at : {Vec2{5, 2}, Vec2{5.6f, 2}, Vec2{5.2f, 2.5f}, Vec2{4.6f, 1.8f}}) {
    flashes.push_back(对象池::获得(池::剑击中刀光, at));
  }
  const Handle<Object> apart = 对象池::获得(池::剑击中刀光, {8, 2});
  EXPECT_TRUE(glows(*flashes[0]));
  for (size_t i = 1; i < flashes.size(); ++i) EXPECT_FALSE(glows(*flashes[i])) << i;
  EXPECT_TRUE(glows(*apart)) << "far enough off to light a spot of its own";
  run(0.2f);
  EXPECT_TRUE(glows(*对象池::获得(池::剑击中刀光, {5, 2}))) << "once the first has faded";
  // A copy whose glow stayed dark glows again when it is taken for a spot of its own.
  run(1);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(glows(*对象池::获得(池::剑击中刀光, {3.0f * i, 20})));
}

// A flash that lights a spot where another's glow is fading puts that one out, for what light is left to it shows
// little beneath the new one and painted the disc again: fire on a crowd flashed on each enemy at every burn, and three
// or four glows stood at once. One further off glows on.
TEST_F(HitFeedbackTest, AFlashPutsOutTheFadingGlowThatItLightsOver) {
  const auto glows = [](const Handle<Object>& flash) { return flash->child("光")->active(); };
  const Handle<Object> fading = 对象池::获得(池::红色法术球爆炸效果, {5, 2});
  const Handle<Object> apart = 对象池::获得(池::红色法术球爆炸效果, {12, 2});
  run(0.12f);
  ASSERT_TRUE(glows(fading) && glows(apart));
  const Handle<Object> fresh = 对象池::获得(池::红色法术球爆炸效果, {5.6f, 2.3f});
  EXPECT_TRUE(glows(fresh));
  EXPECT_FALSE(glows(fading)) << "it is put out";
  EXPECT_TRUE(glows(apart));
}

// A flurry of blows on one enemy shows the stars, cuts and rings of a few flashes there, and the rest only their
// sparks: a late run's blessings struck up to seventeen flashes on one spot within a flash's life, each star and cut
// painted again over the same place. One further off, or once those have gone, shows them again.
TEST_F(HitFeedbackTest, AFlurryOfFlashesOnOneSpotShowsAFewStars) {
  for (const auto& [kind, mark] : {std::pair{池::剑击中刀光, "刀光"}, std::pair{池::子弹爆炸, "圈"}}) {
    SCOPED_TRACE(std::string(name_of(kind)));
    const auto shows = [&](const Handle<Object>& flash) {
      EXPECT_EQ(flash->child("星")->active(), flash->child(mark)->active());
      return flash->child("星")->active() && flash->child("火花")->active();
    };
    int showing = 0;
    for (int i = 0; i < 8; ++i) {
      showing += shows(对象池::获得(kind, Vec2{5, 2} + Vec2{0.04f, 0.02f} * static_cast<float>(i)));
    }
    EXPECT_EQ(showing, 3);
    EXPECT_TRUE(shows(对象池::获得(kind, {9, 2}))) << "far enough off for a spot of its own";
    EXPECT_FALSE(shows(对象池::获得(kind, {5.2f, 2.1f}))) << "theirs show still";
    run(0.3f);
    EXPECT_TRUE(shows(对象池::获得(kind, {5, 2}))) << "once theirs have gone";
    // Copies that showed nothing show all of it when taken for spots of their own.
    run(1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(shows(对象池::获得(kind, {3.0f * static_cast<float>(i), 20}))) << i;
    run(1);
  }
}

}  // namespace
}  // namespace ink
