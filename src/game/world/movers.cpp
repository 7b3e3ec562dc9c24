#include "game/world/movers.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/distance_joint.h"
#include "engine/render/line.h"

namespace ink {

void 围绕环绕移动::on_enable() {
  是否开始旋转 = false;
  dir = {};
  after(seconds(0.01f), [this] {
    if (!传入围绕位置) return;
    dir = position() - 传入围绕位置->position();
    dis = length(dir);
    是否开始旋转 = true;
  });
}

void 围绕环绕移动::on_frame() {
  if (!是否开始旋转 || !传入围绕位置) return;
  const float turn = 旋转速度 * frame_time();
  dir = rotated(normalized(dir) * dis, turn);
  set_position(传入围绕位置->position() + dir);
  object().set_rotation(object().rotation() + turn);
}
COMPONENT(围绕环绕移动, 传入围绕位置, 旋转速度);

void 生成连线::on_frame() {
  if (!传入连线物体位置) return;
  const Vec2 target = 传入连线物体位置->position();
  if (const auto line = get<Line>()) line->set_ends(target, position() + Vec2(连接位置x, 连接位置y));
  if (const auto joint = get<DistanceJoint>()) joint->anchor = target;
}
COMPONENT(生成连线, 传入连线物体位置, 连接位置x, 连接位置y);

void 跟随移动::on_late_frame() {
  constexpr float kTurningDistance = 3;
  if (!获取位置 || 获取位置->local_scale().x == 0) return;
  const float facing = 获取位置->local_scale().x > 0 ? 1 : -1;
  const Vec2 leader = 获取位置->position();
  set_position(blend(position(), leader + Vec2(-facing * 向后的距离, 高度), frame_time()));
  if (distance(position(), leader) > kTurningDistance) object().set_local_scale({facing, 1});
}
COMPONENT(跟随移动, 获取位置, 向后的距离, 高度);

namespace {

/// Where a piece at `at` stands once it is no further than `reach` from its leader: a piece that falls behind a fast
/// leader is drawn after it, so that the body never parts however fast it goes.
Vec2 held_within(Vec2 at, Vec2 leader, float reach) {
  const Vec2 gap = at - leader;
  const float apart = length(gap);
  return apart > reach && apart > 0 ? leader + gap * (reach / apart) : at;
}

}  // namespace

void 龙身体::on_create() { 尺寸 = glm::abs(object().local_scale()); }

void 龙身体::on_late_frame() {
  if (方式 == 跟随方式::紧随) return;
  // The leader's facing in the world, since it may hang under a figure that is turned about.
  if (!获取跟随位置 || 获取跟随位置->scale().x == 0) return;
  const bool 朝左 = 获取跟随位置->scale().x < 0;
  const Vec2 leader = 获取跟随位置->position();
  const float height = 获取高度跟随位置 ? 获取高度跟随位置->position().y : leader.y;
  const Vec2 target{leader.x + (朝左 ? 向后的距离 : -向后的距离), height + 高度};
  set_position(blend(position(), target, std::clamp(速度 * frame_time(), 0.0f, 1.0f)));
  if (distance(position(), leader) > 向后的距离) 转向(朝左);
  object().set_rotation(获取跟随位置->rotation());
}

void 龙身体::拖动身体(std::span<const Handle<Object>> 身体部件, Vec2 首位, float 跟随平滑度, float 最长间距) {
  if (身体部件.size() < 2) return;
  const float closes = std::clamp(跟随平滑度, 0.0f, 1.0f);
  for (size_t i = 身体部件.size() - 1; i >= 1; --i) {
    const Handle<Object>& segment = 身体部件[i];
    const Handle<Object>& leader = 身体部件[i - 1];
    if (!segment || !leader) continue;
    const Vec2 target = i == 1 ? 首位 : leader->position();
    segment->set_position(segment->position() + (target - segment->position()) * closes);
  }
  收紧(身体部件, 首位, 最长间距, true);
}

void 龙身体::收紧身体(std::span<const Handle<Object>> 身体部件, Vec2 首位, float 最长间距) {
  收紧(身体部件, 首位, 最长间距, false);
}

float 龙身体::大小(const Object& piece) {
  const Handle<龙身体> body = piece.get<龙身体>();
  return body ? body->尺寸.x : std::abs(piece.local_scale().x);
}

void 龙身体::收紧(std::span<const Handle<Object>> 身体部件, Vec2 首位, float 最长间距, bool 全部转向) {
  if (身体部件.size() < 2 || !身体部件[1]) return;
  // The first piece's size is the spacing's; the tail's smaller pieces stand as much nearer as they are smaller.
  const float first = 大小(*身体部件[1]);
  const float spacing = first > 0 ? std::max(最长间距, 0.0f) / first : 0;
  // From the head back, so that each piece is held to where its leader now stands.
  for (size_t i = 1; i < 身体部件.size(); ++i) {
    const Handle<Object>& segment = 身体部件[i];
    const Handle<Object>& leader = 身体部件[i - 1];
    if (!segment || !leader) continue;
    const Vec2 target = i == 1 ? 首位 : leader->position();
    const float size = 大小(*segment), leader_size = i == 1 ? size : 大小(*leader);
    const Vec2 at = segment->position();
    const Vec2 held = held_within(at, target, spacing * (size + leader_size) / 2);
    if (held != at) segment->set_position(held);
    if (!全部转向 && held == at) continue;
    const Vec2 gap = target - held;
    // One that has reached its leader keeps the way it faced.
    if (gap == Vec2{}) continue;
    if (const Handle<龙身体> piece = segment->get<龙身体>()) piece->转向(gap.x < 0);
    segment->set_rotation(to_degrees(std::atan2(gap.y, gap.x)) + (gap.x < 0 ? 180.0f : 0.0f));
  }
}

void 龙身体::转向(bool 朝左) {
  // Its own scale says which way it faces in the world, whichever way its parent is turned.
  const Handle<Object> parent = object().parent();
  const bool turned = parent && parent->scale().x < 0;
  object().set_local_scale({朝左 != turned ? -尺寸.x : 尺寸.x, 尺寸.y});
}
COMPONENT(龙身体, 获取跟随位置, 获取高度跟随位置, 向后的距离, 高度, 速度);

/// Drifts from one random point to the next, in the box between two markers.
class 随机移动 : public Component {
 public:
  Handle<Object> 左边, 右边;
  float 移动速度 = 2;
  /// It stays at each point for the first, and up to the second more.
  float 停留时间 = 2, 停留随机时间 = 0;

