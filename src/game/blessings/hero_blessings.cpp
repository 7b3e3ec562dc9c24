/*
 * Ties the carried blessings to the hero's life and answers questions about their state. Assembly
 * registers their sums with the hero's stats, the start of a battle room restores the saved stacks
 * before the HUD draws from them, and destruction withdraws what was registered. The effects filed
 * elsewhere share the cooldown gate `就绪`, while icons read the same countdowns by blessing name.
 */
#include "game/blessings/hero_blessings.h"

#include "engine/content/describe.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/stat_bonuses.h"

namespace ink {

/// What the blessings add to the hero's stats.
void 角色_祝福::on_assembled() {
  const auto stats = get<角色_基础属性>();
  if (!stats) return;
// Several fields may feed one stat. Each is registered with this component as its owner, which is
// how `on_destroy` takes them all off at once.
#define BONUS(stat, field) ADD_BONUS(stats->加成(角色属性::stat), *this, field)
  BONUS(生命值, 祝福生命值加成);
  BONUS(攻击力, 祝福攻击力加成);
  BONUS(攻击力, 龙灵生息攻击力加成);
  BONUS(攻击力, 盗吞兽攻击力加成);
  BONUS(攻击力, 血怒咆哮攻击力加成);
  BONUS(攻击力, 战意激增攻击力加成);
  BONUS(攻击力, 掠夺之力攻击力加成);
  BONUS(攻击力, 疾风之心攻击力加成);
  BONUS(移动速度, 祝福速度加成);
  BONUS(移动速度, 风之奔袭速度加成);
  BONUS(移动速度, 疾行庇佑速度加成);
  BONUS(移动速度, 再生移动速度加成);
  BONUS(暴击率, 风之奔袭暴击率加成);
  BONUS(暴击率, 祝福暴击率加成);
  BONUS(护甲, 坚韧护甲加成);
  BONUS(生命偷取, 祝福生命偷取加成);
  BONUS(生命偷取, 保命技巧生命偷取加成);
  BONUS(白盾, 祝福白盾加成);
  BONUS(冷却缩减, 祝福冷却缩减加成);
  BONUS(生命回复, 祝福生命回复加成);
  BONUS(血瓶回复生命值, 生命恩赐生命回复加成);
  BONUS(召唤物, 造物本源之力数量);
  BONUS(召唤物, 祝福召唤物加成);
#undef BONUS
}

void 角色_祝福::on_create() {
  角色基础属性 = get<角色_基础属性>();
  角色通用脚本 = get<角色通用>();
}

void 角色_祝福::on_start() {
  const auto 羁绊祝福页面脚本 = find_blessing_hud();
  if (!羁绊祝福页面脚本) log_warning("角色_祝福: 未找到羁绊祝福页面");
  if (局内状态::是否正在战斗中) {
    存储控制器::读取角色祝福(*this);
    // In a run's first room the slot file still holds the last run's stacks.
    if (局内状态::关卡_当前 == 1 && 局内状态::关卡层数_当前 == 0) 龙灵生息叠加层数 = 灵魂残响获得灵魂碎片 = 0;
    if (羁绊祝福页面脚本) 羁绊祝福页面脚本->刷新羁绊祝福列表(*this);
  }
  if (羁绊祝福页面脚本) 羁绊祝福页面脚本->角色祝福 = this;
  if (const auto hud = find_hud()) hud->刷新本源之力列表(*this);
}

/// These have no life of their own, and would hang about in the next room.
void 角色_祝福::on_destroy() {
  对象池::返回(池::盗吞兽, 记录盗吞兽);
  伴生雷球消失();
  if (const auto stats = get<角色_基础属性>()) stats->移除加成(*this);
}

const 本源之力* 角色_祝福::本源之力状态(std::string_view 标签名称) const {
  // The result points into this component's own array, so it must not be kept beyond the
  // component's life.
  const auto found = std::ranges::find(本源之力列表, 标签名称, &本源之力::名称);
  return found == 本源之力列表.end() ? nullptr : &*found;
}

std::optional<角色_祝福::冷却状态> 角色_祝福::冷却(std::string_view 物品名称) const {
  // This one's cooldown outlasts the hero.
  if (物品名称 == "命运挽歌") return 冷却状态{UI界面通用::命运挽歌冷却计时器.left(), UI界面通用::命运挽歌冷却时间};

// Builds the name and both members from one word: `TIMED(剑气)` reads `剑气冷却计时器` and `剑气冷却时间`. A
// blessing added to the table needs members named in this way.
#define TIMED(name)                                    \
  {                                                    \
#name, { name##冷却计时器.left(), name##冷却时间 } \
  }
  const std::pair<std::string_view, 冷却状态> timed[] = {
      TIMED(灭绝雷霆), TIMED(寒冰护盾), TIMED(幽灵体),   TIMED(虚幻灵兽), TIMED(剑气),     TIMED(最后曙光),
      TIMED(无情处决), TIMED(疾行庇佑), TIMED(赤焰),     TIMED(迅影斩击), TIMED(剑阵),     TIMED(盗吞兽),
      TIMED(复仇火焰), TIMED(剑痕),     TIMED(追魂影步), TIMED(风之奔袭), TIMED(虚空子弹), TIMED(凝视),
      TIMED(荆棘球阵), TIMED(毒爆),     TIMED(伴生雷球), TIMED(双生护体)};
#undef TIMED
  for (const auto& [name, cooldown] : timed) {
    if (name == 物品名称) return cooldown;
  }
  return std::nullopt;
}

std::optional<int> 角色_祝福::叠加层数(std::string_view 物品名称) const {
  if (物品名称 == "龙灵生息") return 龙灵生息叠加层数;
  if (物品名称 == "灵魂残响") return 灵魂残响获得灵魂碎片;
  if (物品名称 == "飞贼") return 飞贼层数;
  return std::nullopt;
}

bool 角色_祝福::就绪(bool 是否装备, Countdown& 冷却计时器, float 冷却时间) const {
  // A true answer spends the cooldown, so callers should test their other conditions first. A
  // refusal leaves the countdown untouched.
  if (!是否装备 || 冷却计时器.running()) return false;
  冷却计时器.start(角色基础属性->缩减后冷却(冷却时间));
  return true;
}

bool 角色_祝福::是否低血量() const {
  constexpr float kLowHealthPercent = 30;
  // Cross-multiplying avoids a division, and the limit itself counts as low: with a maximum of
  // 300, health 90 gives 9000 <= 9000 and passes, while 91 does not.
  return 角色基础属性->属性_当前生命值 * 100 <= 角色基础属性->属性_最大生命值 * kLowHealthPercent;
}

void 角色_祝福::发送光球(Vec2 位置) const { 对象池::获得(池::光球, 位置, {.传入目标位置 = 角色通用脚本->中点位置}); }

COMPONENT(角色_祝福, 龙灵生息叠加层数, 灵魂残响获得灵魂碎片, 飞贼层数, 祝福加成刷新);

}  // namespace ink
