// Each of the hero's stats, as the sum of its base and its bonuses.
#include "game/blessings/hero_blessings.h"
#include "game/enemies/status_effects.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/other_heroes.h"
#include "game/hero/talents.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/run_state.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr int kMaxDodge = 60;
constexpr int kMaxCooldownReduction = 90;
constexpr float kMaxDamageReduction = 80;
/// HP and attack while `测试加大量血量和攻击力` is set.
constexpr int kTestValue = 10000;

/// Each term drops its own fraction.
template <class... Terms>
int whole_sum(Terms... terms) {
  return (static_cast<int>(terms) + ...);
}

template <class... Terms>
float sum(Terms... terms) {
  return (static_cast<float>(terms) + ...);
}

}  // namespace

void 角色_基础属性::刷新状态加成(bool 是否重新生成剑灵) {
  角色闪避赋值();
  角色白盾赋值();
  角色生命偷取赋值();
  角色生命值赋值();
  角色护甲赋值();
  角色韧性赋值();
  角色移动速度赋值();
  角色暴击率赋值();
  角色攻击力赋值();
  角色血瓶回复生命值赋值();
  角色护甲穿透赋值();
  角色冷却缩减赋值();
  角色生命回复赋值();
  角色暴击伤害赋值();
  角色免伤赋值();
  角色掉落资源赋值();
  角色血瓶赋值();
  角色召唤物赋值();

  刷新当前生命值();
  if (const auto hud = find_status_hud()) {
    hud->刷新角色当前能量状态显示(属性_当前能量条, 属性_最大能量条);
    hud->刷新角色状态最大值(属性_最大生命值, 属性_当前能量条, 属性_最大能量条, 属性_最大血瓶);
    hud->刷新血瓶剩余瓶数(属性_当前血瓶);
  }
  刷新当前白盾();

  角色通用操作->刷新冲刺冷却时间();
  刷新角色子弹数量();
  if (const auto 剑十三脚本 = get<操作_剑十三>(); 剑十三脚本 && 是否重新生成剑灵) 剑十三脚本->重新生成剑灵();
}

void 角色_基础属性::角色生命值赋值() {
  属性_最大生命值 =
      whole_sum(属性_基础生命值, 药剂师增加最大生命值, 角色祝福->祝福生命值加成, 角色天赋->天赋生命值加成);
  if (局内状态::测试加大量血量和攻击力) 属性_最大生命值 = kTestValue;
  if (局内状态::是否进入主城) 属性_当前生命值 = static_cast<float>(属性_最大生命值);
  角色祝福->最大生命值赋值时生成效果();
  if (const auto hud = find_status_hud()) {
    hud->刷新角色状态最大值(属性_最大生命值, 属性_当前能量条, 属性_最大能量条, 属性_最大血瓶);
  }
}

void 角色_基础属性::角色攻击力赋值() {
  const 角色_祝福& blessings = *角色祝福;
  const int from_blessings = whole_sum(
      blessings.祝福攻击力加成, blessings.龙灵生息攻击力加成, blessings.盗吞兽攻击力加成, blessings.血怒咆哮攻击力加成,
      blessings.战意激增攻击力加成, blessings.掠夺之力攻击力加成, blessings.疾风之心攻击力加成);
  const int from_skills =
      whole_sum(角色技能->领悟剑意攻击力加成, 角色技能->法天象地攻击力加成, 角色技能->能量盾增加攻击力);
  属性_当前攻击力 = whole_sum(属性_基础攻击力, from_blessings, from_skills, 修罗雕像增加攻击力, 负面效果->削减攻击力,
                              角色天赋->天赋攻击力加成, 角色神兽祝福->神兽之力攻击力加成, 剑阵增加攻击力);
  if (局内状态::测试加大量血量和攻击力) 属性_当前攻击力 = kTestValue;
}

void 角色_基础属性::角色移动速度赋值() {
  const int from_blessings = whole_sum(角色祝福->祝福速度加成, 角色祝福->风之奔袭速度加成, 角色祝福->疾行庇佑速度加成,
                                       角色祝福->再生移动速度加成);
  属性_当前移动速度 = whole_sum(属性_基础移动速度, from_blessings, 药剂师增加移动速度, 角色技能->法天象地移动速度加成,
                                角色技能->剑诀移动速度加成, 角色天赋->天赋移动速度加成, 剑阵移动速度加成);
}

