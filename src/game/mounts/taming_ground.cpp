/*
 * Picks a wild beast when the room starts and puts it down on a random spawn line of its kind. The
 * kind is drawn first and filters the bag; the beast's picture is then requested ahead, and the
 * spawn waits for the next frame. Without a candidate, a template or a usable point, a warning is
 * logged and the room stays without a beast.
 */
#include "game/mounts/taming_ground.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/mounts/mount_controller.h"
#include "game/run/scene_pictures.h"
#include "game/sound/sound_controller.h"

namespace ink {

COMPONENT(生成骑宠生成点, 左边, 右边);

const 生成骑宠生成点* 随机生成点(const Object& parent, std::string_view name) {
  std::vector<const 生成骑宠生成点*> points;
  for (const Object* child : parent.children()) {
    if (child->name() != name) continue;
    // A point that lacks an end is passed over, so the caller may read both ends unchecked.
    if (const Handle<生成骑宠生成点> point = child->get<生成骑宠生成点>(); point && point->左边 && point->右边) {
      points.push_back(point.get());
    }
  }
  return points.empty() ? nullptr : dice().pick(points);
}
COMPONENT(特殊房间_驯兽师控制器, 坐骑背包, 琵琶女列表);

namespace {
constexpr std::string_view kGround = "地面", kAir = "空中";
}  // namespace

void 特殊房间_驯兽师控制器::on_start() {
  // Drawing the kind before the beast gives each kind about an even chance, however many of each
  // the bag holds.
  const std::string_view type = dice().value() > 0.5f ? kGround : kAir;
  std::vector<坐骑*> candidates;
  if (坐骑背包) {
    for (坐骑* mount : *坐骑背包) {
      if (mount && mount->坐骑生成位置类型 == type) candidates.push_back(mount);
    }
  }
  if (candidates.empty()) {
    log_warning("驯兽场的坐骑背包里没有{}坐骑，这次不放神兽", type);
  } else {
    坐骑& chosen = *dice().pick(candidates);
    if (chosen.坐骑对应物体) 预载神兽图片(chosen.坐骑对应物体.name());
    // The mount is held by reference, so its asset must last until the next frame.
    after(next_frame(), [this, &chosen] { 生成坐骑(chosen); });
  }
  音效控制器::播放背景音乐_驯兽师1(1);
}

void 特殊房间_驯兽师控制器::生成坐骑(坐骑& 神兽) {
  const std::string_view point_name = 神兽.坐骑生成位置类型 == kGround ? kGroundPoint : kAirPoint;
  if (!神兽.坐骑对应物体) return log_warning("{} 没有坐骑对应物体，驯兽场不放它", 神兽.坐骑名称);
  const 生成骑宠生成点* point = 随机生成点(object(), point_name);
  if (!point) return log_warning("驯兽场没有 {}，{} 无处可放", point_name, 神兽.坐骑名称);
  const Vec2 left = point->左边->position(), right = point->右边->position();
  // An air beast too starts at the right end's height, low enough to be landed on.
  const Vec2 at{dice().fraction(left.x, right.x), right.y};
  placed_ = spawn(神兽.坐骑对应物体, {.parent = &object(), .position = at, .rotation = 0.0f});
  if (Handle<坐骑_控制> mount = placed_ ? placed_->get<坐骑_控制>() : Handle<坐骑_控制>()) {
    // The walker lets the beast roam only while this flag is set.
    mount->是否神兽未驯化 = true;
  }
  log_debug("生成坐骑: {}", 神兽.坐骑名称);
}

void 特殊房间_驯兽师控制器::琵琶女弹奏() {
  for (const Handle<Skeleton>& player : 琵琶女列表) {
    if (!player) continue;
    player->clear();
    player->loop("attack");
  }
}

}  // namespace ink
