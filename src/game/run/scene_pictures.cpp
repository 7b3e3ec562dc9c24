#include "game/run/scene_pictures.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/type_info.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/render/picture.h"
#include "engine/render/preload.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/assets/weapon.h"
#include "game/bosses/fight_trigger.h"
#include "game/enemies/enemy.h"
#include "game/hub/guides.h"
#include "game/mounts/display_mounts.h"
#include "game/mounts/hatchery.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/taming_ground.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/shop/shop_stands.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/mount_state.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_offer.h"
#include "game/world/claw_machine.h"
#include "game/world/enemy_tables.h"
#include "game/world/merchant_zone.h"
#include "game/world/pickups.h"
#include "game/world/room_spawner.h"
#include "game/world/trigger_region.h"

namespace ink {
namespace {

/// The HUD's template, made once and kept from scene to scene.
constexpr char kHud[] = "常规功能";
/// A room's way on, which opens the choice of the next room.
constexpr char kPortal[] = "战斗传送门";
/// Who waits at the end of the road home, and ends the run.
constexpr char kRunsEnd[] = "归途_黄老六";
/// The pages that offer blessings and show a bond they make.
constexpr char kBlessingPage[] = "祝福页面";
constexpr char kBondPage[] = "羁绊出现页面";
constexpr char kBlessingTags[] = "blessings/tags";
/// The HUD's icon of a carried blessing or bond, and its badge of what their tags count up to.
constexpr std::string_view kHudSeals[] = {"羁绊显示", "本源之力显示"};
/// The page manager's, over every scene: its key hints and the loading cover, which the next load shows at once.
constexpr char kPageManager[] = "UI界面";

/// What only carried blessings throw and call up, among them the thunder that a blessing has any beast strike with.
constexpr 池 kBlessingKinds[] = {池::天劫游龙雷霆, 池::神兽雷击,     池::光球,     池::剑气,         池::冰霜剑气,
                                 池::横斩,         池::流星群,       池::爆破效果, 池::龙卷风,       池::风灵护符龙卷风,
                                 池::伴生雷球,     池::雷罚,         池::药星阵,   池::闪电链,       池::溅射火焰,
                                 池::火焰范围伤害, 池::斩,           池::剑阵中心, 池::荆棘球阵中心, 池::剑阵,
                                 池::荆棘球,       池::四环剑心爆炸, 池::护盾出现, 池::冰霜碎片,     池::冰霜领域效果,
                                 池::毒爆,         池::剑痕,         池::虚幻灵兽, 池::盗吞兽};

bool is_one_of(池 kind, std::span<const 池> kinds) { return std::ranges::find(kinds, kind) != kinds.end(); }

/// The pool's component that names what a template takes from it, and its list; the ending of a pooled projectile,
/// and what it leaves behind.
constexpr std::string_view kTakes = "取用对象池", kEnding = "弹丸结局", kRemains = "残留";
/// The shop's fight zone, whose only template is the merchant's battle form: its pictures come with him alone.
constexpr std::string_view kMerchantsBattleForm = "商人战斗区域";
/// A fight region, whose only template is the enemy that it sends alone.
constexpr std::string_view kFightRegion = "区域触发敌人";

/// The rides that carried skills call up, by the skill's name.
constexpr std::pair<std::string_view, std::string_view> kRideSkills[] = {
    {"御剑飞行", "御剑飞行"}, {"小飞机", "小飞机"}, {"黄铁侠", "操纵机器人"}};

/// The components that tell what a scene as loaded can show: those of these kinds anywhere in the world, the pool's
/// and the pages' included, found in one walk as the scene loads. A walk for each question about the scene, some
/// thirty a load, took the frame that loads a room 10 ms and more late in a run, as the pool grew.
class SceneParts {
 public:
  /// A component found, with the root it was found under.
  template <class T>
  struct Found {
    const Object* root;
    T* part;
  };

  SceneParts() {
    for (Object* root : root_objects()) survey(*root, *root);
  }

  /// All of them, in the order that walking each root in turn meets them.
  template <class T>
  const std::vector<Found<T>>& all() const {
    return std::get<std::vector<Found<T>>>(found_);
  }
  template <class T>
  bool any() const {
    return !all<T>().empty();
  }
  /// The first under that root, as its get_in_children finds it.
  template <class T>
  T* first_under(const Object& root) const {
    const auto& found = all<T>();
    const auto first = std::ranges::find(found, &root, &Found<T>::root);
    return first == found.end() ? nullptr : first->part;
  }
  /// Those under that root, as its all_in_children finds them.
  template <class T>
  std::vector<T*> all_under(const Object& root) const {
    std::vector<T*> under;
    for (const Found<T>& each : all<T>()) {
      if (each.root == &root) under.push_back(each.part);
    }
    return under;
  }

 private:
  using Kinds =
      std::tuple<区域触发敌人, 敌人生成存放对象池, 商人战斗区域, 敌人_基础属性, boss战斗触发, 坐骑_控制, 宝藏猎人物品,
                 物品_祝福, 商店祝福生成位置, Sprite, 随机技能选择, 新技能, 新手引导_黄老六, 生成骑宠, 神兽蛋孵化点>;
  static constexpr size_t kKinds = std::tuple_size_v<Kinds>;

