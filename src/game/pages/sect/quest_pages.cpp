#include "game/pages/sect/quest_pages.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/quest_manager.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// The prompt would also take the press that opened it.
constexpr float kPromptGuard = 0.3f;
/// The columns take their first bar this long after the page shows.
constexpr float kFirstColumnDelay = 0.05f;

/// The quests that hand in what was gathered, and what.
struct Delivery {
  const char* quest;
  const char* item;
};
constexpr Delivery kDeliveries[] = {{"皮革商人", "兽皮"}, {"古籍残篇", "古籍残页"}};

bool is_egg(std::string_view reward) { return is_one_of(reward, {"初级神兽蛋", "稀有神兽蛋", "传说神兽蛋"}); }

/// The picture of the master bag's item of that name; the last one, if there are several.
Picture reward_picture(std::string_view reward) {
  Picture picture;
  for (const 物品* item : 背包::物品背包_全部()) {
    if (item && item->物品名称 == reward) picture = item->物品图片;
  }
  return picture;
}

/// A reward with its amount as each language writes it: "银子×100", "100 silver", "a rare egg".
std::string reward_text(const std::string& reward, int amount) {
  const std::string term = "任务奖励_" + reward;
  if (amount == 1 && has_term(term + "_一")) return translate(term + "_一");
  return fmt::format(fmt::runtime(translate(term)), to_text(amount));
}

std::string quest_term(const 宗门任务& quest) { return "宗门任务_" + quest.任务名称; }

/// The visit to Old Huang counts the physics steps spent beside him; the bar shows them as whole seconds.
constexpr std::string_view kCountedInSteps = "探望老登";
constexpr int kStepsPerSecond = static_cast<int>(1 / kStepLength + 0.5f);

/// What the bar shows of the quest's target, and of its progress if taken: "3/10", or "3/10 s" for time.
std::string count_text(const 宗门任务& quest, std::optional<int> progress) {
  if (quest.任务名称 != kCountedInSteps) {
    const std::string target = to_text(quest.任务目标数量);
    return progress ? fmt::format("{}/{}", *progress, target) : target;
  }
  // A second begun is not yet one spent, and the target is never shown below what it asks for.
  const int target = (quest.任务目标数量 + kStepsPerSecond - 1) / kStepsPerSecond;
  const std::string seconds = fmt::format(fmt::runtime(translate("宗门任务_秒")), target);
  return progress ? fmt::format("{}/{}", *progress / kStepsPerSecond, seconds) : seconds;
}

bool is_taken(const 宗门任务& quest) { return std::ranges::count(宗门任务管理器::当前接取任务, &quest) > 0; }

void pay(const 宗门任务& quest, int amount) {
  const std::string& reward = quest.任务奖励物品名称;
  if (reward == "银子") {
    资源状态::刷新银子文本(amount);
    // Saved at once, or leaving the hub by the home page would lose it.
    存储控制器::保存资源_银子();
  } else if (reward == "声望") {
    门派状态::声望增加(amount);
  } else if (is_egg(reward)) {
    // Into the bag at once, saved: eggs laid at her feet would be lost to a quit before she had picked them up.
    物品& egg = asset<物品>(reward);
    存储控制器::刷新物品背包(egg, amount);
    // Counted in one go: a slot's count of a quest may have run up to a reward that no loop should count out.
    存储控制器::保存累计数值("累计获得神兽蛋", amount);
  } else {
    log_warning("未知的任务奖励: {}", reward);
  }
}

/// Asks before the bar's quest is given up, or every taken quest without a bar.
void ask_before_abandoning(Object* bar) {
  UI界面::宗门任务提示页面显示();
  const Handle<Object> prompt = UI界面::查找显示中页面(name_of(页面::宗门任务提示页面));
  if (!prompt) return;
  宗门任务提示页面& asking = *prompt->get<宗门任务提示页面>();
  asking.宗门任务栏 = bar;
  asking.是否放弃全部任务 = !bar;
}

Routine 协程刷新倒计时(宗门任务页面& page) {
  for (;;) {
    page.刷新倒计时文本->set_text(宗门任务页面::倒计时文本(宗门任务管理器::剩余刷新时间));
    co_await seconds(1);
  }
}

}  // namespace

