/*
 * Shows the hatching system's slots as nests, rooms and counters. At the start the hatchery spawns
 * a nest for each open slot and hands it that slot's egg; from then on the nest reads its slot's
 * clock every frame. When an egg is due, the hatching system calls back into the nest. Collecting
 * the beast empties the slot and saves, which refreshes the egg counter in turn. One index ties a
 * nest to its entry in the system's egg and time lists.
 */
#include "game/mounts/hatchery.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/mounts/hatching.h"
#include "game/pool/object_pool.h"
#include "game/run/mount_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr float kCollectGlowScale = 5;
/// The first row stands in the ground room; each further row has a room of its own this high, under a roof.
constexpr int kGroundRoomSpots = 3;
constexpr float kRoomX = 0.8f, kRoomHeight = 3, kRoofAbove = 1.5f;

void show(const Handle<Object>& object, bool shown) {
  if (object) object->set_active(shown);
}

void set_text(const Handle<Text>& text, std::string_view words) {
  if (text) text->set_text(words);
}

}  // namespace

std::string 孵化点::时间文本(std::int64_t 秒数) {
  if (秒数 <= 0) return {};
  return fmt::format("{:02}:{:02}", 秒数 / 60, 秒数 % 60);
}

void 孵化点::on_enable() {
  show(孵化完成特效, false);
  // A frame later, because 摆放孵化点 sets 序号 and 神兽蛋 only after spawn has returned.
  after(next_frame(), [this] { 刷新神兽蛋显示(神兽蛋); });
}

void 孵化点::on_frame() {
  // 增加孵蛋位置 resizes both lists together, so one bound check serves for both.
  const bool hatching =
      序号 < std::ssize(孵蛋系统::孵蛋时间列表) && 孵蛋系统::孵蛋列表[序号] && 孵蛋系统::孵蛋时间列表[序号].running();
  set_text(孵化时间文本, hatching ? 时间文本(孵蛋系统::孵蛋时间列表[序号].left()) : "");
}

// Turns the hatched effect on but never off; hiding it is left to on_enable and 获得神兽.
void 孵化点::刷新神兽蛋显示(物品* 蛋) {
  if (神兽蛋图片) {
    神兽蛋图片->set_enabled(蛋 != nullptr);
    if (蛋) 神兽蛋图片->picture = 蛋->物品图片;
  }
  if (!蛋) return set_text(孵化时间文本, "");
  if (孵蛋系统::是否完成孵化(序号)) {
    set_text(孵化时间文本, "");
    show(孵化完成特效, true);
  }
}

// The system has stopped the slot's clock before this call, so on_frame keeps the time text empty
// afterwards.
void 孵化点::完成孵化() {
  是否完成孵化 = true;
  set_text(孵化时间文本, "");
  show(孵化完成特效, true);
}

void 孵化点::获得神兽() {
  // The nest's own pointer still names the egg after the slot is emptied, and the choice of beast
  // below needs it.
  if (!神兽蛋) return;
  if (序号 < std::ssize(孵蛋系统::孵蛋列表)) {
    孵蛋系统::孵蛋列表[序号] = nullptr;
    孵蛋系统::孵蛋时间列表[序号].stop();
  }
  const Vec2 egg_point = 神兽蛋位置 ? 神兽蛋位置->position() : position();
  对象池::获得(池::黄色光圈, egg_point);
  if (const Handle<Object> glow = 对象池::获得(池::获得重要物品特效, position())) {
    glow->set_local_scale({kCollectGlowScale, kCollectGlowScale});
  }
  if (神兽蛋->是否指定神兽蛋 && 神兽蛋->指定坐骑) {
    坐骑状态::获得新坐骑_指定(*神兽蛋->指定坐骑, 1, true);
  } else {
    坐骑状态::神兽蛋孵出神兽(神兽蛋->物品品质, egg_point);
  }
  是否完成孵化 = false;
  神兽蛋 = nullptr;
  show(孵化完成特效, false);
  刷新神兽蛋显示(nullptr);
  // Last, since saving recounts the eggs from the list and must find this slot empty.
  孵蛋系统::保存孵蛋数据();
}

void 神兽蛋孵化点::on_assembled() {
  // 摆放孵化点 and 生成孵化室 both divide by it.
  if (每行最大孵化点数 <= 0) throw ContentError("神兽蛋孵化点.每行最大孵化点数 must be above 0");
}

void 神兽蛋孵化点::on_start() { 初始化孵化点(); }

