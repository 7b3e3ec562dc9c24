#include "game/hub/quest_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/manager.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/pages/page_common.h"
#include "game/run/counts.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

/// What abandoning a quest costs the sect.
constexpr int kAbandonedRenown = -15;
/// A silver reward grows by a fifth of its base with each completion, up to three times its base.
constexpr float kSilverGrowth = 0.2f;
constexpr int kMostSilverTimesBase = 3;
constexpr char kLetterQuest[] = "送信";
constexpr char kLetter[] = "一封信";

struct BoardEvents {
  Signal<> drawn;
};

宗门任务* accepted_named(std::string_view name) {
  const auto place = std::ranges::find_if(宗门任务管理器::当前接取任务,
                                          [&](const 宗门任务* quest) { return quest && quest->任务名称 == name; });
  return place == 宗门任务管理器::当前接取任务.end() ? nullptr : *place;
}

bool is_accepted(const 宗门任务& quest) { return std::ranges::count(宗门任务管理器::当前接取任务, &quest) > 0; }

bool in_quest_bag(const 宗门任务& quest) { return std::ranges::count(背包::任务背包(), &quest) > 0; }

void announce_done(const 宗门任务& quest) {
  UI界面通用::UI提示(fmt::format("[{}]{}", translate("宗门任务_" + quest.任务名称), translate("UI提示_任务已完成")));
}

}  // namespace

std::vector<宗门任务*> 宗门任务管理器::打乱列表顺序(std::vector<宗门任务*> 任务列表) {
  for (std::size_t i = 0; i < 任务列表.size(); ++i) {
    std::swap(任务列表[i], 任务列表[dice().whole(static_cast<int>(i), static_cast<int>(任务列表.size()))]);
  }
  return 任务列表;
}

Signal<>& 宗门任务管理器::发布栏刷新事件() { return per_game<BoardEvents>().drawn; }

void 宗门任务管理器::on_create() {
  if (become_the_instance(实例, *this)) 剩余刷新时间 = 刷新间隔秒数();
}

void 宗门任务管理器::on_start() { 清理无效任务(); }

void 宗门任务管理器::on_frame() { 自动刷新计时(); }

void 宗门任务管理器::自动刷新计时() {
  if (剩余刷新时间 > 0) {
    剩余刷新时间 -= frame_time();
    return;
  }
  刷新发布栏任务();
  剩余刷新时间 = 刷新间隔秒数();
}

int 宗门任务管理器::计算本次目标数量(const 宗门任务& 任务) {
  // Widened, so that a quest done as often as a count goes stops at the top of an amount rather than wrapping.
  const long long target = static_cast<long long>(任务.任务基础目标数量) +
                           static_cast<long long>(任务.任务完成当前次数) * 任务.任务目标增加系数;
  return static_cast<int>(std::min<long long>(target, kMostOfAnAmount));
}

void 宗门任务管理器::计算任务奖励数量(宗门任务& 任务) {
  const int base = 任务.任务奖励基础物品数量;
  const int done = 任务.任务完成当前次数;
  if (任务.任务奖励物品名称 == "银子") {
    // The growth stops at its top before it is counted in whole silver, which a large count would overflow.
    const float growth = std::min(static_cast<float>(base) * static_cast<float>(done) * kSilverGrowth,
                                  static_cast<float>((kMostSilverTimesBase - 1) * base));
    任务.任务奖励物品数量 = base + static_cast<int>(growth);
  } else {
    // Widened, so that a long-lived quest's reward stops at the top of an amount rather than wrapping.
    任务.任务奖励物品数量 =
        static_cast<int>(std::min<long long>(static_cast<long long>(base) * (done + 1), kMostOfAnAmount));
  }
}

int 宗门任务管理器::获取物品数量(std::string_view 物品名称) {
  for (const 物品* item : 背包::物品背包_全部()) {
    if (item && item->物品名称 == 物品名称) return item->物品数量;
  }
  return 0;
}

