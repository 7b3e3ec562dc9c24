// An enemy's life from frame to frame: its entrance, its reactions, its bars and the events of its clips.
#include "game/enemies/enemy.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/names.h"
#include "game/pages/hud/boss_bar.h"
#include "game/pages/hud/run_hud.h"
#include "game/pool/object_pool.h"
#include "game/run/bonuses.h"
#include "game/run/scene_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

using Enemy = 敌人_基础属性;

/// Between these vertical speeds an airborne enemy is at the top of its arc.
constexpr float kRisingSpeed = 0.5f;
constexpr float kFallingSpeed = -1;
/// Seconds without moving after a landing or a parry.
constexpr float kRecoveryTime = 1;

// The enemy's flag makes the hero's hits do no damage, and the hit box keeps its own copy, so both
// change together. An enemy may have no box.
void set_parry_window(Enemy& enemy, bool open) {
  enemy.是否弹反状态 = open;
  if (const auto box = enemy.敌人通用脚本->敌人攻击碰撞脚本) box->是否弹反状态 = open;
}

void set_launching(Enemy& enemy, bool launching) {
  if (const auto box = enemy.敌人通用脚本->敌人攻击碰撞脚本) box->是否可以击飞角色 = launching;
}

// Takes back the launchability that a parry grants in 播放弹反动画.
void regain_super_armour(Enemy& enemy) {
  enemy.结束攻击();
  enemy.是否可以被击飞 = false;
}

/// The events that any enemy's clips may carry.
constexpr struct {
  std::string_view name;
  void (*handle)(Enemy&);
} kEvents[] = {
    {"出场结束", [](Enemy& e) { e.end_entrance(); }},
    {"无敌", [](Enemy& e) { e.是否无敌 = true; }},
    {"无敌结束", [](Enemy& e) { e.是否无敌 = false; }},
    {"隐藏无敌", [](Enemy& e) { e.是否隐藏无敌 = true; }},
    {"隐藏无敌结束", [](Enemy& e) { e.是否隐藏无敌 = false; }},
    {"无敌特效显示", [](Enemy& e) { set_active(e.敌人通用脚本->无敌特效, true); }},
    {"无敌特效隐藏", [](Enemy& e) { set_active(e.敌人通用脚本->无敌特效, false); }},
    {"弹反状态", [](Enemy& e) { set_parry_window(e, true); }},
    {"弹反状态结束", [](Enemy& e) { set_parry_window(e, false); }},
    {"恢复霸体", regain_super_armour},
    {"格挡结束", [](Enemy& e) { e.是否格挡 = false; }},
    {"击飞", [](Enemy& e) { set_launching(e, true); }},
    {"collider_over", [](Enemy& e) { set_launching(e, false); }},
    {"翻转", [](Enemy& e) { e.翻转(); }},
    {"冲刺位移", [](Enemy& e) { e.start_dash(); }},
    {"冲刺位移结束", [](Enemy& e) { e.停止冲刺(); }},
    {"冻结动画", [](Enemy& e) { e.冻结动画(); }},
    {"恢复冻结动画", [](Enemy& e) { e.恢复冻结动画(); }},
    {"预警", [](Enemy& e) { e.敌人通用脚本->预警显示(); }},
    {"抖动", [](Enemy&) { 场景控制器::相机抖动(0.3f, 0.5f); }},
    {"白闪", [](Enemy& e) { 对象池::获得(池::白闪, e.position()); }},
    {"吼叫", [](Enemy& e) { 对象池::获得(池::吼叫, e.center()); }},
    {"播放射箭", [](Enemy&) { 音效控制器::播放射箭(); }},
    {"播放剑攻击", [](Enemy&) { 音效控制器::播放大剑_攻击1(); }},
    {"播放挥舞大棒", [](Enemy&) { 音效控制器::播放挥舞大棒(cosmetic_dice().fraction(0.3f, 0.5f)); }},
};

Handle<Object> find_hero_or_warn() {
  const Handle<Object> hero = find_tagged(标签::角色);
  if (!hero) log_warning("敌人未找到角色");
  return hero;
}

}  // namespace

