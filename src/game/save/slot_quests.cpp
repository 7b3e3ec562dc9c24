// The slot file's sect quests: the progress of each, those accepted, and the board.
#include <algorithm>

#include "engine/core/strings.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/quest_manager.h"
#include "game/save/saved_field.h"

namespace ink {
namespace {

constexpr char kAccepted[] = "当前接取任务列表";
constexpr char kBoard[] = "发布栏_任务列表";
constexpr char kBoardCountdown[] = "发布栏_剩余刷新时间";

SavedFields progress(宗门任务& quest) {
  const std::string prefix = "任务_" + quest.任务名称;
  constexpr SavedRange<int> kGoal{.lowest = 1, .highest = kMostOfAnAmount};
  return {
      {prefix + "_完成次数", quest.任务完成当前次数, {}, kNotNegative<int>},
      {prefix + "_当前进度", quest.任务当前进度数量, {}, kNotNegative<int>},
      {prefix + "_目标数量", quest.任务目标数量, {}, kGoal},
  };
}

void save_names(std::string_view key, const std::vector<宗门任务*>& quests) {
  std::string names;
  for (const 宗门任务* quest : quests) names += quest->任务名称 + "|";
  save_in_slot(key, names);
}

/// The quests that a saved list names, in its order and as often as it names them. A name that no quest bears is
/// skipped, and said.
std::vector<宗门任务*> load_quests(std::string_view key) {
  std::vector<宗门任务*> quests;
  UnknownNames unknown(key);
  for (const std::string& part : split(load_from_slot<std::string>(key), '|')) {
    const std::string_view name = trimmed(part);
    if (name.empty()) continue;
    if (宗门任务* quest = 背包::任务背包().find(name)) {
      quests.push_back(quest);
    } else {
      unknown.note(name);
    }
  }
  return quests;
}

void 重置所有任务至初始状态() {
  for (宗门任务* quest : 背包::任务背包()) {
    quest->任务完成当前次数 = quest->任务当前进度数量 = quest->任务奖励物品数量 = 0;
    quest->任务目标数量 = 宗门任务管理器::计算本次目标数量(*quest);
  }
  宗门任务管理器::当前接取任务.clear();
  宗门任务管理器::是否有送信任务 = false;
}

void 加载存档中的任务数据() {
  for (宗门任务* quest : 背包::任务背包()) {
    progress(*quest).load();
    宗门任务管理器::计算任务奖励数量(*quest);
  }
}

/// No more are taken than the board lets her take at once, and none twice.
void 恢复当前接取任务列表() {
  std::vector<宗门任务*>& accepted = 宗门任务管理器::当前接取任务;
  int beyond = 0;
  for (宗门任务* quest : load_quests(kAccepted)) {
    if (std::ranges::count(accepted, quest) > 0) continue;
    if (std::ssize(accepted) >= 宗门任务管理器::最大接取数量) {
      ++beyond;
      continue;
    }
    accepted.push_back(quest);
    // Only a letter still to be delivered waits at the merchant; none carries over from another slot.
    if (quest->任务名称 == "送信" && quest->任务当前进度数量 < quest->任务目标数量)
      宗门任务管理器::是否有送信任务 = true;
  }
  if (beyond > 0)
    log_warning("the saved value \"{}\" holds more quests than the {} that can be taken at once, and {} are ignored",
                kAccepted, 宗门任务管理器::最大接取数量, beyond);
}

}  // namespace

void 存储控制器::保存任务数据() {
  for (宗门任务* quest : 背包::任务背包()) progress(*quest).save();
  save_names(kAccepted, 宗门任务管理器::当前接取任务);
}

void 存储控制器::读取任务数据() {
  重置所有任务至初始状态();
  加载存档中的任务数据();
  恢复当前接取任务列表();
  // Only now is the accepted list this slot's own.
  宗门任务管理器::更新任务进度("皮革商人", "兽皮");
  宗门任务管理器::更新任务进度("古籍残篇", "古籍残页");
}

void 存储控制器::保存发布栏状态() {
  save_names(kBoard, 宗门任务管理器::当前显示的发布栏任务);
  // The countdown runs a frame past zero before the board is drawn; what is left then is nothing, not a damaged value.
  save_in_slot(kBoardCountdown, std::max(宗门任务管理器::剩余刷新时间, 0.0f));
}

std::vector<宗门任务*> 存储控制器::读取发布栏任务() {
  if (!slot_has(kBoard)) {
    // A slot that has never saved its board, as every new one.
    log_debug("发布栏任务列表存档不存在，返回空列表");
    return {};
  }
  // Only what could be drawn is posted: a quest that is on offer, once, and no more of them than the board shows.
  const std::vector<宗门任务*> offers = 宗门任务管理器::获取可接取任务();
  std::vector<宗门任务*> posted;
  int ignored = 0;
  for (宗门任务* quest : load_quests(kBoard)) {
    if (std::ranges::count(offers, quest) == 0 || std::ranges::count(posted, quest) > 0 ||
        std::ssize(posted) == 宗门任务管理器::kBoardOffers) {
      ++ignored;
    } else {
      posted.push_back(quest);
    }
  }
  if (ignored > 0)
    log_warning("the saved value \"{}\" posts {} quests that the board cannot offer, which are ignored", kBoard,
                ignored);
  if (posted.empty()) log_debug("发布栏任务列表为空");
  return posted;
}

float 存储控制器::读取发布栏剩余时间() {
  if (!slot_has(kBoardCountdown)) log_debug("发布栏剩余时间存档不存在，返回默认值");
  return load_from_slot(kBoardCountdown, 0.0f, kNotNegative<float>);
}

}  // namespace ink
