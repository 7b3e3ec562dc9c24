// The global file: the language, the volumes, and the records that all slots add to.
#include <algorithm>

#include "engine/content/terms.h"
#include "game/run/scene_controller.h"
#include "game/save/saved_field.h"
#include "game/save/storage_kit.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr char kLanguage[] = "当前语言";
constexpr char kReputation[] = "全局_声望";
constexpr char kMountDamage[] = "神兽累计受伤伤害";
constexpr float kMountDamageGoal = 10'000;

// Holds a reference to the controller's static field, so loading and counting through the constant
// table change the field itself.
struct Counter {
  std::string_view key;
  int& count;
  int goal;
  const char* achievement;
};
// The key is both the name in the file and the name that callers pass to 保存累计数值, so changing one
// breaks both old saves and callers.
constexpr Counter kCounters[] = {
    {"累计击败敌人", 存储控制器::累计击败敌人, 10'000, "ACH_KILL_10000"},
    {"累计完成游戏局数", 存储控制器::累计完成游戏局数, 100, "ACH_PLAY_100_RUNS"},
    {"累计神兽击败敌人", 存储控制器::累计神兽击败敌人, 200, "ACH_ShenShou_zhandou"},
    {"累计获得神兽", 存储控制器::累计获得神兽, 100, "ACH_ShenShou_chang"},
    {"累计获得神兽蛋", 存储控制器::累计获得神兽蛋, 100, "ACH_ShenShou_dan"},
    {"累计获得鸡你太美", 存储控制器::累计获得鸡你太美, 10, "ACH_ShenShou_zhandouji"},
};

struct Realm {
  int number;
  float& best_time;
  const char* achievement;

  // Realm 2 is kept under "全局_通关时间_难度2", so a new number would lose sight of the time already
  // saved.
  std::string key() const { return fmt::format("全局_通关时间_难度{}", number); }
};
constexpr Realm kRealms[] = {
    {1, 存储控制器::全局_凡境通关时间, "ACH_CLEAR_FANJING"},
    {2, 存储控制器::全局_玄境通关时间, "ACH_CLEAR_XUANJING"},
    {3, 存储控制器::全局_仙境通关时间, "ACH_CLEAR_XIANJING"},
};

const Realm* find_realm(int number) {
  const Realm* found = std::ranges::find(kRealms, number, &Realm::number);
  return found == std::end(kRealms) ? nullptr : found;
}

// The lowest value is the mark for "never cleared", so a saved -1 is valid. A saved -5 is read as
// missing and leaves the field alone, where clamping would overwrite it.
constexpr SavedRange<float> kBestTime{.lowest = 存储控制器::kNeverCleared, .beyond_is_missing = true};

// Built anew at each call, because the fields hold references into the given sound controller and
// must not outlive it. A saved volume of 1.5 loads as 1.
SavedFields volumes(音效控制器& sound) {
  constexpr SavedRange<float> kVolume{.lowest = 0, .highest = 1};
  return {{"音效大小", sound.音效大小, {}, kVolume},
          {"全局音量", sound.全局音量, {}, kVolume},
          {"背景音乐", sound.音乐大小, {}, kVolume}};
}

template <Storable T>
void save_global(std::string_view key, const T& value) {
  CrossPlatformSave::Save(key, value, 存储控制器::存档全局位置);
}

/// A missing key leaves the field as it is.
template <Storable T>
void load_global(std::string_view key, T& field, const SavedRangeOf<T>& range = {}) {
  field = load_within_range<T>(key, 存储控制器::存档全局位置, range).value_or(field);
}

void 读取当前语言() {
  std::string& name = 存储控制器::当前语言;
  load_global(kLanguage, name);
  if (!name.empty() && !find_language(name)) {
    log_warning("the saved value \"{}\" is \"{}\", a language that the game does not speak, and is ignored", kLanguage,
                name);
    // Emptied so that the step below picks a language as on a first start, and saves it over the
    // unknown one.
    name.clear();
  }
  if (name.empty()) {
    name = Quillon::ApplicationEx::SystemLanguage();
    if (std::ranges::count(存储控制器::语言列表, name) == 0) {
      log_debug("默认语言");
      name = "English";
    }
    存储控制器::保存当前语言();
  }
  if (const std::optional<Language> known = find_language(name)) set_language(*known);
}

}  // namespace

void 存储控制器::读取全局存储() {
  读取当前语言();
  load_global("是否已经完成过新手引导", 是否已经完成过新手引导);
  for (const Realm& realm : kRealms) {
    load_global(realm.key(), realm.best_time, kBestTime);
    // Zero or more means that the realm has been cleared, so its achievement is asked for again at
    // each load.
    if (realm.best_time >= 0) 场景控制器::解锁steam成就(realm.achievement);
  }
  load_global(kReputation, 全局_声望, kNotNegative<int>);
  load_global(kMountDamage, 神兽累计受伤伤害, kNotNegative<float>);
  for (const Counter& counter : kCounters) load_global(counter.key, counter.count, kNotNegative<int>);
}

void 存储控制器::保存当前语言() { save_global(kLanguage, 当前语言); }

void 存储控制器::保存全局通关时间(int 难度, float 时间) {
  const Realm* realm = find_realm(难度);
  // With a best of 120, a time of 120 or 130 changes nothing and 110 replaces it. A best of 0 or
  // less gives way to any time.
  if (!realm || (realm->best_time > 0 && 时间 >= realm->best_time)) return;
  // Logged before the assignment, since the old value tells a first time from a better one.
  log_debug("{}（难度 {}）：{}", realm->best_time >= 0 ? "更新全局最短通关时间" : "保存全局初始通关时间", 难度, 时间);
  realm->best_time = 时间;
  save_global(realm->key(), 时间);
}

float 存储控制器::获得全局通关时间(int 难度) {
  const Realm* realm = find_realm(难度);
  return realm ? realm->best_time : kNeverCleared;
}

void 存储控制器::保存全局声望(int 声望) {
  全局_声望 = std::max(全局_声望, 声望);
  save_global(kReputation, 全局_声望);
}

void 存储控制器::保存神兽累计受伤伤害(float 伤害) {
  // Kept to the range that loading allows, so a total saved here is not clamped with a warning
  // later. From 9,990, damage of 25 gives 10,015 and passes the goal.
  神兽累计受伤伤害 = std::clamp(神兽累计受伤伤害 + 伤害, 0.0f, kNotNegative<float>.highest);
  save_global(kMountDamage, 神兽累计受伤伤害);
  if (神兽累计受伤伤害 >= kMountDamageGoal) 场景控制器::解锁steam成就("ACH_MOUNT_BLOCK_10000");
}

void 存储控制器::保存累计数值(std::string_view 名称, int 数量) {
  const Counter* counter = std::ranges::find(kCounters, 名称, &Counter::key);
  // An unknown name is dropped without a warning.
  if (counter == std::end(kCounters)) return;
  save_global(counter->key, add_within(counter->count, 数量));
  if (counter->count >= counter->goal) 场景控制器::解锁steam成就(counter->achievement);
}

void 存储控制器::保存音量() {
  // The volumes live in the sound controller, so without one there is nothing to save. 读取全局存储 does
  // not load them; that takes a call to 读取音量 once the controller exists.
  if (音效控制器::音乐的静态实例) volumes(*音效控制器::音乐的静态实例).save(存档全局位置);
}

void 存储控制器::读取音量() {
  if (音效控制器::音乐的静态实例) volumes(*音效控制器::音乐的静态实例).load(存档全局位置);
}

}  // namespace ink
