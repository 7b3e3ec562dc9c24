/*
 * Fills a page with buttons for the kinds the next room can be, and starts the room whose button
 * is pressed. Showing the page keeps the buttons it has unless a refresh was asked for; otherwise
 * offer() works out the kinds a moment later, by fixed answers near a level's last floor and by a
 * random draw from build_pool() elsewhere. A press hides the page, switches the scene and writes
 * the kind and its difficulty into the run state. The next draw reads that kind back and drops it
 * from the pool.
 */
#include "game/pages/run/room_choice_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/merchant_state.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr char kClose[] = "关闭";
constexpr std::string_view kHardSuffix = "_难";
constexpr float kBuildDelay = 0.05f;
constexpr float kMobileScale = 1.5f;
/// From this floor on, hard kinds are in the pool, and so is the black market of its first level.
constexpr int kLateFloor = 3;
/// By level, from 1.
constexpr float kAdventureChance[] = {0.1f, 0.2f, 0.3f, 0.35f};
/// From the level before `加入封印石关卡` on.
constexpr float kSealStoneChance[] = {0.05f, 0.2f, 0.3f, 0.4f, 0.5f};

struct Difficulty {
  std::string_view kind;
  /// In the first realm.
  int factor;
  // Picks the template that the pips are spawned from.
  bool hard;
};
constexpr Difficulty kDifficulties[] = {
    {房间::灵性, 1, false},   {房间::血瓶碎片, 1, false},   {房间::附魔, 2, false},     {房间::银子, 2, false},
    {房间::灵性_难, 2, true}, {房间::血瓶碎片_难, 2, true}, {房间::城隍庙, 3, false},   {房间::技能, 3, false},
    {房间::附魔_难, 3, true}, {房间::银子_难, 3, true},     {房间::城隍庙_难, 4, true}, {房间::技能_难, 4, true},
    {房间::封印石, 5, true},  {房间::精英怪, 5, true},      {房间::boss, 6, true}};

/// The kinds that the run flow has no scene for.
void load_scene_of(const std::string& kind) {
  if (kind == 房间::宝藏猎人 || kind == 房间::驯兽场) UI界面::切换场景(kind);
  if (kind == 房间::归途) UI界面::切换场景(场景::归途);
  if (kind == 房间::返回主城) 场景控制器::完成引导前往主城();
}

}  // namespace

void 选择房间按键::刷新选择房间按键显示(const std::string& 传入房间名称) {
  当前房间类型 = 传入房间名称;
  房间名称->set_term("房间类型_" + 当前房间类型);
  房间描述->set_term("房间奖励_" + 当前房间类型);
  const auto icon = 图标列表.find(replaced(当前房间类型, kHardSuffix, ""));
  房间图标->picture = icon == 图标列表.end() ? Picture() : icon->second;

  房间难度列表->destroy_children();
  // Reset before the lookup, so that a kind without a row, such as the shop, has no pips and a
  // difficulty of 0.
  难度系数 = 显示难度系数 = 0;
  const auto row = std::ranges::find(kDifficulties, std::string_view(当前房间类型), &Difficulty::kind);
  if (row == std::end(kDifficulties)) return;
  const int realms_above = 局内状态::当前难度 - 1;
  // For 银子 (factor 2) on level 3, the first realm gives difficulty 2 and 3 + 2 - 1 = 4 pips; the
  // second gives 2 + 3 = 5 and 4 + 2 = 6 pips. The level adds to the pips only.
  难度系数 = row->factor + 3 * realms_above;
  显示难度系数 = 局内状态::关卡_当前 + row->factor - 1 + 2 * realms_above;
  for (int i = 0; i < 显示难度系数; ++i) {
    spawn(row->hard ? 选择房间难度系数显示_困难 : 选择房间难度系数显示, {.parent = 房间难度列表});
  }
}

void 选择房间按键::点击选择房间按键() {
  UI界面::选择房间隐藏();
  // The close entry is a button like the others, but it must leave the run state untouched.
  if (当前房间类型 == kClose) return;

  load_scene_of(当前房间类型);
  // Still the room being left, since the next line overwrites it.
  if (局内状态::当前房间类型 == 房间::boss) 音效控制器::播放背景音乐_战斗("战斗" + to_text(局内状态::关卡_当前));
  局内状态::当前房间类型 = 当前房间类型;
  商人往来::是否开启收账 = 当前房间类型 == 房间::商店 && 商人往来::赊账次数 > 1;
  场景控制器::战斗场景切换(当前房间类型);
  局内状态::难度系数 = 难度系数;
  商人往来::记录当前赊账次数 = 商人往来::赊账次数;
  if (const auto hud = find_hud()) hud->销毁boss列表血量();
}

void 选择房间::on_create() {
  if (settings().是否手游) 选择房间按键列表->set_local_scale(Vec2(kMobileScale));
}

void 选择房间::on_show() {
  show_progress();
  选择房间奖励描述页面隐藏();
  // It has no buttons if it was closed again before they came.
  if (!std::exchange(UI界面::是否重新刷新房间, false) && !按键列表.empty()) return;

  清空按键(*选择房间按键列表);
  // The wait keeps the press that opened the page from choosing a room.
  after(seconds(kBuildDelay), [this] {
    for (const std::string& kind : offer()) {
      添加按键(选择房间按键, *选择房间按键列表).get<ink::选择房间按键>()->刷新选择房间按键显示(kind);
    }
  });
}

