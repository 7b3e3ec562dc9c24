/*
 * Takes a mount from its entrance through riding to the dismount, and sets the order of its work
 * each frame and step. Enabling leaves it unrideable and invulnerable until an event of its
 * entrance clip frees it; later clip events switch the dash, gravity and control flags that
 * movement reads. Boarding stores handles to the rider's components and stops the hub's wandering,
 * and dismounting puts back the drawing order, rotation and timers. Frames sense the surroundings
 * and pick jump clips, while steps read the stick, count the riding time and set velocities.
 */
#include "game/mounts/mount_controller.h"

#include <cmath>
#include <optional>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/controls/player_input_system.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/movement_core.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"

namespace ink {

COMPONENT(坐骑_控制, 坐骑名称, 坐骑物品, 角色做出动画名称, 坐骑通用脚本, 攻击位置, 角色绑定位置,
          (跳跃速度, between(0, 5000)), (跳跃最大序号, at_least(1)), 是否可以点击跳跃, 是否移动有朝向,
          是否攻击中不能翻转, 冲刺中速度, 检测跟地板距离, 检测头顶距离, 地面, 坐骑移动层, 是否切换镜头到角色中点位置,
          属性_攻击力, 属性_护甲穿透, (属性_生命值, between(1, 1000000)), 属性_暴击率,
          (属性_移动速度x, between(0, 5000)), (属性_移动速度y, between(0, 5000)), 是否自动销毁, 是否受击销毁,
          是否撞击销毁, 是否销毁有爆炸效果, 是否自动攻击, 是否自动开启被动, 无敌时间, 自毁模式时间, 自动攻击时间,
          被动冷却时间, 身体部件模板, (初始身体数量, between(0, 100)), (身体间距, positive), 跟随平滑度,
          是否可以长按攻击, 是否可以点击攻击, 最大攻击次数, 重置攻击次数时间, 持续播放音效时间, 天劫游龙自动攻击时间,
          近距离扇形半径, 近距离扇形角度, (射线数量, at_least(1)), 敌人);

namespace {
/// A ridden mount is drawn over everything else on its layer, its rider just in front of it or just behind.
constexpr int kRiddenOrder = 10000;
/// Mounts of one kind side by side do not flicker over one another.
constexpr int kOrderSpread = 2000;
constexpr char kBehindRider[] = "骑宠_在角色后面";
constexpr float kHoofVolume = 0.15f;
// Seconds that a hub mount stands still after its rider gets off, before it walks again.
constexpr float kShortestNextWalk = 1, kLongestNextWalk = 3;
constexpr std::string_view kQilins[] = {"小麒麟", "麒麟幼仔", "圣麒麟"};

bool is_qilin(std::string_view name) {
  for (std::string_view qilin : kQilins) {
    if (name == qilin) return true;
  }
  return false;
}
}  // namespace

// Members are built in the order they are declared, and own_input_ comes before 输入, so the
// reference binds to an input system that already exists.
坐骑_控制::坐骑_控制() : own_input_(std::make_unique<PlayerInputSystem>()), 输入(*own_input_) {}
// Defined here because the header only declares PlayerInputSystem, and the unique_ptr needs the
// whole type to delete it.
坐骑_控制::~坐骑_控制() = default;

void 坐骑_控制::on_create() {
  if (!坐骑通用脚本) 坐骑通用脚本 = get<坐骑通用>();
  角色状态显示脚本 = find_status_hud();
  场景控制器脚本 = find_tagged<场景控制器>(标签::场景控制器);
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &坐骑_控制::HandleAnimationEvent);

  bind_input();
  刚体 = get<Body>();
  // The size without its sign: 翻转方向 writes it back as x, negative to face left, so 0.8 becomes
  // {-0.8, 0.8}.
  记录尺寸 = std::abs(object().local_scale().y);
  记录重力大小 = 刚体->gravity_scale;

