// The slot file's mounts, talents, items and weapons. Assets are kept by name, and a name that none bears is skipped.
#include <algorithm>
#include <utility>

#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/mounts/hatching.h"
#include "game/run/hero_state.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/saved_field.h"

namespace ink {
namespace {

constexpr char kMountCounts[] = "坐骑数据";
constexpr char kUnlockedMounts[] = "坐骑已解锁数据";
constexpr char kPlacedMounts[] = "坐骑放置数据";
constexpr char kResonance[] = "神兽共鸣时长字典";
constexpr char kTalentLevels[] = "天赋数据";
constexpr char kItemCounts[] = "物品背包";
constexpr char kUnlockedWeapons[] = "武器背包_已解锁";
// The key is built on each call from 角色状态::当前角色, so each hero has a list of her own. A save and
// the load that is to match it must run while the same hero is current.
std::string hero_weapons_key() { return 角色状态::当前角色 + "当前武器背包"; }

constexpr SavedRange<int> kTalentLevel{.lowest = 0, .highest = 100};

constexpr float kSecondsPerProficiency = 180;
constexpr int kFullProficiency = 100;

// Null members are left out, and an empty bag saves an empty list, which replaces whatever the key
// held.
template <class T>
void save_names(std::string_view key, const Bag<T>& bag) {
  std::vector<std::string> names;
  for (const T* member : bag) {
    if (member) names.push_back(member->id());
  }
  save_in_slot(key, names);
}

// Unlike save_names, this reads each member unguarded, so the bag must hold no null.
template <class T>
void save_numbers(std::string_view key, const Bag<T>& bag, int T::*number) {
  Dictionary<int> numbers;
  for (const T* member : bag) numbers[member->id()] = member->*number;
  save_in_slot(key, numbers);
}

/// Members that the file does not mention get 0. Gives those that it does, in its order.
template <class T>
std::vector<T*> load_numbers(std::string_view key, const Bag<T>& all, int T::*number,
                             const SavedRange<int>& range = kOfOneThing) {
  // The members outlive a load and may still carry the numbers of another slot, so all are zeroed
  // before the file is read.
  for (T* member : all) member->*number = 0;
  std::vector<T*> mentioned;
  UnknownNames unknown(key);
  for (const auto& [name, value] : load_from_slot<Dictionary<int>>(key, {}, range)) {
    T* member = all.find(name);
    if (!member) {
      unknown.note(name);
      continue;
    }
    member->*number = value;
    // A member saved with 0 counts as mentioned too. 读取天赋数据 relies on this to unlock a talent that
    // is still at level 0.
    mentioned.push_back(member);
  }
  return mentioned;
}

/// A bag of weapons that a hero carries may hold a few of one; the unlocked ones are each there once.
void load_weapons(std::string_view key, 枪背包& bag, int most_of_one) {
  bag.clear();
  bool warned = false;
  for (const std::string& name : load_from_slot<std::vector<std::string>>(key)) {
    枪* weapon = 背包::武器背包_全部().find(name);
    if (!weapon) {
      log_warning("未找到武器: {} ，可能是新版本中被移除的武器。（\"{}\"）", name, key);
    } else if (std::ranges::count(bag, weapon) < most_of_one) {
      bag.add(weapon);
    } else if (!std::exchange(warned, true)) {
      log_warning("the saved value \"{}\" holds more than {} of \"{}\", and the rest are ignored", key, most_of_one,
                  name);
    }
  }
}

// This runs on each save and each load of the unlocked mounts, so the same achievement is asked
// for again and again. With 6 mounts both requests are made.
void request_mount_achievements() {
  if (背包::坐骑背包_已解锁().size() >= 1) 场景控制器::解锁steam成就("ACH_FIRST_MOUNT");
  if (背包::坐骑背包_已解锁().size() >= 5) 场景控制器::解锁steam成就("ACH_COLLECT_5_MOUNTS");
}

void request_talent_achievement() {
  // Only the sizes are compared, which holds good as long as the unlocked bag has each talent
  // once; the loader's add_once keeps it so.
  if (背包::天赋背包_已解锁().size() == 背包::天赋背包_全部().size()) 场景控制器::解锁steam成就("ACH_HEX_WARRIOR");
}

}  // namespace

void 存储控制器::保存坐骑数据() { save_numbers(kMountCounts, 背包::坐骑背包(), &坐骑::坐骑数量); }

void 存储控制器::读取坐骑数据() {
  坐骑状态::坐骑数量 = 0;
  // The total is not saved but summed anew. Mounts that the file leaves out were just set to 0, so
  // adding up the mentioned ones covers the whole bag.
  for (const 坐骑* mount : load_numbers(kMountCounts, 背包::坐骑背包(), &坐骑::坐骑数量))
    add_within(坐骑状态::坐骑数量, mount->坐骑数量);
}

void 存储控制器::保存坐骑已解锁数据() {
  Dictionary<std::string> names;
  // The name serves as both key and value; the loader looks mounts up by the key and ignores the
  // value.
  for (const 坐骑* mount : 背包::坐骑背包_已解锁()) names[mount->坐骑名称] = mount->坐骑名称;
  save_in_slot(kUnlockedMounts, names);
  request_mount_achievements();
}

void 存储控制器::读取坐骑已解锁数据() {
  背包::坐骑背包_已解锁().clear();
  // 坐骑背包_当前 is rebuilt here from the skills of the unlocked mounts, so it is emptied along with
  // them. A mount without a skill is unlocked but adds nothing to it.
  背包::坐骑背包_当前().clear();
  UnknownNames unknown(kUnlockedMounts);
  for (const auto& entry : load_from_slot<Dictionary<std::string>>(kUnlockedMounts)) {
    坐骑* mount = 背包::坐骑背包().find(entry.first);
    if (!mount) {
      unknown.note(entry.first);
      continue;
    }
    背包::坐骑背包_已解锁().add(mount);
    if (mount->坐骑对应技能) 背包::坐骑背包_当前().add(mount->坐骑对应技能);
  }
  request_mount_achievements();
}

void 存储控制器::保存坐骑背包放置数据() {
  log_debug("{}", 存档所属位置);
  for (const 坐骑* mount : 背包::坐骑背包_放置()) log_debug("保存坐骑名称: {}", mount->坐骑名称);
  save_names(kPlacedMounts, 背包::坐骑背包_放置());
}

void 存储控制器::读取坐骑背包放置数据() {
  // The bag and both hatching lists are emptied together before the loop places anything, or the
  // mounts of the slot loaded before would stand among this one's.
  背包::坐骑背包_放置().clear();
  孵蛋系统::坐骑列表.clear();
  孵蛋系统::坐骑计时器列表.clear();
  // No display holds more than the most places that it can be given. A god-beast has no area, so it takes none of
  // them, and as many are kept as one area could hold.
  const int places = 孵蛋系统::最大普通展区位置 + 孵蛋系统::最大稀有展区位置 + 孵蛋系统::最大传说展区位置;
  // Were the three areas to hold 6, 4 and 2, there would be 12 places for ordinary mounts and room
  // for 6 god-beasts.
  const int most_gods = std::max({孵蛋系统::最大普通展区位置, 孵蛋系统::最大稀有展区位置, 孵蛋系统::最大传说展区位置});
  const auto placed = load_from_slot<std::vector<std::string>>(kPlacedMounts);
  UnknownNames unknown(kPlacedMounts);
  int in_areas = 0, gods = 0, ignored = 0;
  for (const std::string& name : placed) {
    坐骑* mount = 背包::坐骑背包().find(name);
    if (!mount) {
      unknown.note(name);
      continue;
    }
    // The reference picks the counter that this mount uses up, and its address then tells which
    // limit applies. A counter rises only after the test, so it never passes its limit and
    // equality is enough. A name listed twice takes two places.
    int& taken = mount->坐骑品质 == "神" ? gods : in_areas;
    if (taken == (&taken == &gods ? most_gods : places)) {
      ++ignored;
      continue;
    }
    ++taken;
    背包::坐骑背包_放置().add(mount);
    孵蛋系统::放置坐骑(*mount);
  }
  if (ignored > 0)
    log_warning(
        "the saved value \"{}\" places {} mounts, more than the {} places of the displays and {} god-beasts, and {} "
        "are ignored",
        kPlacedMounts, placed.size(), places, most_gods, ignored);
}

// This changes only the dictionary; 保存神兽共鸣时长 writes it to the slot. The clamp keeps the sum from
// falling below 0 or rising past the highest value of the range that the loader reads with.
void 存储控制器::神兽共鸣时长(const std::string& 坐骑名称, float 秒数) {
  float& ridden = 神兽共鸣时长字典[坐骑名称];
  ridden = std::clamp(ridden + 秒数, 0.0f, kNotNegative<float>.highest);
}
void 存储控制器::保存神兽共鸣时长() { save_in_slot(kResonance, 神兽共鸣时长字典); }
void 存储控制器::读取所有神兽共鸣时长() {
  神兽共鸣时长字典.clear();
  UnknownNames unknown(kResonance);
  for (const auto& [name, seconds] : load_from_slot<Dictionary<float>>(kResonance, {}, kNotNegative<float>)) {
    if (背包::坐骑背包().find(name)) {
      神兽共鸣时长字典[name] = seconds;
    } else {
      unknown.note(name);
    }
  }
}

int 存储控制器::获取当前神兽熟练度(std::string_view 坐骑名称) {
  const float* ridden = 神兽共鸣时长字典.find(坐骑名称);
  // Each 180 seconds are worth one point, rounded to the nearest: 400 seconds give 2, 500 give 3,
  // and 18,000 or more give the full 100. A mount never ridden has no entry and gives 0.
  return ridden ? std::min(round_to_int(*ridden / kSecondsPerProficiency), kFullProficiency) : 0;
}

void 存储控制器::保存天赋数据() {
  // Only unlocked talents are written, so the keys of this value are also the record of what is
  // unlocked.
  save_numbers(kTalentLevels, 背包::天赋背包_已解锁(), &天赋::天赋当前等级);
  request_talent_achievement();
}

void 存储控制器::读取天赋数据() {
  天赋背包& unlocked = 背包::天赋背包_已解锁();
  unlocked.clear();
  // The default talent is unlocked whether or not the file names it. The loop below uses add_once,
  // so a file that does name it makes no second entry.
  if (默认解锁天赋) unlocked.add(默认解锁天赋);
  std::string above_top;
  for (天赋* talent : load_numbers(kTalentLevels, 背包::天赋背包_全部(), &天赋::天赋当前等级, kTalentLevel)) {
    unlocked.add_once(talent);
    // A negative top counts as 0. With a top of 5, a saved 8 becomes 5 and joins the list for the
    // single warning after the loop.
    const int top = std::max(talent->天赋最大等级, 0);
    if (talent->天赋当前等级 <= top) continue;
    // A level past the talent's own top is kept at the top; one past every top was warned of as it was read.
    if (talent->天赋当前等级 < kTalentLevel.highest)
      above_top += fmt::format("{}\"{}\" {}", above_top.empty() ? "" : ", ", talent->天赋名称, talent->天赋当前等级);
    talent->天赋当前等级 = top;
  }
  if (!above_top.empty())
    log_warning("the saved value \"{}\" raises talents past their top ({}), which are kept at it", kTalentLevels,
                above_top);
  // This must follow the loop, since the value is derived from the corrected level. It covers
  // every talent, as those that the file left out have just gone back to level 0.
  for (天赋* talent : 背包::天赋背包_全部()) talent->天赋升级数值 = talent->等级数值(talent->天赋当前等级);
  request_talent_achievement();
}

void 存储控制器::刷新物品背包(物品& 传入物品, int 数量) {
  // The count changes first, because the removal below looks at the result: taking 3 from an item
  // of 3 leaves 0 and drops it from the current bag. Every call saves all item counts, even one
  // with 数量 0.
  add_within(传入物品.物品数量, 数量, kMostOfOneThing);
  if (数量 > 0) 背包::物品背包_当前().add_once(&传入物品);
  if (数量 < 0 && 传入物品.物品数量 == 0) 背包::物品背包_当前().remove(&传入物品);
  保存物品背包数据();
}

void 存储控制器::保存物品背包数据() { save_numbers(kItemCounts, 背包::物品背包_全部(), &物品::物品数量); }

void 存储控制器::读取物品背包数据() {
  load_numbers(kItemCounts, 背包::物品背包_全部(), &物品::物品数量);
  // The current bag is not saved but derived from the counts, so after a load it follows the order
  // of the full bag and not that in which items were gained.
  背包::物品背包_当前().clear();
  for (物品* item : 背包::物品背包_全部()) {
    if (item->物品数量 > 0) 背包::物品背包_当前().add(item);
  }
}

void 存储控制器::保存武器背包_已解锁数据(枪* 武器) {
  // With a null weapon nothing is added, and the bag is saved as it stands.
  if (武器) 背包::武器背包_已解锁().add_once(武器);
  save_names(kUnlockedWeapons, 背包::武器背包_已解锁());
}
void 存储控制器::读取武器背包_已解锁数据() { load_weapons(kUnlockedWeapons, 背包::武器背包_已解锁(), 1); }
void 存储控制器::保存当前武器背包数据() { save_names(hero_weapons_key(), 背包::武器背包_当前()); }
void 存储控制器::读取当前武器背包数据() {
  load_weapons(hero_weapons_key(), 背包::武器背包_当前(), kMostCopiesOfOneWeapon);
}

void 存储控制器::点击测试增加全部坐骑() {
  for (坐骑* mount : 背包::坐骑背包()) {
    add_within(mount->坐骑数量, 1, kMostOfOneThing);
    背包::坐骑背包_已解锁().add_once(mount);
    门派状态::声望增加(mount->坐骑声望);
  }
  资源状态::刷新银子文本(2000);
  保存资源_银子();
  // The saves wait until the loop is done, so each value is written once; this one also requests
  // the mount achievements, which count the mounts just unlocked.
  保存坐骑已解锁数据();
  保存坐骑数据();
}

}  // namespace ink
