/*
 * Lets the hero's attacks break scenery: tiles of a tilemap, single blocks, and statues that pay
 * out orbs. Blocks and statues react to the attack's trigger themselves, while the tile layer
 * waits for a caller to hand it the hit box's collider. Tiles and blocks share one crumbling
 * effect; a statue counts its hits down and changes its picture instead.
 */
#include "game/world/breakables.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/shake.h"
#include "engine/scene/tilemap.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/hub/quest_manager.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"
#include "game/world/drops.h"

namespace ink {
namespace {

void crumble(Vec2 where, bool white) {
  音效控制器::播放击中石头();
  white ? 对象池::获得(池::石头碎片效果_白色, where) : 对象池::获得(池::石头碎片效果, where, {.尺寸 = 1});
}

}  // namespace

void 可破坏层::销毁地块(const Collider& collision) {
  Tilemap& tilemap = *get<Tilemap>();
  // Both corner cells count: corners in cells (2, 5) and (3, 5) try two cells. Only a cell that
  // loses a tile crumbles.
  const Rect bounds = collision.bounds();
  const Cell first = tilemap.cell_at(bounds.min), last = tilemap.cell_at(bounds.max);
  for (int x = first.x; x <= last.x; ++x) {
    for (int y = first.y; y <= last.y; ++y) {
      if (tilemap.remove({x, y})) crumble(tilemap.center_of({x, y}), false);
    }
  }
}
COMPONENT(可破坏层);

/// A single block, which gives way to the attacks that break tiles.
class 可破坏地块 : public Component {
 public:
  bool 是否白色 = false;

  void on_trigger_enter(Object& other) override {
    const auto attack = other.get<角色攻击碰撞>();
    if (!other.has_tag(标签::角色攻击碰撞) || !attack || !attack->是否摧毁可破坏层) return;
    crumble(position(), 是否白色);
    object().set_active(false);
  }
};
COMPONENT(可破坏地块, 是否白色);

/// Gives up orbs as it is struck to pieces.
class 雕像 : public Component {
 public:
  /// "修罗", "能量" or "天王".
  std::string 雕塑名称;
  Handle<Sprite> 图片;
  /// By the hits that are left.
  std::vector<Picture> 修罗雕像列表, 能量雕像列表, 天王雕像列表;
  Handle<Object> 中点位置;
  int 剩余击中次数 = 4;
  float 攻击冷却时间 = 0.3f;
  /// The chance that it is absent.
  float 不生成奖励概率 = 0;

  void on_trigger_enter(Object& other) override {
    // Blows during the cooldown are ignored, and so are those after the last, since the statue
    // stays standing at zero.
    if (!other.has_tag(标签::角色攻击碰撞) || 攻击冷却计时器.running() || 剩余击中次数 <= 0) return;
    攻击冷却计时器.start(攻击冷却时间);
    const bool last = --剩余击中次数 == 0;
    shake(object(), 0.1f, Vec2(0.3f, 0));
    音效控制器::播放击中石头();
    对象池::获得(池::雕像碎片, 中点位置->position());
    show_damage();

    // With four hits, "修罗" gives one orb at the end, "天王" one a hit, so four, and "能量" one a hit
    // and five more after the last, so nine.
    if (雕塑名称 == "修罗" && last) give(池::修罗特效);
    if (雕塑名称 == "天王") give(池::天王特效);
    if (雕塑名称 == "能量") give(池::能量特效);
    if (雕塑名称 == "能量" && last) start(协程生成能量());
    if (last) 宗门任务管理器::更新任务进度("路边一条", 1);
  }

 private:
  static constexpr int kLastEnergyOrbs = 5;

  void on_enable() override {
    if (dice().chance(不生成奖励概率)) return object().set_active(false);
    show_damage();
  }

  void on_frame() override { 攻击冷却计时器.tick(); }

  void show_damage() {
    // The hits left are the index, so four hits need five pictures, 4 down to 0; `at` throws on a
    // shorter list.
    图片->picture = (雕塑名称 == "修罗"   ? 修罗雕像列表
                     : 雕塑名称 == "能量" ? 能量雕像列表
                                          : 天王雕像列表)
                        .at(剩余击中次数);
  }

  void give(池 orb, Vec2 offset = {}) { release_orb(orb, 中点位置->position() + offset, find_hero()); }

  Routine 协程生成能量() {
    for (int i = 0; i < kLastEnergyOrbs; ++i) {
      const float x = dice().fraction(-0.1f, 0.1f);
      give(池::能量特效, {x, dice().fraction(-0.1f, 0.1f)});
      co_await seconds(dice().fraction(0.05f, 0.08f));
    }
  }

  Countdown 攻击冷却计时器;
};
COMPONENT(雕像, 雕塑名称, 图片, 修罗雕像列表, 能量雕像列表, 天王雕像列表, 中点位置, 剩余击中次数, 攻击冷却时间,
          不生成奖励概率);

}  // namespace ink