COMPONENT(宗门任务栏, 宗门任务名称, 宗门任务描述, 宗门任务进度, 宗门任务奖励数量, 宗门任务奖励, 领取按钮, 按钮文本,
          执行操作);
COMPONENT_OF(宗门任务页面, Page, 宗门任务栏预制体, 任务发布栏列表, 任务进行栏列表, 发布栏最大任务数, 刷新倒计时文本,
             花费刷新按钮, 刷新任务需求银子数量, 冷却时间, 点击关闭宗门任务页面, 点击清除任务, 尝试花费刷新,
             刷新所有任务栏);
COMPONENT_OF(宗门任务提示页面, Page, 提示文字, 点击关闭宗门任务提示页面);

// The bar.

void 宗门任务栏::on_create() {
  宗门任务页面脚本 = object().get_in_parents<宗门任务页面>();
  if (领取按钮) {
    领取按钮->clicked.subscribe(this, [this] {
      if (宗门任务页面脚本) 宗门任务页面脚本->记录当前选中任务栏(*this);
      执行操作();
    });
  }
}

void 宗门任务栏::on_enable() {
  for (const auto& [quest, item] : kDeliveries) 宗门任务管理器::更新任务进度(quest, item);
  刷新显示();
}

void 宗门任务栏::设置任务(宗门任务& 任务) {
  当前宗门任务 = &任务;
  刷新显示();
}

void 宗门任务栏::刷新显示() {
  if (!当前宗门任务) return;
  const 宗门任务& quest = *当前宗门任务;
  宗门任务名称->set_term(quest_term(quest));
  宗门任务描述->set_term(quest_term(quest) + "_描述");
  宗门任务奖励->picture = reward_picture(quest.任务奖励物品名称);
  是进行中任务 = is_taken(quest);
  if (是进行中任务) {
    宗门任务进度->set_text(count_text(quest, quest.任务当前进度数量));
    const bool done = quest.任务当前进度数量 >= quest.任务目标数量;
    当前操作类型 = done ? 操作类型::领取 : 操作类型::放弃;
    按钮文本->set_term(done ? "领取" : "放弃");
  } else {
    宗门任务进度->set_text(labelled(translate("达成次数"), count_text(quest, std::nullopt)));
    当前操作类型 = 操作类型::接取;
    按钮文本->set_term("接取");
  }
  宗门任务奖励数量->set_text(fmt::format("×{}", quest.任务奖励物品数量));
}

void 宗门任务栏::执行操作() {
  switch (当前操作类型) {
    case 操作类型::接取: return 尝试接取任务();
    case 操作类型::放弃: return 尝试放弃任务();
    case 操作类型::领取: return 尝试领取任务();
  }
}

void 宗门任务栏::尝试接取任务() {
  if (!当前宗门任务) return;
  宗门任务& quest = *当前宗门任务;
  // Taken, the board says so itself.
  if (!宗门任务管理器::接取任务(quest)) return UI界面::UI提示(translate("UI提示_宗门任务栏已满"));
  if (宗门任务页面脚本) 宗门任务页面脚本->刷新任务进行栏列表();
}

void 宗门任务栏::尝试放弃任务() {
  if (当前宗门任务) ask_before_abandoning(&object());
}

void 宗门任务栏::确认放弃任务() {
  if (!当前宗门任务) return;
  宗门任务& quest = *当前宗门任务;
  宗门任务管理器::放弃任务(quest);
  if (宗门任务页面脚本) 宗门任务页面脚本->刷新进行栏UI();
  log_debug("已放弃任务[{}]", quest.任务名称);
  UI界面::UI提示(labelled(translate("UI提示_已放弃任务"), translate(quest_term(quest))));
}

