// The Mechanic's magazine and what each of his guns fires. A shot leaves the bone 子弹生成点 a frame after its clip's
// event, so that the gun has come up to where it is aimed; every shot starts the reload again.
#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/hero/mechanic.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/summons/fan_detection.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

constexpr int kScatter = 10;
constexpr float kHalfTurn = 180;
/// However fast the gun, the reload takes this long at least.
constexpr float kQuickestBulletReload = 0.3f;
constexpr float kQuickestFullReload = 1;
/// The gatling at a fire rate of 1, and at its fastest.
constexpr float kGatlingInterval = 0.3f;
constexpr float kQuickestGatling = 0.1f;
constexpr float kSlowestFireRate = 0.01f;
/// The homing gun's two darts go up and down from the muzzle.
constexpr float kDartAngle = 45;
/// Each further laser beam leaves a little above or below the first.
constexpr float kBeamSpread = 0.3f;
constexpr float kSingleReloadVolume = 0.3f;
constexpr float kStreamVolume = 0.3f;

float percent_off(float seconds, int percent) { return seconds * (1 - static_cast<float>(percent) * 0.01f); }

/// The bullet kind of a gun that fires one bullet, and the sound of its shot.
struct 单发 {
  std::string_view 枪;
  池 子弹;
  void (*音效)();
};

const 单发 kSingleShots[] = {
    {"初始枪", 池::初始子弹, [] { 音效控制器::播放子弹(0.6f); }},
    {"江湖手铳", 池::初始子弹, [] { 音效控制器::播放手枪(dice().fraction(0.4f, 0.8f)); }},
    {"千机轮转", 池::初始子弹, [] { 音效控制器::播放子弹(dice().fraction(0.2f, 0.5f)); }},
    {"破风铳", 池::破风铳子弹, [] { 音效控制器::播放手枪(dice().fraction(0.4f, 0.8f)); }},
    {"鬼火", 池::鬼火子弹, [] { 音效控制器::播放跟随机器人子弹(); }},
    {"爆弹", 池::爆弹子弹, [] { 音效控制器::播放子弹(1); }},
    {"追踪枪", 池::初始子弹, [] { 音效控制器::播放子弹(1); }},
    {"穿透之风", 池::穿透之风子弹, [] { 音效控制器::播放子弹(1); }},
    {"黄金之风", 池::黄金之风子弹, [] { 音效控制器::播放子弹(1); }},
};

}  // namespace

float 操作_机械师::scatter() { return static_cast<float>(dice().whole(-kScatter, kScatter)); }

void 操作_机械师::装弹计时() {
  const Handle<角色通用> anchors = 角色基础属性->角色通用脚本;
  if (anchors->子弹恢复图标 && anchors->子弹恢复图标->active_self() && anchors->子弹恢复图标位置) {
    anchors->子弹恢复图标位置->set_local_scale({角色通用操作->是否面向右() ? 1.0f : -1.0f, 1});
  }
  if (隐藏子弹图标计时器.tick()) set_active(anchors->子弹图标列表, false);
  const auto fill = [&](float share) {
    if (anchors->子弹恢复倒计时显示) anchors->子弹恢复倒计时显示->fill = share;
  };
  if (恢复子弹数量计时器.running()) {
    if (恢复子弹数量计时器.tick() && 当前子弹数量 < 子弹最大数量) {
      ++当前子弹数量;
      if (当前子弹数量 < 子弹最大数量) {
        恢复子弹数量计时器.start(恢复子弹数量时间);
      } else {
        set_active(anchors->子弹恢复图标, false);
      }
      显示子弹图标();
      音效控制器::播放装弹(kSingleReloadVolume);
    }
    fill(恢复子弹数量计时器.left() / std::max(恢复子弹数量时间, kSlowestFireRate));
  }
  if (恢复全部子弹数量计时器.running()) {
    if (恢复全部子弹数量计时器.tick()) {
      恢复全部子弹();
      音效控制器::播放装弹(1);
    } else {
      fill(恢复全部子弹数量计时器.left() / std::max(恢复全部子弹数量时间, kSlowestFireRate));
    }
  }
}

void 操作_机械师::扣除子弹() {
  const Handle<角色_技能> skills = get<角色_技能>();
  const bool unlimited = 角色祝福->是否触发虚空子弹 || (skills && skills->是否状态中("是否无限子弹状态"));
  if (!unlimited) 当前子弹数量 = std::max(0, 当前子弹数量 - 1);
  const int quicker = 角色祝福->手速比拼装弹速度百分比加成;
  if (当前子弹数量 <= 0) {
    恢复全部子弹数量计时器.start(std::max(kQuickestFullReload, percent_off(恢复全部子弹数量时间, quicker)));
    恢复子弹数量计时器.stop();
  } else {
    恢复子弹数量计时器.start(std::max(kQuickestBulletReload, percent_off(恢复子弹数量时间, quicker)));
    恢复全部子弹数量计时器.stop();
  }
  显示子弹图标();
  set_active(角色基础属性->角色通用脚本->子弹恢复图标, true);
}

void 操作_机械师::恢复全部子弹() {
  恢复全部子弹数量计时器.stop();
  当前子弹数量 = 子弹最大数量;
  显示子弹图标();
  set_active(角色基础属性->角色通用脚本->子弹恢复图标, false);
}