  // Added before the order is recorded, so a dismount brings back the same spread: 5 with a roll
  // of 1200 is kept as 1205, replaced by 10000 while ridden, then 1205 again.
  skeletonAnimation->order += cosmetic_dice().whole(0, kOrderSpread);
  记录层级数量 = skeletonAnimation->order;
  记录层级名称 = skeletonAnimation->sorting_layer;
  初始Y位置 = position().y;
}

void 坐骑_控制::on_start() { 龙生成身体(); }

// A beast that goes without its end, with its scene, takes its body with it.
void 坐骑_控制::on_destroy() { 销毁身体(false); }

// The keys are live from on_enable on, rider or not, so handlers must turn presses away
// themselves: 切换到角色控制 and 跳跃 do nothing unridden, and the two direction handlers nothing outside
// the taming game.
void 坐骑_控制::bind_input() {
  // Its own keys: the hero's rebinding does not reach them.
  const GamePlayActions& actions = 输入.GamePlay;
  actions.技能2.started.subscribe(this, &坐骑_控制::切换到角色控制);
  actions.跳跃.started.subscribe(this, &坐骑_控制::跳跃);
  actions.攻击.started.subscribe(this, &坐骑_控制::攻击);
  actions.攻击.cancelled.subscribe(this, &坐骑_控制::攻击抬手);
  actions.位移.started.subscribe(this, &坐骑_控制::冲刺);
  actions.移动.started.subscribe(this, &坐骑_控制::移动按键点击);
  actions.移动镜头.started.subscribe(this, &坐骑_控制::方向键点击);
}

void 坐骑_控制::激活GamePlay() { 输入.GamePlay.Enable(); }

void 坐骑_控制::on_enable() {
  // Holds, like 是否无敌状态 below, until the clip's 出场结束 event reaches end_entrance.
  是否无法骑行 = true;
  play_once("出场");
  show_indicator(false);
  激活GamePlay();
  是否无敌状态 = true;
  // Its stats wait for whoever made it to say who rides it and whether it lives in the hub.
  after(next_frame(), [this] {
    if (is_qilin(坐骑名称) && 坐骑通用脚本) set_active(坐骑通用脚本->移动火焰, true);
    // Fills the 当前生命值 that end_entrance arms the countdown with, so this has to run before the
    // entrance ends.
    刷新属性();
  });
}

void 坐骑_控制::on_disable() { 输入.GamePlay.Disable(); }

void 坐骑_控制::HandleAnimationEvent(const std::string& event) {
  if (event == "出场结束") return end_entrance();
  if (handle_attack_event(event)) return;
  if (event == "销毁") return 销毁();
  if (event == "停止坐骑操作") {
    是否停止坐骑操作 = true;
  } else if (event == "停止坐骑操作结束") {
    是否停止坐骑操作 = 是否攻击状态 = false;
  } else if (event == "冲刺位移") {
    是否冲刺中 = true;
  } else if (event == "冲刺位移结束") {
    是否冲刺中 = false;
    // 移动 leaves the velocity alone while a clip holds the mount, so what is left of the dash would
    // carry it on.
    刚体->velocity = {};
  } else if (event == "重力为0") {
    刚体->gravity_scale = 0;
  } else if (event == "重力_恢复默认") {
    刚体->gravity_scale = 记录重力大小;
  } else if (event == "马蹄脚步声") {
    if (是否切换到坐骑控制) 音效控制器::播放跳起后落地(kHoofVolume);
  }
}

void 坐骑_控制::end_entrance() {
  是否无法骑行 = false;
  // Never armed with nothing left: a countdown of 0 is one that has stopped.
  if (!是否在主城自动移动 && 是否自动销毁 && 当前生命值 > 0) 自动销毁计时器.start(static_cast<float>(当前生命值));
  是否无敌状态 = false;
  if (是否在主城自动移动) {
    开始移动(属性_移动速度x, 属性_移动速度y);
    播放移动动画();
    // How long the first walk lasts before the mount stands: 60 seconds with the flag set,
    // otherwise a roll between 1 and 6.
    开始移动后闲置计时器.start(是否孵化出来停止移动 ? 60 : dice().fraction(1, 6));
  } else {
    show_indicator(true);
  }
}