// kEnemyStats and the enum expand the same rows, so a stat's value is also its index here.
struct 敌人_基础属性::Bonuses : std::array<加成列表, std::size(kEnemyStats)> {};

敌人_基础属性::敌人_基础属性() : 属性加成(std::make_unique<Bonuses>()) {}
// Defined here, where Bonuses is complete, because unique_ptr needs the full type to delete it.
敌人_基础属性::~敌人_基础属性() = default;

加成列表& 敌人_基础属性::加成(敌人属性 属性) { return (*属性加成)[static_cast<std::size_t>(属性)]; }

void 敌人_基础属性::on_create() {
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &Enemy::HandleAnimationEvent);
  刚体 = get<Body>();
  敌人负面效果脚本 = get<敌人_负面效果>();
  敌人通用脚本 = get<敌人通用>();
  holder_ = object().parent();
  记录尺寸 = object().local_scale().x;
  // The bases are overwritten as the enemy grows, so the values it was made with are kept apart.
  记录基础攻击力 = 基础攻击力;
  记录基础生命值 = 基础生命值;
  敌人类型 = 是否精英怪 ? 敌人种类::精英怪 : 是否boss ? 敌人种类::boss : 敌人种类::小怪;
}

void 敌人_基础属性::on_enable() {
  // Written directly, because set_state refuses to leave 死亡 and this may be an enemy that died
  // before being switched on again.
  state_ = 敌人状态::出场;
  是否无敌 = true;
  敌人生命值赋值();
  敌人攻击力赋值();
  敌人护甲赋值();
  敌人护甲穿透赋值();
  敌人移动速度赋值();
  敌人韧性赋值();

  是否格挡 = 是否全身格挡 = false;
  play_action("出场");
  skeletonAnimation->color = kWhite;
  if (是否boss血量) {
    show_boss_bar();
  } else {
    自身血量隐藏();
  }
}

void 敌人_基础属性::on_destroy() {
  // Only a level's boss takes the bars away as he dies; the merchant and the fox, who show one too, would leave theirs
  // on the HUD, naming who is gone, until the next room.
  if (!boss血量脚本) return;
  Object& bar = boss血量脚本->object();
  bar.destroy();
  const Handle<Object> list = bar.parent();
  // The bar just destroyed counts as doomed, so the HUD moves back only when no other live bar is
  // left in the list.
  if (!list || std::ranges::any_of(list->children(), [](const Object* other) { return !other->doomed(); })) return;
  if (const auto hud = find_hud()) hud->战斗中资源位置归零();
}

void 敌人_基础属性::on_step() {
  // The scale brings both direction and size: at speed 300, which is 6 units a second at scale 1,
  // scale -1.5 gives -9.
  if (是否冲刺中() && !held()) 刚体->velocity.x = object().local_scale().x * 冲刺中速度 * kStepLength;
}

void 敌人_基础属性::on_frame() {
  if (火刃掌标记计时器.tick()) {
    火刃掌标记取消();
    是否火刃掌标记 = false;
    if (角色技能) 角色技能->记录火刃掌标记敌人 = nullptr;
  }
  if (!是否boss血量) update_small_bar();
  // While held, the senses, clips and countdowns below stand still, so a pause goes on afterwards
  // with the time it had left. The fire palm mark and the small bar above keep running.
  if (held()) return;

  环境检测();
  if (是否被击飞中()) {
    animate_flight();
  } else {
    animate_landing();
  }
  run_countdowns();
  // Backwards is against the facing: at speed 2 and scale 1.5 it slides at -3. 被击退 has turned it
  // towards the blow, so it moves away from it.
  if (是否击退()) 刚体->velocity.x = 击退速度 * -object().local_scale().x;
}

void 敌人_基础属性::run_countdowns() {
  // The end of a pause also restarts a clip that 冻结动画 had stopped.
  if (停止敌人移动计时器.tick()) 恢复冻结动画();
  火焰之力效果冷却计时器.tick();
  if (血量隐藏计时器.tick()) 自身血量隐藏();
  if (对角色造成伤害计时器.tick()) {
    是否对角色造成伤害 = false;
    set_active(敌人通用脚本->对角色造成伤害标识, false);
  }
  击退计时器.tick();
}

