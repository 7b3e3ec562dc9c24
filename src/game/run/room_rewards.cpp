// What the scene controller places as rewards. Each is made from the template that its `place` call names.
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/names.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_offer.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

// A missing template is logged and gives an empty handle, so a caller that goes on to set fields
// must test the result first.
Handle<Object> place(std::string_view name, Vec2 where) {
  if (const Template source = Template::find(name)) return spawn(source, {.position = where, .rotation = 0});
  log_warning("奖励缺少预制体: {}", name);
  return {};
}

template <class Reward>
Handle<Reward> place(std::string_view name, Vec2 where) {
  const Handle<Object> reward = place(name, where);
  return reward ? reward->get<Reward>() : Handle<Reward>();
}

// Legendary is drawn last and overrides rare: 10% legendary, 0.9 x 0.3 = 27% rare, and the other
// 63% common.
const char* draw_seal_quality() {
  const bool rare = dice().chance(0.3f);
  if (dice().chance(0.1f)) return 品质::传说;
  return rare ? 品质::稀有 : 品质::普通;
}

// Eggs come 0.1 s apart, so three are spread over 0.2 s, and a count of 0 places none. `egg` is
// kept as a bare pointer across the waits and must outlive them, as a string literal does.
Routine 协程生成神兽蛋(const char* egg, Vec2 where, int count) {
  for (int i = 0; i < count; ++i) {
    place(egg, where);
    co_await seconds(0.1f);
  }
}

}  // namespace

// A kind that no test names places nothing. Of the hard rooms, only 技能_难 and 附魔_难 differ here from
// their plain ones: the first sets 是否生成3个, the second places two enchantments.
void 房间奖励::关卡结束后生成房间奖励(Vec2 位置) {
  const std::string kind = 局内状态::当前房间类型;
  if (is_one_of(kind, {房间::城隍庙, 房间::城隍庙_难})) 生成祝福(位置, 3);
  if (is_one_of(kind, {房间::技能, 房间::技能_难})) 生成技能选择(位置, kind == 房间::技能_难);
  if (is_one_of(kind, {房间::灵性, 房间::灵性_难})) 生成灵性宝箱(位置);
  if (is_one_of(kind, {房间::血瓶碎片, 房间::血瓶碎片_难})) 生成血瓶碎片(位置);
  if (is_one_of(kind, {房间::银子, 房间::银子_难})) 生成银子宝箱(位置);
  if (kind == 房间::封印石) 生成封印石(位置, draw_seal_quality());
  if (kind == 房间::附魔) 生成附魔(位置);
  if (kind == 房间::附魔_难) {
    生成附魔(位置 + kLeft);
    生成附魔(位置 + kRight);
  }
}

void 房间奖励::生成祝福(Vec2 位置, int 祝福数量) {
  const auto pickup = place<物品_祝福>("祝福", 位置);
  if (!pickup) return;
  pickup->祝福数量 = 祝福数量;
  // Until the tutorial is done, a blessing placed here is marked as the guided one.
  if (!存储控制器::是否完成新手引导) pickup->是否引导祝福 = true;
}

void 房间奖励::生成技能选择(Vec2 位置, bool 是否生成3个) {
  if (const auto offer = place<随机技能选择>("随机技能选择", 位置)) offer->是否生成3个 = 是否生成3个;
}

void 房间奖励::生成封印石(Vec2 位置, std::string_view 品质) {
  if (const auto stone = place<封印石>("封印石", 位置)) stone->品质 = 品质;
}

void 房间奖励::生成神兽蛋(std::string_view 品质, Vec2 位置, int 数量) {
  // Before :: the compiler looks for a scope, so 品质::传说 is not hidden by the parameter 品质. Any
  // quality but the two tested gives the common egg.
  const char* egg = 品质 == 品质::传说 ? "神兽蛋_传说" : 品质 == 品质::稀有 ? "神兽蛋_稀有" : "神兽蛋_普通";
  场景控制器::场景控制器静态实例->start(协程生成神兽蛋(egg, 位置, 数量));
}

// Only 鸡蛋 is known; another name places nothing and logs nothing.
void 房间奖励::生成专属神兽蛋(std::string_view 名字, Vec2 位置) {
  if (名字 == "鸡蛋") place("神兽蛋_鸡蛋", 位置);
}

void 房间奖励::生成武器(Vec2 位置, float 概率百分比) {
  // The chance is given in percent: 25 becomes 0.25.
  if (dice().chance(概率百分比 / 100)) place("武器", 位置);
}

void 房间奖励::生成机械师武器(Vec2 位置, std::string_view 枪名称) {
  // Looked up before anything is placed, so an unknown name leaves no pickup behind.
  枪* gun = 背包::武器背包_全部().find(枪名称);
  if (!gun) return log_warning("未找到武器: {}", 枪名称);
  if (const auto pickup = place<机械师武器>("机械师武器", 位置)) {
    pickup->当前枪 = gun;
    pickup->是否传入枪 = true;
  }
}

// Hands over no gun and leaves 是否传入枪 as the template has it.
void 房间奖励::生成机械师随机武器(Vec2 位置) { place("机械师武器", 位置); }
void 房间奖励::生成灵性宝箱(Vec2 位置) { place("灵性宝箱", 位置); }
void 房间奖励::生成血瓶碎片(Vec2 位置) { place("血瓶碎片宝箱", 位置); }
void 房间奖励::生成银子宝箱(Vec2 位置) { place("银子宝箱", 位置); }
void 房间奖励::生成附魔(Vec2 位置) { place("附魔", 位置); }
void 房间奖励::生成一封信(Vec2 位置) { place("一封信", 位置); }
void 房间奖励::生成古籍残页(Vec2 位置) { place("古籍残页", 位置); }
void 房间奖励::生成兽皮(Vec2 位置) { place("兽皮", 位置); }

}  // namespace ink