 private:
  static constexpr float kArrived = 0.1f;

  void on_start() override {
    左边位置 = 左边->position();
    右边位置 = 右边->position();
  }

  void on_frame() override {
    if (std::exchange(到达目标, false)) pick_target();
    set_position(move_towards(position(), 目标位置, 移动速度 * frame_time()));
    if (distance(position(), 目标位置) >= kArrived) return;
    当前停留时间 -= frame_time();
    到达目标 = 当前停留时间 <= 0;
  }

  void pick_target() {
    目标位置.x = dice().fraction(左边位置.x, 右边位置.x);
    目标位置.y = dice().fraction(左边位置.y, 右边位置.y);
    当前停留时间 = 停留时间 + dice().fraction(0, 停留随机时间);
  }

  Vec2 左边位置{}, 右边位置{}, 目标位置{};
  bool 到达目标 = true;
  float 当前停留时间 = 0;
};
COMPONENT(随机移动, 左边, 右边, 移动速度, 停留时间, 停留随机时间);

/// Patrols along its own right axis in legs of uneven length. The first two legs go the same way.
class 自动左右摆动 : public Component {
 public:
  float 速度 = 5;
  float 左右摆动时间 = 1;

 private:
  void on_enable() override { start(协程摆动()); }

  Routine 协程摆动() {
    const Handle<Body> 刚体 = get<Body>();
    刚体->velocity = {};
    co_await next_frame();
    bool 是否向右移动 = dice().value() > 0.5f;
    for (bool first = true;; first = false) {
      刚体->velocity = object().right() * (是否向右移动 ? -速度 : 速度);
      if (!first) 是否向右移动 = !是否向右移动;
      co_await seconds(左右摆动时间 + dice().fraction(-0.5f, 0.5f));
      刚体->velocity = {};
      co_await seconds(dice().fraction(0.1f, 0.5f));
    }
  }
};
COMPONENT(自动左右摆动, 速度, 左右摆动时间);

class 自转 : public Component {
 public:
  /// Tens of degrees a second.
  float 自转速度 = 120;

 private:
  void on_frame() override {
    object().set_local_rotation(std::fmod(object().local_rotation() + 自转速度 * 10 * frame_time(), 360.0f));
  }
};
COMPONENT(自转, 自转速度);

}  // namespace ink
