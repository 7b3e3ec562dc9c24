/*
 * Turns the unlocked and learned talents into bonuses by looking each one up by name in a table of
 * small functions. Some results go into this component's fields, which are registered with the
 * hero's stats on assembly, and others into the shared values of 天赋祝福加成. 天赋加成 clears the totals,
 * applies the rows and then refreshes the stats, in that order, so it can run again at any time.
 * The frame update handles the healing out of a fight with two countdowns, one for the wait and
 * one between heals.
 */
#include "game/hero/talents.h"

#include <string_view>

#include "engine/content/describe.h"
#include "engine/core/strings.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/run/bonuses.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

/// The blessings that the talent of the heavenly palace lays before the hero in a run's first room.
constexpr int kPalaceBlessings = 3;
constexpr float kPercent = 0.01f;

/// What one talent does with its value at its present level. A number taken whole is cut toward zero.
struct TalentRow {
  // Must equal the talent's content name exactly; a talent without a row has no effect here.
  std::string_view name;
  void (*apply)(角色_天赋& talents, const 角色_基础属性& stats, float value);
};

// clang-format off
constexpr TalentRow kTalents[] = {
    {"天赋_战利品", [](角色_天赋&, const 角色_基础属性&, float v) { 天赋祝福加成::天赋额外掉落灵性概率 += v; }},
    // Only when the hero comes into a run's first room: once a run.
    {"天赋_化茧成蝶", [](角色_天赋&, const 角色_基础属性&, float) {
       // 天赋加成 does not clear this flag with the others, so working the bonuses out again leaves it
       // as it stands.
       if (局内状态::是否进入战斗准备房间) 天赋祝福加成::是否拥有天赋复活 = true; }},
    {"天赋_技能大师", [](角色_天赋&, const 角色_基础属性&, float v) { 天赋祝福加成::天赋增加技能攻击力 += v; }},
    {"天赋_骑宠猛攻", [](角色_天赋&, const 角色_基础属性&, float v) { 天赋祝福加成::天赋增加骑宠攻击力 += v; }},
    {"天赋_零元购", [](角色_天赋& t, const 角色_基础属性&, float) { t.是否天赋解锁赊账 = true; }},
    {"天赋_商店会员", [](角色_天赋&, const 角色_基础属性&, float v) { 天赋祝福加成::天赋商店会员折扣 += v; }},
    {"天赋_灵战再生", [](角色_天赋& t, const 角色_基础属性&, float v) {
       t.是否天赋解锁灵战再生 = true;
       t.天赋脱战回复生命值时间 = v; }},
    {"天赋_秘法", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋增加能量回复百分比 += v; }},
    {"天赋_天宫赐福", [](角色_天赋& t, const 角色_基础属性& s, float) {
       // 天赋加成 may run again later in a run, and without this check each call would lay out more
       // blessings.
       if (!局内状态::是否进入战斗准备房间) return;
       const Handle<Object> ahead = s.角色通用脚本 ? s.角色通用脚本->前方位置 : Handle<Object>();
       房间奖励::生成祝福(ahead ? ahead->position() : t.position(), kPalaceBlessings); }},
    {"天赋_强力骑宠", [](角色_天赋&, const 角色_基础属性&, float v) {
       天赋祝福加成::天赋增加骑宠生命值 += static_cast<float>(to_int(v)); }},
    {"天赋_天蚕软甲", [](角色_天赋& t, const 角色_基础属性&, float v) {
       t.天赋受到远程伤害减少百分比 += static_cast<float>(to_int(v)); }},
    {"天赋_紫金葫", [](角色_天赋& t, const 角色_基础属性&, float v) {
       t.是否天赋解锁紫金葫 = true;
       t.紫金葫保留最大灵性 = static_cast<float>(to_int(v)); }},
    {"天赋_天眼通", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋远程伤害加成 += static_cast<float>(to_int(v)); }},
    {"天赋_禁忌术", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋生命偷取加成 += static_cast<float>(to_int(v)); }},
    {"天赋_铁布衫", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋免伤加成 += static_cast<float>(to_int(v)); }},
    {"天赋_千锤百炼", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋白盾加成 += static_cast<float>(to_int(v)); }},
    {"天赋_迅速补给", [](角色_天赋& t, const 角色_基础属性&, float v) {
       t.天赋生命回复加成 += static_cast<float>(to_int(v * kPercent)); }},
    {"天赋_凌波微步", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋闪避加成 += to_int(v); }},
    {"天赋_灵药", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋血瓶加成 += to_int(v); }},
    {"天赋_穿透防御", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋护甲穿透加成 += to_int(v); }},
    {"天赋_坚固护甲", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋护甲加成 += to_int(v); }},
    {"天赋_锻体", [](角色_天赋& t, const 角色_基础属性& s, float v) {
       // The value is a percentage of the base stat, not of the current total, so repeated calls
       // do not compound. A value of 15 on a base of 130 is 19.5 and adds 19.
       t.天赋生命值加成 += to_int(v * static_cast<float>(s.属性_基础生命值) * kPercent); }},
    {"天赋_轻功", [](角色_天赋& t, const 角色_基础属性& s, float v) {
       t.天赋移动速度加成 += to_int(v * static_cast<float>(s.属性_基础移动速度) * kPercent); }},
    {"天赋_致命一击", [](角色_天赋& t, const 角色_基础属性&, float v) { t.天赋暴击率加成 += to_int(v); }},
    {"天赋_武技", [](角色_天赋& t, const 角色_基础属性& s, float v) {
       t.天赋攻击力加成 += to_int(v * static_cast<float>(s.属性_基础攻击力) * kPercent); }},
};
// clang-format on

}  // namespace

