/*
 * Turns a reputation into a sect title and sets the flags of the features that the reached titles
 * open. Two tables drive it: one gives the titles their thresholds and reached flags, the other
 * ties features to titles by name. Both hold pointers to static fields kept elsewhere, so the
 * tables are constant while the values behind them change.
 */
#include "game/run/sect_titles.h"

#include <algorithm>

#include "engine/content/terms.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"

namespace ink {
namespace {
// The thresholds must rise down the table, since the lookup takes the first title that ends above
// the reputation. The null end of the last entry matches whatever is left.
constexpr SectTitle kTitles[] = {
    {"落魄门派", &门派状态::达到普通门派声望, 3, nullptr},
    {"普通门派", &门派状态::普通门派声望, 4, &存储控制器::是否解锁普通门派称号},
    {"新兴强门", &门派状态::新兴强门门派声望, 6, &存储控制器::是否解锁新兴强门称号},
    {"一方豪强", &门派状态::一方豪强门派声望, 8, &存储控制器::是否解锁一方豪强称号},
    {"风云再起", &门派状态::风云再起门派声望, 10, &存储控制器::是否解锁风云再起称号},
    {"雄霸一方", &门派状态::雄霸一方门派声望, 12, &存储控制器::是否解锁雄霸一方称号},
    {"顶级门派", &门派状态::顶级门派门派声望, 15, &存储控制器::是否解锁顶级门派称号},
    {"武林至尊", &门派状态::武林至尊门派声望, 15, &存储控制器::是否解锁武林至尊称号},
    {"千古流传", &门派状态::千古流传门派声望, 15, &存储控制器::是否解锁千古流传称号},
    {"神兽再现", &门派状态::神兽再现门派声望, 15, &存储控制器::是否解锁神兽再现称号},
    {"天下英豪", &门派状态::天下英豪门派声望, 15, &存储控制器::是否解锁天下英豪称号},
    {"天下第一", nullptr, 15, &存储控制器::是否解锁天下第一称号},
};

// A function, so that the constant table below can hold it and the setting is read only when
// asked.
bool quests_in_game() { return settings().是否加入宗门任务系统; }

constexpr TitleOpening kOpenings[] = {
    {"普通门派", "路牌_功法阁", &存储控制器::是否解锁天赋},
    {"普通门派", "路牌_孵化堂", &存储控制器::是否解锁孵化管理员},
    // The board stands in the town for the title; see its 功能解锁.
    {"普通门派", "路牌_任务管理员", nullptr, quests_in_game},
    {"新兴强门", "购买神兽蛋_标题", &存储控制器::是否解锁购买神兽蛋},
    {"新兴强门", "路牌_神兽展区", &存储控制器::是否解锁龟丞相},
    // The turtle minister sells the places of the better pens by the title.
    {"新兴强门", "路牌_稀有展区"},
    {"一方豪强", "神兽合成_标题", &存储控制器::是否解锁神兽合成},
    {"一方豪强", "路牌_传说展区"},
};

// A name that is not in the table counts as not reached, so a misspelt title in the openings would
// never open anything.
bool is_reached(std::string_view name) {
  const auto found = std::ranges::find(kTitles, name, &SectTitle::name);
  return found != std::end(kTitles) && (!found->reached || *found->reached);
}

}  // namespace

std::span<const SectTitle> 门派称号列表() { return kTitles; }

std::span<const TitleOpening> 称号开放列表() { return kOpenings; }

void 开放已达称号的功能() {
  for (const TitleOpening& opening : kOpenings) {
    // Flags are only ever set here, never cleared.
    if (opening.opened && is_reached(opening.title)) *opening.opened = true;
  }
}

const SectTitle& 声望对应称号(int 声望) {
  // An end is exclusive: were the first threshold 100, 99 would still give the first title and 100
  // the second.
  return *std::ranges::find_if(kTitles,
                               [声望](const SectTitle& title) { return !title.ends_at || 声望 < *title.ends_at; });
}

std::string 声望称号文本(int 声望) { return translate("门派称号_" + std::string(声望对应称号(声望).name)); }

}  // namespace ink
