// What running skills leave on the hero: the states that their countdowns end, the moves that carry her to a
// sword or an enemy, and the hooks that hurts, kills and fights call.
#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_states.h"
#include "game/sound/sound_controller.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

/// How close counts as arrived, for each move.
constexpr float kSwordArrival = 0.3f, kGhostStepArrival = 0.5f, kFirePalmArrival = 0.2f;
/// The sword intent: a share of the base attack, damage reduction, and a moment's safety.
constexpr float kSwordIntentAttackShare = 0.2f;
constexpr float kSwordIntentReduction = 30;
constexpr float kSwordIntentSafety = 1;
/// A shadow sword points down at first.
constexpr float kShadowSwordRotation = -90;

}  // namespace

// The table of states: every state registered once, and every hero's component a row of each.

namespace {

struct 登记的状态 {
  std::string_view name;
  技能状态定义 rules;
};

std::deque<登记的状态>& states() {
  static std::deque<登记的状态> table;
  return table;
}

StringMap<std::size_t>& places() {
  static StringMap<std::size_t> table;
  return table;
}

void refresh(角色_基础属性& stats, 角色属性 stat) {
  switch (stat) {
#define STAT(name, ...) \
  case 角色属性::name:  \
    return stats.角色##name##赋值();
#define TOTAL(name, ...) STAT(name)
#include "game/hero/hero_stats.inc"
  }
}

}  // namespace

detail::技能状态登记::技能状态登记(std::string_view 名称, 技能状态定义 定义) {
  if (!places().emplace(std::string(名称), states().size()).second) {
    log_error("技能状态重复: {}", 名称);
    return;
  }
  states().push_back({名称, std::move(定义)});
}

std::vector<技能状态> 新技能状态表() {
  std::vector<技能状态> rows;
  rows.reserve(states().size());
  for (const 登记的状态& state : states()) {
    rows.push_back({.定义 = &state.rules,
                    .持续时间 = state.rules.持续时间,
                    .加成值 = std::vector<float>(state.rules.加成.size(), 0.0f)});
  }
  return rows;
}

std::ptrdiff_t 技能状态序号(std::string_view 名称) {
  const auto place = places().find(名称);
  return place == places().end() ? -1 : static_cast<std::ptrdiff_t>(place->second);
}

float& 技能状态::加成(角色属性 属性) {
  for (std::size_t i = 0; 定义 && i < 定义->加成.size(); ++i) {
    if (定义->加成[i].属性 == 属性) return 加成值[i];
  }
  log_error("这个技能状态不加这项属性: {}", static_cast<int>(属性));
  static float nowhere;
  nowhere = 0;
  return nowhere;
}

float 技能状态::加成(角色属性 属性) const { return const_cast<技能状态&>(*this).加成(属性); }

void 技能状态::开始(角色_技能& 技能) {
  是否触发 = true;
  if (持续时间 > 0) 持续计时器.start(持续时间);
  if (定义 && 定义->效果 && 技能.角色通用脚本) set_active((*技能.角色通用脚本).*(定义->效果), true);
}

void 技能状态::结束(角色_技能& 技能) {
  是否触发 = false;
  持续计时器.stop();
  if (定义 && 定义->效果 && 技能.角色通用脚本) set_active((*技能.角色通用脚本).*(定义->效果), false);
  std::ranges::fill(加成值, 0.0f);
  刷新属性(技能);
}

void 技能状态::刷新属性(角色_技能& 技能) const {
  if (!定义 || !技能.角色基础属性) return;
  for (const 技能状态加成& bonus : 定义->加成) refresh(*技能.角色基础属性, bonus.属性);
}

技能状态& 角色_技能::状态(std::string_view 名称) {
  const std::ptrdiff_t place = 技能状态序号(名称);
  if (place >= 0 && place < std::ssize(状态表)) return 状态表[static_cast<std::size_t>(place)];
  log_error("没有这个技能状态: {}", 名称);
  static 技能状态 never;
  never = {};
  return never;
}

const 技能状态& 角色_技能::状态(std::string_view 名称) const { return const_cast<角色_技能&>(*this).状态(名称); }

void 角色_技能::on_frame() { 计时(); }