void 角色_基础属性::角色暴击率赋值() {
  属性_当前暴击率 =
      whole_sum(属性_基础暴击率, 角色祝福->风之奔袭暴击率加成, 角色祝福->祝福暴击率加成, 角色技能->法天象地暴击率加成,
                怒气值增加暴击率, 角色天赋->天赋暴击率加成, 角色神兽祝福->神兽之怒暴击率加成);
}

void 角色_基础属性::角色暴击伤害赋值() {
  属性_当前暴击伤害百分比 = 属性_基础暴击伤害百分比 + 角色技能->法天象地暴击伤害加成;
}

void 角色_基础属性::角色护甲穿透赋值() {
  属性_当前护甲穿透 = 属性_基础护甲穿透 + 角色技能->法天象地护甲穿透加成 + 角色天赋->天赋护甲穿透加成;
}

void 角色_基础属性::角色护甲赋值() {
  属性_当前护甲 = whole_sum(属性_基础护甲, 角色祝福->坚韧护甲加成, 角色技能->法天象地护甲加成, 角色天赋->天赋护甲加成);
}

void 角色_基础属性::角色生命偷取赋值() {
  const float from_skills =
      sum(角色技能->法天象地生命偷取加成, 角色技能->鬼影步生命偷取加成, 角色技能->剑诀生命偷取加成);
  属性_当前生命偷取 = sum(属性_基础生命偷取, 角色祝福->祝福生命偷取加成, 角色祝福->保命技巧生命偷取加成, from_skills,
                          角色天赋->天赋生命偷取加成, 角色神兽祝福->神兽之战生命偷取加成);
}

void 角色_基础属性::角色韧性赋值() {
  属性_当前韧性 = whole_sum(属性_基础韧性, 角色技能->法天象地韧性加成, 负面效果->削减韧性);
}

void 角色_基础属性::角色闪避赋值() {
  属性_当前闪避 = std::min(kMaxDodge, whole_sum(属性_基础闪避, 角色天赋->天赋闪避加成, 剑阵闪避加成));
}

void 角色_基础属性::角色白盾赋值() { 属性_当前白盾 = 属性_基础白盾 + 角色祝福->祝福白盾加成 + 角色天赋->天赋白盾加成; }

void 角色_基础属性::角色冷却缩减赋值() {
  属性_当前冷却缩减 = std::min(kMaxCooldownReduction, 属性_基础冷却缩减 + 角色祝福->祝福冷却缩减加成);
}

void 角色_基础属性::角色生命回复赋值() {
  属性_当前生命回复 = 属性_基础生命回复 + 角色祝福->祝福生命回复加成 + 角色天赋->天赋生命回复加成;
}

void 角色_基础属性::角色免伤赋值() {
  属性_当前免伤 = std::min(kMaxDamageReduction,
                           sum(属性_基础免伤, 角色技能->领悟剑意免伤, 角色通用操作->蓄力免伤加成, 药剂师增加免伤,
                               角色天赋->天赋免伤加成, 角色神兽祝福->神兽之盾免伤加成, 剑阵免伤加成));
}

void 角色_基础属性::角色掉落资源赋值() { 属性_当前掉落资源 = static_cast<float>(药剂师增加掉落资源); }

void 角色_基础属性::角色血瓶赋值() {
  属性_最大血瓶 = 属性_基础血瓶 + 角色天赋->天赋血瓶加成;
  if (局内状态::是否进入主城) 属性_当前血瓶 = 属性_最大血瓶;
}

void 角色_基础属性::角色血瓶回复生命值赋值() {
  当前血瓶回复生命值 = whole_sum(基础血瓶回复生命值, 角色祝福->生命恩赐生命回复加成);
}

void 角色_基础属性::角色召唤物赋值() {
  召唤物最大数量 = 召唤物基础数量 + 角色祝福->造物本源之力数量() + 角色祝福->祝福召唤物加成;
}

void 角色_基础属性::刷新角色子弹数量() { 子弹最大数量 = 基础子弹数量 + 角色祝福->弹夹增加数量; }

}  // namespace ink