void 神兽蛋孵化点::摆放孵化点(int 序号) {
  if (序号 >= std::ssize(孵化点列表)) {
    // Without a template an empty handle is added all the same, so that list index and slot number
    // stay equal.
    孵化点列表.push_back(孵化点 ? spawn(孵化点, {.parent = 孵化点生成位置.get()}) : Handle<Object>());
  }
  const Handle<Object>& spot = 孵化点列表[序号];
  // Qualified, because inside this class the bare name means the template member.
  const auto nest = spot ? spot->get<ink::孵化点>() : Handle<ink::孵化点>();
  if (!nest) return;
  nest->序号 = 序号;
  nest->神兽蛋 = 序号 < std::ssize(孵蛋系统::孵蛋列表) ? 孵蛋系统::孵蛋列表[序号] : nullptr;
  nest->是否完成孵化 = 孵蛋系统::是否完成孵化(序号);
  // Rows run leftwards and stack upwards: with 3 to a row and distances 2 and 3, slot 4 stands at
  // (-2, 3).
  spot->set_local_position({-间隔距离 * static_cast<float>(序号 % 每行最大孵化点数),
                            高度距离 * static_cast<float>(序号 / 每行最大孵化点数)});
}

void 神兽蛋孵化点::初始化孵化点() {
  if (孵化点生成位置) 孵化点生成位置->destroy_children();
  孵化点列表.clear();
  for (int slot = 0; slot < 孵蛋系统::当前孵蛋位置数量; ++slot) 摆放孵化点(slot);
  生成孵化室();
  刷新孵化室槽位显示();
  刷新孵蛋数量();
}

void 神兽蛋孵化点::生成孵化室() {
  if (!孵化室基地) return;
  孵化室基地->destroy_children();
  孵化室列表.clear();
  const int slots = 孵蛋系统::当前孵蛋位置数量;
  float top = 0;
  if (slots > kGroundRoomSpots && 孵化室) {
    // Rounded up: 7 slots at 3 to a row leave 4 beyond the ground room, so 2 rooms at heights 3
    // and 6, and the roof at 7.5.
    const int rooms = (slots - kGroundRoomSpots + 每行最大孵化点数 - 1) / 每行最大孵化点数;
    for (int room = 1; room <= rooms; ++room) {
      top = kRoomHeight * static_cast<float>(room);
      孵化室列表.push_back(spawn_at(孵化室, {kRoomX, top}));
    }
  }
  if (孵化室屋顶) spawn_at(孵化室屋顶, {kRoomX, top + kRoofAbove});
}

Handle<Object> 神兽蛋孵化点::spawn_at(const Template& part, Vec2 local) {
  const Handle<Object> made = spawn(part, {.parent = 孵化室基地.get()});
  if (made) made->set_local_position(local);
  return made;
}

void 神兽蛋孵化点::增加孵化点(int 数量) {
  孵蛋系统::增加孵蛋位置的数量 = std::max(孵蛋系统::增加孵蛋位置的数量 + 数量, 0);
  // Recounts the slots and lengthens the lists, which the loop below relies on. Spots that already
  // exist are kept and set again from their slots.
  孵蛋系统::增加孵蛋位置();
  孵蛋系统::保存增加孵蛋位置的数量();
  for (int slot = 0; slot < 孵蛋系统::当前孵蛋位置数量; ++slot) 摆放孵化点(slot);
  生成孵化室();
  刷新孵化室槽位显示();
  刷新孵蛋数量();
}

void 神兽蛋孵化点::刷新孵化室槽位显示() {
  set_text(孵化室数量文本, fmt::format("{}/{}", 孵蛋系统::当前孵蛋位置数量, 孵蛋系统::最大孵蛋位置数量));
}

void 神兽蛋孵化点::刷新孵蛋数量() {
  set_text(孵蛋数量文本, fmt::format("{}/{}", 孵蛋系统::当前孵蛋数量, 孵蛋系统::当前孵蛋位置数量));
}

void 龟丞相::on_start() {
  if (存储控制器::是否解锁龟丞相) {
    刷新文本();
  } else {
    show(物体提示, false);
  }
}

void 龟丞相::刷新文本() { set_text(数字文本, fmt::format("{}/{}", 孵蛋系统::当前观赏收入, 孵蛋系统::最大观赏收入)); }

COMPONENT(孵化点, 孵化时间文本, 神兽蛋图片, 神兽蛋位置, 孵化完成特效);
COMPONENT(神兽蛋孵化点, 孵化点, 孵化点生成位置, (间隔距离, positive), (高度距离, positive),
          (每行最大孵化点数, at_least(1)), 孵化室基地, 孵化室, 孵化室屋顶, 孵化室数量文本, 孵蛋数量文本);
COMPONENT(龟丞相, 物体提示, 数字文本);

}  // namespace ink