void 角色_技能::计时() {
  技能冷却计时器.tick();
  if (技能释放相同计时器.tick()) {
    记录上一个技能释放的名称.clear();
    刷新切换技能();
  }
  if (鬼影步防止有墙遮挡做的防护计时器.tick()) 鬼影步结束();
  技能1冷却计时器.tick();
  技能2冷却计时器.tick();
  if (const auto hud = find_status_hud()) {
    hud->技能1冷却当前时间 = 技能1冷却计时器.left();
    hud->技能2冷却当前时间 = 技能2冷却计时器.left();
    hud->技能冷却时间 = 技能冷却时间;
    hud->技能冷却当前时间 = 技能冷却计时器.left();
  }
  for (技能状态& state : 状态表) {
    const 技能状态定义& rules = *state.定义;
    if (rules.可以计时 && !rules.可以计时(*this)) continue;
    if (!state.持续计时器.tick()) continue;
    if (rules.到时) {
      rules.到时(*this, state);
    } else {
      state.结束(*this);
    }
  }
}

// Moves, after every frame's steps: each goes at most its speed times the frame's time.

void 角色_技能::on_late_frame() { 移动技能(); }

void 角色_技能::移动技能() {
  const auto move = [&](Vec2 target, float speed) {
    object().set_position(move_towards(position(), target, speed * frame_time()));
    return glm::distance(position(), target);
  };
  if (是否剑诀移动) {
    // A sword that has gone back to the pool, or never came, is reached at once.
    const bool sword_out = 记录剑诀的剑 && 记录剑诀的剑->active();
    if (!sword_out || move(记录剑诀的剑->position(), 剑诀移动速度) < kSwordArrival) {
      角色_通用操作& hero = *角色通用操作;
      object().set_layer(图层::角色);
      是否剑诀移动 = false;
      hero.是否攻击状态 = false;
      开启无敌(false);
      刚体->gravity_scale = hero.记录重力大小;
      hero.是否停止角色控制 = hero.是否播放击飞动画 = hero.是否播放受伤动画 = false;
      hero.角色停止移动并切换回闲置();
      剑诀取消效果();
    }
  }
  if (是否触发鬼影步 && move(记录鬼影步前往位置, 鬼影步移动速度) < kGhostStepArrival) 鬼影步结束();
  if (是否触发火刃掌移动 && move(记录火刃掌前往位置, 火刃掌移动速度) < kFirePalmArrival) 火刃掌结束();
}

void 角色_技能::剑诀触发效果() {
  技能状态& art = 状态("剑诀");
  art.持续计时器.stop();
  角色通用操作->角色停止移动并切换回闲置();
  刚体->gravity_scale = 0;
  刚体->velocity = {};
  角色通用操作->是否攻击状态 = true;
  是否剑诀移动 = true;
  art.是否触发 = false;
  object().set_layer(图层::角色_不与墙壁碰撞);
  开启无敌(true);
}

void 角色_技能::剑诀取消效果() {
  技能状态& art = 状态("剑诀");
  art.持续计时器.stop();
  art.是否触发 = false;
  if (记录剑诀的剑) 对象池::返回(记录剑诀的剑.get());
  记录剑诀的剑 = nullptr;
  art.结束(*this);
}

void 角色_技能::鬼影步结束() {
  if (const Handle<Object> ghost = 对象池::获得(池::鬼影步, 中点())) {
    const float size = ghost->local_scale().y;
    ghost->set_local_scale({object().local_scale().x > 0 ? size : -size, size});
  }
  角色通用操作->角色停止移动();
  开启无敌(false);
  角色通用操作->是否攻击状态 = false;
  鬼影步防止有墙遮挡做的防护计时器.stop();
  记录鬼影步前往位置 = {};
  // Or the hero would be dragged toward the world's origin for good.
  是否触发鬼影步 = false;
}

void 角色_技能::火刃掌结束() {
  是否触发火刃掌移动 = false;
  角色通用操作->角色停止移动();
  开启无敌(false);
  角色通用操作->是否攻击状态 = false;
  记录火刃掌前往位置 = {};
  object().set_layer(图层::角色);
  if (记录火刃掌标记敌人) 记录火刃掌标记敌人->火刃掌标记取消();
  记录火刃掌标记敌人 = nullptr;
}

// Hooks.

