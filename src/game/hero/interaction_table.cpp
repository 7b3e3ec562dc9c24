// Everything that the hero can stand at: how it is known, what the tip says, and what confirming does.
#include <algorithm>

#include "game/assets/hero_definition.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/hub/guides.h"
#include "game/hub/hero_figures.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/page_router.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/scene_pictures.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_offer.h"
#include "game/world/claw_machine.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

constexpr char kHerbArray[] = "特效_药星阵";
/// A hero's figure in the hub.
constexpr char kFigure[] = "角色选择";
constexpr int kMerchantRestocksStage = 10;
constexpr int kMerchantGetsLetterStage = 11;

using Confirm = void (*)(角色_选择&);
/// Runs at each step of the contact. False withholds the row's value and tip.
using Touch = bool (*)(角色_选择&, Object&);
/// The term of the name that the tip gives, for a tip that names what she stands at.
using Naming = std::string (*)(const Object&);

/// What an object is known by.
struct Key {
  bool is_tag;
  std::string_view text;

  bool matches(const Object& object) const { return (is_tag ? object.tag() : object.name()) == text; }
};
constexpr Key named(std::string_view name) { return {false, name}; }
constexpr Key tagged(std::string_view tag) { return {true, tag}; }

struct Row {
  Key key;
  /// For the router, which hands it back on a confirm. A row without one only acts on the touch.
  std::string_view value = {};
  std::string_view tip = {};
  Confirm confirm = nullptr;
  Touch touch = nullptr;
  Naming naming = nullptr;
};

角色_通用操作& controller(const 角色_选择& self) { return *self.角色基础属性->角色通用操作; }

// What confirming does.

template <void (角色_选择::*handler)()>
void handle(角色_选择& self) {
  (self.*handler)();
}

template <void (*action)()>
void just(角色_选择&) {
  action();
}

template <void (*show_page)()>
void stop_for(角色_选择& self) {
  self.显示页面并停止(show_page);
}

/// A string that can be a template's argument.
template <size_t size>
struct Speaker {
  constexpr Speaker(const char (&name)[size]) { std::copy_n(name, size, text); }
  char text[size];
};

template <Speaker speaker, int stage = 0>
void talk(角色_选择& self) {
  self.对话页面显示(speaker.text, stage);
}

void 枪升级页面显示(角色_选择&) { UI界面::对话页面显示("机械工程师", 0); }
void 商店医师(角色_选择&) { UI界面::对话页面显示("医师", 0); }
void 桌面骑宠场景入口(角色_选择&) { UI界面::切换场景(场景::桌面骑宠); }
void talk_to_merchant(角色_选择& self) { self.对话页面显示("商人", 商人往来::赊账次数); }
void talk_to_turtle(角色_选择& self) { self.对话页面显示("龟丞相", 存储控制器::是否解锁新兴强门称号 ? 0 : 1); }

void talk_to_hatchery_keeper(角色_选择& self) {
  const int slots = 孵蛋系统::当前孵蛋位置数量;
  const bool needs_higher_title = slots == 孵蛋系统::最大孵蛋位置数量 && slots < 孵蛋系统::默认最大孵蛋位置数量;
  self.对话页面显示("孵化管理员", !存储控制器::是否解锁孵化管理员 ? 1 : needs_higher_title ? 2 : 0);
}

// What touching does.

bool keep(角色_选择& self, Object& other) {
  self.角色触碰物体 = other;
  return true;
}

bool touch_machine(角色_选择& self, Object& other) {
  if (controller(self).当前控制 == 控制对象::宝藏猎人机器) return false;
  if (const auto machine = other.get<宝藏猎人机器>()) machine->角色通用操作 = controller(self);
  return keep(self, other);
}

/// He speaks up by himself the first time.
bool touch_guide(角色_选择& self, Object& other) {
  keep(self, other);
  if (std::exchange(other.get<新手引导_黄老六>()->是否首次触碰强制对话, true)) return true;
  self.新手引导_黄老六对话();
  return false;
}

bool touch_herb_array(角色_选择& self, Object&) {
  self.角色基础属性->角色祝福->药祖效果();
  self.角色基础属性->角色祝福->是否触发药星阵 = true;
  return false;
}