  template <size_t... I>
  static auto found_lists(std::index_sequence<I...>)
      -> std::tuple<std::vector<Found<std::tuple_element_t<I, Kinds>>>...>;
  using Lists = decltype(found_lists(std::make_index_sequence<kKinds>()));

  void survey(const Object& root, const Object& object) {
    for (Component* component : object.components()) {
      const std::uint32_t kinds = kinds_of(*component);
      if (kinds) file(root, *component, kinds, std::make_index_sequence<kKinds>());
    }
    for (const Object* child : object.child_span()) survey(root, *child);
  }

  /// Which of the kinds a component is one of, worked out once for each class that is met: the pool and the pages are
  /// thousands of components of a few dozen classes.
  std::uint32_t kinds_of(Component& component) {
    const auto [known, fresh] = kinds_by_class_.try_emplace(&typeid(component), 0);
    if (fresh) known->second = casts(component, std::make_index_sequence<kKinds>());
    return known->second;
  }
  template <size_t... I>
  static std::uint32_t casts(Component& component, std::index_sequence<I...>) {
    return ((dynamic_cast<std::tuple_element_t<I, Kinds>*>(&component) ? 1u << I : 0u) | ...);
  }
  template <size_t... I>
  void file(const Object& root, Component& component, std::uint32_t kinds, std::index_sequence<I...>) {
    ((kinds & (1u << I)
          ? std::get<I>(found_).push_back({&root, static_cast<std::tuple_element_t<I, Kinds>*>(&component)})
          : void()),
     ...);
  }