void 宗门任务栏::尝试领取任务() {
  if (!当前宗门任务) return;
  宗门任务& quest = *当前宗门任务;
  // The manager raises both for the next time as it takes the quest in.
  const int target = quest.任务目标数量, amount = quest.任务奖励物品数量;
  if (!宗门任务管理器::提交任务(quest)) return;
  if (宗门任务页面脚本) {
    const std::vector<Handle<Object>>& taken = 宗门任务页面脚本->按键列表_进行栏;
    const auto here = std::ranges::find_if(taken, [this](const Handle<Object>& bar) { return bar.get() == &object(); });
    const auto row = static_cast<std::size_t>(here - taken.begin());
    宗门任务页面脚本->刷新任务进行栏列表();
    宗门任务页面脚本->选中交付后的任务栏(row);
  }
  pay(quest, amount);
  for (const auto& [name, item] : kDeliveries) {
    if (quest.任务名称 != name) continue;
    if (物品* delivered = 背包::物品背包_全部().find(item)) 存储控制器::刷新物品背包(*delivered, -target);
  }
  UI界面::UI提示(labelled(translate("UI提示_获取任务奖励"), reward_text(quest.任务奖励物品名称, amount)));
}

// The page.

void 宗门任务页面::on_create() {
  // The board can be drawn again while the page is open, by its own countdown as well as by a paid draw.
  宗门任务管理器::发布栏刷新事件().subscribe(this, [this] {
    if (live()) 刷新发布栏UI();
  });
}

void 宗门任务页面::on_show() {
  if (花费刷新按钮) {
    花费刷新按钮->clicked.clear();
    花费刷新按钮->clicked.subscribe(this, [this] { 尝试花费刷新(); });
  }
  刷新任务需求银子数量->set_text(to_text(宗门任务管理器::刷新花费银子));
  刷新发布栏UI();
  刷新进行栏UI();
  start(协程刷新倒计时(*this));
  移动x轴序号 = -1;
  按键列表.clear();
  冷却计时器 = 冷却时间;
  after(seconds(kFirstColumnDelay), [this] {
    if (!按键列表_进行栏.empty()) {
      设为当前列(kTaken);
    } else if (!按键列表_发布栏.empty()) {
      设为当前列(kPosted);
    }
  });
}

void 宗门任务页面::on_frame() {
  if (冷却计时器 != 0) 冷却计时器 = std::max(冷却计时器 - frame_time(), 0.0f);
}

std::string 宗门任务页面::倒计时文本(float 剩余秒数) {
  const auto whole = static_cast<long long>(std::max(剩余秒数, 0.0f));
  // As a span of time: the minutes and the seconds within the hour.
  return labelled(translate("自动刷新"), fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60));
}

std::vector<Handle<Object>>& 宗门任务页面::栏列表(int 列) { return 列 == kTaken ? 按键列表_进行栏 : 按键列表_发布栏; }

void 宗门任务页面::设为当前列(int 列) {
  移动x轴序号 = 列;
  按键列表 = 栏列表(列);
}

void 宗门任务页面::重建栏(int 列, const std::vector<宗门任务*>& 任务列表) {
  Object& container = 列 == kTaken ? *任务进行栏列表 : *任务发布栏列表;
  container.destroy_children();
  隐藏当前选中();
  当前选中的任务栏 = nullptr;
  std::vector<Handle<Object>>& bars = 栏列表(列);
  bars.clear();
  for (宗门任务* quest : 任务列表) {
    if (!quest) continue;
    Object& bar = *spawn(宗门任务栏预制体, {.parent = &container});
    bar.get<宗门任务栏>()->设置任务(*quest);
    bars.emplace_back(&bar);
  }
  if (移动x轴序号 == 列) 按键列表 = bars;
}

void 宗门任务页面::刷新发布栏UI() { 重建栏(kPosted, 宗门任务管理器::获取当前发布栏任务()); }

void 宗门任务页面::刷新进行栏UI() { 重建栏(kTaken, 宗门任务管理器::获取当前任务()); }

void 宗门任务页面::刷新任务进行栏列表() {
  刷新进行栏UI();
  刷新发布栏UI();
}

void 宗门任务页面::刷新所有任务栏() {
  重建栏(kPosted, {});
  const std::vector<宗门任务*> available = 宗门任务管理器::获取可接取任务();
  log_debug("刷新任务：可接取{}个，当前接取{}个", available.size(), 宗门任务管理器::当前接取任务.size());
  std::vector<宗门任务*> offers = 宗门任务管理器::打乱列表顺序(available);
  offers.resize(std::min<std::size_t>(offers.size(), std::max(发布栏最大任务数, 0)));
  for (宗门任务* quest : offers) quest->任务目标数量 = 宗门任务管理器::计算本次目标数量(*quest);
  重建栏(kPosted, offers);
  刷新进行栏UI();
}