void 敌人_基础属性::HandleAnimationEvent(const std::string& event) {
  for (const auto& row : kEvents) {
    if (row.name == event) return row.handle(*this);
  }
}

bool 敌人_基础属性::是否炎龙boss() const {
  const auto boss = get<Boss>();
  return boss && boss->是否炎龙();
}

bool 敌人_基础属性::held() const {
  const 敌人_负面效果& effects = *敌人负面效果脚本;
  return effects.是否冰霜冻结中 || effects.是否眩晕中 || effects.是否禁锢中;
}

bool 敌人_基础属性::busy() const { return held() || state_ != 敌人状态::闲置 || 是否停止敌人移动(); }

void 敌人_基础属性::set_state(敌人状态 state) {
  // Death is final here, so a late clip event or countdown cannot bring the enemy back to life.
  if (state_ != 敌人状态::死亡) state_ = state;
}

void 敌人_基础属性::end_entrance() {
  if (state_ == 敌人状态::出场) set_state(敌人状态::闲置);
  if (!是否痛风刑天boss()) 是否无敌 = false;
}

bool 敌人_基础属性::是否痛风刑天boss() const {
  const auto boss = get<Boss>();
  return boss && boss->等对话开战();
}

void 敌人_基础属性::开始攻击() {
  if (state_ != 敌人状态::击飞) set_state(敌人状态::攻击);
}

void 敌人_基础属性::结束攻击() {
  if (是否攻击状态()) set_state(敌人状态::闲置);
}

void 敌人_基础属性::开始准备攻击() { set_state(敌人状态::准备攻击); }

void 敌人_基础属性::结束准备攻击() {
  if (state_ == 敌人状态::准备攻击) set_state(敌人状态::闲置);
}

void 敌人_基础属性::flinch() {
  停止敌人移动(停止敌人移动时间);
  if (state_ == 敌人状态::击飞) {
    // Leaving 击飞 here would end the flight handling in mid-air, so the hurt is only noted beside
    // it.
    hurt_in_flight_ = true;
  } else {
    set_state(敌人状态::受伤);
  }
  play_action("injured");
}

void 敌人_基础属性::interrupt() {
  if (是否攻击状态() || state_ == 敌人状态::受伤) set_state(敌人状态::闲置);
  hurt_in_flight_ = false;
}

void 敌人_基础属性::start_dash() {
  if (state_ == 敌人状态::攻击) set_state(敌人状态::冲刺);
}

void 敌人_基础属性::停止冲刺() {
  if (state_ == 敌人状态::冲刺) set_state(敌人状态::攻击);
  刚体->velocity = {};
}

void 敌人_基础属性::跳跃(Vec2 速度) {
  if (held() || state_ == 敌人状态::死亡) return;
  set_state(敌人状态::跳跃);
  刚体->velocity = 速度;
}

Vec2 敌人_基础属性::center() const { return 敌人通用脚本->敌人中心位置->position(); }

void 敌人_基础属性::face(bool right) {
  const Vec2 scale{right ? 记录尺寸 : -记录尺寸, 记录尺寸};
  // Behaviours call this every step, and a write would rebuild every collider below.
  if (object().local_scale() != scale) object().set_local_scale(scale);
}

void 敌人_基础属性::翻转() {
  // Looked up only while the handle is empty. At equal x the enemy faces left.
  if (!检测角色位置) 检测角色位置 = find_tagged(标签::角色);
  if (检测角色位置) face(检测角色位置->position().x > position().x);
}

void 敌人_基础属性::停止敌人移动(float 时间) { 停止敌人移动计时器.start(时间); }

void 敌人_基础属性::冻结动画() { skeletonAnimation->time_scale = 0; }
void 敌人_基础属性::恢复冻结动画() { skeletonAnimation->time_scale = 1; }

void 敌人_基础属性::play_action(std::string_view clip) {
  skeletonAnimation->play(clip, this, &Enemy::结束动画切换到闲置);
}