  Lists found_;
  std::unordered_map<const std::type_info*, std::uint32_t> kinds_by_class_;
};

/// The rides that the hero's carried skills can call up in the scene.
std::vector<std::string> rides_carried() {
  std::vector<std::string> rides;
  const 技能背包* carried = find_asset<技能背包>("技包_当前携带");
  if (!carried) return rides;
  for (const 技能* skill : carried->物品列表) {
    for (const auto& [name, ride] : kRideSkills) {
      if (skill && skill->技能名称 == name) rides.emplace_back(ride);
    }
  }
  return rides;
}

/// The beasts that can fight in the scene: those that stand there, the one the carried charm calls up, and the rides
/// of the carried skills.
std::vector<std::string> beasts_that_can_fight(const SceneParts& parts, const 技能* charm) {
  std::vector<std::string> beasts = rides_carried();
  if (charm) beasts.push_back(replaced(charm->技能名称, "召唤符-", ""));
  for (const auto& [root, beast] : parts.all<坐骑_控制>()) beasts.push_back(beast->坐骑名称);
  return beasts;
}

/// Whether the scene as loaded sends the level's enemies: its fight regions do, and a room's own spawner where it
/// releases a first group. A town, a shop or a rest room does not, and nor does a boss's arena, where the spawner only
/// brings in the boss.
bool sends_the_levels_enemies(const SceneParts& parts) {
  if (parts.any<区域触发敌人>()) return true;
  return std::ranges::any_of(root_objects(), [&](Object* root) {
    const 敌人生成存放对象池* room = parts.first_under<敌人生成存放对象池>(*root);
    return room && room->是否普通关卡战斗房间 && !局内状态::是否boss战斗房间;
  });
}

/// The battle form of the merchant under this root who can turn to fight: only where the run came in owing him two
/// purchases, for nowhere else can his dialogue start his fight.
const Template* merchant_who_can_fight(const SceneParts& parts, const Object& root) {
  const 商人战斗区域* debt_collection = parts.first_under<商人战斗区域>(root);
  return 商人往来::是否开启收账 && debt_collection && debt_collection->敌人_商店商人 ? &debt_collection->敌人_商店商人
                                                                                     : nullptr;
}

/// Whether an enemy can fight in the scene as loaded: one is sent or stands there, a boss is brought in, or a merchant
/// can turn into one.
bool an_enemy_can_fight(const SceneParts& parts) {
  return sends_the_levels_enemies(parts) || parts.any<敌人_基础属性>() || parts.any<boss战斗触发>() ||
         std::ranges::any_of(root_objects(), [&](Object* root) { return merchant_who_can_fight(parts, *root); });
}

/// Whether a fight in the scene as loaded bars the way on until it is over, and its end brings the choice of the next
/// room: the level's enemies are sent, a boss is brought in, or a merchant can turn to fight for his debt. An enemy
/// that merely stands there, as the tutorial's first soldier does, bars nothing.
bool a_fight_bars_the_way(const SceneParts& parts) {
  return sends_the_levels_enemies(parts) || parts.any<boss战斗触发>() ||
         std::ranges::any_of(root_objects(), [&](Object* root) { return merchant_who_can_fight(parts, *root); });
}

/// The pool kind that a value of content names, if any.
std::optional<池> kind_named(const Node& node) {
  if (!node.is_scalar()) return {};
  const auto found =
      std::ranges::find(all_pool_kinds(), std::string_view(node.text()), [](池 kind) { return name_of(kind); });
  return found == all_pool_kinds().end() ? std::nullopt : std::optional(*found);
}

// A list's items and a map's entries are walked in place, where one that is not of its kind walks none: a choice
// between them and an empty list would copy them, with all that they hold.
void add_kinds_listed(const Node& list, std::vector<池>& kinds) {
  if (!list.is_list()) return;
  for (const Node& item : list.items()) {
    const std::optional<池> kind = kind_named(item);
    if (kind && !is_one_of(*kind, kinds)) kinds.push_back(*kind);
  }
}

/// What the templates say, anywhere in them, that they take from the pool.
void add_kinds_taken(const Node& node, std::vector<池>& kinds) {
  if (!node.is_map()) return;
  for (const Node& entry : node.entries()) {
    const std::string_view key = entry.key();
    if (key.substr(0, key.find('#')) == kTakes && entry.is_map()) {
      for (const Node& field : entry.entries()) add_kinds_listed(field, kinds);
    } else {
      add_kinds_taken(entry, kinds);
    }
  }
}

/// What a template's copies leave behind them, as its ending, or that of a template that it extends, says.
void add_remains(std::string_view name, std::vector<池>& kinds, int depth = 0) {
  // Deeper than any chain of templates that content writes.
  constexpr int kDeepest = 16;
  const Node* entry = depth < kDeepest ? find_entry("templates", name) : nullptr;
  if (!entry || !entry->is_map()) return;
  for (const Node& field : entry->entries()) {
    if (field.key() == "extends") {
      if (field.is_scalar()) add_remains(field.text(), kinds, depth + 1);
      if (field.is_list()) {
        for (const Node& each : field.items()) add_remains(each.text(), kinds, depth + 1);
      }
    } else if (field.key() == kEnding && field.is_map()) {
      for (const Node& each : field.entries()) {
        if (each.key() == kRemains) add_kinds_listed(each, kinds);
      }
    }
  }
}

/// The kinds that some template takes, with what they leave behind: each shows only where one that takes it can be,
/// and the template that does names it, so that its pictures come with that template's.
std::vector<池> kinds_that_templates_take() {
  // Read through every template once a game: content only grows, as tests add to it.
  struct Taken {
    size_t templates = 0;
    std::vector<池> kinds;
  };
  Taken& taken = per_game<Taken>();
  if (taken.templates == entry_count("templates") && taken.templates > 0) return taken.kinds;
  const std::vector<std::string> names = entry_names("templates");
  std::vector<池> kinds;
  for (const std::string& name : names) {
    if (const Node* entry = find_entry("templates", name)) add_kinds_taken(*entry, kinds);
  }
  for (size_t i = 0; i < kinds.size(); ++i) add_remains(name_of(kinds[i]), kinds);
  taken = {names.size(), kinds};
  return kinds;
}

/// Whether a treasure of the claw machine's pit pays out a blessing, in any of its layouts: she may carry it away.
bool claw_pays_blessings(const SceneParts& parts) {
  return std::ranges::any_of(parts.all<宝藏猎人物品>(),
                             [](const auto& treasure) { return treasure.part->物品类型 == "祝福"; });
}

/// Whether a blessing can act in the scene as loaded: the hero carries one, or she can win one here, after a fight,
/// from a pickup or at a stand.
bool a_blessing_can_act(const SceneParts& parts) {
  const 祝福背包* carried = find_asset<祝福背包>("祝福背包_当前携带");
  return (carried && !carried->empty()) || an_enemy_can_fight(parts) || claw_pays_blessings(parts) ||
         parts.any<物品_祝福>() || parts.any<商店祝福生成位置>();
}

/// Whether a stand in the scene sells blessings, whose page opens as soon as she looks at one.
bool sells_blessings(const SceneParts& parts) { return parts.any<商店祝福生成位置>(); }

/// Pooled copies are made from the template of their kind's name, wherever they are taken. A beast's blows are kept
/// ready only for the beasts that can fight, and what a template takes only where it is: its own pictures bring them.
void add_pool_kinds(std::vector<std::string>& templates, std::span<const std::string> beasts, bool blessings) {
  std::vector<池> thrown;
  for (const std::string& beast : beasts) std::ranges::copy(坐骑投掷物(beast), std::back_inserter(thrown));
  const std::vector<池> taken = kinds_that_templates_take();
  for (const 池 kind : all_pool_kinds()) {
    if (is_one_of(kind, 全部坐骑投掷物()) && !is_one_of(kind, thrown)) continue;
    if (is_one_of(kind, taken)) continue;
    if (!blessings && is_one_of(kind, kBlessingKinds)) continue;
    templates.emplace_back(name_of(kind));
  }
}

/// Both of them.
Rect joined(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Whether a sprite stays where the scene put it: no body above it moves it, and no parallax carries it along with the
/// camera, as the sky's sun and moon go.
bool stays_put(const Sprite& sprite) {
  static const TypeInfo* const parallax = find_type("相机移动视觉差");
  const auto carried = [](const Component* component) { return parallax && component->type().is_a(*parallax); };
  for (Object* object = &sprite.object(); object; object = object->parent().get()) {
    const Body* body = object->get<Body>();
    if (body && body->type != BodyType::fixed) return false;
    if (std::ranges::any_of(object->components(), carried)) return false;
  }
  return true;
}

/// Of the sheets that only the scene's own sprites show, those whose every sprite stands still, with the part of the
/// world that they cover: the painter decodes each as the view comes near it. A sheet that none of them shows yet
/// (a sprite that will be made later, or that moves) is expected at once with the rest. What is passed over is neither
/// read nor placed.
std::vector<PlacedTexture> placed_sheets(const SceneParts& parts, std::vector<const Texture*>& expected,
                                         std::string_view scene, std::span<const std::string> templates,
                                         std::span<const std::string_view> passing_over) {
  const std::string name(scene);
  std::map<const Texture*, std::optional<Rect>> areas;
  for (const Texture* texture : textures_only_sprites_show(std::span(&name, 1), templates, passing_over)) {
    areas[texture];
  }
  std::set<const Texture*> moving;
  for (const auto& [root, sprite] : parts.all<Sprite>()) {
    const auto found = sprite->picture ? areas.find(sprite->picture.texture()) : areas.end();
    if (found == areas.end()) continue;
    if (!stays_put(*sprite)) moving.insert(found->first);
    const Rect bounds = sprite->bounds(sprite->object().transform());
    std::optional<Rect>& area = found->second;
    area = area ? joined(*area, bounds) : bounds;
  }
  std::vector<PlacedTexture> placed;
  for (const auto& [texture, area] : areas) {
    if (!area || moving.contains(texture)) continue;
    placed.push_back({texture, *area});
    std::erase(expected, texture);
  }
  return placed;
}

/// The pictures that the scene's sprites took as they were made, which its content does not name, such as a hero's
/// figure in the hub, which shows what its hero's definition names only once its hero has joined. Those that stay put
/// are placed over where they stand; one that moves is expected at once.
void add_pictures_chosen_at_creation(const SceneParts& parts, std::vector<const Texture*>& expected,
                                     std::vector<PlacedTexture>& placed) {
  for (const auto& [root, sprite] : parts.all<Sprite>()) {
    const Texture* texture = sprite->live() && sprite->picture ? sprite->picture.texture() : nullptr;
    if (!texture || std::ranges::find(expected, texture) != expected.end()) continue;
    const auto there = std::ranges::find(placed, texture, &PlacedTexture::texture);
    const Rect area = sprite->bounds(sprite->object().transform());
    if (!stays_put(*sprite)) {
      if (there != placed.end()) placed.erase(there);
      expected.push_back(texture);
    } else if (there != placed.end()) {
      there->area = joined(there->area, area);
    } else {
      placed.push_back({texture, area});
    }
  }
}

/// The hero whom the scene's spawn point is about to create. A hero's template bears her name.
std::string hero_to_come() {
  const auto index = static_cast<size_t>(角色状态::角色生成当前序号);
  return index < 角色状态::角色列表.size() ? 角色状态::角色列表[index].name() : 角色状态::当前角色;
}

/// A hero's own pictures, which her template names: her rig, the weapon in her hand, and what her script shows later
/// from it, such as the Mechanic's bullets and magazine. Of the rides that it names, only those that her carried skills
/// call up come.
std::vector<const Texture*> heros_own(const std::string& hero, std::span<const std::string_view> passing_over) {
  if (!has_entry("templates", hero)) return {};
  const std::vector<std::string> carried = rides_carried();
  std::vector<std::string> left_behind;
  for (const auto& [skill, ride] : kRideSkills) {
    if (std::ranges::find(carried, ride) == carried.end()) left_behind.push_back("坐骑_" + std::string(ride));
  }
  const std::vector<const Texture*> rides = textures_named_by({}, left_behind);
  std::vector<const Texture*> own = textures_named_by({}, std::span(&hero, 1), passing_over);
  std::erase_if(own, [&](const Texture* texture) { return std::ranges::find(rides, texture) != rides.end(); });
  return own;
}

/// Those of the hero to come. What she takes from the pool comes with her where no enemy can fight too, as Sword
/// Thirteen's spirits follow him everywhere.
void add_heros_own(std::vector<const Texture*>& expected, std::span<const std::string_view> passing_over) {
  std::vector<std::string_view> hers(passing_over.begin(), passing_over.end());
  std::erase(hers, kTakes);
  for (const Texture* texture : heros_own(hero_to_come(), hers)) {
    if (std::ranges::find(expected, texture) == expected.end()) expected.push_back(texture);
  }
}

/// The pictures that a pickup lying in the scene can show once it has drawn its own skill, or a choice of skills once
/// it lays out its pickups: those of every skill that they draw from. Where they stand still they are placed over them
/// and their glow; a pickup that moves expects them at once.
void add_skills_drawn(const SceneParts& parts, std::vector<const Texture*>& expected,
                      std::vector<PlacedTexture>& placed) {
  // Around a choice: its pickups, side by side, and their glow.
  constexpr Vec2 kChoiceSpread{7, 4};
  std::optional<Rect> area;
  bool moves = false;
  for (Object* root : root_objects()) {
    for (const 随机技能选择* choice : parts.all_under<随机技能选择>(*root)) {
      const Rect covered = Rect::around(choice->object().position(), kChoiceSpread);
      area = area ? joined(*area, covered) : covered;
    }
    for (const 新技能* pickup : parts.all_under<新技能>(*root)) {
      if (pickup->是否传入技能) continue;
      Rect covered = Rect::around(pickup->object().position(), {});
      for (Sprite* sprite : pickup->object().all_in_children<Sprite>()) {
        moves = moves || !stays_put(*sprite);
        covered = joined(covered, sprite->bounds(sprite->object().transform()));
      }
      area = area ? joined(*area, covered) : covered;
    }
  }
  const Bag<技能>* bag = area ? 新技能::抽取的技能背包(hero_to_come()) : nullptr;
  if (!bag) return;
  for (const 技能* skill : *bag) {
    const Texture* texture = skill && skill->技能图片 ? skill->技能图片.texture() : nullptr;
    if (!texture || std::ranges::find(expected, texture) != expected.end()) continue;
    const auto there = std::ranges::find(placed, texture, &PlacedTexture::texture);
    if (moves) {
      if (there != placed.end()) placed.erase(there);
      expected.push_back(texture);
    } else if (there != placed.end()) {
      there->area = joined(there->area, *area);
    } else {
      placed.push_back({texture, *area});
    }
  }
}

/// A fallen enemy may leave a sword, which shows one of those that its pickup draws from.
void add_swords_dropped(std::vector<const Texture*>& expected) {
  for (const 枪* sword : 背包::武器背包_默认()) {
    const Texture* texture = sword && sword->枪图片 ? sword->枪图片.texture() : nullptr;
    if (texture && std::ranges::find(expected, texture) == expected.end()) expected.push_back(texture);
  }
}

/// Places a sheet over that part of the world, but for one that the scene expects anyway.
void place_one_over(const std::vector<const Texture*>& expected, std::vector<PlacedTexture>& placed,
                    const Texture* texture, const Rect& area) {
  if (std::ranges::find(expected, texture) != expected.end()) return;
  const auto there = std::ranges::find(placed, texture, &PlacedTexture::texture);
  if (there != placed.end()) {
    there->area = joined(there->area, area);
  } else {
    placed.push_back({texture, area});
  }
}

/// Places what those templates name over that part of the world, but for what the scene expects anyway.
void place_over(std::vector<const Texture*>& expected, std::vector<PlacedTexture>& placed,
                std::span<const std::string> templates, const Rect& area,
                std::span<const std::string_view> passing_over = {}) {
  for (const Texture* texture : textures_named_by({}, templates, passing_over)) {
    place_one_over(expected, placed, texture, area);
  }
}

/// The beast that a guide in the scene lends her appears over her as they talk, and carries her on to the room's end:
/// its sheets, with what it throws, are placed over the way from him on.
void add_beast_lent(const SceneParts& parts, std::vector<const Texture*>& expected,
                    std::vector<PlacedTexture>& placed) {
  // Around him, and on to the right as far as any room goes.
  constexpr Vec2 kBehind{8, 6}, kAhead{1000, 20};
  for (const auto& [root, guide] : parts.all<新手引导_黄老六>()) {
    if (guide->引导序号 != kLendingStage) continue;
    std::vector<std::string> names{kLentBeastTemplate};
    for (const 池 kind : 坐骑投掷物(kLentBeast)) names.emplace_back(name_of(kind));
    const Vec2 at = guide->object().position();
    place_over(expected, placed, names, {at - kBehind, at + kAhead});
  }
}

/// The beasts on display wander the pens of their qualities: the sheets of each, with its body's, are placed over the
/// points of its quality, and as far round them as a beast reaches.
void add_beasts_on_display(const SceneParts& parts, std::vector<const Texture*>& expected,
                           std::vector<PlacedTexture>& placed) {
  constexpr Vec2 kReach{4, 4};
  for (Object* root : root_objects()) {
    for (const 生成骑宠* spawner : parts.all_under<生成骑宠>(*root)) {
      for (const 坐骑* beast : 背包::坐骑背包_放置()) {
        if (!beast || !beast->坐骑对应物体) continue;
        std::optional<Rect> area;
        for (const Object* child : spawner->object().children()) {
          const auto point = child->get<生成骑宠生成点>();
          if (!point || !point->左边 || !point->右边 || !child->name().ends_with("_" + beast->坐骑品质)) continue;
          const Vec2 a = point->左边->position(), b = point->右边->position();
          const Rect span{glm::min(a, b) - kReach, glm::max(a, b) + kReach};
          area = area ? joined(*area, span) : span;
        }
        const std::string name(beast->坐骑对应物体.name());
        if (area) place_over(expected, placed, std::span(&name, 1), *area);
      }
    }
  }
}

/// The beast that an egg hatches if it is collected next: the one that it names, or the one foreseen for its quality.
Template beast_an_egg_hatches(const 物品& egg) {
  if (egg.是否指定神兽蛋 && egg.指定坐骑) return egg.指定坐骑->坐骑对应物体;
  return 坐骑状态::预见孵出神兽(egg.物品品质);
}

/// Collected from its nest, an egg's beast is put down by it, and a page announces it with its portrait: the sheets of
/// the beast that each egg in the hatchery hatches if it is collected next, with its portrait and the egg's own, are
/// placed over the hatchery and as far round
/// it as its nests go, so that they are decoded as she comes up to it. The nests are laid out once the scene starts.
/// The beasts' templates, and the portraits with the eggs' own pictures.
struct ToHatch {
  std::vector<std::string> names;
  std::vector<const Texture*> portraits;
};

ToHatch to_hatch() {
  ToHatch hatched;
  auto& [names, portraits] = hatched;
  for (const 物品* egg : 孵蛋系统::孵蛋列表) {
    // Its nest shows it until it is collected.
    if (egg && egg->物品图片) portraits.push_back(egg->物品图片.texture());
    const Template beast = egg ? beast_an_egg_hatches(*egg) : Template();
    if (!beast || std::ranges::find(names, beast.name()) != names.end()) continue;
    names.push_back(beast.name());
    for (const 坐骑* mount : all_assets<坐骑>()) {
      if (mount->坐骑对应物体 == beast && mount->坐骑图片) portraits.push_back(mount->坐骑图片.texture());
    }
  }
  return hatched;
}

void add_beasts_to_hatch(const SceneParts& parts, std::vector<const Texture*>& expected,
                         std::vector<PlacedTexture>& placed, std::span<const std::string_view> passing_over) {
  // As far round the nests as she stands to collect from them, and a beast is put down.
  constexpr Vec2 kReach{4, 4};
  const auto [names, portraits] = to_hatch();
  if (names.empty()) return;
  for (Object* root : root_objects()) {
    for (const 神兽蛋孵化点* hatchery : parts.all_under<神兽蛋孵化点>(*root)) {
      // The nests go left from where they start, row above row.
      const Vec2 first =
          hatchery->孵化点生成位置 ? hatchery->孵化点生成位置->position() : hatchery->object().position();
      const auto rows = static_cast<float>(
          (孵蛋系统::孵蛋列表.size() + static_cast<size_t>(std::max(1, hatchery->每行最大孵化点数)) - 1) /
          static_cast<size_t>(std::max(1, hatchery->每行最大孵化点数)));
      const Rect area{first - Vec2(hatchery->间隔距离 * static_cast<float>(hatchery->每行最大孵化点数), 0) - kReach,
                      first + Vec2(0, hatchery->高度距离 * rows) + kReach};
      place_over(expected, placed, names, area, passing_over);
      for (const Texture* portrait : portraits) place_one_over(expected, placed, portrait, area);
    }
  }
}

/// What only the enemies can show, kept from the scene's load until its fight is over.
struct EnemiesPictures {
  std::vector<const Texture*> textures;
};

/// What the present scene expects, for what it puts down once it has started.
struct ScenesPictures {
  std::vector<const Texture*> expected;
  std::vector<PlacedTexture> placed;
  /// Of those expected, what only the hero it was entered with shows.
  std::vector<const Texture*> heros;
  /// What the scene's walks passed over.
  std::vector<std::string_view> passing_over;
};

/// Of what the enemies' templates name, with what they take from the pool and what that bursts into, that which nothing
/// else in the scene can show. A boss's arena names the boss and the figure that stands in for him as he falls, and a
/// fight region the one enemy that it may send alone, as the gorge's far end sends the fox immortal: neither counts as
/// the scene's own.
std::vector<const Texture*> only_the_enemies_show(const SceneParts& parts, std::string_view scene,
                                                  std::span<const std::string> templates,
                                                  std::vector<std::string> enemies) {
  std::vector<std::string> bosses_own{"boss战斗触发", std::string(kMerchantsBattleForm), std::string(kFightRegion)};
  for (Object* root : root_objects()) {
    for (const boss战斗触发* trigger : parts.all_under<boss战斗触发>(*root)) {
      if (trigger->boss) enemies.push_back(trigger->boss.name());
      if (trigger->落败身影) bosses_own.push_back(trigger->落败身影->name());
    }
    for (const 区域触发敌人* region : parts.all_under<区域触发敌人>(*root)) {
      if (region->固定敌人) enemies.push_back(region->固定敌人.name());
    }
  }
  std::vector<std::string> others;
  for (const std::string& name : templates) {
    if (std::ranges::find(enemies, name) == enemies.end()) others.push_back(name);
  }
  const std::string name(scene);
  const std::vector<std::string_view> passing_over(bosses_own.begin(), bosses_own.end());
  const std::vector<const Texture*> elsewhere = textures_named_by(std::span(&name, 1), others, passing_over);
  std::vector<const Texture*> theirs = textures_named_by({}, enemies);
  std::erase_if(theirs,
                [&](const Texture* texture) { return std::ranges::find(elsewhere, texture) != elsewhere.end(); });
  return theirs;
}

}  // namespace

std::vector<const Texture*> 角色图片(int 序号) {
  const Template hero = 角色模板(序号);
  const 角色定义* definition = 模板的角色定义(hero);
  if (!hero || !definition) return {};
  std::vector<const Texture*> textures = heros_own(hero.name(), std::span(&kMerchantsBattleForm, 1));
  for (const Texture* seals : sheet_textures(definition->印章图集)) {
    if (std::ranges::find(textures, seals) == textures.end()) textures.push_back(seals);
  }
  std::erase_if(textures, [](const Texture* texture) { return !texture; });
  return textures;
}

bool 角色图片仍在解码(int 序号) { return still_decoding(角色图片(序号)); }

namespace {
constexpr std::string_view kHeroesAtHand = "heroes", kBeastsToHatch = "hatchery";

/// The places of the heroes whose sheets are at hand: the one whose figure she touches, and the one she changed to in
/// the scene, whose sheets the scene did not expect as it loaded.
struct HeroesAtHand {
  std::optional<int> at, played;
};

void expect_heroes_at_hand() {
  const HeroesAtHand& heroes = per_game<HeroesAtHand>();
  std::vector<const Texture*> textures;
  for (const std::optional<int>& hero : {heroes.played, heroes.at}) {
    for (const Texture* texture : hero ? 角色图片(*hero) : std::vector<const Texture*>()) {
      if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
    }
  }
  expect_at_hand(kHeroesAtHand, std::move(textures));
}
}  // namespace

void 走近角色人像(int 序号) {
  per_game<HeroesAtHand>().at = 序号;
  expect_heroes_at_hand();
}

void 离开角色人像(int 序号) {
  // The figures stand close together: she may have come to the next before she left this one.
  if (per_game<HeroesAtHand>().at != 序号) return;
  per_game<HeroesAtHand>().at.reset();
  expect_heroes_at_hand();
}

void 换上角色图片(int 序号) {
  HeroesAtHand& heroes = per_game<HeroesAtHand>();
  heroes.played = 序号;
  heroes.at.reset();
  expect_heroes_at_hand();
  // The hero the scene was entered with is gone, and makes room; she comes back at hand if she is changed to again.
  expect_no_more(per_game<ScenesPictures>().heros);
}

void 孵出神兽图片() {
  const ScenesPictures& scene = per_game<ScenesPictures>();
  const auto [names, portraits] = to_hatch();
  std::vector<const Texture*> textures = textures_named_by({}, names, scene.passing_over);
  textures.insert(textures.end(), portraits.begin(), portraits.end());
  std::erase_if(textures, [&](const Texture* texture) {
    return std::ranges::find(scene.expected, texture) != scene.expected.end() ||
           std::ranges::find(scene.placed, texture, &PlacedTexture::texture) != scene.placed.end();
  });
  expect_at_hand(kBeastsToHatch, std::move(textures));
}

void 敌人图片不再显示() {
  expect_no_more(std::exchange(per_game<EnemiesPictures>().textures, {}));
  expect_while_no_page_is_to_come({});
  // Nothing comes on its own any more: what stands beyond the view may make room beneath a reward's page, as in a
  // scene where no enemy fights.
  let_unseen_make_room(true);
}

void 敌人图片暂不显示() {
  const std::vector<const Texture*>& textures = per_game<EnemiesPictures>().textures;
  expect_no_more(textures);
  expect_while_no_page_is_to_come(textures);
}

void 敌人图片即将显示() { expect_now_whatever_pages_are_to_come(); }

void 预载场景图片(std::string_view 场景) {
  // The home page shows no world: no hero comes there, nothing fights and no beast is called up. What the pool keeps
  // ready for that, and what the managers that the home scene brings name in their tables (every level's enemies, every
  // beast that an egg may hatch), show only in the scenes that expect them for themselves.
  const bool home = 场景 == 场景::首页;
  const SceneParts parts;
  std::vector<std::string> templates;
  if (sends_the_levels_enemies(parts)) {
    for (const Template& enemy : 场景_敌人::关卡全部敌人(局内状态::关卡_当前)) templates.push_back(enemy.name());
  }
  // A merchant who can turn to fight for his debt turns into the enemy that he was given.
  for (Object* root : root_objects()) {
    if (const Template* merchant = merchant_who_can_fight(parts, *root)) templates.push_back(merchant->name());
  }
  const std::vector<std::string> enemies = templates;
  const 技能* charm = 存储控制器::已携带召唤符();
  if (!home) {
    // The charm's beast is drawn from its own template.
    if (charm) templates.push_back("坐骑_" + replaced(charm->技能名称, "召唤符-", ""));
    for (const std::string& ride : rides_carried()) templates.push_back("坐骑_" + ride);
    add_pool_kinds(templates, beasts_that_can_fight(parts, charm), a_blessing_can_act(parts));
  }
  // A shop's blessing page and the bond it may make, but for the blessings' own icons, which the stands draw later.
  const bool sells = sells_blessings(parts);
  if (sells) templates.insert(templates.end(), {kBlessingPage, kBondPage});
  // The HUD stands over every scene, and is painted beneath the home page, which covers it from the first frame.
  templates.emplace_back(kHud);
  if (home) templates.emplace_back(name_of(页面::首页));
  templates.emplace_back(kPageManager);
  const std::string scene(场景);
  // The seals of carried blessings show on the HUD only where a blessing can act, what templates take from the pool
  // only where an enemy can fight, and what the managers' tables name nowhere on the home page.
  std::vector<std::string_view> passing_over{kMerchantsBattleForm};
  const bool enemy_can_fight = an_enemy_can_fight(parts);
  if (!a_blessing_can_act(parts)) passing_over.insert(passing_over.end(), std::begin(kHudSeals), std::end(kHudSeals));
  if (!enemy_can_fight) passing_over.push_back(kTakes);
  if (home) {
    passing_over.insert(passing_over.end(),
                        {type_info_of(typeid(场景_敌人)).name, type_info_of(typeid(场景控制器)).name});
  }
  std::vector<const Texture*> expected = textures_named_by(std::span(&scene, 1), templates, passing_over);
  // The HUD's seals of the hero's own skills, beside those that every hero shares, which its template names.
  const 角色定义* hero = home ? nullptr : 找角色定义(hero_to_come());
  const auto before_heros = static_cast<std::ptrdiff_t>(expected.size());
  if (hero) add_heros_own(expected, passing_over);
  for (const Texture* seals : hero ? sheet_textures(hero->印章图集) : std::vector<const Texture*>()) {
    if (std::ranges::find(expected, seals) == expected.end()) expected.push_back(seals);
  }
  const std::vector<const Texture*> heros(expected.begin() + before_heros, expected.end());
  // The blessings' tags, which the page's cards pick by name.
  for (const Texture* tags : sells ? sheet_textures(kBlessingTags) : std::vector<const Texture*>()) {
    if (std::ranges::find(expected, tags) == expected.end()) expected.push_back(tags);
  }
  // The home page's sprites are sought only among what it can show: reading the rigs of every enemy and beast that its
  // managers' tables name would take most of its load, on the way to the game's first picture.
  std::vector<PlacedTexture> placed = placed_sheets(
      parts, expected, 场景, templates, home ? std::span(passing_over) : std::span<const std::string_view>());
  add_pictures_chosen_at_creation(parts, expected, placed);
  add_skills_drawn(parts, expected, placed);
  if (enemy_can_fight) add_swords_dropped(expected);
  add_beast_lent(parts, expected, placed);
  add_beasts_on_display(parts, expected, placed);
  add_beasts_to_hatch(parts, expected, placed, passing_over);
  per_game<EnemiesPictures>().textures =
      enemy_can_fight ? only_the_enemies_show(parts, 场景, templates, enemies) : std::vector<const Texture*>();
  per_game<ScenesPictures>() = {expected, placed, heros, passing_over};
  per_game<HeroesAtHand>() = {};
  expect_textures(std::move(expected), std::move(placed), UI界面::是否切场遮住());
  // In a scene where no enemy can fight, nothing comes on its own: what stands beyond the view may make room beneath a
  // page, to come back as the page goes. A shop's bond page, which follows a purchase at once, keeps its seals among
  // what is to come; without that room the black market's was painted over the room as it is, 2.8 to 3.4 screens.
  let_unseen_make_room(!enemy_can_fight);
  forget_pages_to_come();
  // Where no fight bars the way, she may walk through the room's portal at once, to the choice of the next room.
  if (find_object(kPortal) && !a_fight_bars_the_way(parts)) expect_page(页面::选择房间);
  // Old Huang at the foot of the road home ends the run: talking to him opens the page that sums it up.
  if (find_object(kRunsEnd)) expect_page(页面::通关页面);
}

std::vector<std::function<bool(ReadingBudget&)>> 预读场景图片(std::string_view 场景) {
  const std::string scene(场景);
  if (!has_entry("scenes", scene)) return {};
  // As the load reads them: what the templates take from the pool, which the home page does not read, once a game; all
  // the scene names, all but its sprites, and all but the merchant's battle form; the hero's own, which the home page
  // does not read either; and the level's enemies.
  return {
      [](ReadingBudget&) {
        kinds_that_templates_take();
        return true;
      },
      [scene](ReadingBudget& budget) { return read_ahead(budget, std::span(&scene, 1), {}); },
      [scene](ReadingBudget& budget) {
        constexpr std::string_view kSprite[] = {"Sprite"};
        return read_ahead(budget, std::span(&scene, 1), {}, kSprite);
      },
      [scene](ReadingBudget& budget) {
        return read_ahead(budget, std::span(&scene, 1), {}, std::span(&kMerchantsBattleForm, 1));
      },
      [](ReadingBudget& budget) {
        const std::string hero = hero_to_come();
        return !has_entry("templates", hero) ||
               read_ahead(budget, {}, std::span(&hero, 1), std::span(&kMerchantsBattleForm, 1));
      },
      // The level's enemies, whose first room reads them.
      [](ReadingBudget& budget) {
        std::vector<std::string> enemies;
        for (const Template& enemy : 场景_敌人::关卡全部敌人(局内状态::关卡_当前)) enemies.push_back(enemy.name());
        return read_ahead(budget, {}, enemies) && read_ahead(budget, {}, enemies, std::span(&kMerchantsBattleForm, 1));
      },
  };
}

void 预载神兽图片(std::string_view 模板) {
  ScenesPictures& scene = per_game<ScenesPictures>();
  const std::string name(模板);
  std::vector<const Texture*> textures = textures_named_by({}, std::span(&name, 1));
  // Won, it is announced by a page with its portrait.
  for (const 坐骑* beast : all_assets<坐骑>()) {
    if (beast->坐骑对应物体 && beast->坐骑对应物体.name() == 模板 && beast->坐骑图片)
      textures.push_back(beast->坐骑图片.texture());
  }
  for (const Texture* texture : textures) {
    if (std::ranges::find(scene.expected, texture) == scene.expected.end()) scene.expected.push_back(texture);
  }
  expect_textures(scene.expected, scene.placed, UI界面::是否切场遮住());
  const SceneParts parts;
  let_unseen_make_room(!an_enemy_can_fight(parts));
}

bool 场景图片仍在解码() {
  const ScenesPictures& scene = per_game<ScenesPictures>();
  std::vector<const Texture*> textures = scene.expected;
  for (const PlacedTexture& placed : scene.placed) textures.push_back(placed.texture);
  return still_decoding(textures);
}

}  // namespace ink
