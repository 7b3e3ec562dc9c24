// The slot file's plain values: progress, silver, titles, unlocks, realms and best times.
#include <algorithm>

#include "game/assets/hero_definition.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/save/saved_field.h"

namespace ink {
namespace {

// Each row: the key, its field, and the value of a slot that lacks it.
const SavedFields kOpeningSeen{{"是否不是首次进入游戏", 门派状态::是否不是首次进入游戏, false}};
const SavedFields kTutorial{
    {"是否完成新手引导", 存储控制器::是否完成新手引导, false},
    {"是否完成新手引导场景1", 存储控制器::是否完成新手引导场景1, false},
};
const SavedFields kChosenHero{{"角色生成当前序号", 角色状态::角色生成当前序号, 0}};
const SavedFields kSilver{{"资源_银子", 资源状态::资源_银子, 0, kNotNegative<int>}};
const SavedFields kReputation{{"声望", 门派状态::声望, 0, kNotNegative<int>}};
constexpr SavedRange<int> kRealm{.lowest = 1, .highest = 局内状态::kHighestRealm};
const SavedFields kRealms{
    {"当前难度", 局内状态::当前难度, 1, kRealm},
    {"当前解锁难度", 局内状态::当前解锁难度, 1, kRealm},
};
/// The heroes who join later: the keys that their definitions name, each false in a slot that lacks it.
SavedFields hero_flags() {
  // The rows are built afresh on each call from the hero definitions. A definition may leave
  // either key empty, and that key then gets no row.
  std::vector<SavedField> rows;
  for (const 角色定义* hero : all_assets<角色定义>()) {
    for (const std::string& key : {hero->解锁存档键, hero->引导存档键}) {
      if (!key.empty()) rows.emplace_back(key, 存储控制器::角色解锁标记[key], false);
    }
  }
  return SavedFields(std::move(rows));
}
const SavedFields kFeatures{
    {"是否解锁龟丞相", 存储控制器::是否解锁龟丞相, false},
    {"是否解锁购买神兽蛋", 存储控制器::是否解锁购买神兽蛋, false},
    {"是否解锁天赋", 存储控制器::是否解锁天赋, false},
    {"是否解锁神兽合成", 存储控制器::是否解锁神兽合成, false},
    {"是否解锁孵化管理员", 存储控制器::是否解锁孵化管理员, false},
};
const SavedFields kDragonMet{{"是否不是首次进入炎龙", 存储控制器::是否不是首次进入炎龙, false}};
const SavedFields kGourdSpirit{{"紫金葫保存灵性", 存储控制器::紫金葫保存灵性, 0.0f, kNotNegative<float>}};
// The range begins at kNeverCleared itself, so that mark can stand in a slot as a legal value.
constexpr SavedRange<float> kBestTime{.lowest = 存储控制器::kNeverCleared, .beyond_is_missing = true};

std::string title_key(const SectTitle& title) { return fmt::format("是否解锁{}称号", title.name); }
std::string best_time_key(int realm) { return fmt::format("通关时间_难度{}", realm); }

}  // namespace

void 存储控制器::保存是否不是首次进入游戏() { kOpeningSeen.save(); }
void 存储控制器::读取是否不是首次进入游戏() { kOpeningSeen.load(); }
void 存储控制器::保存解锁角色() { hero_flags().save(); }
void 存储控制器::读取解锁角色() { hero_flags().load(); }
void 存储控制器::保存解锁功能() { kFeatures.save(); }
void 存储控制器::读取解锁功能() { kFeatures.load(); }
void 存储控制器::保存进入炎龙() { kDragonMet.save(); }
void 存储控制器::读取进入炎龙() { kDragonMet.load(); }
void 存储控制器::保存紫金葫保存灵性() { kGourdSpirit.save(); }
void 存储控制器::读取紫金葫保存灵性() { kGourdSpirit.load(); }

void 存储控制器::保存是否完成新手引导() {
  kTutorial.save();
  // This flag goes to 存档全局位置 instead of the slot's fields, and the loader below does not read it
  // back.
  CrossPlatformSave::Save("是否已经完成过新手引导", 是否已经完成过新手引导, 存档全局位置);
}
void 存储控制器::读取是否完成新手引导() { kTutorial.load(); }

void 存储控制器::保存角色生成当前序号() { kChosenHero.save(); }
void 存储控制器::读取角色生成当前序号() {
  kChosenHero.load();
  // With no hero, no scene of this slot would ever begin; and one who has not joined the sect is not to be played.
  int& hero = 角色状态::角色生成当前序号;
  const 角色定义* chosen = 模板的角色定义(角色模板(hero));
  // Two cases are turned down: a number without a template, and a hero whose definition says that
  // she has yet to join. A template without a definition is accepted.
  if (!角色模板(hero) || (chosen && !是否已加入(*chosen))) {
    log_warning("the saved value \"角色生成当前序号\" is {}, {}, and the first hero is chosen", hero,
                角色模板(hero) ? "a hero who has not joined the sect" : "which no hero has");
    hero = 0;
  }
  // This is what brings a new slot's file into being.
  kChosenHero.save();
}

void 存储控制器::保存资源_银子() { kSilver.save(); }
void 存储控制器::读取资源_银子() {
  kSilver.load();
  资源状态::刷新银子文本(0);
}

void 存储控制器::保存声望() { kReputation.save(); }
void 存储控制器::读取声望() {
  kReputation.load();
  门派状态::刷新门派称号();
}

void 存储控制器::保存当前难度() { kRealms.save(); }
void 存储控制器::读取当前难度() {
  kRealms.load();
  int& realm = 局内状态::当前难度;
  // Both realms must be loaded before they can be compared. A saved realm of 3 with only 2
  // unlocked becomes 2; the slot keeps the 3 until the next save.
  if (realm > 局内状态::当前解锁难度) {
    log_warning("the saved value \"当前难度\" is {}, above the highest unlocked, and is read as {}", realm,
                局内状态::当前解锁难度);
    realm = 局内状态::当前解锁难度;
  }
  // The name is not saved but derived from the corrected realm: 1 gives 凡境, 2 gives 玄境 and
  // anything higher 仙境.
  局内状态::当前难度名称 = realm > 2 ? "仙境" : realm == 2 ? "玄境" : "凡境";
}

void 存储控制器::保存是否解锁称号(std::string_view 称号) {
  const auto titles = 门派称号列表();
  const auto highest = std::ranges::find(titles, 称号, &SectTitle::name);
  if (highest == titles.end()) return;
  // Reaching a title also grants those listed before it, so the list must run from lowest to
  // highest. If the third is reached while only the first was held, the second and third are both
  // saved and the page is called for twice. An unknown name changes nothing.
  for (const SectTitle& title : std::span(titles.begin(), highest + 1)) {
    // A title without a flag to set is passed over, and one already reached is neither saved nor
    // shown again.
    if (!title.reached || *title.reached) continue;
    *title.reached = true;
    save_in_slot(title_key(title), true);
    UI界面::门派称号达成页面显示();
  }
}

void 存储控制器::读取是否解锁称号() {
  for (const SectTitle& title : 门派称号列表()) {
    if (title.reached) *title.reached = load_from_slot(title_key(title), false);
  }
}

void 存储控制器::保存通关时间(int 难度, float 时间) {
  // The best is read from the slot and not from the dictionary, so the comparison holds even
  // before 读取所有通关时间 has run.
  const float best = load_from_slot(best_time_key(难度), kNeverCleared, kBestTime);
  // A negative best means never cleared, and any time then counts. Against a best of 95.5, another
  // 95.5 is dropped, while 90 replaces it in both the slot and the dictionary.
  if (best >= 0 && 时间 >= best) return;
  save_in_slot(best_time_key(难度), 时间);
  最短通关时间字典[难度] = 时间;
  log_debug("{}（难度 {}）：{}", best >= 0 ? "更新最短通关时间" : "保存初始通关时间", 难度, 时间);
}

float 存储控制器::获取最短通关时间(int 难度) {
  const auto found = 最短通关时间字典.find(难度);
  // An uncleared realm gives kNeverCleared whether it has no entry or holds that mark, and asking
  // adds no entry.
  return found == 最短通关时间字典.end() ? kNeverCleared : found->second;
}

void 存储控制器::读取所有通关时间() {
  最短通关时间字典.clear();
  for (int realm : {1, 2, 3}) 最短通关时间字典[realm] = load_from_slot(best_time_key(realm), kNeverCleared, kBestTime);
}

}  // namespace ink
