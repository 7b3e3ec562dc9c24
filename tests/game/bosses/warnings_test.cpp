// A boss's blow must never be the first that the player knows of it: every attack opens with the warning over his
// head, before anything but its sounds.
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "support/engine_test.h"

namespace ink {
namespace {

struct Openers {
  std::string_view rig;
  std::vector<std::string_view> clips;
};

// The clips that each attack starts with. Left out are those whose warning is a sign where the blow will land, not one
// over the boss: the undead's leap, the fox's step through smoke (warned as she comes out of it over the hero), the
// dragon's dives and ambushes, and Mo Lihai's table.
const Openers kOpeners[] = {
    {"亡灵", {"攻击_1", "攻击_2", "攻击_3", "攻击_4准备冲刺"}},
    {"刑天", {"attack_1", "attack_2", "attack_3", "attack_4", "attack_5", "attack_6", "attack_7"}},
    {"狐剑仙", {"attack_1", "attack_2", "attack_5", "attack_6", "attack_7", "attack_8"}},
    {"炎龙", {"攻击_1", "攻击_2", "攻击_4", "攻击_5", "攻击_6"}},
    {"魔礼海", {"攻击1", "攻击2", "攻击3", "攻击4"}},
};

bool is_sound(std::string_view event) {
  return event.starts_with("音效_") || event.starts_with("music_") || event.starts_with("琵琶");
}

class BossWarnings : public EngineTest {
 protected:
  BossWarnings() : EngineTest("inkbeast") {}
};

TEST_F(BossWarnings, EveryAttackOpensWithTheWarningBeforeAnythingButItsSounds) {
  for (const Openers& boss : kOpeners) {
    const Rig rig = Rig::named(boss.rig);
    for (std::string_view clip : boss.clips) {
      SCOPED_TRACE(fmt::format("{} {}", boss.rig, clip));
      ASSERT_TRUE(rig.has_clip(clip));
      EXPECT_TRUE(rig.has_event(clip, "预警"));
      for (const ClipEvent& event : rig.events(clip)) {
        if (event.name == "预警") break;
        EXPECT_TRUE(is_sound(event.name)) << event.name << " comes before the warning, at " << event.time;
      }
    }
  }
}

}  // namespace
}  // namespace ink
