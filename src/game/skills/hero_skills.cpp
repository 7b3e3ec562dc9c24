#include "game/skills/hero_skills.h"

#include <array>

#include "engine/content/describe.h"
#include "game/assets/bags.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

/// By then the stats have been read back from the slot.
constexpr float kDisplayDelay = 0.3f;

}  // namespace

void 角色_技能::on_start() {
  if (局内状态::是否正在战斗中) 存储控制器::读取角色技能(*this);
  存储控制器::读取角色召唤符(*this);
  if (const auto hud = find_status_hud()) {
    hud->刷新角色技能显示(技能1, 技能2);
    hud->刷新角色骑宠显示(当前召唤符);
  }
  after(seconds(kDisplayDelay), [this] {
    刷新切换技能();
    if (const auto hud = find_status_hud()) hud->刷新角色当前能量显示(get<角色_基础属性>()->属性_当前能量);
  });
  场景控制器::刷新当前祝福背包(get<角色_通用操作>()->角色名称, 当前召唤符 != nullptr);
}

void 角色_技能::重置附魔等级() {
  for (std::vector<int>* levels : {&附魔背包0等级, &附魔背包1等级, &附魔背包2等级}) std::ranges::fill(*levels, 1);
}

int 角色_技能::当前附魔等级(int 技能序号, std::string_view 附魔类型) const {
  if (技能序号 < 0 || 技能序号 >= kSkillSlots) return 0;
  const std::vector<int>& levels = *std::array{&附魔背包0等级, &附魔背包1等级, &附魔背包2等级}[技能序号];
  const std::vector<附魔*>& sockets = 背包::技能槽附魔背包(技能序号).物品列表;
  for (size_t i = 0; i < std::min(sockets.size(), levels.size()); ++i) {
    if (!sockets[i] || sockets[i]->附魔名称 != 附魔类型) continue;
    log_info("强：附魔等级{}", levels[i]);
    return levels[i];
  }
  return 0;
}

/// What running skills add to the hero's stats: the sword intent, the energy shield, the sword art, the ghost step and
/// the giant form.
void 角色_技能::on_assembled() {
  const auto stats = get<角色_基础属性>();
  if (!stats) return;
#define BONUS(stat, field) ADD_BONUS(stats->加成(角色属性::stat), *this, field)
  BONUS(攻击力, 领悟剑意攻击力加成);
  BONUS(攻击力, 法天象地攻击力加成);
  BONUS(攻击力, 能量盾增加攻击力);
  BONUS(移动速度, 法天象地移动速度加成);
  BONUS(移动速度, 剑诀移动速度加成);
  BONUS(暴击率, 法天象地暴击率加成);
  BONUS(暴击伤害, 法天象地暴击伤害加成);
  BONUS(护甲穿透, 法天象地护甲穿透加成);
  BONUS(护甲, 法天象地护甲加成);
  BONUS(生命偷取, 法天象地生命偷取加成);
  BONUS(生命偷取, 鬼影步生命偷取加成);
  BONUS(生命偷取, 剑诀生命偷取加成);
  BONUS(韧性, 法天象地韧性加成);
  BONUS(免伤, 领悟剑意免伤);
#undef BONUS
}

void 角色_技能::on_destroy() {
  if (const auto stats = get<角色_基础属性>()) stats->移除加成(*this);
}

COMPONENT(角色_技能);

}  // namespace ink
