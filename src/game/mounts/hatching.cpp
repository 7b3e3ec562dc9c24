#include "game/mounts/hatching.h"

#include <algorithm>
#include <charconv>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/hub/quest_manager.h"
#include "game/manager.h"
#include "game/mounts/display_mounts.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/counts.h"
#include "game/run/resources.h"
#include "game/save/saved_field.h"
#include "game/world/drops.h"

namespace ink {
namespace {

constexpr char kHatching[] = "孵蛋数据";
constexpr char kBoughtSlots[] = "增加孵蛋位置的数量";
constexpr char kEmpty[] = "空位";
/// What a slot's entry is called.
std::string slot_key(int slot) { return fmt::format("位置{}", slot); }
/// A loaded egg that had hatched, or was due, hatches again this long after the load, with its effect.
constexpr std::int64_t kHatchAgainAfterLoad = 1;
/// The most silver pickups that fly to the hero when the income is collected, and how far apart they start.
constexpr int kMostPickups = 15;
constexpr float kPickupSpread = 0.3f;

/// The most that the keepers sell: income raises of 100, and places of each quality bought three at a time.
constexpr int kMostIncomeRaises = 10, kIncomeRaise = 100, kPlacesAtATime = 3;

bool in_use(int slot) { return slot >= 0 && slot < 孵蛋系统::当前孵蛋位置数量; }

/// "青龙蛋:1800000312:600" is the egg, when it hatches on the wall clock, and how long it was set to take; "空位:0" an
/// empty slot. A finished egg keeps 0 for both.
std::string slot_text(const 物品* egg, const DueMoment& hatch) {
  if (!egg) return "空位:0";
  return fmt::format("{}:{}:{}", egg->物品名称, hatch.due_moment(), hatch.length());
}

std::optional<std::int64_t> whole_number(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failed != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// How long an egg takes from the moment it is set in a nest.
std::int64_t hatching_time(const 物品& egg) { return std::max(to_int(egg.基础孵化时间), 1); }

/// One slot as a file holds it. An egg that content lacks leaves the slot empty; an egg whose times cannot be read, or
/// can never have been written, is kept and starts again from its own hatching time, with a warning naming the slot.
/// One set for longer than its own hatching time waits no longer than that.
void read_slot(int slot, const std::string& text, UnknownNames& unknown) {
  const std::vector<std::string> parts = split(text, ':');
  if (parts.empty() || parts[0] == kEmpty) return;
  物品* egg = 背包::物品背包_全部().find(parts[0]);
  if (!egg || !egg->是否为蛋) return unknown.note(parts[0]);
  孵蛋系统::孵蛋列表[slot] = egg;
  const auto due = parts.size() == 3 ? whole_number(parts[1]) : std::nullopt;
  auto length = parts.size() == 3 ? whole_number(parts[2]) : std::nullopt;
  DueMoment& hatch = 孵蛋系统::孵蛋时间列表[slot];
  if (!due || !length || *due < 0 || *due > DueMoment::kLatest || *length < 0 || *length > DueMoment::kLongest) {
    log_warning("the saved value \"{}\" holds \"{}\" for {}, whose times cannot be meant, and the egg starts again",
                kHatching, text, slot_key(slot));
    hatch.start(hatching_time(*egg));
    return;
  }
  if (*length > hatching_time(*egg)) {
    log_warning("the saved value \"{}\" holds \"{}\" for {}, longer than the egg's own {} s, and is cut to them",
                kHatching, text, slot_key(slot), hatching_time(*egg));
    length = hatching_time(*egg);
  }
  hatch = DueMoment::kept(*due, *length);
  if (!hatch.running()) hatch.start(kHatchAgainAfterLoad);
}

void count_eggs() {
  孵蛋系统::当前孵蛋数量 = 0;
  for (int slot = 0; slot < 孵蛋系统::当前孵蛋位置数量; ++slot) {
    if (孵蛋系统::孵蛋列表[slot]) ++孵蛋系统::当前孵蛋数量;
  }
}

void recount_places() {
  孵蛋系统::当前普通展区位置 = 孵蛋系统::基础普通展区位置 + 孵蛋系统::增加普通展区位置;
  孵蛋系统::当前稀有展区位置 = 孵蛋系统::基础稀有展区位置 + 孵蛋系统::增加稀有展区位置;
  孵蛋系统::当前传说展区位置 = 孵蛋系统::基础传说展区位置 + 孵蛋系统::增加传说展区位置;
}

void recount_cap() {
  孵蛋系统::最大观赏收入 = 孵蛋系统::基础观赏收入 + 孵蛋系统::增加观赏收入;
  孵蛋系统::当前观赏收入 = std::min(孵蛋系统::当前观赏收入, 孵蛋系统::最大观赏收入);
}

/// The purchases of the displays, each within what the keepers can have sold.
SavedFields display_purchases() {
  constexpr SavedRange<int> kRaises{.lowest = 0, .highest = kMostIncomeRaises};
  constexpr SavedRange<int> kRaised{.lowest = 0, .highest = kMostIncomeRaises * kIncomeRaise};
  const auto places = [](int most, int base) {
    return SavedRange<int>{.lowest = 0, .highest = std::max(most - base, 0)};
  };
  const auto purchases = [](int most, int base) {
    return SavedRange<int>{.lowest = 0, .highest = std::max(most - base, 0) / kPlacesAtATime};
  };
  return {
      {"增加普通展区位置次数", 孵蛋系统::增加普通展区位置次数, 0,
       purchases(孵蛋系统::最大普通展区位置, 孵蛋系统::基础普通展区位置)},
      {"增加稀有展区位置次数", 孵蛋系统::增加稀有展区位置次数, 0,
       purchases(孵蛋系统::最大稀有展区位置, 孵蛋系统::基础稀有展区位置)},
      {"增加传说展区位置次数", 孵蛋系统::增加传说展区位置次数, 0,
       purchases(孵蛋系统::最大传说展区位置, 孵蛋系统::基础传说展区位置)},
      {"增加普通展区位置", 孵蛋系统::增加普通展区位置, 0,
       places(孵蛋系统::最大普通展区位置, 孵蛋系统::基础普通展区位置)},
      {"增加稀有展区位置", 孵蛋系统::增加稀有展区位置, 0,
       places(孵蛋系统::最大稀有展区位置, 孵蛋系统::基础稀有展区位置)},
      {"增加传说展区位置", 孵蛋系统::增加传说展区位置, 0,
       places(孵蛋系统::最大传说展区位置, 孵蛋系统::基础传说展区位置)},
      {"增加观赏收入次数", 孵蛋系统::增加观赏收入次数, 0, kRaises},
      {"增加观赏收入", 孵蛋系统::增加观赏收入, 0, kRaised},
  };
}

SavedField income() { return {"当前观赏收入", 孵蛋系统::当前观赏收入, 0, kNotNegative<int>}; }

}  // namespace

void 孵蛋系统::on_create() { become_the_instance(实例, *this); }

void 孵蛋系统::增加孵蛋位置() {
  当前孵蛋位置数量 = 默认孵蛋位置数量 + 增加孵蛋位置的数量;
  if (std::ssize(孵蛋列表) < 当前孵蛋位置数量) {
    孵蛋列表.resize(当前孵蛋位置数量, nullptr);
    孵蛋时间列表.resize(当前孵蛋位置数量);
  }
}

void 孵蛋系统::读取孵蛋数据() {
  增加孵蛋位置的数量 = 0;
  孵蛋列表.clear();
  孵蛋时间列表.clear();
  坐骑列表.clear();
  坐骑计时器列表.clear();
  // More than any title allows would only be slots that cannot be shown.
  增加孵蛋位置的数量 = load_from_slot<int>(
      kBoughtSlots, 0, {.lowest = 0, .highest = std::max(默认最大孵蛋位置数量 - 默认孵蛋位置数量, 0)});
  增加孵蛋位置();
  const auto saved = load_from_slot<Dictionary<std::string>>(kHatching);
  UnknownNames unknown(kHatching);
  for (int slot = 0; slot < 当前孵蛋位置数量; ++slot) {
    if (const std::string* entry = saved.find(slot_key(slot))) read_slot(slot, *entry, unknown);
  }
  count_eggs();
  是否更新购买神兽蛋 = true;
  读取观赏收入();
}

void 孵蛋系统::保存孵蛋数据() {
  count_eggs();
  Dictionary<std::string> slots;
  for (int slot = 0; slot < 当前孵蛋位置数量; ++slot) {
    slots[slot_key(slot)] = slot_text(孵蛋列表[slot], 孵蛋时间列表[slot]);
  }
  save_in_slot(kHatching, slots);
  save_in_slot(kBoughtSlots, 增加孵蛋位置的数量);
  if (const auto hatchery = find_object<神兽蛋孵化点>("神兽蛋孵化点")) hatchery->刷新孵蛋数量();
}

void 孵蛋系统::读取观赏收入() {
  当前观赏收入 = 增加观赏收入 = 增加观赏收入次数 = 0;
  增加普通展区位置 = 增加稀有展区位置 = 增加传说展区位置 = 0;
  增加普通展区位置次数 = 增加稀有展区位置次数 = 增加传说展区位置次数 = 0;
  display_purchases().load();
  income().load(存储控制器::存档所属位置);
  recount_places();
  recount_cap();
}

void 孵蛋系统::保存观赏收入() { income().save(存储控制器::存档所属位置); }
void 孵蛋系统::保存增加孵蛋位置的数量() { save_in_slot(kBoughtSlots, 增加孵蛋位置的数量); }

void 孵蛋系统::保存展区位置() {
  display_purchases().save();
  recount_places();
}

void 孵蛋系统::保存增加观赏收入() {
  display_purchases().save();
  recount_cap();
  刷新神兽管理员显示();
}

bool 孵蛋系统::孵化蛋(物品& 神兽蛋, int 位置) {
  if (!in_use(位置)) {
    log_warning("无效的位置索引！");
    return false;
  }
  if (孵蛋列表[位置]) {
    log_warning("该位置已经有蛋！");
    return false;
  }
  宗门任务管理器::更新任务进度("来孵个蛋", 1);
  if (神兽蛋.物品名称 == "青龙蛋") 宗门任务管理器::更新任务进度("好蛋", 1);
  if (神兽蛋.物品名称 == "火龙蛋") 宗门任务管理器::更新任务进度("火蛋", 1);
  孵蛋列表[位置] = &神兽蛋;
  // An egg with no time of its own still hatches, a second on, with its effect.
  孵蛋时间列表[位置].start(hatching_time(神兽蛋));
  保存孵蛋数据();
  return true;
}

bool 孵蛋系统::是否完成孵化(int 位置) { return in_use(位置) && 孵蛋列表[位置] && 孵蛋时间列表[位置].idle(); }

void 孵蛋系统::完成孵化(int 位置) {
  if (!in_use(位置) || !孵蛋列表[位置]) return;
  孵蛋时间列表[位置].stop();
  保存孵蛋数据();
  const auto hatchery = find_object<神兽蛋孵化点>("神兽蛋孵化点");
  if (!hatchery || std::ssize(hatchery->孵化点列表) <= 位置) return;
  if (const Handle<Object> spot = hatchery->孵化点列表[位置]) {
    if (const auto nest = spot->get<孵化点>()) nest->完成孵化();
  }
}

void 孵蛋系统::减少孵化时间(float 秒数) {
  for (int slot = 0; slot < 当前孵蛋位置数量; ++slot) {
    DueMoment& hatch = 孵蛋时间列表[slot];
    if (!孵蛋列表[slot] || !hatch.running()) continue;
    hatch.hasten(to_int(std::ceil(std::max(秒数, 0.0f))));
    if (hatch.due()) 完成孵化(slot);
  }
}

void 孵蛋系统::on_frame() {
  if (更新购买神兽蛋计时器 != 0) {
    更新购买神兽蛋计时器 -= frame_time();
    if (更新购买神兽蛋计时器 < 0) {
      更新购买神兽蛋计时器 = 0;
      是否更新购买神兽蛋 = true;
    }
  }
  // At 0 or below: a moment that lands exactly on its due second hatches too.
  for (int slot = 0; slot < 当前孵蛋位置数量; ++slot) {
    if (孵蛋列表[slot] && 孵蛋时间列表[slot].due()) 完成孵化(slot);
  }
  for (std::size_t entry = 0; entry < 坐骑计时器列表.size(); ++entry) {
    float& timer = 坐骑计时器列表[entry];
    if (timer <= 0) continue;
    timer -= frame_time();
    if (timer > 0) continue;
    timer = static_cast<float>(坐骑列表[entry]->坐骑银子收入时间);
    增加银子(坐骑列表[entry]->坐骑银子收入, static_cast<int>(entry));
  }
}

void 孵蛋系统::放置坐骑(坐骑& 神兽) {
  坐骑列表.push_back(&神兽);
  坐骑计时器列表.push_back(static_cast<float>(神兽.坐骑银子收入时间));
}

void 孵蛋系统::移除坐骑(坐骑& 神兽) {
  const auto place = std::ranges::find(坐骑列表, &神兽);
  if (place == 坐骑列表.end()) return;
  坐骑计时器列表.erase(坐骑计时器列表.begin() + (place - 坐骑列表.begin()));
  坐骑列表.erase(place);
}

void 孵蛋系统::增加银子(int 数量, int 序号) {
  当前观赏收入 = std::min(当前观赏收入 + std::clamp(数量, 0, 最大观赏收入), 最大观赏收入);
  const auto spawner = find_object<生成骑宠>(生成骑宠::kName);
  if (spawner && 当前观赏收入 < 最大观赏收入) {
    if (序号 >= 0 && 序号 < std::ssize(spawner->坐骑列表)) {
      if (const Handle<Object> figure = spawner->坐骑列表[序号]) {
        const auto controller = figure->get<坐骑_控制>();
        if (controller && controller->坐骑通用脚本 && controller->坐骑通用脚本->头顶位置)
          UI界面通用::获得物体提示(controller->坐骑通用脚本->头顶位置->position(), 数量);
      }
    }
    保存观赏收入();
  }
  刷新神兽管理员显示();
}

void 孵蛋系统::收取展区收入() {
  const int collected = 当前观赏收入;
  // Asked for with nothing earned, the keeper says so rather than close the talk on nothing.
  if (collected <= 0) UI界面通用::UI提示(translate("UI提示_展区还没有收入"));
  资源状态::刷新银子文本(collected);
  const auto hero = find_tagged<角色_基础属性>(标签::角色);
  const auto anchors = hero ? hero->角色通用脚本 : Handle<角色通用>();
  if (anchors && anchors->头顶位置 && collected > 0) {
    const Vec2 head = anchors->头顶位置->position();
    for (int i = 0; i < std::min(collected, kMostPickups); ++i) {
      const Vec2 at{head.x + cosmetic_dice().fraction(-kPickupSpread, kPickupSpread), head.y};
      if (const Handle<Object> pickup = 对象池::获得(池::资源_银子, at)) {
        if (const auto silver = pickup->get<资源>()) {
          silver->传入角色脚本(hero->角色中点位置 ? hero->角色中点位置.get() : &hero->object());
          silver->是否不刷新文本 = true;
        }
      }
    }
  }
  当前观赏收入 = 0;
  保存观赏收入();
  刷新神兽管理员显示();
  存储控制器::保存资源_银子();
}

void 孵蛋系统::刷新神兽管理员显示() {
  if (const auto keeper = find_object<龟丞相>("龟丞相")) keeper->刷新文本();
}

void 孵蛋系统::更新神兽蛋计时器() {
  是否更新购买神兽蛋 = false;
  更新购买神兽蛋计时器 = 更新购买神兽蛋时间;
}

// Every field is listed, also those that content never sets: that is what resets it for a new game.
COMPONENT(孵蛋系统, 默认孵蛋位置数量, 增加孵蛋位置的数量, 当前孵蛋位置数量, 最大孵蛋位置数量, 默认最大孵蛋位置数量,
          当前孵蛋数量, 孵蛋列表, 是否更新购买神兽蛋, 更新购买神兽蛋时间, 更新购买神兽蛋计时器, 坐骑列表,
          坐骑计时器列表, 基础观赏收入, 增加观赏收入, 最大观赏收入, 当前观赏收入, 增加观赏收入次数, 基础普通展区位置,
          当前普通展区位置, 最大普通展区位置, 增加普通展区位置, 增加普通展区位置次数, 基础稀有展区位置,
          当前稀有展区位置, 最大稀有展区位置, 增加稀有展区位置, 增加稀有展区位置次数, 基础传说展区位置,
          当前传说展区位置, 最大传说展区位置, 增加传说展区位置, 增加传说展区位置次数);
// Content has no form for these.
[[maybe_unused]] static const bool reset_moments = [] {
  reset_with_game(孵蛋系统::孵蛋时间列表);
  reset_with_game(孵蛋系统::实例);
  return true;
}();

}  // namespace ink
