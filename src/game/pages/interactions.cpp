// What the interact key does, by what the hero touches.
#include "engine/content/terms.h"
#include "game/hero/hero_controller.h"
#include "game/hero/interaction.h"
#include "game/mounts/hatching.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

角色_选择* hero_trigger() { return find_object<角色_选择>("角色触碰物品"); }

// Turns a member function, fixed at compile time, into a plain function that the table's bare
// pointer can hold. The trigger is looked up at each press, and the press does nothing if none is
// found.
template <auto operation>
void on_trigger() {
  if (角色_选择* trigger = hero_trigger()) (trigger->*operation)();
}

void talk(const std::string& speaker, int stage = 0) {
  if (角色_选择* trigger = hero_trigger()) trigger->对话页面显示(speaker, stage);
}

// An open debt refuses the portal with a toast before any page opens or the hero is stopped.
void use_portal() {
  if (场景控制器::是否开启收账) return UI界面::UI提示(translate("UI提示_帐还没还"));
  UI界面::选择房间显示();
  if (角色_通用操作* hero = find_tagged<角色_通用操作>(标签::角色)) hero->角色停止移动并切换回闲置();
  if (常规功能* hud = find_hud()) hud->手游按键位置向下();
}

// Picks the stage that the keeper's talk opens at: 1 until the keeper is unlocked, then 2 or 0 by
// the hatching places.
int hatch_keeper_stage() {
  if (!存储控制器::是否解锁孵化管理员) return 1;
  const int open = 孵蛋系统::当前孵蛋位置数量;
  // True once every place allowed so far is open but the default maximum is higher. With 3 open, a
  // maximum of 3 and a default of 5 the stage is 2; with 5, 5 and 5, or 2, 3 and 5, it is 0.
  const bool needs_higher_title = open == 孵蛋系统::最大孵蛋位置数量 && open < 孵蛋系统::默认最大孵蛋位置数量;
  return needs_higher_title ? 2 : 0;
}

struct Interaction {
  std::string_view touched;
  void (*act)();
};

// Lambdas here must capture nothing, or they would not convert to a function pointer. Their
// arguments are read at the press, so a stage follows the current state.
constexpr Interaction kInteractions[] = {
    {"任务管理员", UI界面::宗门任务页面显示},
    {"守关人", UI界面::难度选择页面显示},
    {"武器升级", UI界面::武器升级页面显示},
    {"NPC_驯兽师", [] { talk("驯兽师"); }},
    {"宝藏猎人", [] { talk("宝藏猎人"); }},
    {"结束挑战宝藏猎人", on_trigger<&角色_选择::结束挑战宝藏猎人>},
    {"开始挑战宝藏猎人", on_trigger<&角色_选择::开始挑战宝藏猎人>},
    {"新手引导_黄老六", on_trigger<&角色_选择::新手引导_黄老六对话>},
    {"前往战斗", 场景控制器::主城前往战斗场景},
    {"战斗传送门", use_portal},
    {"药剂师", [] { talk("药剂师"); }},
    {"御兽阁_黄老六", on_trigger<&角色_选择::御兽阁_黄老六>},
    {"御兽阁入口", on_trigger<&角色_选择::御兽阁返回主城>},
    {"封印石", on_trigger<&角色_选择::选择封印石>},
    {"选择神兽", on_trigger<&角色_选择::选择神兽>},
    {"桌面骑宠场景入口", on_trigger<&角色_选择::桌面骑宠场景入口>},
    {"孵化管理员", [] { talk("孵化管理员", hatch_keeper_stage()); }},
    {"御兽阁", on_trigger<&角色_选择::选择御兽阁入口>},
    {"神兽图鉴", on_trigger<&角色_选择::神兽图鉴页面显示>},
    {"龟丞相", [] { talk("龟丞相", 存储控制器::是否解锁新兴强门称号 ? 0 : 1); }},
    {"功法阁", on_trigger<&角色_选择::天赋页面显示>},
    {"声望塔", on_trigger<&角色_选择::声望详情显示页面显示>},
    {"武器", on_trigger<&角色_选择::拾取武器>},
    {"机械师武器", on_trigger<&角色_选择::拾取机械师武器>},
    {"孵化点", on_trigger<&角色_选择::选择孵化点>},
    {"医师", on_trigger<&角色_选择::商店医师>},
    {"枪械升级", on_trigger<&角色_选择::枪升级页面显示>},
    {"切换角色", on_trigger<&角色_选择::切换角色>},
    {"祝福", on_trigger<&角色_选择::选择祝福>},
    {"技能选择", on_trigger<&角色_选择::技能选择页面显示>},
    {"技能进化", on_trigger<&角色_选择::技能进化页面显示>},
    {"技能", on_trigger<&角色_选择::技能页面显示>},
    {"兑换血瓶", on_trigger<&角色_选择::选择兑换血瓶>},
    {"测试前往对应场景", on_trigger<&角色_选择::选择测试前往对应场景>},
    {"附魔", on_trigger<&角色_选择::附魔页面显示>},
    {"合成神兽", on_trigger<&角色_选择::神兽合成页面显示>},
    {"排行榜", on_trigger<&角色_选择::排行榜页面显示>},
    {"操作提示", on_trigger<&角色_选择::操作提示页面显示>},
    {"测试对话", [] { talk("测试对话"); }},
    {"测试对话按键", [] { talk("测试对话按键"); }},
    {"商人", [] { talk("商人", 场景控制器::赊账次数); }},
    {"商店祝福", [] { talk("商人", 10); }},
    {"刷新祝福", on_trigger<&角色_选择::刷新祝福>},
    {"抚摸", on_trigger<&角色_选择::选择坐骑>},
    {"黑市商人", [] { talk("黑市商人"); }},
    {"归途_黄老六", [] { talk("归途_黄老六"); }},
};

}  // namespace

void UI界面点击控制::角色选择() {
  // The press is asked for last, so accept_press is not called while a page is open or the scene
  // is changing.
  if (UI界面::是否打开UI界面 || UI界面::是否正在切换场景 || !accept_press()) return;
  // Whole names are compared, so 御兽阁 and 御兽阁入口 stay apart whatever their order. A name without an
  // entry does nothing.
  const auto match = std::ranges::find(kInteractions, 角色触碰功能, &Interaction::touched);
  if (match != std::end(kInteractions)) match->act();
}

}  // namespace ink
