#include "game/pool/object_pool.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/enemies/mover.h"
#include "game/manager.h"
#include "game/pages/hud/floating_text.h"
#include "game/pool/timed_return.h"
#include "game/sound/sound_controller.h"
#include "game/summons/light_orb.h"

namespace ink {
namespace {

enum Trait : unsigned {
  kPlain = 0,
  // As a copy is returned: back under the pool, to rotation 0, to scale 1.
  kResetsParent = 1 << 0,
  kResetsRotation = 1 << 1,
  kResetsScale = 1 << 2,
  // As it is taken: with the sound of an explosion, unseen for its first moment, a little off the place asked for.
  kBooms = 1 << 3,
  kFadesIn = 1 << 4,
  kScatters = 1 << 5,
  // As it is taken: its glow (the child 光) stays dark where another of its kind has just lit the spot. Light added
  // to a glow as bright shows little, and would paint the disc again: a flurry of hits on a crowd stacked four. Its
  // star, cut and ring stay hidden where a few of its kind show theirs already (see kMostFlashesAtOneSpot).
  kLightsOnce = 1 << 6,
};

struct Kind {
  std::string_view name;
  unsigned traits;
};
constexpr Kind kKinds[] = {
#define POOL_KIND(name, traits) {#name, traits},
#include "game/pool/kinds.inc"
#undef POOL_KIND
};

bool has(池 kind, Trait trait) { return (kKinds[static_cast<size_t>(kind)].traits & trait) != 0; }

/// How many copies are made when none is waiting: more for the kinds that come in swarms.
int batch_size(池 kind) {
  if (kind == 池::十一剑逐影) return 11;
  if (kind == 池::音符攻击) return 50;
  return 1;
}

/// Marks an object as one of the pool's.
struct 池中对象 : Component {
  池 kind{};
  bool waiting = false;
};

struct Stock {
  std::deque<Handle<池中对象>> waiting;
  bool reported_missing = false;
};
Stock& stock_of(池 kind) { return per_game<std::array<Stock, std::size(kKinds)>>()[static_cast<size_t>(kind)]; }

void make_copies(池 kind) {
  const Template source = Template::find(name_of(kind));
  if (!source) {
    if (!std::exchange(stock_of(kind).reported_missing, true)) log_warning("对象池缺少预制体: {}", name_of(kind));
    return;
  }
  for (int i = 0; i < batch_size(kind); ++i) 对象池::返回(kind, spawn(source, {.parent = &对象池::物体()}));
}

Handle<Object> take_waiting(池 kind) {
  auto& waiting = stock_of(kind).waiting;
  while (!waiting.empty()) {
    const Handle<池中对象> copy = waiting.front();
    waiting.pop_front();
    // One that was returned under an object of a scene may have gone with it.
    if (!copy || copy->object().doomed()) continue;
    copy->waiting = false;
    return copy->object();
  }
  return {};
}

Routine 协程对象图片缓慢显示(Handle<Sprite> sprite) {
  if (sprite) sprite->color = kWhite.with_alpha(0);
  co_await seconds(0.01f);
  if (sprite) sprite->color = kWhite;
}

/// How long a hit's glow lights its spot: it fades out soon after.
constexpr float kGlowLit = 0.1f;
/// Within a glow's radius, another's bright middle lies on what the first lights.
constexpr float kGlowShare = 0.5f;

/// Puts out the glows of that kind within `reach` of a place, but for `lit`'s: what light is left to one that is fading
/// shows little beneath a new one, and would paint the disc again.
void put_out_beneath(池 kind, Vec2 where, float reach, const Object& lit) {
  for (const Object* copy : 对象池::物体().child_span()) {
    if (copy == &lit || !copy->active() || distance(copy->position(), where) > reach) continue;
    const Handle<池中对象> mark = copy->get<池中对象>();
    if (!mark || mark->kind != kind) continue;
    if (const Handle<Object> glow = copy->child("光")) glow->set_active(false);
  }
}

/// How long a flash's star, cut and ring show after it is taken: the ring spreads and fades the longest.
constexpr float kFlashShown = 0.26f;
/// The flashes of a kind at one spot whose stars, cuts and rings show at once. A flurry of blows on one enemy, with a
/// late run's blessings and enchantments, struck up to seventeen there within a flash's life: past a few, each new star
/// and cut, turned another way over the same spot, adds little to what shows, and costs as much to paint as the first.
constexpr int kMostFlashesAtOneSpot = 3;
/// The parts of a flash that it shows only where few others show theirs. Its sparks and ink fly from it whatever.
constexpr std::string_view kFlashParts[] = {"星", "刀光", "圈"};

/// The copies of that kind within `reach` of a place, but for `besides`, taken no more than `seconds` ago (as their
/// timed return counts; 0 is this step); when `shown` names a child, only those that show it.
int taken_near(池 kind, Vec2 where, float reach, float seconds, const Object* besides, std::string_view shown) {
  int taken = 0;
  for (const Object* copy : 对象池::物体().child_span()) {
    if (copy == besides || !copy->active()) continue;
    const Handle<池中对象> mark = copy->get<池中对象>();
    const Handle<对象返回对象池> timed = copy->get<对象返回对象池>();
    if (!mark || mark->kind != kind || !timed || distance(copy->position(), where) > reach) continue;
    if (timed->返回对象池时间 - timed->返回对象池计时器.left() > seconds) continue;
    if (!shown.empty()) {
      const Handle<Object> part = copy->child(shown);
      if (!part || !part->active()) continue;
    }
    ++taken;
  }
  return taken;
}

void light_once(池 kind, Object& copy) {
  const Handle<Object> glow = copy.child("光");
  const Handle<Sprite> sprite = glow ? glow->get<Sprite>() : Handle<Sprite>();
  if (!sprite) return;
  const float width = sprite->picture.extent().size().x * std::abs(glow->scale().x);
  const float spot = width * kGlowShare;
  const bool lights = !对象池::近处刚取用(kind, copy.position(), spot, kGlowLit, &copy, "光");
  glow->set_active(lights);
  // Those lit nearby before it have faded by now.
  if (lights) put_out_beneath(kind, copy.position(), spot, copy);
  // Each flash that shows its star there shows its cut and ring too, so counting the stars counts all three.
  const bool shows = taken_near(kind, copy.position(), spot, kFlashShown, &copy, "星") < kMostFlashesAtOneSpot;
  for (const std::string_view name : kFlashParts) {
    if (const Handle<Object> part = copy.child(name)) part->set_active(shows);
  }
}

Vec2 scatter() { return {cosmetic_dice().fraction(-0.5f, 0.5f), cosmetic_dice().fraction(0, 0.1f)}; }

}  // namespace

std::string_view name_of(池 kind) { return kKinds[static_cast<size_t>(kind)].name; }

const std::vector<池>& all_pool_kinds() {
  static const std::vector<池> kinds{
#define POOL_KIND(name, traits) 池::name,
#include "game/pool/kinds.inc"
#undef POOL_KIND
  };
  return kinds;
}

void read_field(const Node& node, 池& kind, const ReadContext&) {
  const auto found = std::ranges::find(all_pool_kinds(), std::string_view(node.text()), name_of);
  if (found == all_pool_kinds().end()) node.fail("no pool kind is called " + node.text());
  // Content that names a kind would take it, and the pool makes its copies from its template.
  if (!has_entry("templates", node.text())) node.fail("the pool kind " + node.text() + " has no template");
  kind = *found;
}

bool 对象池::近处刚取用(池 kind, Vec2 where, float reach, float seconds, const Object* besides,
                        std::string_view shown) {
  return taken_near(kind, where, reach, seconds, besides, shown) > 0;
}

void 对象池::返回近处刚取用(池 kind, Vec2 where, float reach) {
  std::vector<Object*> taken;
  for (Object* copy : 物体().child_span()) {
    if (!copy->active() || distance(copy->position(), where) > reach) continue;
    const Handle<池中对象> mark = copy->get<池中对象>();
    const Handle<对象返回对象池> timed = copy->get<对象返回对象池>();
    if (mark && mark->kind == kind && timed && timed->返回对象池时间 - timed->返回对象池计时器.left() <= 0) {
      taken.push_back(copy);
    }
  }
  // Returned after the walk, which returning would reorder.
  for (Object* copy : taken) 返回(kind, copy);
}

void 对象池::on_create() { become_the_instance(对象池脚本, *this); }

Handle<Object> 对象池::获得(池 kind) {
  Handle<Object> copy = take_waiting(kind);
  if (!copy) {
    make_copies(kind);
    copy = take_waiting(kind);
  }
  set_active(copy, true);
  return copy;
}

Handle<Object> 对象池::获得(池 kind, Vec2 生成位置, const 取用参数& 参数) {
  if (has(kind, kBooms)) 音效控制器::播放爆炸(0.3f);
  const Handle<Object> copy = 获得(kind);
  if (!copy) return {};

  if (has(kind, kFadesIn)) 对象池脚本->start(协程对象图片缓慢显示(copy->get<Sprite>()));
  // The size goes first: a mover sent straight left or right sets the scale itself.
  if (参数.尺寸) copy->set_local_scale(Vec2(*参数.尺寸));
  if (参数.移动角度) copy->get<自动移动>()->设置移动角度(*参数.移动角度);
  if (参数.传入目标位置) copy->get<光球>()->传入目标位置 = 参数.传入目标位置;
  if (参数.传入文本) copy->get<伤害文本>()->文本 = *参数.传入文本;
  if (参数.旋转角度) copy->set_local_rotation(*参数.旋转角度);
  copy->set_position(has(kind, kScatters) ? 生成位置 + scatter() : 生成位置);
  if (has(kind, kLightsOnce)) light_once(kind, *copy);
  return copy;
}

void 对象池::返回(池 kind, Object* copy) {
  if (!copy) return;
  Handle<池中对象> mark = copy->get<池中对象>();
  if (!mark) mark = copy->add<池中对象>();
  if (mark->waiting) return;
  mark->kind = kind;
  mark->waiting = true;

  if (has(kind, kResetsParent)) copy->set_parent(&物体());
  if (has(kind, kResetsRotation)) copy->set_local_rotation(0);
  if (has(kind, kResetsScale)) copy->set_local_scale({1, 1});
  copy->set_active(false);
  stock_of(kind).waiting.push_back(mark);
}

void 对象池::返回(Object* copy) {
  if (!copy) return;
  if (const std::optional<池> kind = 种类(*copy)) {
    返回(*kind, copy);
  } else {
    copy->set_active(false);
  }
}

void 对象池::全部返回() {
  for (Object* copy : 物体().children()) {
    if (copy->active_self()) 返回(copy);
  }
}

std::optional<池> 对象池::种类(const Object& copy) {
  const Handle<池中对象> mark = copy.get<池中对象>();
  return mark ? std::optional(mark->kind) : std::nullopt;
}

COMPONENT(对象池);
COMPONENT(取用对象池, 种类, 图集);
COMPONENT(池中对象);

}  // namespace ink