void 操作_机械师::显示子弹图标() {
  const Handle<角色通用> anchors = 角色基础属性->角色通用脚本;
  隐藏子弹图标计时器.start(隐藏子弹图标时间);
  Object* row = anchors->子弹图标列表;
  if (!row) return;
  row->set_active(true);
  row->destroy_children();
  if (!anchors->子弹图标) return;
  for (int i = 0; i < 当前子弹数量; ++i) {
    if (const Handle<Object> icon = spawn(anchors->子弹图标, {.parent = row})) icon->set_local_scale({1, 1});
  }
}

void 操作_机械师::扇形检测敌人() {
  检测敌人 = 扇形检测{.起点 = 角色基础属性->中点(),
                      .朝向 = facing_of(object()),
                      .扇形角度 = 扇形角度,
                      .扇形半径 = 扇形半径,
                      .射线数量 = 射线数量,
                      .敌人 = 敌人}
                 .第一个敌人();
  是否前方有敌人 = 检测敌人 != nullptr;
}

void 操作_机械师::协程生成子弹() {
  子弹生成点 = 角色通用操作->获取骨骼位置("子弹生成点");
  after(next_frame(), [this, gun = 角色基础属性->当前武器名称] { fire(gun); });
}

void 操作_机械师::fire(const std::string& gun) {
  const float aim = 子弹发射角度;
  const int extra = 角色祝福->造物本源之力数量();
  const auto shoot = [&](池 kind, float angle) { return 对象池::获得(kind, 子弹生成点, {.移动角度 = angle}); };
  const auto spread = [&](池 kind) {
    for (int i = 0; i < extra; ++i) shoot(kind, aim + scatter());
  };

  if (gun == "散弹") {
    const int pellets = 散弹子弹数量 + extra;
    const float step = pellets > 1 ? 散弹散射角度 / static_cast<float>(pellets - 1) : 0;
    const float first = pellets > 1 ? aim - 散弹散射角度 / 2 : aim;
    for (int i = 0; i < pellets; ++i) shoot(池::散弹子弹, first + step * static_cast<float>(i));
    音效控制器::播放枪_散弹枪(0.8f);
    return;
  }
  if (gun == "超能激光") {
    for (int i = 0; i <= extra; ++i) {
      const Vec2 from = 子弹生成点 + Vec2{0, i == 0 ? 0 : dice().fraction(-kBeamSpread, kBeamSpread)};
      对象池::获得(池::超能激光子弹, from, {.旋转角度 = aim});
    }
    音效控制器::播放激光发射(1);
    return;
  }
  const auto single = std::ranges::find(kSingleShots, gun, &单发::枪);
  if (single == std::end(kSingleShots)) return;
  shoot(single->子弹, aim);
  spread(single->子弹);
  single->音效();
  if (gun != "追踪枪") return;

  // Two darts or more, which home on what the scan found ahead; with more, each goes a little further round.
  const bool right = 角色通用操作->是否面向右();
  for (int i = 0; i < extra + 2; ++i) {
    const Handle<Object> dart = 对象池::获得(池::追踪枪子弹, 子弹生成点);
    const auto homing = dart ? dart->get<追踪枪子弹>() : Handle<追踪枪子弹>{};
    if (!homing) continue;
    homing->是否追踪 = 检测敌人 != nullptr;
    if (检测敌人) homing->前往位置 = 检测敌人->position();
    const float up = i % 2 == 0 ? kDartAngle : -kDartAngle;
    const float turned = up * static_cast<float>(1 + i / 2);
    homing->设置移动角度(right ? turned : kHalfTurn - turned);
  }
}

void 操作_机械师::长按攻击武器() {
  机关枪发射子弹计时器.tick();
  const bool held = 角色通用操作->是否长按攻击中;
  const std::string& gun = 角色基础属性->当前武器名称;
  const Handle<角色通用> anchors = 角色基础属性->角色通用脚本;
  const bool flipped = !角色通用操作->是否面向右();
  const float aim = 子弹发射角度;
  // A stream shows only while its own gun fires, so that a gun changed in the middle of it takes the stream away.
  if (held && gun == "低温喷射枪") {
    音效控制器::播放施放火焰(kStreamVolume);
    anchors->低温喷射枪显示(角色通用操作->获取骨骼位置("子弹生成点"), aim, flipped);
  } else {
    anchors->低温喷射枪隐藏();
  }
  if (held && gun == "喷火枪") {
    音效控制器::播放施放火焰(kStreamVolume);
    anchors->红色喷火特效显示(角色通用操作->获取骨骼位置("子弹生成点"), aim, flipped);
  } else {
    anchors->红色喷火特效隐藏();
  }
  if (held && gun == "千机轮转" && 机关枪发射子弹计时器.idle()) {
    const float rate = std::max(kSlowestFireRate, 角色基础属性->当前武器->枪攻速);
    机关枪发射子弹计时器.start(
        std::max(kQuickestGatling, kGatlingInterval / (rate * (1 + 角色祝福->攻速加成百分比 / 100))));
    协程生成子弹();
  }
}

}  // namespace ink
