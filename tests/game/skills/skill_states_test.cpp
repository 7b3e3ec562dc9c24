// The states that running skills leave on the hero, as rows that tick together, and the skills' own events, which
// every hero answers alike.
#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "engine/content/asset.h"
#include "game/assets/assets.h"
#include "game/hero/combat_test.h"
#include "game/hero/hero_anchors.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_states.h"

namespace ink {
namespace {

using SkillStates = CombatTest;

// A state with a duration and an effect object shows it from the cast until its countdown ends it, on any hero's
// skills component, whichever hero's file declared it.
TEST_F(SkillStates, AStateShowsItsEffectUntilItsCountdownEndsIt) {
  const Handle<角色_技能> skills = hero->角色技能;
  const struct {
    const char* skill;
    const char* state;
    Handle<Object> 角色通用::*effect;
    float seconds;
  } cases[] = {
      {"战争怒吼", "是否触发战争怒吼", &角色通用::战争怒吼, 3},
      {"无限子弹", "是否无限子弹状态", &角色通用::无限图标, 5},
      {"九剑并辉", "是否九剑并辉状态", &角色通用::九剑并辉效果, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    Object& effect = make("{active: false}");
    (*skills->角色通用脚本).*c.effect = effect;
    skills->技能(on_shared_clip(c.skill));
    EXPECT_TRUE(skills->是否状态中(c.state));
    EXPECT_TRUE(effect.active());
    run(c.seconds - 0.2f);
    EXPECT_TRUE(skills->是否状态中(c.state)) << "still on";
    run(0.3f);
    EXPECT_FALSE(skills->是否状态中(c.state));
    EXPECT_FALSE(effect.active());
    controller->结束动画切换到闲置();
  }
}

// Meditation has no countdown: the cut lasts while its clip plays.
TEST_F(SkillStates, AStateWithoutACountdownEndsWithItsClip) {
  const Handle<角色_技能> skills = hero->角色技能;
  skills->技能(on_shared_clip("冥想"));
  run(10);
  EXPECT_TRUE(skills->是否状态中("是否冥想抵挡伤害"));
  skills->skeletonAnimation->events.emit("技能_结束");
  EXPECT_FALSE(skills->是否状态中("是否冥想抵挡伤害"));
}

// A skill that any hero may carry does the same on another hero's rig: the skills component answers its events, not
// the Heroine's own script.
TEST_F(SkillStates, TheSharedSkillsEventsAreAnsweredWithoutTheHeroinesScript) {
  hero->object().destroy();
  run_frames(1);
  hero = make("{extends: 女主, 操作_女主: remove, 操作_剑十三: {}, 角色_通用操作: {角色名称: 剑十三}}")
             .get<角色_基础属性>();
  run(1.5f);
  const Handle<角色_技能> skills = hero->角色技能;
  const int attack = hero->属性_当前攻击力;
  const struct {
    const char* event;
    池 kind;
  } cases[] = {
      {"技能_剑影", 池::剑影的剑},
      {"技能_剑诀", 池::剑诀的剑},
      {"技能_疾风剑舞", 池::疾风剑舞},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    const int before = out(c.kind);
    skills->skeletonAnimation->events.emit(c.event);
    EXPECT_EQ(out(c.kind), before + 1);
  }
  EXPECT_TRUE(skills->是否状态中("剑影"));
  EXPECT_TRUE(skills->是否状态中("剑诀"));
  skills->skeletonAnimation->events.emit("技能_领悟剑意");
  EXPECT_GT(hero->属性_当前攻击力, attack);
  run(6.1f);
  EXPECT_EQ(hero->属性_当前攻击力, attack) << "the intent runs out";
}

}  // namespace
}  // namespace ink
