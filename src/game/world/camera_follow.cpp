#include "game/world/camera_follow.h"

#include "engine/content/describe.h"
#include "engine/core/per_game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy.h"
#include "game/pages/hud/hud_panel.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr float kFastFall = -5;
constexpr float kBoostGain = 0.01f;
constexpr float kBoostLoss = 0.1f;
constexpr float kSamePlace = 1e-5f;
/// She keeps this much of the view below her feet.
constexpr float kUnderHerFeet = 0.3f;
/// The camera keeps this much of the view over her head, for what a climb or a ride brings into view, where the
/// fight's enemies leave room for it; and always at least the least, for a rider's HP bar.
constexpr float kOverHerHead = 1.5f;
constexpr float kLeastOverHerHead = 0.5f;
/// Leaning toward a boss, the camera keeps this much of the view on either side of her, for what comes at her back,
/// and this much beside his body, for his figure, which reaches past it (the fire dragon's back and mane).
constexpr float kBesideHer = 1.5f;
constexpr float kBesideBoss = 2;

struct LiveRewards {
  std::vector<const 框入镜头*> all;
};

/// The heights the camera's centre may stand at to show that body whole between the HUD's panels, with the camera
/// at that x.
struct Span {
  float least, most;

  bool empty() const { return least > most; }
  bool meets(Span other) const { return std::max(least, other.least) <= std::min(most, other.most); }
  /// Narrowed to what it shares with the other, unless they share nothing.
  void narrow(Span other) {
    const Span both{std::max(least, other.least), std::min(most, other.most)};
    if (!both.empty()) *this = both;
  }
};
Span clear_of_the_hud(const Rect& body, float camera_x, float half_height, const std::vector<Rect>& panels) {
  float top = 0, foot = 0;
  for (const Rect& panel : panels) {
    if (body.max.x <= camera_x + panel.min.x || body.min.x >= camera_x + panel.max.x) continue;
    if (panel.center().y > 0) {
      top = std::max(top, half_height - panel.min.y);
    } else {
      foot = std::max(foot, panel.max.y + half_height);
    }
  }
  return {body.max.y - half_height + top, body.min.y + half_height - foot};
}

/// The phone's view is smaller, and thumbs cover its corners.
void 手游相机位置修改(Vec2& min, Vec2& max) {
  if (!settings().是否手游) return;
  min -= Vec2(4, 2);
  max.x += 4;
}

/// A boss out of sight (the fire dragon under his lava), whose body the camera neither shows nor keeps clear of the
/// HUD.
bool hidden_boss(const Object& object) {
  const auto boss = object.get<Boss>();
  return boss && !boss->露面();
}

/// Unlike std::clamp, it takes bounds that cross.
float limited(float value, float min, float max) { return value < min ? min : std::min(value, max); }

}  // namespace

void Camera跟随::on_create() {
  记录默认最小位置 = 最小位置;
  记录默认最大位置 = 最大位置;
  手游相机位置修改(最小位置, 最大位置);
  手游相机位置修改(第二镜头最小位置, 第二镜头最大位置);
}

void Camera跟随::on_late_frame() {
  note_boss();
  if (!镜头跟随位置) return;
  const Vec2 target = 镜头跟随位置->drawn_position();
  if (distance(position(), target) < kSamePlace) return;

  if (!是否切换到第二镜头位置) update_fall_boost();
  const float speed = 是否切换到第二镜头位置 ? 平滑移动 : 加速度 * 平滑移动;
  const std::vector<Rect> panels = hud_panels();
  Vec2 next = blend(position(), resting_place(target, panels), speed * frame_time());
  // However fast she goes, she does not leave the view while the camera catches up.
  next.y = kept_in_view(next, kLeastOverHerHead, panels);
  set_position(next);
}

Vec2 Camera跟随::resting_place(Vec2 point, const std::vector<Rect>& panels) const {
  const Vec2 framing = framed(point, panels);
  Vec2 place = bounded(framing);
  // No bound hides her: riding a flyer or climbing above them, she takes the camera up with her, and on a floor low
  // in the room it sinks to keep her over the skill slots.
  if (place.y < framing.y) place.y = std::max(place.y, kept_in_view(place, kOverHerHead, panels));
  place.y = kept_in_view(place, kLeastOverHerHead, panels);
  return place;
}

