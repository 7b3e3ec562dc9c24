// A serpent's body: a chain of segment objects laid out behind the head when it starts, each chasing the one before
// it while the head moves (龙身体, movers.h), and blown apart with it. The azure and fire dragons' segments are
// sprites, the tiger jiao's skeletons of their own.
#include <span>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/mounts/mount_controller.h"
#include "game/pool/object_pool.h"
#include "game/world/movers.h"

namespace ink {
namespace {

enum class 蛇身 { 无, 青龙, 火龙, 幼龙, 虎蛟 };

蛇身 body_of(std::string_view name) {
  if (name == "小青龙" || name == "青龙") return 蛇身::青龙;
  if (name == "小火龙" || name == "炎龙之王") return 蛇身::火龙;
  if (name == "青龙幼仔" || name == "火龙幼仔") return 蛇身::幼龙;
  if (name == "虎蛟" || name == "雷霆虎蛟" || name == "混沌虎蛟") return 蛇身::虎蛟;
  return 蛇身::无;
}

/// The tail after the middle segments, from the one nearest the body: which template goes how far behind.
struct 尾段 {
  int 模板;
  int 距离;
};
constexpr 尾段 kDragonTail[] = {{5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 5}, {7, 6}};
constexpr 尾段 kTigerJiaoTail[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 6}};

/// The dragons' near leg and far leg, by the middle segment's index.
struct 腿位 {
  int 近[2];
  int 远[2];
};
constexpr 腿位 kAzureLegs{{6, 15}, {7, 16}};
constexpr 腿位 kFireLegs{{6, 17}, {7, 18}};
constexpr 腿位 kYoungLegs{{3, 9}, {4, 10}};
constexpr int kNearTemplate = 8, kFarTemplate = 9;
/// Near legs are drawn over the segment after theirs, far legs behind the whole body.
constexpr int kNearLegOrder = 3, kFarLegOrder = -30;

constexpr float kResting = 1e-10f;
/// Where the body joins the head's picture.
constexpr std::string_view kNeck = "neck";

bool holds(const int (&indices)[2], int index) { return indices[0] == index || indices[1] == index; }

}  // namespace

bool 坐骑_控制::是否蛇身() const { return body_of(坐骑名称) != 蛇身::无; }

Vec2 坐骑_控制::身体连接位置() const {
  if (skeletonAnimation) {
    if (const auto neck = skeletonAnimation->find_bone(kNeck)) return *neck;
  }
  return position();
}

void 坐骑_控制::龙生成身体() {
  const 蛇身 kind = body_of(坐骑名称);
  if (kind == 蛇身::无) return;
  记录身体部件对象.clear();
  身体部件.clear();
  记录层级数 = 记录层级数量;
  身体部件.push_back(&object());

  const Vec2 head = 身体连接位置();
  const bool skeletons = kind == 蛇身::虎蛟;
  const int middle = skeletons ? 0 : 6;
  for (int a = 0; a + 1 < 初始身体数量; ++a) {
    生成新身体部件({head.x - 身体间距 * static_cast<float>(a), head.y}, middle, a, skeletons);
  }
  for (const 尾段& piece : skeletons ? std::span<const 尾段>(kTigerJiaoTail) : std::span<const 尾段>(kDragonTail)) {
    const float behind = 身体间距 * static_cast<float>(初始身体数量 + piece.距离);
    生成新身体部件({head.x - behind, head.y}, piece.模板, 0, skeletons);
  }
}

void 坐骑_控制::生成新身体部件(Vec2 传入位置, int 模板序号, int 位置序号, bool 是否骨骼) {
  --记录层级数;
  const Template source = 模板序号 < static_cast<int>(身体部件模板.size()) ? 身体部件模板[模板序号] : Template();
  if (!source) return log_warning("{} 缺少身体部件模板 {}", 坐骑名称, 模板序号);
  const Handle<Object> part = spawn(source, {.position = 传入位置, .rotation = 0});
  if (!part) return;
  身体部件.push_back(part);
  Handle<龙身体> piece = part->get<龙身体>();
  if (!piece) piece = &part->add<龙身体>();
  piece->方式 = 跟随方式::紧随;

  const auto sort = [&](Object& drawn, int order) {
    if (Renderer* renderer = 是否骨骼 ? static_cast<Renderer*>(drawn.get<Skeleton>().get())
                                      : static_cast<Renderer*>(drawn.get<Sprite>().get())) {
      renderer->order = order;
      renderer->sorting_layer = 记录层级名称;
    }
  };
  sort(*part, 记录层级数);
  记录身体部件对象.push_back(part);
  part->set_parent(记录父位置.get());

  const auto limb = [&](int template_index) -> Handle<Object> {
    const Template limb_source =
        template_index < static_cast<int>(身体部件模板.size()) ? 身体部件模板[template_index] : Template();
    if (!limb_source) {
      log_warning("{} 缺少身体部件模板 {}", 坐骑名称, template_index);
      return {};
    }
    const Handle<Object> made = spawn(limb_source, {.position = part->position(), .rotation = 0});
    if (!made) return {};
    made->set_parent(part.get(), Keep::local);
    made->set_local_position({});
    记录身体部件对象.push_back(made);
    return made;
  };

  const 蛇身 kind = body_of(坐骑名称);
  if (kind == 蛇身::虎蛟) {
    if (位置序号 != 1) return;
    limb(kNearTemplate);
    sort(*part, 记录层级数 + kNearLegOrder);
    return;
  }
  const 腿位& legs = kind == 蛇身::青龙 ? kAzureLegs : kind == 蛇身::火龙 ? kFireLegs : kYoungLegs;
  const auto leg = [&](int template_index, int order) {
    const Handle<Object> made = limb(template_index);
    if (!made) return;
    if (const auto sprite = made->get<Sprite>()) {
      sprite->order = order;
      sprite->sorting_layer = 记录层级名称;
    }
  };
  if (holds(legs.近, 位置序号)) leg(kNearTemplate, 记录层级数 + kNearLegOrder);
  if (holds(legs.远, 位置序号)) leg(kFarTemplate, 记录层级数 + kFarLegOrder);
}

bool 坐骑_控制::身体是否跟随() const {
  if (身体部件.size() < 2 || !刚体) return false;
  const Vec2 velocity = 刚体->velocity;
  return glm::dot(velocity, velocity) >= kResting;
}

void 坐骑_控制::龙身体移动() {
  if (身体是否跟随()) 龙身体::拖动身体(身体部件, 身体连接位置(), 跟随平滑度, 身体间距);
}

void 坐骑_控制::on_late_frame() {
  // The head is drawn where it is between two steps, ahead of where the last one left its body.
  if (身体是否跟随()) 龙身体::收紧身体(身体部件, 身体连接位置(), 身体间距);
}

void 坐骑_控制::销毁身体(bool 是否爆炸) {
  for (const Handle<Object>& part : 记录身体部件对象) {
    if (!part || part->doomed()) continue;
    if (是否爆炸) 对象池::获得(池::红色法术球爆炸效果, part->position());
    part->destroy();
  }
  记录身体部件对象.clear();
  身体部件.clear();
}

}  // namespace ink