bool touch_pavilion_keeper(角色_选择&, Object&) {
  宗门任务管理器::更新任务进度("探望老登", 1);
  return true;
}

bool touch_figure(角色_选择& self, Object& other) {
  return controller(self).当前控制 != 控制对象::坐骑 && keep(self, other);
}

std::string figure_hero_name(const Object& figure) {
  const 角色定义* hero = 模板的角色定义(角色模板(figure.get<角色选择>()->角色选择序号));
  return hero ? "人物_" + hero->角色名字 : "人物_人物";
}

bool touch_fight_trigger(角色_选择&, Object& other) {
  other.set_active(false);
  return false;
}

bool touch_skill_offer(角色_选择& self, Object& other) {
  角色状态::当前触碰技能 = other.get<新技能>()->技能_当前;
  return keep(self, other);
}

bool touch_skill(角色_选择& self, Object& other) {
  touch_skill_offer(self, other);
  UI界面::技能详情显示显示(角色状态::当前触碰技能);
  return true;
}

bool touch_enchantment(角色_选择& self, Object& other) {
  角色状态::当前触碰附魔 = other.get<物品_附魔>()->当前附魔;
  return keep(self, other);
}

bool touch_merchant(角色_选择& self, Object&) {
  if (!std::exchange(宗门任务管理器::是否有送信任务, false)) return true;
  self.对话页面显示("商人", kMerchantGetsLetterStage);
  宗门任务管理器::更新任务进度("送信", 1);
  return false;
}

/// A nest offers its egg once it has hatched, and a place for one while it is empty; while an egg is still in it, it
/// offers nothing, and the tip that it gave as she set the egg goes.
template <bool hatched>
bool touch_hatch_spot(角色_选择& self, Object& other) {
  const auto spot = other.get<孵化点>();
  if (spot->是否完成孵化 != hatched) return false;
  if (!hatched && spot->神兽蛋) {
    if (UI界面点击控制::角色触碰功能 == other.tag()) {
      UI界面点击控制::角色触碰功能.clear();
      UI界面::功能提示隐藏();
    }
    return false;
  }
  return keep(self, other);
}

/// Mounts wander about the hub and the display garden, and give way to anything else.
bool touch_mount(角色_选择& self, Object& other) {
  const auto mount = other.get<坐骑_控制>();
  if (!mount || controller(self).当前控制 == 控制对象::坐骑) return false;
  if (!局内状态::是否进入主城 && !mount->是否在主城自动移动) return false;
  if (!UI界面点击控制::角色触碰功能.empty()) return false;
  self.当前坐骑 = other;
  return !mount->是否开始驯化游戏;
}

/// The pavilion's stands wait while she rides: a confirm from the saddle would open their pages under the beast. A tip
/// that stood before she mounted goes with her getting on.
bool afoot(角色_选择& self, Object& other) {
  if (controller(self).当前控制 != 控制对象::坐骑) return true;
  if (UI界面点击控制::角色触碰功能 == other.name()) {
    UI界面点击控制::角色触碰功能.clear();
    UI界面::功能提示隐藏();
  }
  return false;
}

