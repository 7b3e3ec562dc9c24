// Each of the hero's stats, as the sum of its base and its named bonuses.
#include <limits>

#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/status_effects.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/hero/talents.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/run_state.h"
#include "game/skills/hero_skills.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

// No finite value exceeds infinity, so capped returns such a stat unchanged.
constexpr float kUncapped = std::numeric_limits<float>::infinity();
/// HP and attack while `测试加大量血量和攻击力` is set.
constexpr int kTestValue = 10000;

/// An int stat takes the whole part of each bonus.
int add_up(int base, const 加成列表& bonuses) { return base + bonuses.整数合计(); }
float add_up(float base, const 加成列表& bonuses) { return bonuses.合计(base); }

/// The town and the two rooms off it, the Beast Pavilion and the display garden: between runs she is whole there.
bool in_the_hub() { return 局内状态::是否进入主城 || scene_name() == 场景::御兽阁 || scene_name() == 场景::神兽展区; }

// The comparison is made in float for int stats as well. Under a cap of 60, 75 becomes 60 while 60
// and 45 pass through.
template <class T>
T capped(T value, float cap) {
  return static_cast<float>(value) > cap ? static_cast<T>(cap) : value;
}

}  // namespace

// The rows of hero_stats.inc unfold into one case for each stat. A STAT row starts from its base
// and a TOTAL row from zero. The field is overwritten, never added to, so summing twice gives the
// same result as summing once.
void 角色_基础属性::合计(角色属性 属性) {
  const 加成列表& bonuses = 加成(属性);
  switch (属性) {
#define STAT(name, type, base, initial, sum, cap)   \
  case 角色属性::name:                              \
    sum = capped<type>(add_up(base, bonuses), cap); \
    break;
#define TOTAL(name, type, sum, cap)                   \
  case 角色属性::name:                                \
    sum = capped<type>(add_up(type{}, bonuses), cap); \
    break;
#include "game/hero/hero_stats.inc"
  }
}

void 角色_基础属性::刷新状态加成(刷新原因 原因) {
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
  // The HUD is updated only after the sums, so that it shows the new maximums and not those from
  // before the refresh.
  if (const auto hud = find_status_hud()) {
    hud->刷新角色当前能量状态显示(属性_当前能量条, 属性_最大能量条);
    hud->刷新角色状态最大值(属性_最大生命值, 属性_当前能量条, 属性_最大能量条, 属性_最大血瓶);
    hud->刷新血瓶剩余瓶数(属性_当前血瓶);
  }
  刷新当前白盾();

  角色通用操作->刷新冲刺冷却时间();
  // This comes last so that the hero's script finds every sum already in place.
  角色通用操作->专属操作->状态已刷新(原因);
}

void 角色_基础属性::角色生命值赋值() {
  合计(角色属性::生命值);
  // The test value replaces the sum, cap included, and has to be set before the next line so that
  // a hero in the hub is filled up to it.
  if (局内状态::测试加大量血量和攻击力) 属性_最大生命值 = kTestValue;
  // During a run only the maximum moves: with 80 of 100 left, a bonus of 20 makes it 80 of 120.
  if (in_the_hub()) 属性_当前生命值 = static_cast<float>(属性_最大生命值);
  角色祝福->最大生命值赋值时生成效果();
  if (const auto hud = find_status_hud()) {
    hud->刷新角色状态最大值(属性_最大生命值, 属性_当前能量条, 属性_最大能量条, 属性_最大血瓶);
  }
}

void 角色_基础属性::角色攻击力赋值() {
  合计(角色属性::攻击力);
  // As with HP, the test value goes in after the sum, which would otherwise overwrite it.
  if (局内状态::测试加大量血量和攻击力) 属性_当前攻击力 = kTestValue;
}

void 角色_基础属性::角色移动速度赋值() { 合计(角色属性::移动速度); }

void 角色_基础属性::角色暴击率赋值() { 合计(角色属性::暴击率); }

void 角色_基础属性::角色暴击伤害赋值() { 合计(角色属性::暴击伤害); }

void 角色_基础属性::角色护甲穿透赋值() { 合计(角色属性::护甲穿透); }

void 角色_基础属性::角色护甲赋值() { 合计(角色属性::护甲); }

void 角色_基础属性::角色生命偷取赋值() { 合计(角色属性::生命偷取); }

void 角色_基础属性::角色韧性赋值() { 合计(角色属性::韧性); }

void 角色_基础属性::角色闪避赋值() { 合计(角色属性::闪避); }

void 角色_基础属性::角色白盾赋值() { 合计(角色属性::白盾); }

void 角色_基础属性::角色冷却缩减赋值() { 合计(角色属性::冷却缩减); }

void 角色_基础属性::角色生命回复赋值() { 合计(角色属性::生命回复); }

void 角色_基础属性::角色免伤赋值() { 合计(角色属性::免伤); }

void 角色_基础属性::角色掉落资源赋值() { 合计(角色属性::掉落资源); }

void 角色_基础属性::角色血瓶赋值() {
  合计(角色属性::血瓶);
  // Away from the hub the flasks left are not touched, so a larger maximum does not hand out new
  // ones.
  if (in_the_hub()) 属性_当前血瓶 = 属性_最大血瓶;
}

void 角色_基础属性::角色血瓶回复生命值赋值() { 合计(角色属性::血瓶回复生命值); }

void 角色_基础属性::角色召唤物赋值() { 合计(角色属性::召唤物); }

}  // namespace ink
