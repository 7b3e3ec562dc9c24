// The weapon in the hero's hand, and the counters behind its effects.
#include "engine/animation/skeleton.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr char kWeaponSlot[] = "武器";
/// Hits further apart than this do not add up.
constexpr float kHitCountMemory = 2;

}  // namespace

void 角色_基础属性::刷新武器() {
  // A saved name takes precedence, and an empty one keeps the name already set. If the bag has no
  // such weapon, the one in hand stays.
  if (std::string saved = 存储控制器::读取角色当前武器(*this); !saved.empty()) 当前武器名称 = std::move(saved);
  if (枪* weapon = 背包::武器背包_全部().find(当前武器名称)) 切换武器(*weapon);
  角色通用操作->专属操作->状态已刷新(刷新原因::数值变化);
}

void 角色_基础属性::切换武器(枪& 武器) {
  当前武器 = &武器;
  当前武器名称 = 武器.枪名称;

  const std::string picture = "武器_" + 武器.枪名称;
  // A rig without a picture for this weapon keeps the one it shows.
  if (skeletonAnimation->rig.attachment(picture)) 切换枪插槽图片(kWeaponSlot, picture);

  召唤物基础数量 = 武器.召唤物数量;
  属性_基础攻击力 = 武器.属性_攻击力;
  属性_基础暴击率 = 武器.属性_暴击率;
  属性_基础护甲穿透 = 武器.属性_护甲穿透;
  属性_基础生命偷取 = 武器.属性_生命偷取;
  // The four bases above must be in place by now, since the sums start from them.
  刷新状态加成(刷新原因::重新装配);
  角色通用操作->专属操作->换上武器(武器);

  读取武器效果(武器);
  存储控制器::保存角色当前武器();
}

void 角色_基础属性::读取武器效果(const 枪& 武器) {
  角色_通用操作& controller = *角色通用操作;
  controller.后退速度 = 武器.后坐力;
  移动速度减速倍数记录 = 武器.移动速度减速倍数;
  是否长按攻击时角色无法翻转 = 武器.是否长按攻击时角色无法翻转;
  *武器连击 = static_cast<const 武器连击设定&>(武器);
  是否累计击中效果冷却中 = false;
}

void 角色_基础属性::切换枪插槽图片(std::string_view 插槽, std::string_view 图片) {
  skeletonAnimation->set_attachment(插槽, 图片);
}

void 角色_基础属性::触发环效果冷却() {
  if (!当前武器) return;
  环效果冷却计时器.start(缩减后冷却(当前武器->环效果冷却时间));
  // The flag is taken from the timer: if it is not running, no later tick would clear the flag.
  是否环效果冷却中 = 环效果冷却计时器.running();
}

bool 角色_基础属性::触发累计击中效果() {
  if (是否累计击中效果冷却中) return false;
  // Each hit restarts the window, so only the gap between two hits matters, not the length of the
  // series.
  累计击中效果当前次数归0计时器.start(kHitCountMemory);
  // With a maximum of 3, the first two hits return false and the third sets the effect off.
  if (++累计击中效果当前次数 < 武器连击->累计击中效果最大次数) return false;

  累计击中效果当前次数 = 0;
  if (武器连击->是否累计击中效果有冷却) {
    累计击中效果冷却计时器.start(武器连击->累计击中效果冷却时间);
    是否累计击中效果冷却中 = 累计击中效果冷却计时器.running();
  }
  return true;
}

void 角色_基础属性::触发连击buff效果() {
  // Hits during the buff are not counted, so they neither prolong it nor prepare the next one.
  if (!武器连击->是否有连击buff效果 || 是否触发连击buff效果) return;
  if (++连击buff效果当前次数 < 武器连击->连击buff效果达到次数) return;
  连击buff效果当前次数 = 0;
  连击buff效果持续计时器.start(武器连击->连击buff效果持续时间);
  是否触发连击buff效果 = 连击buff效果持续计时器.running();
}

// Runs each frame from on_frame; without these ticks the flags set above would stay on.
void 角色_基础属性::更新武器效果() {
  if (环效果冷却计时器.tick()) 是否环效果冷却中 = false;
  if (累计击中效果当前次数归0计时器.tick()) 累计击中效果当前次数 = 0;
  if (累计击中效果冷却计时器.tick()) 是否累计击中效果冷却中 = false;
  if (连击buff效果持续计时器.tick()) 是否触发连击buff效果 = false;
}

}  // namespace ink