void 敌人_基础属性::结束动画切换到闲置() {
  是否播放移动动画 = hurt_in_flight_ = false;
  // Other states keep their course: the entrance, for one, ends by its event and not by its clip's
  // completion.
  if (state_ == 敌人状态::受伤) set_state(敌人状态::闲置);
  skeletonAnimation->loop("idle");
  skeletonAnimation->color = kWhite;
}

void 敌人_基础属性::被击飞(std::string_view 方式, float 力度) {
  if (held()) return;
  // The cleared clip does not reach its completion, so animate_landing has to tidy up after it.
  skeletonAnimation->clear();
  // A launch ends an attack, its dash and its wind-up, and a knock-back; a hurt clip it only cuts short.
  if (state_ != 敌人状态::击飞) hurt_in_flight_ = state_ == 敌人状态::受伤;
  set_state(敌人状态::击飞);
  击退计时器.stop();
  // The attack is cut short, so its hit box must not stay on in flight.
  set_active(敌人通用脚本->敌人攻击碰撞, false);

  if (const auto hero = find_hero_or_warn()) face(position().x <= hero->position().x);
  // Away is behind it, since it now faces the hero. Without a hero it keeps its facing and flies
  // backwards.
  const float away = faces_right() ? -1 : 1;
  刚体->velocity = {};
  if (方式 == 击飞方式::垂直) 刚体->velocity.y = 击飞力度_垂直 * 力度;
  // With the default powers and force 0.6, an enemy facing right gets (-1.8, 4.2). A manner that
  // is neither of the two leaves the velocity at zero, though the state is still 击飞.
  if (方式 == 击飞方式::方向) 刚体->velocity = Vec2(击飞力度 * away, 击飞力度_垂直) * 力度;
  是否播放fly_2 = 是否播放fly_3 = false;
}

void 敌人_基础属性::被击退(bool 是否角色攻击, Vec2 攻击物体位置, bool 是否弹反击退) {
  if (held() || (!是否会被击退 && !是否弹反击退 && 是否后方有墙壁)) return;
  const Handle<Object> hero = 是否角色攻击 ? find_hero_or_warn() : nullptr;
  face(position().x <= (hero ? hero->position() : 攻击物体位置).x);
  刚体->velocity = {};
  // With a wall behind, it still turns and stops, but does not slide.
  if (!是否后方有墙壁) 击退计时器.start(击退时间);
}

void 敌人_基础属性::播放弹反动画(bool 是否角色攻击, Vec2 攻击物体位置) {
  停止敌人移动(kRecoveryTime);
  // Ends an attack or a wind-up at once; a flight or a death keeps its state.
  if (是否攻击状态() || state_ == 敌人状态::准备攻击) set_state(敌人状态::闲置);
  if (是否可以被破掉霸体) 是否可以被击飞 = true;
  刚体->velocity = {};
  play_action("injured_tanfang");
  被击退(是否角色攻击, 攻击物体位置, true);
}

// Speed picks the clip: 4 rises with fly_1, 0 is the top with fly_2, -1 and below falls with
// fly_3. The exchanges start the last two only once for each launch.
void 敌人_基础属性::animate_flight() {
  const float speed = 刚体->velocity.y;
  if (speed > kRisingSpeed) {
    skeletonAnimation->loop("fly_1");
  } else if (speed > kFallingSpeed) {
    if (!std::exchange(是否播放fly_2, true)) skeletonAnimation->loop("fly_2");
  } else {
    if (!std::exchange(是否播放fly_3, true)) skeletonAnimation->loop("fly_3");
    // Only a fall that reached fly_3 earns the landing clip and its pause.
    是否播放落地动画 = true;
  }
}

void 敌人_基础属性::animate_landing() {
  if (std::exchange(是否播放落地动画, false)) {
    停止敌人移动(kRecoveryTime);
    play_action("fly_4");
    return;
  }
  // A launch that ends gently, or never leaves the ground, has still cut the hurt clip short of its completion.
  const std::string& clip = skeletonAnimation->current();
  // fly_3 is absent because it sets 是否播放落地动画, which was dealt with above. An empty clip counts
  // only for an enemy that is still hurt.
  const bool stranded = clip == "fly_1" || clip == "fly_2" || (clip.empty() && 是否播放受伤动画());
  if (stranded && 刚体->velocity.y <= kRisingSpeed) 结束动画切换到闲置();
}