float Camera跟随::kept_in_view(Vec2 place, float headroom, const std::vector<Rect>& panels) const {
  const Handle<Camera> camera = main_camera();
  const Handle<Collider> hero = 角色位置 ? 角色位置->get<Collider>() : nullptr;
  if (!camera || !hero || !following_her()) return place.y;
  // Where the HUD leaves too little of the view for all of that (a phone's long column of blessings), the room over
  // her head goes first, and then the panels.
  Rect her = hero->bounds();
  Rect roomy = her;
  roomy.max.y += headroom;
  Span clear = clear_of_the_hud(roomy, place.x, camera->size, panels);
  if (clear.empty()) clear = clear_of_the_hud(her, place.x, camera->size, panels);
  if (clear.empty()) clear = clear_of_the_hud(her, place.x, camera->size, {});
  return limited(place.y, clear.least, clear.most);
}

bool Camera跟随::following_her() const {
  for (const Object* at = 镜头跟随位置.get(); at; at = at->parent().get()) {
    if (at == 角色位置.get()) return true;
  }
  return false;
}

std::vector<Rect> Camera跟随::hud_panels() const {
  const Handle<Camera> camera = main_camera();
  if (!camera) return {};
  const float scale = camera->size * 2 / kScreenSize.y;
  std::vector<Rect> panels = HUD面板::全部屏幕范围();
  for (Rect& each : panels) each = {each.min * scale, each.max * scale};
  return panels;
}

Vec2 Camera跟随::bounded(Vec2 point) const {
  if (最小位置.x == 0) return point;
  const Vec2 min = 是否切换到第二镜头位置 ? 第二镜头最小位置 : 最小位置;
  const Vec2 max = 是否切换到第二镜头位置 ? 第二镜头最大位置 : 最大位置;
  return {limited(point.x, min.x, max.x), limited(point.y, min.y, max.y)};
}

std::optional<Rect> Camera跟随::镜头范围() const {
  const Handle<Camera> camera = main_camera();
  if (最小位置.x == 0 || !camera) return std::nullopt;
  const Vec2 half{camera->size * kScreenSize.x / kScreenSize.y, camera->size};
  const Vec2 min = 是否切换到第二镜头位置 ? 第二镜头最小位置 : 最小位置;
  const Vec2 max = 是否切换到第二镜头位置 ? 第二镜头最大位置 : 最大位置;
  return Rect{min - half, max + half};
}

void Camera跟随::note_boss() {
  if (框入boss.get() != boss_seen_of_.get()) {
    boss_seen_of_ = 框入boss;
    boss_seen_.reset();
  }
  if (const auto seen = boss_in_sight()) {
    boss_seen_ = seen;
    return;
  }
  // One who has chosen where he comes up next (the fire dragon under his lava) is looked for there already.
  const auto boss = 框入boss ? 框入boss->get<Boss>() : nullptr;
  const auto next = boss ? boss->将露面x() : std::nullopt;
  if (boss_seen_ && next) {
    const float shift = *next - boss_seen_->center().x;
    boss_seen_ = Rect{boss_seen_->min + Vec2(shift, 0), boss_seen_->max + Vec2(shift, 0)};
  }
}

std::optional<Rect> Camera跟随::boss_in_sight() const {
  if (!框入boss || !框入boss->active()) return std::nullopt;
  if (hidden_boss(*框入boss)) return std::nullopt;
  if (const auto body = 框入boss->get<Collider>()) return body->bounds();
  return Rect{框入boss->position(), 框入boss->position()};
}

float Camera跟随::leaned(float x) const {
  const Handle<Camera> camera = main_camera();
  const Handle<Collider> hero = 角色位置 ? 角色位置->get<Collider>() : nullptr;
  if (!框入boss || !boss_seen_ || !camera || !hero) return x;
  const float half_width = camera->size * kScreenSize.x / kScreenSize.y;
  const Rect her = hero->bounds(), him = *boss_seen_;
  const Span hers{her.max.x + kBesideHer - half_width, her.min.x - kBesideHer + half_width};
  const Span whole{him.max.x + kBesideBoss - half_width, him.min.x - kBesideBoss + half_width};
  if (hers.empty()) return x;
  // Too far apart for the whole of him, she comes first, and the view goes as far toward him as she allows, which
  // moves on smoothly from where it showed him whole.
  if (!hers.meets(whole)) return him.center().x > x ? hers.most : hers.least;
  Span allowed = hers;
  allowed.narrow(whole);
  return limited(x, allowed.least, allowed.most);
}

