/*
 * Sets up the hero's stats and changes those that are spent: HP, energy and the stop on control.
 * On assembly it finds the sibling components and registers its own bonuses. On start it resets
 * each stat to its base, shows the HUD and, if a fight is under way, loads the saved run over the
 * reset values. Sums are not worked out here but by 刷新状态加成, so a changed bonus or base reaches its
 * stat only when that or the stat's own 赋值 runs.
 */
#include "game/hero/hero_stats.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/status_effects.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_moves.h"
#include "game/hero/interaction.h"
#include "game/hero/talents.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

/// A hundred points of life steal heal 30 % of the damage.
constexpr float kHealedPerLifeStealPoint = 0.003f;

// Empty sockets are left out, so a name's place in the result need not match its socket.
std::vector<std::string> names_in(const ink::附魔背包& sockets) {
  std::vector<std::string> names;
  for (const 附魔* enchantment : sockets) {
    if (enchantment) names.push_back(enchantment->附魔名称);
  }
  return names;
}

}  // namespace

// One list for each stat, indexed by the enum's value. That holds because the enum and kHeroStats
// are generated from the same rows in the same order.
struct 角色_基础属性::Bonuses : std::array<加成列表, std::size(kHeroStats)> {};

// Defined here because the unique_ptr members point to types the header only declares; creating
// and destroying them needs the full definitions.
角色_基础属性::角色_基础属性() : 武器连击(std::make_unique<武器连击设定>()), 属性加成(std::make_unique<Bonuses>()) {}
角色_基础属性::~角色_基础属性() = default;

加成列表& 角色_基础属性::加成(角色属性 属性) { return (*属性加成)[static_cast<std::size_t>(属性)]; }

Handle<角色_基础属性> find_hero() { return find_tagged<角色_基础属性>(标签::角色); }

void 角色_基础属性::on_assembled() {
  角色通用操作 = get<角色_通用操作>();
  角色祝福 = get<角色_祝福>();
  角色技能 = get<角色_技能>();
  角色天赋 = get<角色_天赋>();
  角色神兽祝福 = get<角色_神兽祝福>();
  角色通用脚本 = get<角色通用>();
  负面效果 = get<敌人_负面效果>();
  skeletonAnimation = object().get_in_children<Skeleton>();
  if (角色通用脚本) 角色中点位置 = 角色通用脚本->中点位置;
  添加自身加成();
}

/// The bonuses that the hero keeps here: what the run has bought and found, the sword array and the charge.
void 角色_基础属性::添加自身加成() {
#define BONUS(stat, source, field) ADD_BONUS(加成(角色属性::stat), source, field)
  BONUS(生命值, *this, 药剂师增加最大生命值);
  BONUS(攻击力, *this, 修罗雕像增加攻击力);
  BONUS(攻击力, *this, 剑阵增加攻击力);
  BONUS(移动速度, *this, 药剂师增加移动速度);
  BONUS(移动速度, *this, 剑阵移动速度加成);
  BONUS(闪避, *this, 剑阵闪避加成);
  // The controller is the source of this one, so removing the bonuses of this component would
  // leave it in place.
  if (角色通用操作) BONUS(免伤, *角色通用操作, 蓄力免伤加成);
  BONUS(免伤, *this, 药剂师增加免伤);
  BONUS(免伤, *this, 剑阵免伤加成);
  BONUS(掉落资源, *this, 药剂师增加掉落资源);
#undef BONUS
}

// Every list is searched, since one source may add to several stats. The summed fields keep their
// old values until they are worked out again.
void 角色_基础属性::移除加成(const Component& 来源) {
  for (加成列表& bonuses : *属性加成) bonuses.移除(来源);
}

void 角色_基础属性::on_create() {
  skeletonAnimation->events.subscribe(this, &角色_基础属性::HandleAnimationEvent);
  UI界面通用::切场页面淡入();
  角色状态::是否重新刷新药剂师按键 = true;
}

void 角色_基础属性::on_start() {
  重置角色基础属性();
  if (const auto hud = find_status_hud()) {
    hud->切换人物(角色头像, 属性_最大生命值, 属性_当前能量条, 属性_最大能量条, 属性_最大血瓶, 属性_当前白盾);
  }
  if (局内状态::是否正在战斗中) 读取本局状态();
  角色状态::是否角色死亡 = false;
}

void 角色_基础属性::on_frame() {
  更新无敌状态();
  更新武器效果();
}

void 角色_基础属性::读取本局状态() {
  角色祝福->祝福加成刷新();
  存储控制器::读取角色属性();
  刷新附魔();
  刷新武器();
  // 刷新武器 sums the stats only when it finds the weapon in the bag. This call covers the case where
  // it does not.
  刷新状态加成(刷新原因::重新装配);
  if (!局内状态::是否通关) 局内记录::是否计时游戏时间 = true;
}