void 敌人_基础属性::触发对角色造成伤害倒计时() {
  是否对角色造成伤害 = true;
  对角色造成伤害计时器.start(对角色造成伤害时间);
  if (天赋祝福加成::记录是否装备祝福掠夺之力) set_active(敌人通用脚本->对角色造成伤害标识, true);
}

// Leaves 是否火刃掌标记 as it is; when the time runs out, on_frame clears that flag itself.
void 敌人_基础属性::火刃掌标记取消() {
  火刃掌标记计时器.stop();
  set_active(敌人通用脚本->火刃掌印记, false);
}

std::vector<Vec2> 敌人_基础属性::记录周围的敌人数量(Vec2 位置, float 距离) {
  if (!holder_) holder_ = object().parent();
  std::vector<Vec2> nearby;
  if (!holder_) return nearby;
  // Positions are copied, so the caller may keep the list across frames while the enemies move or
  // die.
  for (const Object* enemy : holder_->child_span()) {
    if (distance(enemy->position(), 位置) < 距离) nearby.push_back(enemy->position());
  }
  return nearby;
}

void 敌人_基础属性::update_small_bar() {
  // Cancels the enemy's own mirroring: -1 on the enemy times -1 here leaves the bar unflipped.
  const Vec2 unmirrored{faces_right() ? 1 : -1, 1};
  if (血量->local_scale() != unmirrored) 血量->set_local_scale(unmirrored);
  // 30 HP of 120 fills 0.25; the floor of 1 keeps a zero maximum from dividing.
  血量显示->fill = static_cast<float>(属性_生命值) / static_cast<float>(std::max(属性_最大生命值, 1));
}

void 敌人_基础属性::自身血量显示() {
  if (是否boss血量) return;
  血量隐藏计时器.start(血量隐藏时间);
  血量底->color = 血量显示->color = kWhite;
}

void 敌人_基础属性::自身血量隐藏() { 血量底->color = 血量显示->color = kWhite.with_alpha(0); }

void 敌人_基础属性::show_boss_bar() {
  set_active(血量, false);
  const auto hud = find_hud();
  if (!hud) return log_warning("{}: 未找到常规功能, 不显示boss血量", name());
  boss血量脚本 = spawn(boss血量, {.parent = &hud->当前boss血量列表()})->get<ink::boss血量>();
  boss血量脚本->敌人基础属性 = this;
  hud->战斗中资源位置向上();
}

COMPONENT(敌人_基础属性, 敌人名字, 是否boss, 是否精英怪, 是否商店商人, 是否免疫火焰攻击, 是否不会播放受伤动画,
          是否死后留下毒雾, 是否死亡掉落银子, 声望, 受伤颜色, (基础生命值, between(1, 1000000)),
          (基础攻击力, at_least(0)), 基础护甲, 基础护甲穿透, (基础移动速度, between(0, 5000)), 基础韧性,
          护甲每级基础增长, 护甲每级随机增量Min, 护甲每级随机增量Max, 护甲层数每级加成, (属性_最大生命值, at_least(1)),
          属性_生命值, 属性_攻击力, 停止敌人移动时间, (冲刺中速度, between(0, 5000)), 是否有负面效果, 负面效果名称,
          对角色造成伤害时间, 是否无敌, 是否会被击退, (击退时间, at_least(0)), (击退速度, between(0, 5000)),
          是否可以被击飞, 是否可以被破掉霸体, 击飞力度, 击飞力度_垂直, 地面, 可跳穿平台, 角色, 墙壁, 检测跟地板位置,
          检测脚下距离, 平台偏移量, 检测前方是否有墙壁, 检测后方是否有墙壁, 检测后方是否有角色,
          检测是否到达近战攻击位置, 检测是否即将到达攻击位置, (扇形半径, positive), 扇形角度,
          (射线数量, between(1, 1000)), 火焰之力效果冷却时间, 火刃掌标记时间, 血量, 血量底, 血量显示, 血量隐藏时间,
          是否boss血量, boss血量);

}  // namespace ink
