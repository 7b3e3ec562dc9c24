// Flinching, being knocked into the air, and healing with a potion.
#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/physics/body.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/run_record.h"
#include "game/run/scene_controller.h"

namespace ink {

namespace {
// Runs the hero's flinch, knock-up and potion. 播放受伤动画 picks between the first two; each takes
// control away and its end method gives it back, with the clip events calling those end methods. A
// potion is timed apart from them: 使用血瓶 spends a bottle and starts the timer, and tick_potion
// heals in sips until it is done.
constexpr float kHitStopLength = 0.05f;
constexpr float kHitStopScale = 0.1f;

const char* knock_up_clip(float vertical_speed) {
  // A speed of 2 plays fly_1, 0 plays fly_2, and -1 or faster downward plays fly_3.
  if (vertical_speed > 0.5f) return "fly_1";
  return vertical_speed > -1 ? "fly_2" : "fly_3";
}
}  // namespace

void 角色_通用操作::播放受伤动画(bool 是否被击飞, bool 是否击中造成角色跳跃) {
  if (是否攻击状态 || 是否冲刺中 || 角色基础属性->是否死亡 || 当前控制 == 控制对象::坐骑) return;
  if (是否被击飞) {
    // 是否有霸体 turns a launch into a flinch.
    是否有霸体 ? begin_hurt() : begin_knock_up();
  } else if (!是否击中造成角色跳跃 && !是否播放受伤动画) {
    begin_hurt();
  }
  // Also reached when no new clip starts, as when she is hit during a flinch.
  场景控制器::子弹时间(kHitStopLength, kHitStopScale, true);
  是否按下攻击按键 = false;
  攻击蓄力时间 = 0;
}

void 角色_通用操作::begin_hurt() {
  hang_in_air();
  是否停止角色控制 = 是否播放受伤动画 = true;
  play_once("injured");
}

void 角色_通用操作::end_hurt() {
  是否播放受伤动画 = false;
  // begin_hurt left gravity at zero, so without this she would stay hanging.
  重力恢复_速度判断();
  give_control_back();
}

void 角色_通用操作::begin_knock_up() {
  角色停止移动();
  // A ramp still running would go on changing the gravity set below.
  cancel_gravity_ramp();
  刚体->gravity_scale = 记录重力大小;
  是否播放击飞动画 = 是否被击飞中 = 是否停止角色控制 = true;
  // A flinch that was running must not end the knock-up, nor outlast it.
  是否播放受伤动画 = false;
  skeletonAnimation->clear();
  after(next_frame(), [this] {
    // The knock-up may have ended during the wait, and a launch then would throw her with nothing
    // to end it.
    if (!是否播放击飞动画) return;
    刚体->velocity = {0, 跳跃速度};
    是否播放落地动画 = true;
  });
}

void 角色_通用操作::animate_knock_up() {
  if (角色基础属性->是否死亡) return;
  if (是否被击飞中) {
    skeletonAnimation->loop(knock_up_clip(刚体->velocity.y));
    是否播放落地动画 = true;
  } else if (是否播放落地动画 && !rising()) {
    // Cleared first, so the landing clip starts only once.
    是否播放落地动画 = false;
    play_once("fly_4");
  }
}

void 角色_通用操作::end_knock_up() {
  是否播放击飞动画 = 是否被击飞中 = 是否播放落地动画 = false;
  give_control_back();
}

void 角色_通用操作::使用血瓶() {
  if (是否攻击状态 || input_blocked() || 当前控制 == 控制对象::宝藏猎人机器) return;
  角色_基础属性& stats = *角色基础属性;
  // Refused before the bottle is taken, so full health costs nothing.
  if (stats.属性_当前生命值 >= static_cast<float>(stats.属性_最大生命值)) {
    return UI界面通用::UI提示(translate("UI提示_生命值已满"));
  }
  if (是否血瓶回复生命值中 || stats.属性_当前血瓶 <= 0) return;

  --stats.属性_当前血瓶;
  if (auto hud = find_status_hud()) hud->刷新血瓶剩余瓶数(stats.属性_当前血瓶);
  对象池::获得(池::回复生命, 角色基础属性->中点());
  是否血瓶回复生命值中 = true;
  血瓶回复生命值计时器.start(血瓶回复生命值时间);
  血瓶当前已回复生命值 = 0;
  角色祝福->使用血瓶生成效果();
  局内记录::是否使用血瓶 = true;
}

void 角色_通用操作::tick_potion() {
  角色_基础属性& stats = *角色基础属性;
  if (stats.是否死亡 || !血瓶回复生命值计时器.tick()) return;

  // A base of 10 with a strengthening of 50 heals 15.
  const float sip = stats.属性_当前生命回复 * (1 + static_cast<float>(角色祝福->标签神农强化()) * 0.01f);
  const auto full = static_cast<float>(stats.属性_最大生命值);
  血瓶当前已回复生命值 += sip;
  if (stats.属性_当前生命值 < full) {
    对象池::获得(池::回复生命, 角色基础属性->中点());
    stats.属性_当前生命值 = std::min(stats.属性_当前生命值 + sip, full);
  }
  // Stops at full health or once the quota is met: a quota of 30 in sips of 10 takes three ticks.
  是否血瓶回复生命值中 =
      stats.属性_当前生命值 < full && 血瓶当前已回复生命值 < static_cast<float>(stats.当前血瓶回复生命值);
  if (是否血瓶回复生命值中) 血瓶回复生命值计时器.start(血瓶回复生命值时间);
  stats.刷新当前生命值();
}

}  // namespace ink
