/*
 * Lists the content fields of the bags and the hero definition, and answers the lookups that
 * depend on a skill slot or a hero. The weapon pair in use is kept per game, starts on two fixed
 * bags and changes through `选用武器背包`.
 */
#include "game/assets/bags.h"

#include <array>

#include "engine/content/describe.h"
#include "game/assets/assets.h"
#include "game/assets/hero_definition.h"
#include "game/assets/weapon.h"

namespace ink {

ASSET(技能背包, 物品列表);
ASSET(祝福背包, 物品列表);
ASSET(附魔背包, 物品列表);
ASSET(坐骑背包, 物品列表);
ASSET(天赋背包, 物品列表);
ASSET(枪背包, 物品列表);
ASSET(物品背包, 物品列表);
ASSET(宗门任务背包, 物品列表);
ASSET(角色定义, 角色模板, 角色名字, 主城人像, 祝背, 技包, 初始技包, 武器背包, 默认武器背包, 印章图集, 解锁称号,
      解锁存档键, 引导存档键, 引导对话序号, 引导对话);

namespace 背包 {
namespace {

struct ChosenWeapons {
  枪背包* owned = &asset<枪背包>("武器背包_当前");
  枪背包* defaults = &asset<枪背包>("武器背包_默认");
};

}  // namespace

附魔背包& 技能槽附魔背包(int 技能序号) {
  constexpr std::array kBySlot{附魔背包0, 附魔背包1, 附魔背包2};
  // The array holds functions, so the bag is looked up on each call; `at` throws for a slot
  // outside 0 to 2.
  return kBySlot.at(技能序号)();
}

枪背包& 武器背包_当前() { return *per_game<ChosenWeapons>().owned; }
枪背包& 武器背包_默认() { return *per_game<ChosenWeapons>().defaults; }

void 选用武器背包(std::string_view 角色名称) {
  const 角色定义* hero = 找角色定义(角色名称);
  // Both pointers change together: a hero lacking either bag leaves the previous pair in force.
  if (hero && hero->武器背包 && hero->默认武器背包) per_game<ChosenWeapons>() = {hero->武器背包, hero->默认武器背包};
}

祝福背包* 角色祝福背包(std::string_view 角色名称) {
  const 角色定义* hero = 找角色定义(角色名称);
  return hero ? hero->祝背 : nullptr;
}

}  // namespace 背包
}  // namespace ink