void 角色_基础属性::重置角色基础属性() {
// Each sum starts as its bare base, with no bonuses in it yet.
#define STAT(name, type, base, initial, sum, cap) sum = base;
#include "game/hero/hero_stats.inc"
  属性_当前生命值 = static_cast<float>(属性_基础生命值);
  属性_当前血瓶 = 属性_基础血瓶;
  属性_最大能量条 = 属性_基础能量条;
  属性_当前能量条 = 0;
  属性_当前能量 = 属性_最大能量;
  修罗雕像增加攻击力 = 0;

  角色通用操作->刷新冲刺冷却时间();
  刷新当前生命值();
  if (const auto hud = find_status_hud()) hud->刷新血瓶剩余瓶数(属性_当前血瓶);
  角色技能->重置附魔等级();

  // The default goes in first because 刷新武器 falls back on this name when no weapon has been saved.
  当前武器 = 默认武器;
  if (默认武器) {
    角色通用操作->专属操作->换上武器(*默认武器);
    召唤物基础数量 = 默认武器->召唤物数量;
    当前武器名称 = 默认武器->枪名称;
  }
  刷新武器();
  if (局内状态::是否进入主城) 清除药剂师加成();
}

void 角色_基础属性::清除药剂师加成() {
  药剂师增加免伤 = 药剂师增加掉落资源 = 药剂师增加最大生命值 = 药剂师增加移动速度 = 0;
  // Saved at once, so that a later load does not bring the old bonuses back.
  存储控制器::保存角色药剂师增加属性();
}

void 角色_基础属性::刷新附魔() {
  附魔背包0 = names_in(背包::附魔背包0());
  附魔背包1 = names_in(背包::附魔背包1());
  附魔背包2 = names_in(背包::附魔背包2());
}

void 角色_基础属性::刷新当前生命值() {
  if (const auto hud = find_status_hud()) hud->刷新角色当前生命值状态显示(属性_当前生命值, 属性_最大生命值);
}

void 角色_基础属性::刷新当前白盾() {
  if (const auto hud = find_status_hud()) hud->刷新角色白盾(属性_当前白盾);
}

void 角色_基础属性::回复生命值(float 数值) {
  const auto full = static_cast<float>(属性_最大生命值);
  if (是否死亡 || 属性_当前生命值 >= full) return;
  // Healing stops at the maximum: 95 of 100 healed by 10 gives 100. A dead or full hero has
  // already left above, without the effect or the blessings' response.
  属性_当前生命值 = std::min(full, 属性_当前生命值 + 数值);
  刷新当前生命值();
  对象池::获得(池::回复生命, 中点());
  角色祝福->回复生命值生成效果();
}

void 角色_基础属性::角色生命偷取(int 伤害) {
  // Every hit of the hero's comes through here, and one that steals nothing must not look like a heal.
  const float stolen = 属性_当前生命偷取 * static_cast<float>(伤害) * kHealedPerLifeStealPoint;
  // With 10 points of life steal, a hit for 50 gives 10 * 50 * 0.003 = 1.5 HP.
  if (stolen > 0) 回复生命值(stolen);
}

void 角色_基础属性::回复能量条(float 数值) {
  if (属性_当前能量 >= 属性_最大能量) return;
  float gain = 数值 + static_cast<float>(角色祝福->机械之心增加能量);
  // The talent's percentage applies to the blessing's share as well: 2 + 1 with 50 % more is 4.5.
  gain += gain * 角色天赋->天赋增加能量回复百分比 * 0.01f;

  const auto hud = find_status_hud();
  // With a bar of 30 and a gain of 4, 25 becomes 29, while 26 or more turns into a pip and the bar
  // restarts at 0. Whatever exceeds the maximum is dropped, and one call yields at most one pip.
  if (属性_当前能量条 < 属性_最大能量条 - gain) {
    属性_当前能量条 += gain;
  } else {
    属性_当前能量条 = 0;
    ++属性_当前能量;
    if (hud) hud->刷新角色当前能量显示(属性_当前能量);
    角色通用脚本->刷新角色当前能量显示(属性_当前能量);
  }
  if (hud) hud->刷新角色当前能量状态显示(属性_当前能量条, 属性_最大能量条);
}

void 角色_基础属性::角色短暂停止操作(float 时长) {
  角色通用操作->是否停止角色控制 = true;
  after(seconds(时长), [this] { 角色通用操作->give_control_back(); });
}

COMPONENT(角色_基础属性, 角色名字, 角色描述, 角色立绘, 角色头像, 是否显示武器切换, (属性_基础生命值, at_least(1)),
          属性_基础攻击力, 属性_基础移动速度, 属性_基础暴击率, 属性_基础暴击伤害百分比, 属性_基础护甲,
          属性_基础护甲穿透, 属性_基础冷却缩减, 属性_基础血瓶, 属性_基础生命回复, 基础血瓶回复生命值, 属性_基础闪避,
          属性_基础能量条, 属性_基础生命偷取, 属性_基础白盾, 属性_基础韧性, 属性_基础免伤, 空中击飞最大次数,
          召唤物基础数量, 属性_最大能量, 无敌状态时间, 默认武器, 角色攻击碰撞脚本, 角色选择, 负面效果脚本,
          属性_最大生命值, 属性_当前生命值, 属性_当前血瓶, 属性_当前攻击力, 属性_当前暴击率, 属性_当前能量,
          当前武器名称, 是否无敌状态, 是否死亡);

}  // namespace ink
