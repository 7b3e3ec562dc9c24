// How a ridden mount fights: its tap and hold attacks, the deer's dash, the passives its name gives it, the shots
// that the vehicles fire by themselves, and its look for the nearest enemy.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_hit_box.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/mount_shots.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"
#include "game/summons/fan_detection.h"
#include "game/summons/lock_on.h"

namespace ink {

namespace {

// Turns presses, animation events, timers and contacts into pooled shots and hit boxes for
// whichever mount is ridden. The name is looked up as a family, which picks the broad behaviour,
// while single names are tested again for their own extras. 攻击 and 攻击抬手 bracket a held attack; a
// tapped one ends when the animation reports back through handle_attack_event. Volleys run as
// routines that wait between shots, and auto_attack and tick_attack_timers drive whatever repeats.
// The passives share one cooldown, 被动冷却计时器, and aimed shots read the enemy that 扇形检测近距离前方敌人 last
// stored.
enum class 家族 { 其他, 青龙, 虎蛟, 火龙, 麒麟, 鸡, 鹿, 卡皮巴拉, 鲲, 饕餮, 御剑飞行, 小飞机, 操纵机器人 };

struct 成员 {
  std::string_view 名称;
  家族 family;
};

// These strings are compared exactly with 坐骑名称, and several of them are tested again by literal
// name further down, so renaming a mount means changing both places.
constexpr 成员 kMembers[] = {
    {"小青龙", 家族::青龙},
    {"青龙幼仔", 家族::青龙},
    {"青龙", 家族::青龙},
    {"虎蛟", 家族::虎蛟},
    {"雷霆虎蛟", 家族::虎蛟},
    {"混沌虎蛟", 家族::虎蛟},
    {"小火龙", 家族::火龙},
    {"火龙幼仔", 家族::火龙},
    {"炎龙之王", 家族::火龙},
    {"小麒麟", 家族::麒麟},
    {"麒麟幼仔", 家族::麒麟},
    {"圣麒麟", 家族::麒麟},
    {"鸡霸天下", 家族::鸡},
    {"鸡你太美", 家族::鸡},
    {"雷霆战鸡", 家族::鸡},
    {"鹿神", 家族::鹿},
    {"森林守护神", 家族::鹿},
    {"林间巡游者", 家族::鹿},
    {"水豚行者", 家族::卡皮巴拉},
    {"卡皮巴拉", 家族::卡皮巴拉},
    {"天界卡皮巴拉", 家族::卡皮巴拉},
    {"鲲", 家族::鲲},
    {"星辉鲲", 家族::鲲},
    {"九天鲲鹏", 家族::鲲},
    {"饕餮", 家族::饕餮},
    {"御剑飞行", 家族::御剑飞行},
    {"小飞机", 家族::小飞机},
    {"操纵机器人", 家族::操纵机器人},
};

// A name that is not in the table falls to 其他, which no switch below handles, so such a mount gets
// no family attack instead of an error.
家族 family_of(std::string_view name) {
  for (const 成员& member : kMembers) {
    if (member.名称 == name) return member.family;
  }
  return 家族::其他;
}

/// What each family throws from the pool, as its attacks and passives below have it.
constexpr std::pair<家族, 池> kThrown[] = {
    {家族::青龙, 池::雷霆战鸡雷电},     {家族::青龙, 池::骑宠龙卷风},
    {家族::虎蛟, 池::雷霆战鸡雷电},     {家族::虎蛟, 池::混沌雷球},
    {家族::火龙, 池::骑宠火焰},         {家族::火龙, 池::骑宠流星},
    {家族::麒麟, 池::麒麟印记},         {家族::鸡, 池::雷霆战鸡雷电},
    {家族::鸡, 池::钢铁之翼},           {家族::鹿, 池::箭特效},
    {家族::鹿, 池::鹿神光箭},           {家族::卡皮巴拉, 池::天界之光},
    {家族::鲲, 池::鲲攻击气泡},         {家族::鲲, 池::技能爆炸攻击},
    {家族::鲲, 池::星光攻击},           {家族::鲲, 池::虚空咬击},
    {家族::御剑飞行, 池::飞剑},         {家族::小飞机, 池::小飞机子弹},
    {家族::操纵机器人, 池::小飞机子弹},
};
/// The divine beasts' blessings strike with these whichever beast is ridden.
constexpr 池 kAnyBeastThrows[] = {池::天劫游龙雷霆, 池::神兽雷击};

// Built at compile time: each kind goes in once, though 雷霆战鸡雷电 stands in three rows and 小飞机子弹 in
// two. The 19 rows thus give 16 distinct kinds, plus the 2 for any beast. Adding a new kind to
// kThrown means raising the 16; a count that does not match reaches the throw, which a constant
// expression may not do, and the build stops.
constexpr auto kAllThrown = [] {
  std::array<池, std::size(kAnyBeastThrows) + 16> all{};
  size_t count = 0;
  for (const 池 kind : kAnyBeastThrows) all[count++] = kind;
  for (const auto& [family, kind] : kThrown) {
    if (std::find(all.begin(), all.begin() + count, kind) == all.begin() + count) all[count++] = kind;
  }
  if (count != all.size()) throw "the count of distinct blows is out of date";
  return all;
}();

// The kun's first bubble comes this soon after the press, so that a quick tap blows none.
constexpr float kFirstBubble = 0.05f;
constexpr float kVolleyGap = 0.05f;
constexpr float kCelestialLightHeight = 3;
constexpr float kQilinMarkHeight = 2.12f;
constexpr float kAzureLightningChance = 0.3f;
constexpr float kSwordAimLowest = 0.1f, kSwordAimHighest = 0.5f;
constexpr int kPlaneSpread = 5, kRobotSpread = 15;
constexpr float kRobotShake = 0.3f, kRobotShakeStrength = 0.15f;
constexpr float kStampShake = 0.5f, kStampShakeStrength = 0.3f;
constexpr float kStampVolume = 0.2f, kTongueVolume = 0.5f;
constexpr float kLightningSpread = 2;
constexpr float kArrowSpread = 0.6f;
constexpr int kVolley = 4, kBigVolley = 6;
constexpr float kLightArrowReach = 8, kLightArrowHeight = 1;
constexpr float kMeteorSpread = 4;
constexpr int kMeteorLowest = 7, kMeteorHighest = 10;

float degrees_to(Vec2 from, Vec2 to) { return to_degrees(std::atan2(to.y - from.y, to.x - from.x)); }

/// A point about a target: up to `spread` either side, and a little above it.
Vec2 around(Vec2 target, float spread) {
  return {target.x + dice().fraction(-spread, spread), target.y + dice().fraction(0.3f, 1)};
}

// Passes on the skill slot and none of the mount's numbers, unlike 赋值属性. An empty handle or a shot
// without a hit box is passed over quietly.
void write_skill_slot(const Handle<Object>& shot, int slot) {
  if (!shot) return;
  if (const auto hit_box = shot->get_in_children<角色攻击碰撞>()) hit_box->手动传入技能序号 = slot;
}

// The target is a fixed point, not the enemy itself, so a shot keeps its aim when the enemy moves
// or dies.
void lock_on(const Handle<Object>& shot, Vec2 target) {
  if (!shot) return;
  if (const auto mover = shot->get<追踪锁定移动>()) mover->传入目标位置 = target;
}

}  // namespace

// An unknown name still gets the two kinds that any beast can throw.
std::vector<池> 坐骑投掷物(std::string_view 坐骑名称) {
  std::vector<池> kinds(std::begin(kAnyBeastThrows), std::end(kAnyBeastThrows));
  const 家族 family = family_of(坐骑名称);
  for (const auto& [thrower, kind] : kThrown) {
    if (thrower == family) kinds.push_back(kind);
  }
  return kinds;
}

std::span<const 池> 全部坐骑投掷物() { return kAllThrown; }

bool 坐骑_控制::has_attack_point() const {
  if (!攻击位置) log_warning("坐骑 {} 没有攻击位置，这次攻击不发出", 坐骑名称);
  return 攻击位置;
}

// Zero without a blessing, so counts such as power + 3 fall back to their base number.
int 坐骑_控制::creation_power() const { return 角色祝福 ? 角色祝福->造物本源之力数量() : 0; }

// Tests and starts the cooldown in one call. Callers put it last in their conditions, because a
// true result has already used up the passive even if nothing is then thrown.
bool 坐骑_控制::spend_passive() {
  if (被动冷却计时器.running()) return false;
  被动冷却计时器.start(被动冷却时间);
  return true;
}

void 坐骑_控制::赋值属性(Object& 物体, float 攻击力倍数) {
  const auto hit_box = 物体.get_in_children<角色攻击碰撞>();
  if (!hit_box) return log_warning("{} 没有 角色攻击碰撞，坐骑 {} 的数值没有给它", 物体.name(), 坐骑名称);
  // The cast drops the fraction: an attack of 25 at a multiplier of 0.5 gives 12.
  hit_box->攻击力 = static_cast<int>(static_cast<float>(当前攻击力) * 攻击力倍数);
  hit_box->暴击率 = 当前暴击率;
  hit_box->护甲穿透 = 当前护甲穿透;
  hit_box->坐骑名称 = 坐骑名称;
}

// The member pointer picks which flame of the common script to light. The sound timer started here
// is what lets tick_attack_timers repeat the sound while a tiger jiao keeps breathing.
void 坐骑_控制::breathe(Handle<Object> 坐骑通用::*flame) {
  if (坐骑通用脚本) {
    set_active(坐骑通用脚本.get()->*flame, true);
    坐骑通用脚本->坐骑攻击碰撞显示(技能序号);
  }
  音效控制器::播放施放火焰(1);
  持续播放音效计时器.start(持续播放音效时间);
}

// Handles the press for both kinds of mount. A held attack lasts until 攻击抬手, a tapped one until
// its animation ends.
void 坐骑_控制::攻击() {
  if (!steerable() || 是否停止坐骑操作 || 是否开始驯化游戏) return;
  是否冲刺中 = false;
  刚体->velocity = {};
  const 家族 family = family_of(坐骑名称);

  if (是否可以长按攻击) {
    switch (family) {
      case 家族::操纵机器人:
        是否边移动边攻击 = 输入左右按键 != 0;
        play_looping(是否边移动边攻击 ? "攻击/攻击_移动中" : "攻击/攻击_1");
        break;
      case 家族::鲲:
        if (自动攻击计时器.idle()) 自动攻击计时器.start(kFirstBubble);
        break;
      case 家族::虎蛟:
        breathe(&坐骑通用::蓝色喷火特效);
        // Halved from the recorded speed, not the current one, so pressing again cannot halve it
        // twice: a recorded 8 gives 4 each time.
        属性_移动速度x = 记录移动速度x / 2;
        属性_移动速度y = 记录移动速度y / 2;
        break;
      case 家族::火龙: breathe(&坐骑通用::红色喷火特效); break;
      default: break;
    }
    // Also keeps the tap branch below from running on the same press when a mount allows both.
    是否攻击状态 = true;
    是否播放移动动画 = false;
  }

  if (是否可以点击攻击 && !是否攻击状态) {
    ++攻击次数;
    重置攻击次数计时器.start(重置攻击次数时间);
    刚体->velocity = {};
    是否攻击状态 = true;
    // These families stand still for the whole swing. 是否停止坐骑操作 also turns away further presses, so
    // the animation must send 攻击状态结束, or the mount stays locked.
    if (family == 家族::饕餮 || family == 家族::鸡 || family == 家族::卡皮巴拉 || family == 家族::鹿) {
      是否停止坐骑操作 = true;
      play_once("攻击/攻击_1");
      是否边移动边攻击 = false;
    }
    if (family == 家族::卡皮巴拉) {
      音效控制器::播放卡皮巴拉攻击();
      // The name is tested first, so the other capybaras never start the cooldown here.
      if (坐骑名称 == "天界卡皮巴拉" && spend_passive()) {
        if (const auto light = 对象池::获得(池::天界之光, position() + Vec2{0, kCelestialLightHeight})) {
          赋值属性(*light, 1);
        }
      }
    }
  }

  if (family == 家族::麒麟 && !是否开启自毁模式 && !是否神兽未驯化 && !是否在主城自动移动) {
    UI界面通用::UI提示(translate("UI提示_火焰"));
    if (坐骑通用脚本) {
      set_active(坐骑通用脚本->大火焰, true);
      坐骑通用脚本->坐骑攻击碰撞显示(技能序号);
    }
    音效控制器::播放释放技能();
    是否攻击自毁模式 = true;
    // A countdown that runs already goes on; one with no time left ends at the next step rather than never.
    if (自动销毁计时器.idle()) 自动销毁计时器.start(std::max(static_cast<float>(当前生命值), kStepLength));
  }
}

// Undoes what a held attack switched on, family by family. Mounts that only tap return at once, as
// their animation event ends the attack.
void 坐骑_控制::攻击抬手() {
  if (!是否切换到坐骑控制 || 是否停止坐骑操作 || !是否可以长按攻击) return;
  play_looping("idle");
  是否攻击状态 = 是否边移动边攻击 = false;
  是否播放跳跃动画 = 是否播放落下动画 = false;
  switch (family_of(坐骑名称)) {
    // Also cancels a first bubble that is still waiting, which is how a quick tap blows none.
    case 家族::鲲: 自动攻击计时器.stop(); break;
    case 家族::虎蛟:
      if (坐骑通用脚本) {
        set_active(坐骑通用脚本->蓝色喷火特效, false);
        坐骑通用脚本->坐骑攻击碰撞隐藏();
      }
      属性_移动速度x = 记录移动速度x;
      属性_移动速度y = 记录移动速度y;
      持续播放音效计时器.stop();
      break;
    case 家族::火龙:
      if (坐骑通用脚本) {
        set_active(坐骑通用脚本->红色喷火特效, false);
        坐骑通用脚本->坐骑攻击碰撞隐藏();
      }
      持续播放音效计时器.stop();
      break;
    default: break;
  }
}

// Starts the deer's dash animation and gives no speed here; the standing velocity is cleared
// first.
void 坐骑_控制::冲刺() {
  if (!steerable() || 是否停止坐骑操作 || 是否攻击状态 || 是否开始驯化游戏) return;
  if (family_of(坐骑名称) != 家族::鹿) return;
  刚体->velocity = {};
  是否播放移动动画 = false;
  play_once("冲刺");
}

void 坐骑_控制::end_attack() {
  是否停止坐骑操作 = 是否攻击状态 = 是否播放移动动画 = false;
  是否播放跳跃动画 = 是否播放落下动画 = false;
  // The count runs one past the maximum before it returns to 0. With a maximum of 3, the taps
  // count 1, 2, 3, 4 and then start over, so 射箭, which tests for equality, looses its big volley
  // on one tap in four.
  if (攻击次数 > 最大攻击次数) 攻击次数 = 0;
}

// Returns false for an event it does not know, so the caller can tell that it was not handled. The
// names must match those in the animation data exactly.
bool 坐骑_控制::handle_attack_event(const std::string& event) {
  if (event == "攻击状态结束") {
    end_attack();
  } else if (event == "collider") {
    if (坐骑通用脚本) 坐骑通用脚本->坐骑攻击碰撞显示(技能序号);
    if (坐骑名称 == "雷霆战鸡") start(雷霆战鸡雷电连击());
    // Only a first look at the cooldown. The routine spends it after it has found an enemy, so a
    // swing at nothing leaves the passive ready.
    if (坐骑名称 == "鸡霸天下" && 被动冷却计时器.idle()) start(钢铁之翼连击());
  } else if (event == "collider_over") {
    if (坐骑通用脚本) 坐骑通用脚本->坐骑攻击碰撞隐藏();
  } else if (event == "箭特效") {
    start(射箭(是否面向右() ? 0 : 180));
  } else if (event == "操纵机器人子弹") {
    fire_robot_gun();
  } else if (event == "抖动") {
    场景控制器::相机抖动(kStampShake, kStampShakeStrength);
  } else if (event == "砸地") {
    音效控制器::播放砸地(kStampVolume);
  } else if (event == "鸡攻击") {
    音效控制器::播放鸡攻击();
  } else if (event == "机器人走路") {
    音效控制器::播放机器人走路音效();
  } else if (event == "吐舌头攻击音效") {
    音效控制器::播放吐舌头攻击(kTongueVolume);
  } else {
    return false;
  }
  return true;
}

// Fires one bullet more than the blessing's power, so 0 gives one and 2 give three, each turned by
// up to 15 whole degrees either way. The screen shakes once for the whole burst.
void 坐骑_控制::fire_robot_gun() {
  const Vec2 muzzle = 获取骨骼位置("攻击位置1");
  const float angle = 是否面向右() ? 0.0f : 180.0f;
  for (int i = 0; i <= creation_power(); ++i) {
    const float spread = static_cast<float>(dice().whole(-kRobotSpread, kRobotSpread));
    write_skill_slot(对象池::获得(池::小飞机子弹, muzzle, {.移动角度 = angle + spread}), 技能序号);
    音效控制器::播放子弹(1);
  }
  场景控制器::相机抖动(kRobotShake, kRobotShakeStrength);
}

void 坐骑_控制::follow_robot_gun() {
  if (!是否攻击状态 || family_of(坐骑名称) != 家族::操纵机器人) return;
  const bool walking = 输入左右按键 != 0;
  // Leaves the animation alone while nothing has changed; calling play_looping again each time
  // could restart it.
  if (walking == 是否边移动边攻击) return;
  是否边移动边攻击 = walking;
  play_looping(walking ? "攻击/攻击_移动中" : "攻击/攻击_1");
}

// Four bolts plus the blessing's power. The attack point is checked and read again after each
// wait, as it may be gone by then, and so the bolts follow a moving mount.
Routine 坐骑_控制::雷霆战鸡雷电连击() {
  if (!has_attack_point()) co_return;
  const int count = creation_power() + 4;
  for (int i = 0; i < count; ++i) {
    if (!攻击位置) co_return;
    const Vec2 from = 攻击位置->position();
    if (const auto bolt =
            对象池::获得(池::雷霆战鸡雷电, {from.x + dice().fraction(-kLightningSpread, kLightningSpread), from.y})) {
      赋值属性(*bolt, 0.5f);
    }
    co_await seconds(kVolleyGap);
  }
}

Routine 坐骑_控制::钢铁之翼连击() {
  // The cooldown comes last, so a missing enemy or attack point does not cost it.
  if (!是否发现敌人 || !检测敌人位置 || !has_attack_point() || !spend_passive()) co_return;
  // Copied before the first wait, so the later wings do not depend on the enemy still being there.
  const Vec2 enemy = 检测敌人位置->position();
  const int count = creation_power() + 6;
  for (int i = 0; i < count; ++i) {
    if (!攻击位置) co_return;
    const auto wing = 对象池::获得(池::钢铁之翼, 攻击位置->position());
    if (wing) 赋值属性(*wing, 0.5f);
    lock_on(wing, around(enemy, 1));
    co_await seconds(kVolleyGap);
  }
}

// The angle is fixed when the volley starts, so turning round midway does not bend it. One arrow
// leaves at once and the rest follow: without the blessing that makes 5 in all, or 7 on the big
// volley.
Routine 坐骑_控制::射箭(float 角度) {
  if (!has_attack_point()) co_return;
  int volley = kVolley;
  if (攻击次数 == 最大攻击次数) {
    volley = kBigVolley;
    if (坐骑名称 == "鹿神") start(鹿神光箭连击(3));
    if (坐骑名称 == "森林守护神") start(鹿神光箭连击(5));
  }
  // The first arrow is dealt the mount's values too, or it hits with whatever its pooled copy held last.
  if (const auto first = 对象池::获得(池::箭特效, 攻击位置->position(), {.移动角度 = 角度})) 赋值属性(*first, 1);
  const int more = volley + creation_power();
  for (int i = 0; i < more; ++i) {
    音效控制器::播放射箭();
    co_await seconds(kVolleyGap);
    if (!攻击位置) co_return;
    const Vec2 at = 攻击位置->position() + Vec2{0, dice().fraction(-kArrowSpread, kArrowSpread)};
    if (const auto arrow = 对象池::获得(池::箭特效, at, {.移动角度 = 角度})) 赋值属性(*arrow, 1);
  }
}

// Starts the cooldown without asking whether it is running, since the tap count decides when this
// comes.
Routine 坐骑_控制::鹿神光箭连击(int 数量) {
  if (!has_attack_point()) co_return;
  被动冷却计时器.start(被动冷却时间);
  const float ahead = 是否面向右() ? kLightArrowReach : -kLightArrowReach;
  // With no enemy in sight the arrows go to a point ahead: a mount at (10, 2) facing left aims at
  // (2, 3).
  const Vec2 target =
      是否发现敌人 && 检测敌人位置 ? 检测敌人位置->position() : position() + Vec2{ahead, kLightArrowHeight};
  const int count = 数量 + creation_power();
  for (int i = 0; i < count; ++i) {
    if (!攻击位置) co_return;
    const auto arrow = 对象池::获得(池::鹿神光箭, 攻击位置->position());
    if (arrow) 赋值属性(*arrow, 0.3f);
    lock_on(arrow, around(target, 2));
    co_await seconds(kVolleyGap);
  }
}

void 坐骑_控制::auto_attack() {
  if (!自动攻击计时器.tick()) return;
  const int power = creation_power();
  switch (family_of(坐骑名称)) {
    case 家族::御剑飞行: {
      // Started again before the checks, so the cycle goes on while there is no enemy to shoot at.
      自动攻击计时器.start(自动攻击时间);
      if (!是否发现敌人 || !检测敌人位置 || !has_attack_point()) return;
      const Vec2 from = 攻击位置->position();
      for (int i = 0; i <= power; ++i) {
        const Vec2 aim = 检测敌人位置->position() + Vec2{0, dice().fraction(kSwordAimLowest, kSwordAimHighest)};
        // Always written: slot 0 too, or the sword keeps the enchantments of its last use.
        write_skill_slot(对象池::获得(池::飞剑, from, {.移动角度 = degrees_to(from, aim)}), 技能序号);
      }
      return;
    }
    case 家族::小飞机: {
      自动攻击计时器.start(自动攻击时间);
      if (!has_attack_point()) return;
      // Facing left adds half a turn to the mount's tilt: a rotation of 10 gives a heading of 190.
      const float heading = object().local_rotation() + (是否面向右() ? 0.0f : 180.0f);
      const Vec2 from = 攻击位置->position();
      if (power == 0) {
        write_skill_slot(对象池::获得(池::小飞机子弹, from, {.移动角度 = heading}), 技能序号);
      } else {
        for (int i = 0; i <= power; ++i) {
          const float spread = static_cast<float>(dice().whole(-kPlaneSpread, kPlaneSpread));
          write_skill_slot(对象池::获得(池::小飞机子弹, from, {.移动角度 = heading + spread}), 技能序号);
        }
      }
      音效控制器::播放微型机器人子弹();
      return;
    }
    case 家族::鲲: {
      // Returns before the timer is started again, so the bubbles stop with the attack.
      if (!是否攻击状态) return;
      自动攻击计时器.start(自动攻击时间);
      if (!has_attack_point()) return;
      const auto bubble = 对象池::获得(池::鲲攻击气泡, 攻击位置->position());
      if (!bubble) return;
      // The bubble takes its numbers through its own component, and the attack value goes in
      // unscaled.
      if (const auto kun = bubble->get<鲲攻击气泡>()) {
        kun->传入坐骑名称 = 坐骑名称;
        kun->传入攻击力 = 当前攻击力;
        kun->传入暴击率 = 当前暴击率;
        kun->传入护甲穿透 = 当前护甲穿透;
      }
      return;
    }
    default: return;
  }
}

void 坐骑_控制::tick_attack_timers() {
  if (重置攻击次数计时器.tick()) 攻击次数 = 0;
  if (持续播放音效计时器.tick() && family_of(坐骑名称) == 家族::虎蛟 && 是否攻击状态) {
    音效控制器::播放施放火焰(1);
    持续播放音效计时器.start(持续播放音效时间);
  }
  if (被动冷却计时器.tick()) {
    // Started again before the passive runs. Without 是否自动开启被动 the cooldown just ends and waits for
    // the next spend_passive.
    if (是否自动开启被动) 被动冷却计时器.start(被动冷却时间);
    run_passive();
  }
  if (天劫游龙自动攻击计时器.tick()) {
    // Goes on only while the blessing is equipped; once it is taken off, the running timer may
    // strike one last time and then rests.
    if (角色祝福 && 角色祝福->是否装备祝福_天劫游龙) 天劫游龙自动攻击计时器.start(天劫游龙自动攻击时间);
    if (是否发现敌人 && 检测敌人位置) 对象池::获得(池::天劫游龙雷霆, 检测敌人位置->position());
  }
}

void 坐骑_控制::run_passive() {
  if (坐骑名称 != "小火龙" && 坐骑名称 != "炎龙之王") return;
  if (const auto flame = 对象池::获得(池::骑宠火焰, position())) 赋值属性(*flame, 0.3f);
  if (坐骑名称 != "炎龙之王") return;
  // Both angles point down and forward, mirrored about straight down at -90 degrees.
  const float angle = 是否面向右() ? -60.0f : -120.0f;
  for (int i = 0; i < creation_power() + 3; ++i) {
    const Vec2 at = position() + Vec2{dice().fraction(-kMeteorSpread, kMeteorSpread),
                                      static_cast<float>(dice().whole(kMeteorLowest, kMeteorHighest))};
    if (const auto meteor = 对象池::获得(池::骑宠流星, at, {.移动角度 = angle})) 赋值属性(*meteor, 0.5f);
  }
}

// Lets a ridden azure dragon hurt what it flies into, for as long as there is movement input. The
// hit box is switched only when that changes.
void 坐骑_控制::show_azure_hit_box() {
  if (是否在主城自动移动 || family_of(坐骑名称) != 家族::青龙 || !坐骑通用脚本) return;
  const bool moving = 是否切换到坐骑控制 && 输入移动 != Vec2{};
  if (moving == 是否显示攻击碰撞) return;
  是否显示攻击碰撞 = moving;
  if (moving) {
    坐骑通用脚本->坐骑攻击碰撞显示(技能序号);
  } else {
    坐骑通用脚本->坐骑攻击碰撞隐藏();
  }
}

// A touch can set off several effects. The azure family's lightning has a 30 percent chance and
// ignores the cooldown, while the tornadoes and the tiger jiaos' strikes must spend it.
void 坐骑_控制::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::敌人)) return;
  const Vec2 enemy = other.position();
  const auto strike = [&](池 kind, float multiplier) {
    if (const auto shot = 对象池::获得(kind, enemy)) 赋值属性(*shot, multiplier);
  };
  if (坐骑名称 == "雷霆虎蛟" && spend_passive()) strike(池::雷霆战鸡雷电, 0.5f);
  if (坐骑名称 == "混沌虎蛟" && spend_passive()) strike(池::混沌雷球, 0.3f);
  if (family_of(坐骑名称) != 家族::青龙) return;
  if (dice().chance(kAzureLightningChance)) strike(池::雷霆战鸡雷电, 0.8f);
  int tornadoes = 0;
  if (坐骑名称 == "小青龙") tornadoes = creation_power() + 1;
  if (坐骑名称 == "青龙") tornadoes = creation_power() + 3;
  // The zero test comes first, so 青龙幼仔, which has no tornadoes, does not start a cooldown for
  // nothing.
  if (tornadoes == 0 || !spend_passive()) return;
  for (int i = 0; i < tornadoes; ++i) strike(池::骑宠龙卷风, 1);
}

