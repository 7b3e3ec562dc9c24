// An enemy's death: what is counted, who is told, what drops, and what a boss's fall does to the run.
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pool/object_pool.h"
#include "game/run/bonuses.h"
#include "game/run/hero_state.h"
#include "game/run/rewards.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/scene_pictures.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"
#include "game/world/drops.h"
#include "game/world/room_spawner.h"
#include "game/world/trigger_region.h"

namespace ink {
namespace {

using Enemy = 敌人_基础属性;
using Hit = 敌人受伤参数;

constexpr float kHideChance = 0.01f;
constexpr float kSpiritChance = 0.4f;
constexpr float kShardChance = 0.1f;
constexpr float kPartChance = 0.1f;
constexpr float kPoisonCloudChance = 0.5f;
constexpr int kBossParts = 3;
constexpr int kBossBlessings = 3;
constexpr int kMerchantBeatenStage = 8;
/// The Taotie gains a point of attack for every so many kills, up to a limit.
constexpr int kTaotieKillsPerPoint = 10;
constexpr int kTaotieMostPoints = 10;

// The quest step and the saved total count a kill by any mount. What follows the name check is for
// that one mount alone.
void count_mount_kill(const Hit& hit) {
  宗门任务管理器::更新任务进度("神兽之友", 1);
  存储控制器::保存累计数值("累计神兽击败敌人");
  if (hit.传入骑宠名称 != "饕餮") return;
  const int kills = ++天赋祝福加成::饕餮击杀敌人数量;
  // Integer division: 9 kills give 0, 10 give 1, and from 100 on the bonus stays at 10 while the
  // count still climbs.
  天赋祝福加成::饕餮被动增加神兽攻击力 = std::min(kills / kTaotieKillsPerPoint, kTaotieMostPoints);
  // Refreshed only after the new bonus is stored. Without a controller in the hit, the bonus is
  // kept all the same.
  if (hit.坐骑控制脚本) hit.坐骑控制脚本->刷新神兽攻击力();
}

// Asks nothing of the hit's hero handles, so a death that no hero caused is counted too.
void count_kill(const Enemy& enemy, const Hit& hit) {
  if (settings().是否加入宗门任务系统 && dice().chance(kHideChance)) 房间奖励::生成兽皮(enemy.center());
  宗门任务管理器::更新任务进度("敌人杀手", 1);
  存储控制器::保存累计数值("累计击败敌人");
  if (hit.传入是否骑宠攻击) count_mount_kill(hit);
}

// Each handle is tested by itself, so a hit may carry any part of the hero.
void tell_hero(const Enemy& enemy, const Hit& hit) {
  if (hit.传入角色基础属性) release_orb(池::能量特效, enemy.center(), hit.传入角色基础属性);
  if (hit.传入角色技能) hit.传入角色技能->击败敌人生成效果(enemy.center());
  if (hit.传入角色祝福) {
    hit.传入角色祝福->击败敌人生成效果({.敌人中心位置 = enemy.center(),
                                        .是否毒素中 = enemy.敌人负面效果脚本->是否毒素中,
                                        .敌人类型 = enemy.敌人类型,
                                        .是否对角色造成伤害 = enemy.是否对角色造成伤害,
                                        .敌人攻击力 = enemy.属性_攻击力,
                                        .是否骑宠攻击 = hit.传入是否骑宠攻击});
  }
}

// The two notices are independent: a boss in a boss room that is also an area fight ends the
// spawner's fight and lowers the area's count.
void tell_room(const Enemy& enemy) {
  if (enemy.是否boss && 局内状态::当前房间类型 == 房间::boss) {
    if (const auto spawner = find_room_spawner()) {
      spawner->结束战斗();
    } else {
      log_warning("{}: 未找到敌人生成存放对象池", enemy.name());
    }
  }
  if (!局内状态::是否区域战斗) return;
  if (局内状态::区域触发敌人脚本) {
    局内状态::区域触发敌人脚本->敌人数量减少();
  } else {
    log_warning("{}: 未找到区域触发敌人脚本", enemy.name());
  }
}

void drop_resources(const Enemy& enemy) {
  // The initial number goes through 生成掉落资源数量 first, so the numbers below are inputs to it and not
  // the final amounts.
  const auto drop = [&](池 kind, int initial) { release_resources(kind, 生成掉落资源数量(initial), enemy.center()); };
  const bool mechanic = 角色状态::当前角色 == 英雄::机械师;
  // The bonus is held in percent, so 15 becomes a chance of 0.15. This roll is apart from the
  // ordinary one below, and one death can pass both.
  if (dice().chance(天赋祝福加成::天赋额外掉落灵性概率 * 0.01f)) {
    drop(池::资源_灵性, dice().whole(8, 15));
    log_debug("天赋额外掉落");
  }
  if (dice().chance(kSpiritChance)) drop(池::资源_灵性, dice().whole(1, 5));
  if (dice().chance(kShardChance)) drop(池::资源_血瓶碎片, 1);
  // The roll comes before the test for the hero, so it is made for every hero. Swapping them would
  // change how many numbers are drawn.
  if (dice().chance(kPartChance) && mechanic) drop(池::资源_零件, 1);
  if (mechanic && enemy.是否boss) drop(池::资源_零件, kBossParts);
}

// The bound is never under 2, so counts 0 and 1 always pass and at least two coins fall.
void drop_silver(const Enemy& enemy) {
  // The bound is drawn anew for each coin, which favours small handfuls.
  for (int count = 0; count < dice().whole(2, 6); ++count) release_resources(池::资源_银子, 1, enemy.position());
}

void 掉落武器(const Enemy& enemy) {
  const std::string& type = enemy.敌人类型;
  // In percent, unlike the fractions at the top. An elite at difficulty 2 has 5 + 5 = 10, a boss
  // at difficulty 3 has 20 + 10 = 30.
  float percent = type == 敌人种类::boss ? 20 : type == 敌人种类::精英怪 ? 5 : 0.1f;
  percent += 局内状态::当前难度 >= 3 ? 10 : 局内状态::当前难度 == 2 ? 5 : 0;
  房间奖励::生成武器(enemy.敌人通用脚本->敌人头顶位置->position(), percent);
}

void leave_poison_cloud(Enemy& enemy) {
  const auto cloud = 对象池::获得(池::巨蛇毒雾, enemy.position() + Vec2(dice().fraction(-1, 1), 0));
  // A plain set_owner would not do: die destroys the enemy soon after, and can_hurt_hero refuses a
  // box whose owner is gone unless it was told to outlive it.
  if (cloud) cloud->get<敌人攻击碰撞>()->outlive(enemy);
}

void reward_boss_kill(const Enemy& boss, const Hit& hit) {
  宗门任务管理器::更新任务进度("打领主", 1);
  门派状态::声望增加(boss.声望);
  if (!局内记录::是否在boss关卡受伤) 场景控制器::解锁steam成就("ACH_BOSS_NO_DAMAGE");
  // Only the killing blow counts here: the mount must have dealt this very hit.
  if (hit.传入是否骑宠攻击 && hit.传入骑宠名称 == "鸡你太美") 场景控制器::解锁steam成就("YC_CHICKEN_BOSS_KILL");
}

void finish_level(const Enemy& boss) {
  敌人图片不再显示();
  局内记录::是否计时游戏时间 = false;
  局内状态::关卡层数_当前 = 0;
  if (const auto hud = find_hud()) hud->消灭boss时销毁血量和资源位置归零();
  // With a highest level of 3, a boss beaten on level 2 leads to level 3, blessings and the choice
  // of a room. One beaten on level 3 completes the run and the level stays.
  if (局内状态::关卡_当前 < 局内状态::关卡_最高) {
    ++局内状态::关卡_当前;
    房间奖励::生成祝福(boss.center(), kBossBlessings);
    expect_page(页面::选择房间);
  } else {
    场景控制器::通关();
  }
  // Must come last, as it is given the level and floor that were changed above.
  场景控制器::刷新当前地图列表(局内状态::关卡_当前, 局内状态::关卡层数_当前);
}

}  // namespace

// The helpers all read the living object, so destroying it has to be the final step. What the hit
// knows of the hero decides only some of the drops; the counting, the boss's rewards and the
// weapon roll happen regardless.
void 敌人_基础属性::die(const 敌人受伤参数& hit) {
  // First of all, so that whatever the hero's hooks set off cannot kill it a second time.
  const bool in_flight = 是否被击飞中();
  set_state(敌人状态::死亡);
  count_kill(*this, hit);
  敌人通用脚本->环上所有子物体返回对象池();
  tell_hero(*this, hit);
  tell_room(*this);

  // The holder's children are counted as the enemies that are left.
  object().set_parent(nullptr);
  属性_生命值 = 0;
  skeletonAnimation->clear();
  // An enemy already in the air keeps its flight and gets no second push. The answer was taken
  // before the state changed to dead.
  if (!in_flight) 被击退(hit.传入是否角色攻击, hit.传入攻击物体位置);
  对象池::获得(池::死亡效果, position());

  const bool has_hero = hit.传入角色基础属性 != nullptr;
  // Dropped before finish_level moves the run on, so the level and floor are still those of the
  // fight.
  if (has_hero) drop_resources(*this);
  if (是否boss) {
    reward_boss_kill(*this, hit);
    finish_level(*this);
  }
  // Its fight trigger, if one brought it in, opens the arena; a boss that a room's fight brought in falls as an elite.
  if (const auto boss = get<Boss>()) boss->被击败();
  if (是否商店商人) UI界面::对话页面显示("商人", kMerchantBeatenStage);
  // The flag is tested first, so enemies without a cloud use up no roll.
  if (是否死后留下毒雾 && dice().chance(kPoisonCloudChance)) leave_poison_cloud(*this);
  if (是否死亡掉落银子 && has_hero) drop_silver(*this);
  掉落武器(*this);
  object().destroy();
}

}  // namespace ink
