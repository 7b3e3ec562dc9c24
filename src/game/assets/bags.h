// Bags: the shared lists of assets in content/assets/bags.yaml, such as `背包::祝福背包_当前携带()`.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace ink {

// A bag holds only pointers: its members are in assets.h, and weapons in weapon.h.
struct 技能;
struct 祝福;
struct 附魔;
struct 坐骑;
struct 天赋;
struct 物品;
struct 宗门任务;
struct 枪;

template <class T>
struct Bag : Asset {
  /// Null is an empty slot.
  std::vector<T*> 物品列表;

  auto begin() const { return 物品列表.begin(); }
  auto end() const { return 物品列表.end(); }
  int size() const { return static_cast<int>(物品列表.size()); }
  bool empty() const { return 物品列表.empty(); }
  bool contains(const T* member) const { return std::find(begin(), end(), member) != end(); }

  /// The first member with that name field, or null.
  T* find(std::string_view id) const {
    for (T* member : 物品列表) {
      if (member && member->id() == id) return member;
    }
    return nullptr;
  }

  void add(T* member) { 物品列表.push_back(member); }
  /// False when it was there already.
  bool add_once(T* member) {
    if (contains(member)) return false;
    add(member);
    return true;
  }
  void add_all(const Bag& other) { 物品列表.insert(物品列表.end(), other.begin(), other.end()); }
  /// Of several alike, the first.
  void remove(const T* member) {
    if (const auto place = std::find(begin(), end(), member); place != end()) 物品列表.erase(place);
  }
  void clear() { 物品列表.clear(); }
};

using 技能背包 = Bag<技能>;
using 祝福背包 = Bag<祝福>;
using 附魔背包 = Bag<附魔>;
using 坐骑背包 = Bag<坐骑>;
using 天赋背包 = Bag<天赋>;
using 枪背包 = Bag<枪>;
using 物品背包 = Bag<物品>;
using 宗门任务背包 = Bag<宗门任务>;

/// How many skills a hero carries.
inline constexpr int kSkillSlots = 3;

/// Saves hold names, which are matched back in the bag of everything (全部) of their kind.
namespace 背包 {

#define INK_BAG(Member, name) \
  inline Bag<Member>& name() { return asset<Bag<Member>>(#name); }

INK_BAG(技能, 技能背包_全部)
/// The run's skill slots.
INK_BAG(技能, 技包_当前携带)
/// What each hero is offered, and what in a run's first room (初始).
INK_BAG(技能, 技包_女主)
INK_BAG(技能, 技包_战族少女)
INK_BAG(技能, 技包_机械师)
INK_BAG(技能, 技包_剑十三)
INK_BAG(技能, 技包_女主初始)
INK_BAG(技能, 技包_战族少女初始)
INK_BAG(技能, 技包_机械师初始)
INK_BAG(技能, 技包_剑十三初始)
/// Every summon charm, and those of the unlocked mounts.
INK_BAG(技能, 坐骑背包_全部)
INK_BAG(技能, 坐骑背包_当前)

/// Every blessing and bond.
INK_BAG(祝福, 祝福背包_全部)
/// Carried in the run, each at most once.
INK_BAG(祝福, 祝福背包_当前携带)
INK_BAG(祝福, 羁绊背包_当前携带)
/// What offers draw from. It is put together from the bags below: shared, by hero, with a mount, in the tutorial.
INK_BAG(祝福, 祝福背包_当前)
INK_BAG(祝福, 祝背_通用)
INK_BAG(祝福, 祝背_女主)
INK_BAG(祝福, 祝背_战族少女)
INK_BAG(祝福, 祝背_机械师)
INK_BAG(祝福, 祝背_剑十三)
INK_BAG(祝福, 祝背_神兽)
INK_BAG(祝福, 祝福背包_引导)

INK_BAG(附魔, 附魔全部背包)
/// The sockets of each skill slot. To reorder the slots, swap the lists.
INK_BAG(附魔, 附魔背包0)
INK_BAG(附魔, 附魔背包1)
INK_BAG(附魔, 附魔背包2)
/// One of those three, by slot.
附魔背包& 技能槽附魔背包(int 技能序号);

/// Every mount, every one ever obtained, and those on display.
INK_BAG(坐骑, 坐骑背包)
INK_BAG(坐骑, 坐骑背包_已解锁)
INK_BAG(坐骑, 坐骑背包_放置)

INK_BAG(天赋, 天赋背包_全部)
INK_BAG(天赋, 天赋背包_已解锁)

INK_BAG(枪, 武器背包_全部)
INK_BAG(枪, 武器背包_已解锁)
INK_BAG(枪, 武器背包_当前携带)
/// The spare weapons that each hero owns, and those that can drop for that hero (默认).
INK_BAG(枪, 武器背包_女主)
INK_BAG(枪, 武器背包_战族少女)
INK_BAG(枪, 武器背包_机械师)
INK_BAG(枪, 武器背包_剑十三)
INK_BAG(枪, 武器背包_女主_默认)
INK_BAG(枪, 武器背包_战族少女_默认)
INK_BAG(枪, 武器背包_机械师_默认)
INK_BAG(枪, 武器背包_剑十三_默认)
/// That pair for the hero last given to `选用武器背包`; until then, two empty bags.
枪背包& 武器背包_当前();
枪背包& 武器背包_默认();
/// A name that is no hero's changes nothing.
void 选用武器背包(std::string_view 角色名称);

/// Every item, and those of which at least one is owned.
INK_BAG(物品, 物品背包_全部)
INK_BAG(物品, 物品背包_当前)

INK_BAG(宗门任务, 任务背包)

#undef INK_BAG

/// The blessings that only this hero is offered; null for a name that is no hero's.
祝福背包* 角色祝福背包(std::string_view 角色名称);

}  // namespace 背包
}  // namespace ink