bool 宗门任务管理器::接取任务(宗门任务& 任务) {
  const std::string& name = 任务.任务名称;
  if (!in_quest_bag(任务)) {
    log_error("接取失败：任务[{}]不在任务背包中！", name);
    return false;
  }
  if (std::ssize(当前接取任务) >= 最大接取数量) {
    log_debug("接接取失败：当前已接{}个任务（上限3个）", 当前接取任务.size());
    return false;
  }
  if (任务.任务完成最大次数 != 0 && 任务.任务完成当前次数 >= 任务.任务完成最大次数) {
    log_debug("接取失败：任务[{}]已达最大完成次数", name);
    return false;
  }
  if (is_accepted(任务)) {
    log_debug("接取失败：任务[{}]已在当前接取列表中", name);
    return false;
  }
  if (name == kLetterQuest) {
    if (获取物品数量(kLetter) <= 0) {
      if (const auto hero = find_tagged<角色_基础属性>(标签::角色)) 房间奖励::生成一封信(hero->中点());
    }
    是否有送信任务 = true;
  }
  任务.任务当前进度数量 = 0;
  当前接取任务.push_back(&任务);
  std::erase(当前显示的发布栏任务, &任务);
  发布栏刷新事件().emit();
  存储控制器::保存任务数据();
  存储控制器::保存发布栏状态();
  log_debug("接取成功：任务[{}]已移至进行栏，发布栏已更新", name);
  UI界面通用::UI提示(labelled(translate("UI提示_已领取任务"), translate("宗门任务_" + name)));
  return true;
}

bool 宗门任务管理器::提交任务(宗门任务& 任务) {
  const std::string& name = 任务.任务名称;
  if (!is_accepted(任务)) {
    log_error("提交失败：任务[{}]不在当前接取列表中", name);
    return false;
  }
  if (任务.任务当前进度数量 < 任务.任务目标数量) {
    log_debug("提交失败：任务[{}]未完成（进度：{}/{}）", name, 任务.任务当前进度数量, 任务.任务目标数量);
    return false;
  }
  log_debug("提交成功：获得奖励[{} × {}]", 任务.任务奖励物品名称, 任务.任务奖励物品数量);
  任务.任务完成当前次数 = std::min(任务.任务完成当前次数 + 1, kMostOfAnAmount);
  任务.任务目标数量 = 计算本次目标数量(任务);
  计算任务奖励数量(任务);
  移除物品(任务);
  std::erase(当前接取任务, &任务);
  log_debug("任务[{}]已移除，当前剩余：{}个", name, 当前接取任务.size());
  存储控制器::保存任务数据();
  return true;
}

void 宗门任务管理器::放弃任务(宗门任务& 任务) {
  const std::string& name = 任务.任务名称;
  if (!is_accepted(任务)) return log_debug("放弃失败：任务[{}]不在当前接取列表中", name);
  任务.任务当前进度数量 = 0;
  std::erase(当前接取任务, &任务);
  log_debug("已放弃任务[{}]，当前剩余：{}个", name, 当前接取任务.size());
  存储控制器::保存任务数据();
  门派状态::声望增加(kAbandonedRenown);
  移除物品(任务);
}

void 宗门任务管理器::更新任务进度(std::string_view 任务名称, int 数量) {
  宗门任务* quest = accepted_named(任务名称);
  // Every kill, break and pickup reports: a quest that is not accepted is the usual case, and no fault.
  if (!quest) return log_debug("更新进度失败：未找到任务[{}]", 任务名称);
  const int old = quest->任务当前进度数量;
  const long long sum = static_cast<long long>(old) + 数量;
  quest->任务当前进度数量 = static_cast<int>(std::clamp<long long>(sum, 0, std::max(quest->任务目标数量, 0)));
  log_debug("任务[{}]进度更新：{}/{}", 任务名称, quest->任务当前进度数量, quest->任务目标数量);
  if (old < quest->任务目标数量 && quest->任务当前进度数量 >= quest->任务目标数量) {
    announce_done(*quest);
    // The letter has reached the merchant.
    if (quest->任务名称 == kLetterQuest) 移除物品(*quest);
  }
}

