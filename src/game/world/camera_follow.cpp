#include "game/world/camera_follow.h"

#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr float kFastFall = -5;
constexpr float kBoostGain = 0.01f;
constexpr float kBoostLoss = 0.1f;
constexpr float kSamePlace = 1e-5f;
/// The HUD's panels, as shares of the view from its left and from its top or its foot.
struct Panel {
  float left, right, depth;
  bool at_top;
};
constexpr Panel kHudPanels[] = {
    {0, 0.27f, 0.23f, true},  {0.27f, 0.37f, 0.08f, true}, {0.77f, 1, 0.08f, true},
    {0, 0.23f, 0.14f, false}, {0.8f, 1, 0.14f, false},
};
/// The view's width to its height.
constexpr float kViewAspect = 16.0f / 9;
/// She keeps this much of the view below her feet.
constexpr float kUnderHerFeet = 0.3f;

/// The heights the camera's centre may stand at to show that body whole between the HUD's panels, with the camera
/// at that x.
struct Span {
  float least, most;
};
Span clear_of_the_hud(const Rect& body, float camera_x, float half_height) {
  const float width = half_height * 2 * kViewAspect;
  float top = 0, foot = 0;
  for (const Panel& panel : kHudPanels) {
    const float left = camera_x - width / 2 + panel.left * width, right = camera_x - width / 2 + panel.right * width;
    if (body.max.x <= left || body.min.x >= right) continue;
    (panel.at_top ? top : foot) = std::max(panel.at_top ? top : foot, panel.depth * half_height * 2);
  }
  return {body.max.y - half_height + top, body.min.y + half_height - foot};
}

/// The phone's view is smaller, and thumbs cover its corners.
void 手游相机位置修改(Vec2& min, Vec2& max) {
  if (!settings().是否手游) return;
  min -= Vec2(4, 2);
  max.x += 4;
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
  if (!镜头跟随位置) return;
  const Vec2 target = 镜头跟随位置->drawn_position();
  if (distance(position(), target) < kSamePlace) return;

  if (!是否切换到第二镜头位置) update_fall_boost();
  const float speed = 是否切换到第二镜头位置 ? 平滑移动 : 加速度 * 平滑移动;
  set_position(blend(position(), bounded(framed(target)), speed * frame_time()));
}

Vec2 Camera跟随::bounded(Vec2 point) const {
  if (最小位置.x == 0) return point;
  const Vec2 min = 是否切换到第二镜头位置 ? 第二镜头最小位置 : 最小位置;
  const Vec2 max = 是否切换到第二镜头位置 ? 第二镜头最大位置 : 最大位置;
  return {limited(point.x, min.x, max.x), limited(point.y, min.y, max.y)};
}

Vec2 Camera跟随::framed(Vec2 point) const {
  const Handle<Camera> camera = main_camera();
  if (!框入敌人 || !camera || !角色位置 || 是否切换到第二镜头位置) return point;
  const auto hero = 角色位置->get<Collider>();
  if (!hero) return point;
  const float x = bounded(point).x;
  constexpr float kAnywhere = std::numeric_limits<float>::infinity();
  Span enemies{-kAnywhere, kAnywhere};
  bool any = false;
  for (const Object* each : 框入敌人->child_span()) {
    const auto enemy = each->get<敌人_基础属性>();
    const auto body = each->get<Collider>();
    if (!each->active() || !enemy || !body || enemy->是否死亡()) continue;
    const Span clear = clear_of_the_hud(body->bounds(), x, camera->size);
    enemies = {std::max(enemies.least, clear.least), std::min(enemies.most, clear.most)};
    any = true;
  }
  // She comes first: enemies too far apart to show at once with her leave the camera on her.
  Span her = clear_of_the_hud(hero->bounds(), x, camera->size);
  her.most = std::min(her.most, hero->bounds().min.y + camera->size - kUnderHerFeet);
  const Span both{std::max(her.least, enemies.least), std::min(her.most, enemies.most)};
  if (!any || both.least > both.most) return point;
  return {point.x, std::clamp(point.y, both.least, both.most)};
}

void Camera跟随::update_fall_boost() {
  if (刚体 && 刚体->velocity.y < kFastFall) {
    加速度 += kBoostGain;
  } else {
    加速度 = 加速度 > 基础加速度 ? 加速度 - kBoostLoss : 基础加速度;
  }
}

void Camera跟随::切换角色后重置相机(Object* 角色, Object* 跟随位置) {
  镜头跟随位置 = 跟随位置 ? 跟随位置 : 角色;
  角色位置 = 角色;
  刚体 = 角色 ? 角色->get<Body>() : nullptr;
  if (!跟随位置 || !刚体) log_warning("相机找不到角色的跟随位置或刚体");
}

void Camera跟随::对准目标() {
  if (镜头跟随位置) set_position(bounded(镜头跟随位置->position()));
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

Handle<Camera跟随> find_camera_follow() { return find_object<Camera跟随>("Camera跟随"); }

COMPONENT(Camera跟随, 平滑移动, 加速度, 基础加速度, 镜头跟随位置, 最小位置, (最大位置, not_below(最小位置)),
          第二镜头最小位置, (第二镜头最大位置, not_below(第二镜头最小位置)), 是否切换到第二镜头位置, 镜头恢复默认位置,
          切换镜头到角色, 框入敌人);

}  // namespace ink
