/*
 * Sets up a run in which single blessings can be switched on and their effects measured. carry()
 * and drop() change a bag and then wait in recompute() until the refresh is over, so a caller can
 * read the hero's stats at once. enter_room() replaces the hero and clears what is around her but
 * does not touch the bags itself, which lets a test compare rooms with the same blessings.
 */
#include "game/blessings/blessing_fixture.h"

#include "engine/content/asset.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/enemies/enemy_hit.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/status_hud.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

祝福背包& bag_for(const 祝福& item) {
  return item.是否羁绊祝福 ? 背包::羁绊背包_当前携带() : 背包::祝福背包_当前携带();
}

}  // namespace

BlessingTest::BlessingTest() {
  局内状态::是否正在战斗中 = true;
  局内状态::关卡_当前 = 1;
  局内状态::关卡层数_当前 = 1;
  asset<枪>("青锋剑").属性_暴击率 = 0;
  enter_room();
}

void BlessingTest::enter_room() {
  if (enemies_) enemies_->destroy();
  // summoned() reads through the hero, so the beast has to go before new_hero() replaces her.
  if (坐骑_控制* beast = summoned()) beast->object().destroy();
  if (const auto hud = find_status_hud()) hud->骑宠图标冷却当前时间 = 0;
  对象池::全部返回();
  enemies_ = make_object("敌人");
  new_hero();
  hero->属性_当前生命值 = static_cast<float>(hero->属性_最大生命值);
  hero->属性_当前血瓶 = hero->属性_最大血瓶;
}

void BlessingTest::recompute() {
  blessings->祝福加成刷新();
  ASSERT_TRUE(run_until([this] { return !blessings->是否刷新中(); }));
}

void BlessingTest::carry(const std::string& name, int level) {
  祝福& item = asset<祝福>(name);
  item.物品等级 = level;
  // A bond ignores the level and takes its base value; a blessing takes the value of its level.
  item.物品数值 = item.是否羁绊祝福 ? item.物品基础数值 : item.等级数值(level);
  bag_for(item).add_once(&item);
  recompute();
}

void BlessingTest::drop(const std::string& name) {
  const 祝福& item = asset<祝福>(name);
  bag_for(item).remove(&item);
  recompute();
}

void BlessingTest::carry_tags(const std::string& tag, int count) {
  const std::string bearer = "祝福_天劫游龙";
  // The same bearer is used each time, so a new call replaces the tags of the last one, and a
  // count of 0 leaves none.
  asset<祝福>(bearer).物品标签列表.assign(count, tag);
  carry(bearer);
}

敌人_基础属性& BlessingTest::straw(float x, int health) {
  Object& body = make(fmt::format("{{extends: 地面敌人, at: [{}, 0], Skeleton: {{rig: 人形敌人}}}}", x), enemies_);
  敌人_基础属性& enemy = *body.get<敌人_基础属性>();
  enemy.是否无敌 = enemy.是否会被击退 = enemy.是否可以被击飞 = false;
  enemy.face(x < 0);
  enemy.敌人类型 = 敌人种类::小怪;
  enemy.属性_护甲 = 0;
  enemy.属性_生命值 = enemy.属性_最大生命值 = health;
  return enemy;
}

void BlessingTest::attack() {
  tap("J");
  run(0.8f);
}

void BlessingTest::dash() {
  tap("K");
  run(0.8f);
}

void BlessingTest::drink() {
  tap("H");
  run(0.5f);
}

float BlessingTest::hurt(int damage, 敌人_基础属性* attacker) {
  const float before = hero->属性_当前生命值;
  hero->是否无敌状态 = false;
  // Flag and timer both go, so that a hit right after another still counts.
  hero->无敌状态计时器.stop();
  hero->角色受伤({.传入敌人攻击力 = damage,
                  .传入是否负面效果造成伤害 = true,
                  .传入是否真实伤害 = true,
                  .传入敌人基础属性 = attacker,
                  .传入是否近战攻击 = true});
  return before - hero->属性_当前生命值;
}

void BlessingTest::slay(敌人_基础属性& enemy) {
  enemy.敌人受伤({.传入攻击力 = enemy.属性_生命值, .传入效果 = {.是否真实伤害 = true}});
}

坐骑_控制& BlessingTest::summon(const std::string& beast) {
  角色_技能& skills = *hero->角色技能;
  skills.当前召唤符 = asset<坐骑>(beast).坐骑对应技能;
  // Exactly what the skill costs, whatever energy she had before.
  hero->属性_当前能量 = skills.当前召唤符->技能消耗能量;
  skills.召唤骑宠();
  坐骑_控制* mount = summoned();
  EXPECT_TRUE(mount) << beast;
  EXPECT_TRUE(run_until([&] { return !summoned() || (!summoned()->是否无法骑行 && !controller->是否攻击状态); }, 3));
  return *summoned();
}

坐骑_控制* BlessingTest::summoned() const {
  const Handle<Object>& beast = hero->角色技能->记录召唤神兽;
  return beast ? beast->get<坐骑_控制>().get() : nullptr;
}

void BlessingTest::ride(坐骑_控制& mount) { ASSERT_TRUE(land_on(mount)) << mount.坐骑名称; }

}  // namespace ink