void 宗门任务管理器::更新任务进度(std::string_view 任务名称, std::string_view 物品名称) {
  宗门任务* quest = accepted_named(任务名称);
  if (!quest) return log_debug("更新进度失败：未找到任务[{}]", 任务名称);
  const int count = 获取物品数量(物品名称);
  if (count <= 0) return log_debug("背包中[{}]数量不足，任务进度未更新", 物品名称);
  const int old = quest->任务当前进度数量;
  quest->任务当前进度数量 = std::min(count, quest->任务目标数量);
  log_debug("任务[{}]进度更新：{}/{}（由背包[{}]数量[{}]触发）", 任务名称, quest->任务当前进度数量, quest->任务目标数量,
            物品名称, count);
  if (old < quest->任务目标数量 && quest->任务当前进度数量 >= quest->任务目标数量) announce_done(*quest);
}

void 宗门任务管理器::移除物品(const 宗门任务& 任务) {
  if (任务.任务名称 != kLetterQuest) return;
  bool removed = false;
  for (物品* item : std::vector<物品*>(背包::物品背包_当前().begin(), 背包::物品背包_当前().end())) {
    if (!item || item->物品名称 != kLetter) continue;
    item->物品数量 = 0;
    背包::物品背包_当前().remove(item);
    removed = true;
  }
  是否有送信任务 = false;
  // Or the letters would be back with the next load.
  if (removed) 存储控制器::保存物品背包数据();
}

std::vector<宗门任务*> 宗门任务管理器::获取可接取任务() {
  std::vector<宗门任务*> offers;
  for (宗门任务* quest : 背包::任务背包()) {
    if (!quest || is_accepted(*quest)) continue;
    if (quest->任务完成最大次数 == 0 || quest->任务完成最大次数 > quest->任务完成当前次数) offers.push_back(quest);
  }
  return offers;
}

void 宗门任务管理器::刷新发布栏任务() {
  const std::vector<宗门任务*> offers = 打乱列表顺序(获取可接取任务());
  当前显示的发布栏任务.clear();
  for (宗门任务* quest : offers) {
    if (std::ssize(当前显示的发布栏任务) == kBoardOffers) break;
    quest->任务目标数量 = 计算本次目标数量(*quest);
    当前显示的发布栏任务.push_back(quest);
  }
  发布栏刷新事件().emit();
  存储控制器::保存发布栏状态();
}

bool 宗门任务管理器::花费银子刷新() {
  if (资源状态::资源_银子 < 刷新花费银子) return false;
  // Spent through the text, so that the HUD shows what is left.
  资源状态::刷新银子文本(-刷新花费银子);
  存储控制器::保存资源_银子();
  刷新发布栏任务();
  剩余刷新时间 = 刷新间隔秒数();
  return true;
}

void 宗门任务管理器::从存档加载发布栏任务() {
  当前显示的发布栏任务 = 存储控制器::读取发布栏任务();
  for (宗门任务* quest : 当前显示的发布栏任务) quest->任务目标数量 = 计算本次目标数量(*quest);
  // A clock set back counts as no time away: the board never waits longer than its interval.
  剩余刷新时间 =
      std::clamp(存储控制器::读取发布栏剩余时间() - std::max(存储控制器::时间差秒数, 0.0f), 0.0f, 刷新间隔秒数());
  if (剩余刷新时间 == 0 || 当前显示的发布栏任务.empty()) 刷新发布栏任务();
}

void 宗门任务管理器::清理无效任务() {
  std::vector<宗门任务*> kept;
  for (宗门任务* quest : 当前接取任务) {
    if (quest && !quest->任务名称.empty() && in_quest_bag(*quest)) {
      kept.push_back(quest);
    } else {
      log_warning("清理无效任务：{}", quest && !quest->任务名称.empty() ? quest->任务名称 : "空任务");
    }
  }
  当前接取任务 = std::move(kept);
}

COMPONENT(宗门任务管理器, 当前接取任务, 最大接取数量, 刷新间隔分钟, 刷新花费银子, 当前显示的发布栏任务, 剩余刷新时间,
          是否有送信任务);

// Content has no form for this.
[[maybe_unused]] static const bool reset_instance = [] {
  reset_with_game(宗门任务管理器::实例);
  return true;
}();

}  // namespace ink