void 宗门任务页面::UI移动选择房间按键() {
  if (冷却计时器 != 0 || (按键列表_进行栏.empty() && 按键列表_发布栏.empty())) return;
  冷却计时器 = 冷却时间;
  if (按键列表.empty()) {
    设为当前列(按键列表_进行栏.empty() ? kPosted : kTaken);
    return 更新选中框位置(*按键列表.front());
  }
  const int x = UI界面点击控制::UI输入移动x, y = UI界面点击控制::UI输入移动y;
  if (移动y轴序号 == kNothingSelected) {
    // With nothing selected, as after a quest is taken, a step aside goes to that side's column all the same.
    const int column = std::clamp(移动x轴序号 + x, kTaken, kPosted);
    if (x != 0 && !栏列表(column).empty()) 设为当前列(column);
    return 更新选中框位置(*按键列表.front());
  }

  if (x != 0) {
    const int column = std::clamp(移动x轴序号 + x, kTaken, kPosted);
    if (栏列表(column).empty()) return;
    设为当前列(column);
    更新选中框位置(*按键列表.front());
    音效控制器::播放UI移动();
  }
  if (y != 0) {
    const int count = static_cast<int>(按键列表.size());
    const int index = ((std::max(移动y轴序号, 0) - y) % count + count) % count;
    更新选中框位置(*按键列表[index]);
    音效控制器::播放UI移动();
  }
}

void 宗门任务页面::更新选中框位置(Object& 物体) {
  当前选中的任务栏 = 物体.get<宗门任务栏>();
  if (!当前选中的任务栏) log_warning("传入物体没有宗门任务栏组件");
  if (const auto button = 物体.get<Button>()) button->click();
  选中(物体);
}

void 宗门任务页面::记录当前选中任务栏(宗门任务栏& 任务栏) {
  const int column = 任务栏.是进行中任务 ? kTaken : kPosted;
  if (column != 移动x轴序号) 设为当前列(column);
  更新选中框位置(任务栏.object());
}

void 宗门任务页面::选中交付后的任务栏(std::size_t 行) {
  if (按键列表_进行栏.empty()) {
    if (按键列表_发布栏.empty()) return;
    设为当前列(kPosted);
    return 更新选中框位置(*按键列表.front());
  }
  设为当前列(kTaken);
  更新选中框位置(*按键列表[行 < 按键列表.size() ? 行 : 0]);
}

void 宗门任务页面::点击确认按键() {
  if (当前选中的任务栏) return 当前选中的任务栏->执行操作();
  log_debug("未选中任何任务");
  Page::点击确认按键();
}

void 宗门任务页面::点击关闭宗门任务页面() { UI界面::宗门任务页面隐藏(); }

void 宗门任务页面::尝试花费刷新() {
  if (!宗门任务管理器::花费银子刷新()) UI界面::UI提示_银子不足();
}

void 宗门任务页面::点击清除任务() { ask_before_abandoning(nullptr); }

void 宗门任务页面::确认清除任务() {
  const std::vector<宗门任务*> taken = 宗门任务管理器::当前接取任务;
  if (taken.empty()) return log_debug("当前没有接取任何任务，无需清除");
  for (宗门任务* quest : taken) {
    if (quest) 宗门任务管理器::放弃任务(*quest);
  }
  刷新进行栏UI();
  log_debug("已清除所有任务，共{}个", taken.size());
}

// The prompt.

void 宗门任务提示页面::on_show() {
  是否可以点击 = false;
  after(real_seconds(kPromptGuard), [this] { 是否可以点击 = true; });
}

void 宗门任务提示页面::点击确认按键() {
  if (!是否可以点击) return;
  const Handle<Object> page = UI界面::查找显示中页面(name_of(页面::宗门任务页面));
  if (是否放弃全部任务) {
    if (page) page->get<宗门任务页面>()->确认清除任务();
  } else if (宗门任务栏) {
    if (const auto bar = 宗门任务栏->get<ink::宗门任务栏>()) bar->确认放弃任务();
  }
  UI界面::宗门任务提示页面隐藏();
}

void 宗门任务提示页面::点击关闭宗门任务提示页面() { UI界面::宗门任务提示页面隐藏(); }

}  // namespace ink
