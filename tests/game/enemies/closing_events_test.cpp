// States are opened by code and closed by animation events, so a clip that lacks its event leaves a fighter stuck:
// invincible, attacking for ever, or with its blade still out.
#include <map>

#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/core/strings.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "support/engine_test.h"

namespace ink {
namespace {

struct Duty {
  std::string_view clip;
  std::vector<std::string_view> events;
};

const std::vector<Duty> kEnemyDuties = {
    {"idle", {}},
    {"injured", {}},
    {"出场", {"出场结束"}},
    {"injured_tanfang", {"attack_over", "collider_over", "弹反状态结束", "冲刺位移结束"}},
};
const std::vector<Duty> kLaunchedEnemyDuties = {
    {"fly_1", {"attack_over", "collider_over", "弹反状态结束"}},
    {"fly_2", {"attack_over", "collider_over", "弹反状态结束"}},
    {"fly_3", {"attack_over", "collider_over", "弹反状态结束"}},
    {"fly_4", {"attack_over", "collider_over", "弹反状态结束", "冲刺位移结束"}},
};
const std::vector<Duty> kHeroDuties = {
    {"idle", {}},
    {"出场", {"出场结束"}},
    {"injured", {"injured_over"}},
    {"fly_4", {"结束被击飞状态"}},
};

/// Clips that only an event of their own ends: a rat's block, an archer's roll.
const std::vector<Duty> kSelfEndingClips = {
    {"格挡", {"格挡结束"}},
    {"sprint", {"sprint_over"}},
};
/// A brute's countdown is armed again only as a hurt ends.
const std::vector<Duty> kBruteDuties = {
    {"injured", {"受伤结束"}},
    {"injured_tanfang", {"受伤结束"}},
    {"fly_4", {"受伤结束"}},
};
/// Kinds that are invincible while they appear, and must not be for long.
const std::map<std::string_view, float> kLongestEntrance = {{"敌人_荒漠石龙", 2.5f}, {"敌人精英_巨蜥", 3}};

/// Every clip that is named as an attack ends one, but for these, which lead on to another clip, and the Mechanic's
/// held fire, which loops until attack is let go. A brute's charge winds up, and then runs until its time is up. The
/// War-Clan Girl's dive and her charge's dash loop until she lands or the dash runs out, and what ends them plays the
/// next clip.
bool ends_an_attack(std::string_view clip) {
  if (!clip.starts_with("attack") && !clip.starts_with("攻击")) return false;
  if (clip.starts_with("attack/attack_长按_")) return false;
  return !is_one_of(clip,
                    {"attack_ready", "攻击_3准备", "攻击_3冲刺", "attack/蓄力", "attack/攻击上冲_循环",
                     "attack/attack_sky_xiachong", "attack/蓄力冲刺中", "攻击5_起跳", "攻击5_起跳后空中", "攻击5_落地",
                     "攻击5_攻击中", "攻击5_开始掉落", "攻击5_掉落", "攻击5_攻击结束起跳", "攻击5_攻击结束空中",
                     // The undead warlord's dash and leaps, which his code leads on to their last clip.
                     "攻击_4准备冲刺", "攻击_4冲刺中", "攻击_5准备跳跃", "攻击_5跳跃中", "攻击_5跳跃落地未结束",
                     // The fire dragon's dives, which his timers bring up again with a clip that ends them.
                     "攻击_3_消失", "攻击_3_消失闲置", "攻击_7_消失", "攻击_7_消失闲置", "攻击_7_出现攻击"});
}

void expect_duties(const Rig& rig, const std::vector<Duty>& duties) {
  for (const Duty& duty : duties) {
    EXPECT_TRUE(rig.has_clip(duty.clip)) << "no clip " << duty.clip;
    for (std::string_view event : duty.events) {
      EXPECT_TRUE(rig.has_event(duty.clip, event)) << duty.clip << " lacks " << event;
    }
  }
}

void expect_attacks_to_end(const Rig& rig) {
  for (const std::string& clip : rig.clip_names()) {
    if (!ends_an_attack(clip)) continue;
    EXPECT_TRUE(rig.has_event(clip, "attack_over") || rig.has_event(clip, "attack_over_jump")) << clip << " never ends";
    for (const auto& [opens, closes] : {std::pair{"collider", "collider_over"},
                                        {"攻击碰撞体激活", "攻击碰撞体隐藏"},
                                        {"弹反状态", "弹反状态结束"},
                                        {"冲刺位移", "冲刺位移结束"},
                                        {"嘴巴攻击", "嘴巴攻击结束"},
                                        {"喷出熔岩", "喷出熔岩结束"},
                                        {"攻击6开始", "攻击6结束"}}) {
      EXPECT_TRUE(!rig.has_event(clip, opens) || rig.has_event(clip, closes)) << clip << " lacks " << closes;
    }
  }
}

class ClosingEvents : public EngineTest {
 protected:
  ClosingEvents() : EngineTest("inkbeast") {}
};

TEST_F(ClosingEvents, EveryFightersClipsCloseWhatTheyOpen) {
  int checked = 0;
  for (const std::string& name : entry_names("templates")) {
    examine_template(name, [&](Object& root) {
      const auto skeleton = root.get<Skeleton>();
      const auto enemy = root.get<敌人_基础属性>();
      if (!skeleton || !skeleton->rig || !(enemy || root.get<角色_通用操作>())) return;
      SCOPED_TRACE(name);
      ++checked;
      expect_duties(skeleton->rig, enemy ? kEnemyDuties : kHeroDuties);
      if (enemy && (enemy->是否可以被击飞 || enemy->是否可以被破掉霸体))
        expect_duties(skeleton->rig, kLaunchedEnemyDuties);
      expect_attacks_to_end(skeleton->rig);
      if (!enemy) return;
      for (const Duty& duty : kSelfEndingClips) {
        if (skeleton->rig.has_clip(duty.clip)) expect_duties(skeleton->rig, {duty});
      }
      if (skeleton->rig.has_clip("攻击_3冲刺")) expect_duties(skeleton->rig, kBruteDuties);
      if (const auto longest = kLongestEntrance.find(name); longest != kLongestEntrance.end()) {
        EXPECT_LE(skeleton->rig.length("出场"), longest->second);
      }
    });
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace ink
