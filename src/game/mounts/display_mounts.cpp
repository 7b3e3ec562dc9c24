#include "game/mounts/display_mounts.h"

#include <string>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/taming_ground.h"
#include "game/names.h"

namespace ink {
namespace {

/// The hub has loaded its figures' sheets and settled its ground by then.
constexpr float kStartDelay = 0.3f;
constexpr std::string_view kGround = "地面", kAir = "空中";

}  // namespace

void 生成骑宠::on_start() {
  after(seconds(kStartDelay), [this] {
    坐骑列表.clear();
    for (坐骑* mount : 背包::坐骑背包_放置()) {
      if (mount) 生成坐骑(*mount);
    }
  });
}

void 生成骑宠::生成坐骑(坐骑& 神兽) {
  const bool air = 神兽.坐骑生成位置类型 == kAir;
  if (!air && 神兽.坐骑生成位置类型 != kGround) {
    return log_warning("{} 的坐骑生成位置类型 \"{}\" 不是地面或空中，展区不放它", 神兽.坐骑名称, 神兽.坐骑生成位置类型);
  }
  const std::string point_name = fmt::format("{}生成点_{}", air ? kAir : kGround, 神兽.坐骑品质);
  const 生成骑宠生成点* point = 随机生成点(object(), point_name);
  if (!point) return log_warning("展区没有 {}，{} 无处可放", point_name, 神兽.坐骑名称);
  if (!神兽.坐骑对应物体) return log_warning("{} 没有坐骑对应物体，展区不放它", 神兽.坐骑名称);
  const Vec2 left = point->左边->position(), right = point->右边->position();
  const Vec2 at{dice().fraction(left.x, right.x), air ? dice().fraction(left.y, right.y) : right.y};
  const Handle<Object> figure = spawn(神兽.坐骑对应物体, {.parent = &object(), .position = at, .rotation = 0.0f});
  if (!figure) return;
  // Crowded in its pen, it meets the ground and the hero, and neither its neighbours nor the wards.
  figure->set_layer(图层::展区坐骑);
  if (const Handle<Object> seat = figure->child("坐骑触发器")) seat->set_layer(图层::展区坐骑触发);
  if (const auto mount = figure->get<坐骑_控制>()) {
    mount->是否在主城自动移动 = true;
    // A serpent's body grows under the spawner, beside its head.
    if (air) mount->记录父位置 = object();
  }
  坐骑列表.push_back(figure);
}

COMPONENT(生成骑宠);

}  // namespace ink