Vec2 Camera跟随::framed(Vec2 point, const std::vector<Rect>& panels) const {
  const Handle<Camera> camera = main_camera();
  const Handle<Collider> hero = 角色位置 ? 角色位置->get<Collider>() : nullptr;
  if (!camera || !hero || !following_her()) return point;
  // In a set piece she alone keeps the camera as high as the scene's own bounds do: only what the fight frames in
  // sight takes it lower, as far as the set piece's bounds go, so that the view does not sink to show the ground
  // under the floor while its boss is out of sight.
  if (是否切换到第二镜头位置 && 最小位置.x != 0) point.y = std::max(point.y, 最小位置.y);
  const float half = camera->size, x = leaned(bounded(point).x);
  // She comes first, then the fight's enemies, all of them or none, and then each reward that fits in with them. Each
  // may take some of the room over her head.
  const auto her = [&](float headroom) {
    Rect body = hero->bounds();
    body.max.y += headroom;
    Span span = clear_of_the_hud(body, x, half, panels);
    span.most = std::min(span.most, body.min.y + half - kUnderHerFeet);
    return span;
  };
  Span allowed = her(kOverHerHead), tight = her(kLeastOverHerHead);
  if (allowed.empty()) return {x, point.y};
  const auto fit = [&](Span other) {
    if (!allowed.meets(other) && tight.meets(other)) allowed = tight;
    allowed.narrow(other);
    tight.narrow(other);
  };

  constexpr float kAnywhere = std::numeric_limits<float>::infinity();
  Span enemies{-kAnywhere, kAnywhere};
  bool any = false;
  for (const Object* each : 框入敌人 ? 框入敌人->child_span() : std::span<Object* const>()) {
    const auto enemy = each->get<敌人_基础属性>();
    const auto body = each->get<Collider>();
    if (!each->active() || !enemy || !body || enemy->是否死亡() || hidden_boss(*each)) continue;
    const Span clear = clear_of_the_hud(body->bounds(), x, half, panels);
    enemies = {std::max(enemies.least, clear.least), std::min(enemies.most, clear.most)};
    any = true;
  }
  if (any) fit(enemies);

  const float half_width = half * kScreenSize.x / kScreenSize.y;
  for (const 框入镜头* reward : per_game<LiveRewards>().all) {
    const auto body = reward->get<Collider>();
    if (!body || std::abs(body->bounds().center().x - x) > half_width) continue;
    fit(clear_of_the_hud(body->bounds(), x, half, panels));
  }
  return {x, limited(point.y, allowed.least, allowed.most)};
}

void Camera跟随::update_fall_boost() {
  if (刚体 && 刚体->velocity.y < kFastFall) {
    加速度 += kBoostGain;
  } else {
    加速度 = 加速度 > 基础加速度 ? 加速度 - kBoostLoss : 基础加速度;
  }
}

void Camera跟随::框入落败(Vec2 位置, Handle<Object> 落败身影) {
  Handle<Object> fallen = 落败身影;
  if (!fallen) {
    fallen = &make_object("boss落败位置");
    fallen->set_position(位置);
  }
  框入boss = fallen;
  after(seconds(kFallSeen), [this, fallen, made = !落败身影] {
    if (框入boss.get() == fallen.get()) 框入boss = nullptr;
    if (made && fallen) fallen->destroy();
  });
}

void Camera跟随::切换角色后重置相机(Object* 角色, Object* 跟随位置) {
  镜头跟随位置 = 跟随位置 ? 跟随位置 : 角色;
  角色位置 = 角色;
  刚体 = 角色 ? 角色->get<Body>() : nullptr;
  if (!跟随位置 || !刚体) log_warning("相机找不到角色的跟随位置或刚体");
}

void Camera跟随::对准目标() {
  note_boss();
  if (镜头跟随位置) set_position(resting_place(镜头跟随位置->position(), hud_panels()));
}

void Camera跟随::镜头改变位置(Vec2 最小, Vec2 最大) {
  最小位置 = 最小;
  最大位置 = 最大;
  手游相机位置修改(最小位置, 最大位置);
}

void Camera跟随::切换镜头到指定对象(Handle<Object> 对象, float 延迟) {
  after(seconds(延迟), [this, 对象] { 切换镜头到对象(对象); });
}

void Camera跟随::切换镜头后返回角色(Handle<Object> 对象, float 时长) {
  切换镜头到指定对象(对象, 1);
  after(seconds(1 + 时长), [this] { 切换镜头到角色(); });
}

void 框入镜头::on_enable() { per_game<LiveRewards>().all.push_back(this); }
void 框入镜头::on_disable() { std::erase(per_game<LiveRewards>().all, this); }

Handle<Camera跟随> find_camera_follow() { return find_object<Camera跟随>("Camera跟随"); }

COMPONENT(Camera跟随, 平滑移动, 加速度, 基础加速度, 镜头跟随位置, 最小位置, (最大位置, not_below(最小位置)),
          第二镜头最小位置, (第二镜头最大位置, not_below(第二镜头最小位置)), 是否切换到第二镜头位置, 镜头恢复默认位置,
          切换镜头到角色, 框入敌人, 框入boss);
COMPONENT(框入镜头);

}  // namespace ink