/// Where several rows match, the last one wins.
constexpr Row kRows[] = {
    {named("任务管理员"), "任务管理员", "任务管理员", just<UI界面::宗门任务页面显示>},
    {named("守关人"), "守关人", "守关人", just<UI界面::难度选择页面显示>},
    {named("武器升级"), "武器升级", "武器升级", just<UI界面::武器升级页面显示>},
    {tagged("武器"), "武器", "拾取", handle<&角色_选择::拾取武器>, keep},
    {named("NPC_驯兽师"), "NPC_驯兽师", "驯兽师", talk<"驯兽师">},
    {named("宝藏猎人机器"), "开始挑战宝藏猎人", "开始挑战", handle<&角色_选择::开始挑战宝藏猎人>, touch_machine},
    {named("宝藏猎人"), "宝藏猎人", "宝藏猎人", talk<"宝藏猎人">, keep},
    {named("归途_黄老六"), "归途_黄老六", "黄老六", talk<"归途_黄老六">},
    {named("黑市刷新祝福"), "黑市商人", "黑市商人", talk<"黑市商人">},
    {tagged("新手引导_黄老六"), "新手引导_黄老六", "黄老六", handle<&角色_选择::新手引导_黄老六对话>, touch_guide},
    {named("排行榜"), "排行榜", "排行榜", stop_for<UI界面::排行榜页面显示>},
    {named("龟丞相"), "龟丞相", "龟丞相", talk_to_turtle},
    {named("合成神兽"), "合成神兽", "合成神兽", handle<&角色_选择::神兽合成页面显示>, afoot},
    {named("桌面骑宠场景入口"), "桌面骑宠场景入口", "桌面骑宠场景入口", 桌面骑宠场景入口},
    {.key = tagged(kHerbArray), .touch = touch_herb_array},
    {named("御兽阁_黄老六"), "御兽阁_黄老六", "黄老六", talk<"御兽阁_黄老六">, touch_pavilion_keeper},
    {named("御兽阁返回主城"), "御兽阁入口", "御兽阁入口", handle<&角色_选择::御兽阁返回主城>},
    {named("选择神兽"), "选择神兽", "选择神兽", handle<&角色_选择::选择神兽>, afoot},
    {tagged(标签::封印石), "封印石", "封印石", handle<&角色_选择::选择封印石>},
    {named("功法阁"), "功法阁", "功法阁", handle<&角色_选择::天赋页面显示>},
    {named("御兽阁入口"), "御兽阁", "御兽阁", handle<&角色_选择::选择御兽阁入口>},
    {named("展区入口"), "展区", "展区", handle<&角色_选择::选择展区入口>},
    {named("展区返回主城"), "展区入口", "展区入口", handle<&角色_选择::展区返回主城>},
    {named("神兽图鉴"), "神兽图鉴", "神兽图鉴", stop_for<UI界面::神兽图鉴页面显示>, afoot},
    {named("声望塔"), "声望塔", "声望塔", stop_for<UI界面::声望详情显示页面显示>},
    {tagged("药剂师"), "药剂师", "药剂师", talk<"药剂师">},
    {named("兑换血瓶"), "兑换血瓶", "兑换血瓶", handle<&角色_选择::选择兑换血瓶>},
    {tagged(kFigure), "切换角色", "切换角色", handle<&角色_选择::切换角色>, touch_figure, figure_hero_name},
    {named("前往战斗"), "前往战斗", "前往战斗", just<场景控制器::主城前往战斗场景>},
    {.key = tagged("触发战斗"), .touch = touch_fight_trigger},
    {named("战斗传送门"), "战斗传送门", "战斗传送门", handle<&角色_选择::选择战斗传送门>},
    {tagged("祝福"), "祝福", "祝福", handle<&角色_选择::选择祝福>, keep},
    {tagged("技能选择"), "技能选择", "技能选择", stop_for<UI界面::技能选择页面显示>, touch_skill_offer},
    {tagged("技能"), "技能", "技能", handle<&角色_选择::技能页面显示>, touch_skill},
    {tagged("技能进化"), "技能进化", "技能进化", stop_for<UI界面::技能进化页面显示>},
    {named("测试前往对应场景"), "测试前往对应场景", "测试前往对应场景", just<场景控制器::测试_前往测试场景>},
    {tagged("附魔"), "附魔", "附魔", stop_for<UI界面::附魔页面显示>, touch_enchantment},
    {named("操作提示"), "操作提示", "操作提示", stop_for<UI界面::操作提示页面显示>},
    {named("测试对话"), "测试对话", "测试对话", talk<"测试对话">},
    {named("测试对话按键"), "测试对话按键", "测试对话按键", talk<"测试对话按键">},
    {named("商店医师"), "医师", "医师", 商店医师},
    {named("商店商人"), "商人", "商人", talk_to_merchant, touch_merchant},
    {named("商店刷新祝福"), "商店祝福", "商店祝福", talk<"商人", kMerchantRestocksStage>},
    {named("机械工程师"), "枪械升级", "机械工程师", 枪升级页面显示},
    {tagged("机械师武器"), "机械师武器", "拾取武器", handle<&角色_选择::拾取机械师武器>, keep},
    {named("孵化管理员"), "孵化管理员", "孵化管理员", talk_to_hatchery_keeper},
    {tagged("孵化点"), "孵化点", "孵化点", handle<&角色_选择::选择孵化点>, touch_hatch_spot<false>},
    {tagged("孵化点"), "孵化点", "破壳", handle<&角色_选择::选择孵化点>, touch_hatch_spot<true>},
    {tagged(标签::坐骑), "抚摸", "抚摸", handle<&角色_选择::选择坐骑>, touch_mount},
};

