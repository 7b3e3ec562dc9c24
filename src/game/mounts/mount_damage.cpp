// A mount's part in a fight: its stats, the hits it takes, the riding time that its HP counts, and its end.
#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/mount_stats.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {

namespace {
// Shorter than the default 无敌时间 of 0.5, so the mount is white again before it can be hurt again.
constexpr float kFlashLength = 0.2f;
constexpr Color kHurtRed{1, 0, 0, 1};
constexpr float kHitShake = 0.5f, kHitShakeStrength = 0.5f;
constexpr float kLastHitShake = 0.5f, kLastHitShakeStrength = 1;
}  // namespace

void 坐骑_控制::刷新属性() {
  // A hub mount keeps its template's numbers.
  if (是否在主城自动移动) return;
  if (const auto record = 坐骑属性数据::获取坐骑属性(坐骑物品)) {
    属性_生命值 = record->生命值;
    属性_护甲穿透 = record->护甲穿透;
    属性_暴击率 = record->暴击率;
    属性_移动速度x = static_cast<float>(record->移动速度);
    属性_移动速度y = static_cast<float>(坐骑物品->属性_移动速度Y);
  }
  // Without a record the template's own values count as the full ones.
  当前生命值 = 属性_生命值;
  当前护甲穿透 = 属性_护甲穿透;
  当前暴击率 = 属性_暴击率;
  刷新神兽攻击力();
  记录移动速度x = 属性_移动速度x;
  记录移动速度y = 属性_移动速度y;
}

void 坐骑_控制::刷新神兽攻击力() {
  if (const auto record = 坐骑属性数据::获取坐骑属性(坐骑物品)) {
    属性_攻击力 = 当前攻击力 = record->攻击力;
    return;
  }
  // A vehicle hits as hard as whoever drives it.
  if (!角色基础属性) 角色基础属性 = find_tagged<ink::角色_基础属性>(标签::角色);
  if (!角色基础属性) return log_warning("坐骑 {} 没有骑手，攻击力不变", 坐骑名称);
  属性_攻击力 = 当前攻击力 = 角色基础属性->属性_当前攻击力;
}

// A hit costs one point however strong it is: an attack of 40 takes 1 HP, and the 40 goes only to
// the saved damage tally.
void 坐骑_控制::被敌人攻击碰撞(int 传入攻击力, int /*传入护甲穿透*/) {
  if (!是否撞击销毁 && !是否受击销毁) return;
  if (是否播放销毁动画 || 是否无法骑行 || 是否无敌状态) return;
  受伤();
  存储控制器::保存神兽累计受伤伤害(static_cast<float>(传入攻击力));
}

void 坐骑_控制::on_trigger_stay(Object& other) {
  if (!是否撞击销毁 || 是否播放销毁动画 || 是否无法骑行 || 是否无敌状态) return;
  const Layer layer = other.layer();
  const bool solid =
      layer == Layer::named(图层::地面) || layer == Layer::named(图层::空气墙) || layer == Layer::named(图层::可破坏层);
  if (solid || other.has_tag(标签::敌人)) 受伤();
}

void 坐骑_控制::受伤() {
  // Set at once, so a second contact before the timer starts is turned away by the callers'
  // checks.
  是否无敌状态 = true;
  --当前生命值;
  if (坐骑通用脚本) 坐骑通用脚本->刷新当前血量(当前生命值, 属性_生命值, object().local_scale().x);
  if (当前生命值 > 0) {
    start(受伤闪红());
    return;
  }
  // Read before the dismount, which clears the flag.
  const bool ridden = 是否切换到坐骑控制;
  切换到角色控制();
  是否无法骑行 = true;
  是否播放销毁动画 = true;
  // Has to follow the dismount, which loops idle; the clip's 销毁 event then removes the mount.
  play_once("销毁");
  if (ridden) 场景控制器::相机抖动(kLastHitShake, kLastHitShakeStrength);
}