Vec2 坐骑_控制::获取骨骼位置(std::string_view 传入骨骼名称) const {
  if (const auto bone = skeletonAnimation->find_bone(传入骨骼名称)) return *bone;
  log_error("骨骼名称 {} 不存在，请检查名称是否正确。", 传入骨骼名称);
  return {};
}

void 坐骑_控制::结束动画切换到闲置() {
  skeletonAnimation->loop("idle");
  skeletonAnimation->color = kWhite;
}

// Falls back to idle when the clip ends. The hub's walk relies on it: 播放移动动画 plays one pass, and
// wander starts the next once the current clip is no longer 移动.
void 坐骑_控制::play_once(std::string_view clip) {
  skeletonAnimation->play(clip, this, &坐骑_控制::结束动画切换到闲置);
}

void 坐骑_控制::play_looping(std::string_view clip) { skeletonAnimation->loop(clip); }

void 坐骑_控制::show_indicator(bool shown) {
  if (坐骑通用脚本) set_active(坐骑通用脚本->指示标, shown);
}

bool 坐骑_控制::是否在角色后面() const {
  // Looked up once and shared by all mounts; if the content has no such layer, the answer is false
  // for each of them.
  static const std::optional<SortingLayer> behind = []() -> std::optional<SortingLayer> {
    try {
      return SortingLayer::named(kBehindRider);
    } catch (const ContentError&) {
      return std::nullopt;
    }
  }();
  return behind && 记录层级名称 == *behind;
}

void 坐骑_控制::切换到坐骑控制(角色_基础属性& 传入基础属性, 角色_技能& 传入技能, 角色_通用操作& 传入通用操作,
                               角色_祝福& 传入祝福, 角色_神兽祝福& 传入神兽祝福) {
  skeletonAnimation->order = 当前层级数量 = kRiddenOrder;
  是否切换到坐骑控制 = true;
  角色基础属性 = 传入基础属性;
  角色技能 = 传入技能;
  角色通用操作 = 传入通用操作;
  角色祝福 = 传入祝福;
  角色神兽祝福 = 传入神兽祝福;
  if (是否自动攻击) 自动攻击计时器.start(自动攻击时间);
  if (是否切换镜头到角色中点位置) {
    const 角色通用& anchors = *传入通用操作.角色通用脚本;
    if (anchors.相机跟随位置 && anchors.中点位置) anchors.相机跟随位置->set_position(anchors.中点位置->position());
  }
  show_indicator(false);
  停止坐骑移动();
  摇杆 = 传入通用操作.摇杆;
  // tick_wander still runs under a rider in the hub, and a timer left going would stop the mount
  // in the middle of the ride.
  闲置计时器.stop();
  开始移动后闲置计时器.stop();
  if (是否自动开启被动 && 局内状态::是否正在战斗中) 被动冷却计时器.start(被动冷却时间);
  if (是否神兽未驯化) {
    UI界面::功能提示隐藏();
    // From here 移动 and 跳跃 return early, and direction presses go to the taming game instead.
    是否开始驯化游戏 = true;
    UI界面::驯兽师页面显示(坐骑通用脚本);
  }
}

