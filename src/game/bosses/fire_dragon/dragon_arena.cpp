/*
 * Runs the lava arena around the dragon's fight. The hero's entry shows his dialogue, and the
 * fight starts only through 开启炎龙战斗; from then on he calls the lava up and down, and the fight's
 * end sends it down as well. One routine moves the lava objects and tells each surface how high to
 * wave, while the surface itself keeps its ends to the pit's banks. Flames, platforms and crust
 * run on their own timers and contacts.
 */
#include "game/bosses/fire_dragon/dragon_arena.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/spline_shape.h"
#include "engine/scene/scene.h"
#include "game/bosses/fire_dragon/fire_dragon.h"
#include "game/hero/hero_controller.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pool/object_pool.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

/// The lava rises this far above where it lay, and never higher.
constexpr float kRise = 2;
/// How rough the lava turns while it is raised.
constexpr float kRough = 5;

constexpr const char* kSpeaker = "炎龙";
constexpr std::string_view kDragonBody = "炎龙身体";
/// His word on the first meeting of a slot, and on every later one.
constexpr int kFirstMeeting = 1, kLaterMeeting = 0;

/// Where a rise or fall stands after this share of its time: eased at both ends.
float eased(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The slope is 0 at both ends: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the way,
  // and half gives exactly half.
  return t * t * (3 - 2 * t);
}

}  // namespace

// The fight.

void boss_炎龙_战斗触发::on_start() {
  boss战斗触发::on_start();
  set_active(战斗中空气墙, false);
  音效控制器::播放岩浆熔岩();
  原始位置.clear();
  // An empty handle still gets an entry, so that index i means the same lava in both lists.
  for (const Handle<Object>& lava : 岩浆列表) 原始位置.push_back(lava ? lava->position() : Vec2{});
}

void boss_炎龙_战斗触发::on_trigger_enter(Object& other) {
  // The tag is tested first, so that something else passing through does not use up the one
  // trigger.
  if (!other.has_tag(标签::角色) || std::exchange(是否触发战斗生成, true)) return;
  if (存储控制器::是否不是首次进入炎龙) {
    UI界面::对话页面显示(kSpeaker, kLaterMeeting);
    return;
  }
  UI界面::对话页面显示(kSpeaker, kFirstMeeting);
  存储控制器::是否不是首次进入炎龙 = true;
  存储控制器::保存进入炎龙();
}

void boss_炎龙_战斗触发::开启炎龙战斗() {
  开始战斗();
  // He gives the hero back her controls as his entrance ends.
  if (const auto hero = find_tagged<角色_通用操作>(标签::角色)) {
    hero->角色停止移动并切换回闲置();
    hero->是否停止角色控制 = true;
  }
}

void boss_炎龙_战斗触发::结束战斗() {
  boss战斗触发::结束战斗();
  岩浆开始下降();
}

void boss_炎龙_战斗触发::岩浆开始上升() {
  std::vector<Vec2> aims;
  for (size_t i = 0; i < 岩浆列表.size(); ++i) {
    const Vec2 rest = i < 原始位置.size() ? 原始位置[i] : Vec2{};
    const float now = 岩浆列表[i] ? 岩浆列表[i]->position().y : rest.y;
    // The lower height is the base, so a second rise does not stack on the first: lava that lay at
    // -6 and is already up at -4 aims at -4 again, not at -2.
    aims.push_back({rest.x, std::min(rest.y, now) + kRise});
  }
  当前协程.stop();
  当前协程 = start(移动岩浆(std::move(aims), true));
}

void boss_炎龙_战斗触发::岩浆开始下降() {
  当前协程.stop();
  当前协程 = start(移动岩浆(原始位置, false));
}

Routine boss_炎龙_战斗触发::移动岩浆(std::vector<Vec2> 目标, bool 急促) {
  const size_t count = std::min(目标.size(), 岩浆列表.size());
  for (size_t i = 0; i < count; ++i) {
    if (!岩浆列表[i]) continue;
    if (const auto wave = 岩浆列表[i]->get<岩浆运动>()) 急促 ? wave->岩浆变急促() : wave->岩浆变平静();
  }
  const double began = game_time();
  while (game_time() - began < 岩浆移动时间) {
    const float share = eased(static_cast<float>((game_time() - began) / 岩浆移动时间));
    for (size_t i = 0; i < count; ++i) {
      if (岩浆列表[i]) 岩浆列表[i]->set_position(blend(岩浆列表[i]->position(), 目标[i], share));
    }
    co_await next_frame();
  }
  // The loop ends before a share of 1 is applied, so the exact aim is set here; a move time of 0
  // comes straight to this.
  for (size_t i = 0; i < count; ++i) {
    if (岩浆列表[i]) 岩浆列表[i]->set_position(目标[i]);
  }
}

COMPONENT_OF(boss_炎龙_战斗触发, boss战斗触发, 左边位置, 右边位置, 岩浆列表, 岩浆移动时间, 开启炎龙战斗, 岩浆开始上升,
             岩浆开始下降);

// The lava's surface.

void 岩浆运动::on_create() {
  controller = get<SplineShape>();
  记录变化高度 = 变化高度;
  if (!controller) return;
  if (!controller->points.empty()) 池底 = object().position().y + controller->points.front().y;
  for (const Vec2& point : controller->points) {
    splinePos.push_back(point);
    pointStrengths.push_back(strength);
    pointOffsets.push_back(cosmetic_dice().fraction(0, 360));
  }
}