void 角色_技能::领悟剑意效果() {
  技能状态& intent = 状态("领悟剑意");
  中点文本("剑意");
  intent.开始(*this);
  音效控制器::播放释放技能();
  角色基础属性->开启无敌状态(kSwordIntentSafety, true);
  intent.加成(角色属性::攻击力) =
      static_cast<float>(static_cast<int>(static_cast<float>(角色基础属性->属性_基础攻击力) * kSwordIntentAttackShare));
  intent.加成(角色属性::免伤) = kSwordIntentReduction;
  intent.刷新属性(*this);
  角色通用脚本->剑意显示(intent.持续时间);
}

namespace {

/// A shadow sword at that point, tethered to the hero's middle, whose hits count for that slot.
Handle<Object> shadow_sword(Vec2 at, int slot, const Handle<Object>& middle) {
  const Handle<Object> sword = 对象池::获得(池::剑影的剑, at);
  if (!sword) return sword;
  if (const auto box = sword->get_in_children<角色攻击碰撞>()) box->手动传入技能序号 = slot;
  sword->set_local_rotation(kShadowSwordRotation);
  if (const auto homing = sword->get<剑影的剑>()) homing->前往位置 = middle;
  return sword;
}

}  // namespace

void 角色_技能::剑影的剑效果() {
  const int slot = 角色基础属性->技能序号;
  if (const Handle<Object> sword = shadow_sword(中点(), slot, 角色通用脚本->中点位置)) 记录剑影的剑.push_back(sword);
  状态("剑影").开始(*this);
  记录剑影效果中技能序号 = slot;
}

void 角色_技能::受伤时生成效果(int 伤害) {
  for (技能状态& state : 状态表) {
    if (state.是否触发 && state.定义->受伤时) state.定义->受伤时(*this, state, 伤害);
  }
}

void 角色_技能::击败敌人生成效果(Vec2 敌人中心位置) {
  for (技能状态& state : 状态表) {
    if (state.是否触发 && state.定义->击败敌人时) state.定义->击败敌人时(*this, state, 敌人中心位置);
  }
}

// The Heroine's states. The order of the rows is the order in which their bonuses join each stat's list.

/// The sword intent: more attack and less damage taken for a while.
SKILL_STATE(领悟剑意,
            {.持续时间 = 6, .加成 = {{角色属性::攻击力, "领悟剑意攻击力加成"}, {角色属性::免伤, "领悟剑意免伤"}}});

/// The ghost step's life steal, which outlasts its dash.
SKILL_STATE(鬼影步, {.持续时间 = 3, .加成 = {{角色属性::生命偷取, "鬼影步生命偷取加成"}}});

/// The sword art: on while its sword is out. The cast adds speed and life steal and starts the countdown, which runs
/// only while she is free to fly, and then flies her back to the sword; the bonuses go with the sword.
SKILL_STATE(剑诀, {.持续时间 = 5,
                   .加成 = {{角色属性::移动速度, "剑诀移动速度加成"}, {角色属性::生命偷取, "剑诀生命偷取加成"}},
                   .可以计时 =
                       [](const 角色_技能& s) {
                         const 角色_通用操作& hero = *s.角色通用操作;
                         return !UI界面通用::是否打开UI界面 && !hero.是否攻击状态 && !hero.是否冲刺中;
                       },
                   .到时 = [](角色_技能& s, 技能状态&) { s.剑诀触发效果(); }});

/// Shadow swords: kills while they hang add more where the enemy fell; when the time is up they all home on her.
SKILL_STATE(剑影, {.持续时间 = 2,
                   .到时 =
                       [](角色_技能& s, 技能状态& state) {
                         state.结束(s);
                         for (const Handle<Object>& sword : s.记录剑影的剑) {
                           if (const auto homing = sword ? sword->get<ink::剑影的剑>() : Handle<ink::剑影的剑>{})
                             homing->开启追踪();
                         }
                         s.记录剑影的剑.clear();
                       },
                   .击败敌人时 =
                       [](角色_技能& s, 技能状态&, Vec2 at) {
                         if (const Handle<Object> sword =
                                 shadow_sword(at, s.记录剑影效果中技能序号, s.角色通用脚本->中点位置))
                           s.记录剑影的剑.push_back(sword);
                       }});

}  // namespace ink