/// What the talents add to the hero's stats.
void 角色_天赋::on_assembled() {
  // Registers the fields under this component, so that on_destroy can remove them all in one call.
  // The values are worked out later, in 天赋加成.
  const auto stats = get<角色_基础属性>();
  if (!stats) return;
#define BONUS(stat, field) ADD_BONUS(stats->加成(角色属性::stat), *this, field)
  BONUS(生命值, 天赋生命值加成);
  BONUS(攻击力, 天赋攻击力加成);
  BONUS(移动速度, 天赋移动速度加成);
  BONUS(暴击率, 天赋暴击率加成);
  BONUS(护甲穿透, 天赋护甲穿透加成);
  BONUS(护甲, 天赋护甲加成);
  BONUS(生命偷取, 天赋生命偷取加成);
  BONUS(闪避, 天赋闪避加成);
  BONUS(白盾, 天赋白盾加成);
  BONUS(生命回复, 天赋生命回复加成);
  BONUS(免伤, 天赋免伤加成);
  BONUS(血瓶, 天赋血瓶加成);
#undef BONUS
}

void 角色_天赋::on_start() {
  角色基础属性 = get<角色_基础属性>();
  天赋加成();
}

void 角色_天赋::天赋加成() {
  if (!角色基础属性) 角色基础属性 = get<角色_基础属性>();
  // The rows add to what is there, so without this reset a second call would count each talent
  // twice.
  天赋生命值加成 = 天赋移动速度加成 = 天赋暴击率加成 = 天赋攻击力加成 = 天赋护甲加成 = 天赋护甲穿透加成 = 天赋血瓶加成 =
      天赋闪避加成 = 0;
  天赋生命回复加成 = 天赋白盾加成 = 天赋免伤加成 = 天赋生命偷取加成 = 天赋远程伤害加成 = 天赋受到远程伤害减少百分比 =
      天赋增加能量回复百分比 = 紫金葫保留最大灵性 = 天赋脱战回复生命值时间 = 0;
  是否天赋解锁赊账 = 是否天赋解锁紫金葫 = 是否天赋解锁灵战再生 = false;
  // These are shared and outlive this component, so they have to be cleared here as well.
  天赋祝福加成::天赋增加骑宠生命值 = 天赋祝福加成::天赋增加骑宠攻击力 = 天赋祝福加成::天赋增加技能攻击力 =
      天赋祝福加成::天赋商店会员折扣 = 天赋祝福加成::天赋额外掉落灵性概率 = 0;
  if (!角色基础属性) return;
  for (const 天赋* talent : 背包::天赋背包_已解锁()) {
    // Unlocked is not learned: one that switches something on must have been bought first.
    if (!talent || talent->天赋当前等级 <= 0) continue;
    for (const TalentRow& row : kTalents) {
      if (row.name == talent->name()) row.apply(*this, *角色基础属性, talent->天赋升级数值);
    }
  }
  // Working the bonuses out again also starts the wait over.
  if (是否天赋解锁灵战再生) 自动回复血量计时器.start(天赋脱战回复生命值时间);
  // Has to come after the rows, when the fields hold their final sums.
  角色基础属性->刷新状态加成(刷新原因::重新装配);
}

// Healing stops at once, because on_frame does not reach the heal countdown while this wait is
// running.
void 角色_天赋::受伤重置自动回复时间() {
  if (是否天赋解锁灵战再生) 自动回复血量计时器.start(天赋脱战回复生命值时间);
}

// The wait runs first, and its end starts the heal countdown. With a wait of 5 seconds and an
// interval of 1, the first point comes after about 6.
void 角色_天赋::on_frame() {
  if (自动回复血量计时器.running()) {
    if (!自动回复血量计时器.tick()) return;
    持续回复血量计时器.start(持续回复血量时间);
  }
  if (!是否天赋解锁灵战再生 || !角色基础属性 || !持续回复血量计时器.tick()) return;
  if (角色基础属性->属性_当前生命值 >= static_cast<float>(角色基础属性->属性_最大生命值)) return;
  角色基础属性->回复生命值(1);
  // The ticks stop at full HP, and start again only after the next hit and a new wait.
  if (角色基础属性->属性_当前生命值 < static_cast<float>(角色基础属性->属性_最大生命值)) {
    持续回复血量计时器.start(持续回复血量时间);
  }
}

void 角色_天赋::on_destroy() {
  if (const auto stats = get<角色_基础属性>()) stats->移除加成(*this);
}

COMPONENT(角色_天赋, 持续回复血量时间);

}  // namespace ink