void 岩浆运动::on_frame() {
  // Two corners and two ends need at least 4 points; in a pool of 6, only points 2 and 3 wave.
  if (!controller || controller->points.size() != splinePos.size() || splinePos.size() < 4) return;
  // The corners, and the surface's two ends beside them, hold the pool to its banks.
  for (size_t i = 2; i + 2 < splinePos.size(); ++i) {
    const float wave = std::sin(to_radians(currentAngle + pointOffsets[i]));
    // With a strength of 0.15, a pool at height 0 swings 0.15 either way, and one at height 5
    // swings 0.9.
    controller->points[i] = {splinePos[i].x, splinePos[i].y + wave * pointStrengths[i] * (变化高度 + 1)};
  }
  if (std::isfinite(岸高)) {
    const float bank = 岸高 - object().position().y, bottom = 池底 - object().position().y;
    for (const size_t end : {size_t{1}, splinePos.size() - 2}) {
      // For a pool at -6, a bank at -4 is 2 up in its own terms, so an end resting at 1 stays
      // there. With the pool raised to -4 the bank is at 0, and the end is held down to it.
      controller->points[end].y = std::min(splinePos[end].y, bank);
    }
    for (const size_t corner : {size_t{0}, splinePos.size() - 1}) controller->points[corner].y = bottom;
  }
  currentAngle += speed * frame_time();
  if (currentAngle > 360) currentAngle -= 360;
}

void 岩浆运动::岩浆变急促() {
  变化高度协程.stop();
  变化高度协程 = start(改变高度(kRough));
}

void 岩浆运动::岩浆变平静() {
  变化高度协程.stop();
  变化高度协程 = start(改变高度(记录变化高度));
}

Routine 岩浆运动::改变高度(float 目标) {
  const float from = 变化高度;
  const double began = game_time();
  while (game_time() - began < 过渡时间) {
    变化高度 = blend(from, 目标, static_cast<float>((game_time() - began) / 过渡时间));
    co_await next_frame();
  }
  变化高度 = 目标;
}

COMPONENT(岩浆运动, speed, strength, 变化高度, 过渡时间, 岸高);

// Its flames.

void 岩浆::on_enable() { 生成火焰计时器.start(生成火焰时间); }

void 岩浆::on_frame() {
  if (!生成火焰计时器.tick()) return;
  // With the default of 3, the next flame comes 2 to 8 seconds later.
  生成火焰计时器.start(生成火焰时间 + dice().fraction(-1, 5));
  if (!左边 || !右边) return;
  对象池::获得(池::岩浆火焰, {dice().fraction(左边->position().x, 右边->position().x), 左边->position().y},
               {.移动角度 = 90});
}

COMPONENT(岩浆, 左边, 右边, 生成火焰时间);

// The platforms he drops.

void 炎龙_平台::on_create() {
  刚体 = get<Body>();
  碰撞体 = get<Collider>();
}

void 炎龙_平台::on_enable() {
  // A platform can come back from the pool with its collider off and its speed at 0 from the last
  // landing, so each use sets them again.
  销毁计时器.stop();
  if (刚体) 刚体->velocity = rotated(Vec2(0, -1), object().rotation()) * 速度;
  if (碰撞体) 碰撞体->set_enabled(true);
}

void 炎龙_平台::on_collision_enter(Object& other) { land(other); }
void 炎龙_平台::on_trigger_enter(Object& other) { land(other); }

void 炎龙_平台::land(Object& other) {
  if (!other.has_tag(标签::地面) || !碰撞体 || !碰撞体->enabled()) return;
  // The disabled collider also marks it as landed, so further ground is ignored. It sinks on for
  // up to 0.3 seconds, at most 1.8 at a speed of 6, so platforms settle unevenly.
  碰撞体->set_enabled(false);
  after(seconds(dice().fraction(0, 0.3f)), [this] {
    if (刚体) 刚体->velocity = {};
  });
}

void 炎龙_平台::销毁平台() { 销毁计时器.start(dice().fraction(2, 5)); }

void 炎龙_平台::on_frame() {
  if (!销毁计时器.tick()) return;
  对象池::获得(池::石头碎片效果, position() + Vec2(0, 3), {.尺寸 = 3});
  对象池::返回(池::炎龙_平台, &object());
}

COMPONENT(炎龙_平台, 速度);

// The crust over the lava.

void 熔岩地面::on_create() { 动画 = get<Animator>(); }

bool 熔岩地面::是否炎龙身体(const Object& other) {
  // The body is a chain of pieces under the object of that name.
  for (const Object* piece = &other; piece; piece = piece->parent().get()) {
    if (piece->name() == kDragonBody) return true;
  }
  return false;
}

void 熔岩地面::on_trigger_enter(Object& other) {
  if (!是否炎龙身体(other)) return;
  if (动画) 动画->trigger("消失");
  对象池::获得(池::石头碎片效果, position() + Vec2(0, 1.6f), {.尺寸 = 1});
  音效控制器::播放击中石头();
}

void 熔岩地面::on_trigger_exit(Object& other) {
  if (是否炎龙身体(other) && 动画) 动画->trigger("出现");
}

COMPONENT(熔岩地面);

}  // namespace ink