Routine 坐骑_控制::受伤闪红() {
  if (是否切换到坐骑控制) 场景控制器::相机抖动(kHitShake, kHitShakeStrength);
  无敌计时器.start(无敌时间);
  skeletonAnimation->color = kHurtRed;
  co_await seconds(kFlashLength);
  skeletonAnimation->color = kWhite;
}

void 坐骑_控制::死亡() {
  // The rider gets off first, or the end of the mount would take the hero with it.
  切换到角色控制();
  // Stopped after the dismount, since in the hub that starts this timer, and its end would set the
  // mount walking.
  闲置计时器.stop();
  开始移动后闲置计时器.stop();
  是否无法骑行 = true;
  play_once("销毁");
}

void 坐骑_控制::自毁时间增加(float 传入增加时间) {
  if (自动销毁计时器.idle()) return;
  // Never beyond the full time: with 60 in all and 50 left, adding 20 gives 60. An idle countdown
  // is not started by this.
  自动销毁计时器.start(std::min(自动销毁计时器.left() + 传入增加时间, static_cast<float>(属性_生命值)));
}

void 坐骑_控制::自毁模式开始计时() {
  // Repeated calls neither restart the delay nor push it back.
  if (自毁模式计时器.idle() && !是否开启自毁模式) 自毁模式计时器.start(自毁模式时间);
}

void 坐骑_控制::自毁模式停止计时() {
  自毁模式计时器.stop();
  // 自动销毁计时器 keeps what it has left; count_riding_time just stops ticking it unless something else
  // still counts.
  是否开启自毁模式 = false;
}

void 坐骑_控制::tick_self_destruct_delay() {
  if (!自毁模式计时器.tick()) return;
  是否开启自毁模式 = true;
  // A countdown already running goes on as it is; one that starts with no time left ends at the next step.
  if (自动销毁计时器.idle()) 自动销毁计时器.start(std::max(static_cast<float>(当前生命值), kStepLength));
}

void 坐骑_控制::count_riding_time() {
  const bool counting = 是否切换到坐骑控制 || 是否开启自毁模式 || 是否攻击自毁模式;
  if (!counting || 自动销毁计时器.idle() || 是否神兽未驯化) return;
  const bool over = 自动销毁计时器.tick(kStepLength);
  // Whole seconds, cut down: 12.7 left gives 12, while the bar gets the fraction. In the last
  // second this is 0 though the ride goes on.
  当前生命值 = static_cast<int>(自动销毁计时器.left());
  if (坐骑通用脚本) 坐骑通用脚本->刷新当前血量(自动销毁计时器.left(), 属性_生命值, object().local_scale().x);
  if (over) expire();
}

void 坐骑_控制::expire() {
  是否无法骑行 = true;
  自动销毁计时器.stop();
  切换到角色控制();
  play_once("销毁");
  // The dismount saves only when there was a rider; this covers a mount whose time ran out
  // unridden.
  存储控制器::保存神兽共鸣时长();
}

void 坐骑_控制::销毁() {
  // The mount may never have been ridden, and a dismount clears 角色技能, so both are looked up on the
  // hero.
  if (!角色祝福) 角色祝福 = find_tagged<ink::角色_祝福>(标签::角色);
  if (!角色技能) 角色技能 = find_tagged<ink::角色_技能>(标签::角色);
  if (是否销毁有爆炸效果) 对象池::获得(池::红色法术球爆炸效果, position());
  销毁身体(true);

  // Only the beast that the hero has on record as summoned starts the icon's cooldown and clears
  // that record; the end of another mount leaves both alone.
  if (角色技能 && 角色技能->记录召唤神兽 == &object()) {
    const float reduction = 角色祝福 ? 角色祝福->灵息回涌加成百分比 : 0;
    if (角色状态显示脚本) 角色状态显示脚本->刷新骑宠图标冷却当前时间(reduction);
    角色技能->记录召唤神兽 = nullptr;
    if (角色神兽祝福) 角色神兽祝福->刷新当前神兽(nullptr);
  }
  if (局内状态::是否正在战斗中 && 角色祝福) 角色祝福->神兽销毁生成效果(position());
  object().destroy();
}

}  // namespace ink
