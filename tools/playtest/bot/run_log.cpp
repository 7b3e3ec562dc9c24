/*
 * Builds the report of a run frame by frame, from the game's own state. Each new scene outside the
 * hub opens a visit, and the frames that follow add their time and lost HP to the latest one. Once
 * the page of victory or defeat is on top the counting stops, and the next new scene hands the
 * report over and starts an empty one.
 */
#include "playtest/bot/run_log.h"

#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/skills/hero_skills.h"
#include "playtest/bot/fighter.h"
#include "playtest/observe.h"

namespace ink::bot {

// A scene entered twice counts as two rooms. The town's part comes as bare pairs without braces,
// and so sits inside this object.
std::string RunReport::json() const {
  float seconds = 0;
  std::string scenes;
  for (const Visit& visit : visits) {
    seconds += visit.seconds;
    scenes +=
        fmt::format(R"({}{{"name": {}, "seconds": {:.0f}, "hurt": {:.0f}, "factor": {}}})", scenes.empty() ? "" : ", ",
                    json_string(visit.scene), visit.seconds, visit.hurt, visit.factor);
  }
  return fmt::format(
      R"({{"result": "{}", "rooms": {}, "seconds": {:.0f}, "scenes": [{}], "parries": {}, "summons": {}, "ridden": {:.0f}, "longest ride": {:.0f}, "hurt riding": {:.0f}, "driven": {:.0f}, "skill": {}, "hero": {}, {}}})",
      cleared ? "clear" : "defeat", visits.size(), seconds, scenes, parries, summons, ridden, longest_ride, hurt_riding,
      driven, json_string(skill), json_string(hero), town.json());
}

std::optional<RunReport> RunLog::follow(bool is_new_scene) {
  const float total = 局内记录::当前游戏承受伤害;
  // Taken before any return, so that HP lost while nothing is recorded does not land on a later
  // visit. If the total drops from 150 to 0 the difference is -150, which counts as 0 below.
  const float hurt = total - std::exchange(hurt_before_, total);
  if (decided_) {
    if (!is_new_scene) return std::nullopt;
    decided_ = false;
    return std::exchange(run_, {});
  }
  // A hero who takes another's place in the hub does not begin a run.
  if (is_new_scene && !局内状态::是否进入主城) {
    // The home page, the tutorial and the hub were no part of this run.
    if (scene_name() == 场景::初始房间) run_ = {};
    run_.visits.push_back({.scene = scene_name(), .factor = 局内状态::难度系数});
  }
  if (run_.visits.empty()) return std::nullopt;
  if (!角色状态::当前角色.empty()) run_.hero = 角色状态::当前角色;
  count_parries();
  count_rides();
  if (const 技能* first = 背包::技包_当前携带().物品列表.empty() ? nullptr : 背包::技包_当前携带().物品列表.front())
    run_.skill = first->技能名称;
  run_.visits.back().seconds += kFrameLength;
  run_.visits.back().hurt += std::max(hurt, 0.0f);
  // Needs count_rides to have run in this frame, as it sets rides_.
  if (rides_) run_.hurt_riding += std::max(hurt, 0.0f);
  run_.cleared = is_top_page(name_of(页面::通关页面));
  decided_ = run_.cleared || is_top_page(name_of(页面::失败页面));
  return std::nullopt;
}

void RunLog::count_parries() {
  std::set<std::uint64_t> reeling;
  for (const Collider* body : find_enemies()) {
    const auto enemy = body->get<敌人_基础属性>();
    if (!enemy->skeletonAnimation || enemy->skeletonAnimation->current() != "injured_tanfang") continue;
    reeling.insert(body->id());
    // Counts the frame in which the clip begins: an enemy that reels for 30 frames on end is one
    // parry, and one that stops and reels again is two.
    if (!reeling_.contains(body->id())) ++run_.parries;
  }
  reeling_ = std::move(reeling);
}

void RunLog::count_rides() {
  rides_ = false;
  const Handle<角色_基础属性> stats = find_hero();
  if (!stats) return;
  const bool summoned = stats->角色技能 && stats->角色技能->记录召唤神兽;
  // The exchange runs only while a beast is out, so one summons counts once however long it stays.
  if (summoned && !std::exchange(summoned_, true)) ++run_.summons;
  summoned_ = summoned;
  const Handle<角色_通用操作> hero = stats->角色通用操作;
  const bool on_one = hero && hero->当前控制 == 控制对象::坐骑 && hero->记录当前骑宠;
  const auto mount = on_one ? hero->记录当前骑宠->get<坐骑_控制>() : Handle<坐骑_控制>();
  // A mount with no item behind it counts as a skill's vehicle.
  if (mount && !mount->坐骑物品) run_.driven += kFrameLength;
  const bool rides = summoned && on_one && hero->记录当前骑宠 == stats->角色技能->记录召唤神兽;
  rides_ = rides;
  if (!rides) {
    // Getting off ends the ride: 12 seconds and then 8 make 20 ridden, with 12 the longest.
    ride_ = 0;
    return;
  }
  ride_ += kFrameLength;
  run_.ridden += kFrameLength;
  run_.longest_ride = std::max(run_.longest_ride, ride_);
}

}  // namespace ink::bot
