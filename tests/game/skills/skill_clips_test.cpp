// A skill's clip turns the rotation on with "技能_结束", or the next cast stays on the same slot; the shared gesture
// must not, since a summon is no cast. And a skill's hit takes its attack when its box opens, so "技能伤害" comes after
// "攻击碰撞体激活" in every clip that has both.
#include "engine/animation/playback.h"
#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "game/hero/hero_controller.h"
#include "support/engine_test.h"

namespace ink {
namespace {

constexpr std::string_view kSkillClip = "skill/skill_", kSharedGesture = "skill/skill_通用";

/// Its place among the clip's events, which fire in this order; -1 when it is not there.
int first(std::span<const ClipEvent> events, std::string_view name) {
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

class SkillClips : public EngineTest {
 protected:
  SkillClips() : EngineTest("inkbeast") {}
};

TEST_F(SkillClips, EachEndsTheCastAndTheSharedGestureLeavesTheRotationAlone) {
  int checked = 0;
  for (const std::string& name : entry_names("templates")) {
    examine_template(name, [&](Object& root) {
      const auto skeleton = root.get<Skeleton>();
      if (!skeleton || !skeleton->rig || !root.get<角色_通用操作>()) return;
      const Rig& rig = skeleton->rig;
      for (const std::string& clip : rig.clip_names()) {
        if (!clip.starts_with(kSkillClip)) continue;
        SCOPED_TRACE(name + " " + clip);
        ++checked;
        EXPECT_EQ(rig.has_event(clip, "技能_结束"), clip != kSharedGesture);
        if (rig.has_event(clip, "技能伤害")) {
          const int opens = first(rig.events(clip), "攻击碰撞体激活");
          EXPECT_GT(first(rig.events(clip), "技能伤害"), opens);
          EXPECT_GE(opens, 0);
        }
      }
    });
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace ink