void 坐骑_控制::切换到角色控制() {
  // Makes the call harmless without a rider, which 受伤, 死亡 and expire count on.
  if (!是否切换到坐骑控制) return;
  攻击抬手();
  // A dash or an attack cut short never reaches the events that would end it.
  是否冲刺中 = false;
  if (坐骑通用脚本) 坐骑通用脚本->坐骑攻击碰撞隐藏();
  if (角色通用操作) {
    const Handle<Object>& exit = 坐骑通用脚本 ? 坐骑通用脚本->头顶有墙角色跳出位置 : Handle<Object>{};
    角色通用操作->切换角色控制(exit ? exit->position() : position(), 是否头顶是否有墙);
  }
  刚体->velocity = {};
  // Only these two handles are dropped. With 角色通用操作 still set, 翻转方向 would go on mirroring the
  // former rider's canvas as the mount turns by itself. 角色祝福 and 角色神兽祝福 stay for 销毁 to use.
  角色技能 = nullptr;
  角色通用操作 = nullptr;
  是否切换到坐骑控制 = false;
  if (!是否在主城自动移动) show_indicator(true);
  play_looping("idle");
  是否攻击状态 = 是否停止坐骑操作 = 是否播放移动动画 = false;
  skeletonAnimation->order = 当前层级数量 = 记录层级数量;
  skeletonAnimation->sorting_layer = 记录层级名称;
  if (是否在主城自动移动) 闲置计时器.start(dice().fraction(kShortestNextWalk, kLongestNextWalk));
  // Undoes the tilt that turn_to_input gave it.
  object().set_local_rotation(0);
  // A wild one roams again at the height it was put at, low enough to be landed on.
  if (!是否神兽未驯化) 初始Y位置 = position().y;
  被动冷却计时器.stop();
  // What this ride gave is kept, however it ended.
  if (坐骑物品) 存储控制器::保存神兽共鸣时长();

  if (是否开始驯化游戏) {
    是否开始驯化游戏 = false;
    是否无法骑行 = true;
    show_indicator(false);
    // Or its arrows, failures and toast would go on without a rider.
    if (坐骑通用脚本) 坐骑通用脚本->结束驯化游戏();
  }
  UI界面::驯兽师页面隐藏();
}

void 坐骑_控制::移动按键点击() {
  if (!是否开始驯化游戏 || !坐骑通用脚本) return;
  const Vec2 way = read_move_input(输入, 摇杆.get());
  坐骑通用脚本->输入驯兽师按键(way.x, way.y);
}

void 坐骑_控制::方向键点击() {
  if (!是否开始驯化游戏 || !坐骑通用脚本) return;
  const Vec2 way = 输入.GamePlay.移动镜头.vector();
  坐骑通用脚本->输入驯兽师按键(way.x, way.y);
}

void 坐骑_控制::停止骑宠移动() {
  刚体->velocity = {};
  是否冲刺中 = false;
  // An attack clip is left to play out.
  if (!是否攻击状态) play_looping("idle");
}

// A clip's hold and the taming game are not tested here; 移动 checks both itself.
bool 坐骑_控制::steerable() const { return 是否切换到坐骑控制 && !UI界面::是否打开UI界面 && !是否无法骑行; }

void 坐骑_控制::on_frame() {
  // Comes first so that a landing has cleared 是否在跳跃中 before animate_jump chooses a clip.
  环境检测();
  animate_jump();
  tick_self_destruct_delay();
  tick_attack_timers();
  // Ends the invulnerability after a hit; that of the entrance is ended by end_entrance.
  if (无敌计时器.tick()) 是否无敌状态 = false;
}

void 坐骑_控制::on_step() {
  read_stick();
  龙身体移动();
  扇形检测近距离前方敌人();
  show_azure_hit_box();
  if (是否在主城自动移动) wander();
  walk_on_rope();
  // Stands before the steerable check because it also counts for unridden mounts that burn their
  // time, and because it may throw the rider off, after which nothing below should move the mount.
  count_riding_time();
  if (!steerable()) return;
  移动();
  follow_robot_gun();
  auto_attack();
  // 移动 sets no velocity during a dash, so it is set here at each step. The scale gives the
  // direction and also weighs the speed: -0.8 with a speed of 5 makes -4, times the step.
  if (是否冲刺中) 刚体->velocity.x = object().local_scale().x * 冲刺中速度 * kStepLength;
}

}  // namespace ink