/// The stands whose pages open at a confirm, or after a word with their keeper: their pictures come in as she walks up,
/// so that the page's first frame waits for none of them, and they are let go of if she walks off. None of these pages
/// has a reason to open from anywhere else.
constexpr std::pair<Key, 页面> kStandPages[] = {
    {named("功法阁"), 页面::天赋页面},       {named("任务管理员"), 页面::宗门任务页面},
    {named("武器升级"), 页面::武器升级页面}, {named("机械工程师"), 页面::枪升级页面},
    {named("选择神兽"), 页面::选择神兽页面}, {named("神兽图鉴"), 页面::神兽图鉴页面},
    {named("合成神兽"), 页面::神兽合成页面}, {named("声望塔"), 页面::声望详情显示页面},
    {named("排行榜"), 页面::排行榜页面},     {named("孵化管理员"), 页面::购买神兽蛋页面},
    {tagged("药剂师"), 页面::药剂师页面},    {named("黑市刷新祝福"), 页面::售卖神兽页面},
};

}  // namespace

void 角色_选择::on_trigger_enter(Object& other) {
  for (const auto& [key, page] : kStandPages) {
    if (key.matches(other)) expect_page_at_hand(page);
  }
  // A confirm at a hero's figure makes her there at once: her sheets come in as she walks up.
  if (const auto figure = other.has_tag(kFigure) ? other.get<角色选择>() : nullptr) 走近角色人像(figure->角色选择序号);
  on_trigger_stay(other);
}

void 角色_选择::on_trigger_stay(Object& other) {
  if (商人往来::是否商人战斗) return;
  if (controller(*this).当前控制 == 控制对象::宝藏猎人机器) UI界面::功能提示隐藏();
  for (const Row& row : kRows) {
    if (!row.key.matches(other) || (row.touch && !row.touch(*this, other))) continue;
    UI界面点击控制::角色触碰功能 = row.value;
    UI界面::功能提示显示(row.tip, row.naming ? row.naming(other) : std::string());
  }
}

void 角色_选择::on_trigger_exit(Object& other) {
  // Unless she opened the page, which spends its reason as it closes.
  for (const auto& [key, page] : kStandPages) {
    if (key.matches(other) && !UI界面::页面是否显示或将要显示(page)) page_closed(page);
  }
  if (std::ranges::any_of(kRows, [&](const Row& row) { return !row.value.empty() && row.key.matches(other); })) {
    清除触碰();
  }
  if (other.has_tag(kHerbArray) && 角色基础属性) 角色基础属性->角色祝福->是否触发药星阵 = false;
  if (other.has_tag("技能")) UI界面::技能详情显示隐藏();
  if (other.has_tag(标签::坐骑)) 当前坐骑 = nullptr;
  if (const auto figure = other.has_tag(kFigure) ? other.get<角色选择>() : nullptr) 离开角色人像(figure->角色选择序号);
}

void 角色_选择::确认(std::string_view 角色触碰功能) {
  if (角色触碰功能 == "结束挑战宝藏猎人") return 结束挑战宝藏猎人();
  if (角色触碰功能 == "刷新祝福") return 刷新祝福();
  const auto row = std::ranges::find(kRows, 角色触碰功能, &Row::value);
  if (row != std::end(kRows) && row->confirm) row->confirm(*this);
}

std::vector<std::string_view> 角色_选择::全部提示() {
  std::vector<std::string_view> tips;
  for (const Row& row : kRows) {
    if (!row.tip.empty()) tips.push_back(row.tip);
  }
  return tips;
}

}  // namespace ink