void 坐骑_控制::击中敌人被动(敌人_基础属性& 传入敌人) {
  if (坐骑名称 != "圣麒麟" || !spend_passive()) return;
  const Vec2 at = 传入敌人.position() + Vec2{0, kQilinMarkHeight};
  if (const auto mark = 对象池::获得(池::麒麟印记, at)) 赋值属性(*mark, 1);
}

// Keeping the blessing here is also what lets creation_power add shots to the volleys.
void 坐骑_控制::天劫游龙效果(角色_祝福& 传入祝福) {
  角色祝福 = 传入祝福;
  if (传入祝福.是否装备祝福_天劫游龙) 天劫游龙自动攻击计时器.start(天劫游龙自动攻击时间);
}

void 坐骑_控制::生成神兽雷击(Vec2 位置) {
  if (const auto bolt = 对象池::获得(池::神兽雷击, 位置)) 赋值属性(*bolt, 1);
}

// Casts rays evenly across the fan and stores the nearest hit. Both fields are written on every
// call, so an enemy that has left the fan does not linger as a target.
void 坐骑_控制::扇形检测近距离前方敌人() {
  // No enemy comes to the hub.
  if (wandering_alone()) {
    是否发现敌人 = false;
    检测敌人位置 = nullptr;
    return;
  }
  const Vec2 from = position();
  const Vec2 facing = facing_of(object());
  RayHit nearest;
  float nearest_distance = 0;
  for (int ray = 0; ray < std::max(射线数量, 1); ++ray) {
    // A single ray goes straight ahead.
    const float turn =
        射线数量 > 1 ? static_cast<float>(ray) * 近距离扇形角度 / static_cast<float>(射线数量 - 1) - 近距离扇形角度 / 2
                     : 0;
    const RayHit hit = raycast(from, rotated(facing, turn), 近距离扇形半径, 敌人);
    if (!hit) continue;
    const float distance = length(hit.point - from);
    // The first hit is taken whatever its distance, and on a tie the earlier ray stays. Distance
    // runs to the point hit, so a large enemy counts from its near edge.
    if (!nearest || distance < nearest_distance) {
      nearest = hit;
      nearest_distance = distance;
    }
  }
  是否发现敌人 = static_cast<bool>(nearest);
  检测敌人位置 = nearest.object();
}

}  // namespace ink
