// How an enemy's stats grow with the realm, the level and the floor, and shrink under status effects.
#include "engine/core/random.h"
#include "game/enemies/enemy.h"
#include "game/enemies/status_effects.h"
#include "game/run/run_state.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

/// The bounds of the share of a stat that each level after the first adds.
struct Growth {
  Vec2 生命值成长系数;
  Vec2 攻击力成长系数;
};

Growth growth_on_this_floor() {
  const int floor = 局内状态::关卡层数_当前;
  if (floor <= 3) return {{0.2f, 0.4f}, {0.1f, 0.3f}};
  if (floor <= 7) return {{0.5f, 0.8f}, {0.4f, 0.6f}};
  return {{1, 1.2f}, {0.8f, 1}};
}

int grown(int base, Vec2 growth_bounds, float realm_factor) {
  const float growth = dice().fraction(growth_bounds.x, growth_bounds.y);
  return to_int(realm_factor * ((growth * (局内状态::关卡_当前 - 1) + 1) * base));
}

float by_realm(float second, float third) {
  const int realm = 局内状态::当前难度;
  return realm == 3 ? third : realm == 2 ? second : 1;
}

}  // namespace

/// What the enemy keeps here: the shock and the sword array. Its status effects add their own.
void 敌人_基础属性::on_assembled() {
  ADD_BONUS(加成(敌人属性::攻击力), *this, 剑阵削减攻击力);
  ADD_BONUS(加成(敌人属性::移动速度), *this, 感电减速移动速度);
  ADD_BONUS(加成(敌人属性::移动速度), *this, 剑阵减速移动速度);
}

float 敌人_基础属性::获取难度倍率() { return by_realm(1.5f, 2.5f); }
float 敌人_基础属性::获取血量难度倍率() { return by_realm(1.3f, 1.6f); }

void 敌人_基础属性::刷新基础生命值() {
  基础生命值 = grown(记录基础生命值, growth_on_this_floor().生命值成长系数, 获取血量难度倍率());
}

void 敌人_基础属性::刷新基础攻击力() {
  基础攻击力 = grown(记录基础攻击力, growth_on_this_floor().攻击力成长系数, 获取难度倍率());
}

void 敌人_基础属性::敌人生命值赋值() {
  刷新基础生命值();
  属性_生命值 = 属性_最大生命值 = 基础生命值;
}

void 敌人_基础属性::敌人攻击力赋值() {
  刷新基础攻击力();
  属性_攻击力 = 基础攻击力 + 加成(敌人属性::攻击力).整数合计();
}

void 敌人_基础属性::敌人护甲赋值() {
  const int per_level = dice().whole(护甲每级随机增量Min, 护甲每级随机增量Max + 1) + 护甲每级基础增长;
  const int level_part = per_level * std::max(0, 局内状态::关卡_当前 - 1);
  const float floor_factor = 护甲层数每级加成 * std::max(0, 局内状态::关卡层数_当前 - 1) + 1;
  const int growth = round_to_int(floor_factor * level_part);
  属性_护甲 = std::max(0, round_to_int(获取难度倍率() * (加成(敌人属性::护甲).整数合计() + growth + 基础护甲)));
}

void 敌人_基础属性::敌人护甲穿透赋值() { 属性_护甲穿透 = to_int(获取难度倍率() * 基础护甲穿透); }

void 敌人_基础属性::敌人移动速度赋值() {
  属性_移动速度 = std::max(0, 基础移动速度 + dice().whole(-10, 10) + 加成(敌人属性::移动速度).整数合计());
}

void 敌人_基础属性::敌人韧性赋值() {
  属性_韧性 = to_int(获取难度倍率() * (基础韧性 + 加成(敌人属性::韧性).整数合计()));
}

}  // namespace ink
