#include "game/assets/bags.h"

#include <array>

#include "engine/content/describe.h"
#include "game/assets/weapon.h"
#include "game/names.h"

namespace ink {

ASSET(技能背包, 物品列表);
ASSET(祝福背包, 物品列表);
ASSET(附魔背包, 物品列表);
ASSET(坐骑背包, 物品列表);
ASSET(天赋背包, 物品列表);
ASSET(枪背包, 物品列表);
ASSET(物品背包, 物品列表);
ASSET(宗门任务背包, 物品列表);

namespace 背包 {
namespace {

struct HeroBags {
  std::string_view hero;
  祝福背包& (*blessings)();
  枪背包& (*weapons)();
  枪背包& (*default_weapons)();
};
constexpr HeroBags kHeroBags[] = {
    {英雄::女主, 祝背_女主, 武器背包_女主, 武器背包_女主_默认},
    {英雄::战族少女, 祝背_战族少女, 武器背包_战族少女, 武器背包_战族少女_默认},
    {英雄::机械师, 祝背_机械师, 武器背包_机械师, 武器背包_机械师_默认},
    {英雄::剑十三, 祝背_剑十三, 武器背包_剑十三, 武器背包_剑十三_默认},
};

const HeroBags* bags_of(std::string_view hero) {
  const auto* found = std::ranges::find(kHeroBags, hero, &HeroBags::hero);
  return found == std::end(kHeroBags) ? nullptr : found;
}

struct ChosenWeapons {
  枪背包* owned = &asset<枪背包>("武器背包_当前");
  枪背包* defaults = &asset<枪背包>("武器背包_默认");
};

}  // namespace

附魔背包& 技能槽附魔背包(int 技能序号) {
  constexpr std::array kBySlot{附魔背包0, 附魔背包1, 附魔背包2};
  return kBySlot.at(技能序号)();
}

枪背包& 武器背包_当前() { return *per_game<ChosenWeapons>().owned; }
枪背包& 武器背包_默认() { return *per_game<ChosenWeapons>().defaults; }

void 选用武器背包(std::string_view 角色名称) {
  if (const HeroBags* bags = bags_of(角色名称))
    per_game<ChosenWeapons>() = {&bags->weapons(), &bags->default_weapons()};
}

祝福背包* 角色祝福背包(std::string_view 角色名称) {
  const HeroBags* bags = bags_of(角色名称);
  return bags ? &bags->blessings() : nullptr;
}

}  // namespace 背包
}  // namespace ink