void 选择房间::点击关闭选择房间() { UI界面::选择房间隐藏(); }

// Blanks all four labels first, so the other platform's pair stays empty. Floors count from 0 but
// read from 1: level 2, floor 0 of 10 shows as 2-1[10].
void 选择房间::show_progress() {
  for (Text* text : {难度, 关卡显示, 难度_手游, 关卡显示_手游}) text->set_text("");
  if (!存储控制器::是否完成新手引导) return;
  const bool mobile = settings().是否手游;
  (mobile ? 难度_手游 : 难度)->set_text(translate(局内状态::当前难度名称));
  (mobile ? 关卡显示_手游 : 关卡显示)
      ->set_text(fmt::format("{}-{}[{}]", 局内状态::关卡_当前, 局内状态::关卡层数_当前 + 1, 局内状态::关卡层数_最高));
}

// With a highest floor of 10, floor 10 offers the boss alone, floor 9 the shop (or the way home
// once the run is cleared), and a floor past 10 nothing. These fixed offers return before the
// close entry is added.
std::vector<std::string> 选择房间::offer() const {
  const int floors_left = 局内状态::关卡层数_最高 - 局内状态::关卡层数_当前;
  if (floors_left < 0) return {};
  if (floors_left == 0) return {boss房间};
  if (floors_left == 1) return {局内状态::是否通关 ? 房间::归途 : 商店房间};

  std::vector<std::string> kinds = ordinary_offer();
  if (settings().是否手游) kinds.push_back(kClose);
  return kinds;
}

std::vector<std::string> 选择房间::ordinary_offer() const {
  if (局内状态::是否通关) return {房间::归途};
  if (存储控制器::是否完成新手引导) return draw_offer();
  log_debug("存储控制器.是否完成新手引导场景1{}", 存储控制器::是否完成新手引导场景1 ? "True" : "False");
  return {存储控制器::是否完成新手引导场景1 ? 房间::返回主城 : 房间::城隍庙};
}

std::vector<std::string> 选择房间::draw_offer() const {
  std::vector<std::string> 未使用房间类型 = build_pool();
  if (const auto played = std::ranges::find(未使用房间类型, 局内状态::当前房间类型); played != 未使用房间类型.end()) {
    未使用房间类型.erase(played);
  }

  const bool after_boss = 局内状态::关卡层数_当前 == 0 && 局内状态::关卡_当前 > 1;
  const size_t 生成选择房间数量 = after_boss ? 2 : dice().whole(2, 4);
  dice().shuffle(未使用房间类型);
  // The smaller of the two, or a short pool would be padded with empty names.
  未使用房间类型.resize(std::min(生成选择房间数量, 未使用房间类型.size()));
  // build_pool() adds the rest room by rule only from floor 1, so on floor 0 it is put in here,
  // ahead of the two drawn.
  if (after_boss) 未使用房间类型.insert(未使用房间类型.begin(), 休息房间);
  return 未使用房间类型;
}

std::vector<std::string> 选择房间::build_pool() const {
  const int level = 局内状态::关卡_当前, floor = 局内状态::关卡层数_当前;
  std::vector<std::string> pool;
  if (floor >= 1) pool.push_back(休息房间);
  // With the default of 2, level 1 has none, level 2 has a 40% chance on floors 0 to 2 and
  // certainty from floor 3, and later levels always have it.
  if (level > 加入黑市房间关卡 || (level == 加入黑市房间关卡 && (floor >= kLateFloor || dice().chance(0.4f)))) {
    pool.push_back(黑市房间);
  }
  if (!奇遇房间类型.empty() && dice().chance(kAdventureChance[std::clamp(level, 1, 4) - 1])) {
    pool.push_back(dice().pick(奇遇房间类型));
  }
  // With the default of 2, level 1 takes the first chance (5%), level 2 the second (20%), and
  // level 5 and beyond the last (50%).
  if (dice().chance(kSealStoneChance[std::clamp(level - 加入封印石关卡 + 1, 0, 4)])) pool.push_back(封印石房间);
  pool.insert(pool.end(), 普通房间类型.begin(), 普通房间类型.end());
  if (floor >= kLateFloor || level > 1) pool.insert(pool.end(), 普通房间高度度类型.begin(), 普通房间高度度类型.end());
  std::erase(pool, "");
  return pool;
}

COMPONENT(选择房间按键, 房间名称, 房间描述, 房间图标, 图标列表, 房间难度列表, 选择房间难度系数显示,
          选择房间难度系数显示_困难, 当前房间类型, 难度系数, 显示难度系数, 点击选择房间按键);
COMPONENT_OF(选择房间, Page, 选择房间按键列表, 选择房间按键, 普通房间类型, 普通房间高度度类型, 奇遇房间类型, 封印石房间,
             休息房间, 商店房间, 黑市房间, boss房间, 加入封印石关卡, 加入黑市房间关卡, 难度, 关卡显示, 难度_手游,
             关卡显示_手游, 选择房间奖励描述页面, 点击关闭选择房间, 选择房间奖励描述页面显示, 选择房间奖励描述页面隐藏);

}  // namespace ink
