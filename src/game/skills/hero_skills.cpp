/*
 * Takes a skill from the button press to its effect. The carried bag asks for energy and the fixed
 * slots for their own cooldowns, but both end in `技能`, which holds the hero still, records the
 * skill's name and starts its clip unless the skill's row declines it. The clip then drives the
 * cast: its events reach `HandleAnimationEvent`, which runs the rows, starts and stops dashes and
 * turns the rotation.
 */
#include "game/skills/hero_skills.h"

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/audio/sound.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/controls/player_input_system.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_moves.h"
#include "game/skills/skill_states.h"
#include "game/sound/sound_controller.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

/// By then the stats have been read back from the slot.
constexpr float kDisplayDelay = 0.3f;
/// Casting the skill cast last costs two pips, any other one.
constexpr int kCost = 1, kRepeatCost = 2;
/// However short the cooldown reduction makes a fixed slot's cooldown.
constexpr float kShortestFixedCooldown = 1;
constexpr std::string_view kClipPrefix = "skill/skill_";
/// A skill's own events are "技能_" and the skill's name.
constexpr std::string_view kEventPrefix = "技能_";

}  // namespace

void 角色_技能::on_assembled() {
  角色基础属性 = get<角色_基础属性>();
  角色通用操作 = get<角色_通用操作>();
  角色祝福 = get<角色_祝福>();
  刚体 = get<Body>();
  skeletonAnimation = get<Skeleton>();
  if (角色基础属性) 角色通用脚本 = 角色基础属性->角色通用脚本;
  if (!角色通用脚本) 角色通用脚本 = get<角色通用>();

  // What running skills add to the hero's stats, each bonus under its own name.
  const auto stats = 角色基础属性;
  if (!stats) return;
  for (std::size_t place = 0; place < 状态表.size(); ++place) {
    const std::vector<技能状态加成>& bonuses = 状态表[place].定义->加成;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
      // The callback holds two indexes and reads the current value whenever it is called. The rows
      // of 状态表 and the entries of 加成值 must therefore keep the order they have here.
      stats->加成(bonuses[i].属性).添加(bonuses[i].名称, *this, [place, i](const 角色_技能& skills) {
        return skills.状态表[place].加成值[i];
      });
    }
  }
}

void 角色_技能::on_create() {
  if (skeletonAnimation) skeletonAnimation->events.subscribe(this, &角色_技能::HandleAnimationEvent);
}

void 角色_技能::on_start() {
  if (!角色通用脚本) 角色通用脚本 = 角色基础属性->角色通用脚本;
  if (局内状态::是否正在战斗中) 存储控制器::读取角色技能(*this);
  存储控制器::读取角色召唤符(*this);
  if (const auto hud = find_status_hud()) {
    hud->刷新角色技能显示(技能1, 技能2);
    hud->刷新角色骑宠显示(当前召唤符);
  }
  after(seconds(kDisplayDelay), [this] {
    刷新切换技能();
    if (const auto hud = find_status_hud()) hud->刷新角色当前能量显示(角色基础属性->属性_当前能量);
  });
  // The hub always keeps level 1.
  if (!局内状态::是否正在战斗中) after(seconds(kDisplayDelay), [] { 存储控制器::保存角色技能附魔重置(); });
  场景控制器::刷新当前祝福背包(角色通用操作->角色名称, 当前召唤符 != nullptr);
}

// The bonuses were added with this component as their owner, and their callbacks read its 状态表, so
// they must go when it goes.
void 角色_技能::on_destroy() {
  if (角色基础属性) 角色基础属性->移除加成(*this);
}

void 角色_技能::输入操作(PlayerInputSystem& 输入) {
  输入.GamePlay.技能1.started.subscribe(this, &角色_技能::施放技能);
  输入.GamePlay.技能2.started.subscribe(this, &角色_技能::召唤骑宠);
  // The keys of the fixed slots, unlike their touch buttons, belong to the pages while one is open.
  输入.GamePlay.固定技能1.started.subscribe(this, [this] {
    if (!UI界面通用::是否打开UI界面) 施放技能1();
  });
  输入.GamePlay.固定技能2.started.subscribe(this, [this] {
    if (!UI界面通用::是否打开UI界面) 施放技能2();
  });
}

// Casting.

bool 角色_技能::是否无法施放() const {
  const 角色_通用操作& hero = *角色通用操作;
  return hero.是否攻击状态 || 角色基础属性->是否死亡 || hero.是否停止角色控制 ||
         hero.当前控制 == 控制对象::宝藏猎人机器;
}

void 角色_技能::施放技能() {
  if (是否无法施放() || UI界面通用::是否打开UI界面) return;
  const int slot = 角色基础属性->技能序号;
  const auto& carried = 背包::技包_当前携带().物品列表;
  struct 技能* const skill = slot >= 0 && slot < static_cast<int>(carried.size()) ? carried[slot] : nullptr;
  if (!skill) return UI界面通用::UI提示(translate("UI提示_未装备技能"));
  if (技能冷却计时器.running()) return;
  // A refused attempt waits out the cooldown too.
  技能冷却计时器.start(技能冷却时间);

  // The cost is taken before `技能` runs, because that call records this skill as the last one cast.
  // Asked afterwards, a first cast would already count as a repeat and cost 2 instead of 1.
  const int cost = 下次施放消耗();
  if (角色基础属性->属性_当前能量 < cost) {
    头顶文本("能量不足");
    if (角色通用脚本) 角色通用脚本->刷新角色当前能量显示(角色基础属性->属性_当前能量);
    return;
  }
  角色通用操作->重置冲刺防卡住计时器();
  技能释放相同计时器.start(技能释放相同时间);
  技能(*skill);
  角色祝福->施放技能生成效果();
  角色基础属性->属性_当前能量 -= cost;
  刷新能量显示();
  角色技能施放附魔效果();
  角色通用操作->是否按下攻击按键 = false;
}

void 角色_技能::施放技能1() { 施放固定技能(技能1, 技能1冷却计时器, 技能1冷却时间); }
void 角色_技能::施放技能2() { 施放固定技能(技能2, 技能2冷却计时器, 技能2冷却时间); }

// Needs no energy, and a refused press leaves the cooldown alone. The cast still becomes the last
// one recorded, by which the carried skill's next cost is judged.
void 角色_技能::施放固定技能(struct 技能* 槽中技能, Countdown& 冷却计时器, float 冷却时间) {
  if (是否无法施放() || !槽中技能 || 冷却计时器.running()) return;
  技能(*槽中技能);
  冷却计时器.start(冷却时间);
  角色祝福->施放技能生成效果();
}

void 角色_技能::技能(struct 技能& 施放的技能) {
  音效控制器::播放释放技能();
  角色通用操作->是否冲刺中 = false;
  刚体->gravity_scale = 0;
  刚体->velocity = {};
  // Holds off further casts through `是否无法施放` until it is cleared.
  角色通用操作->是否攻击状态 = true;
  // Set before the refresh, which prices the next cast by the record, and before the clip, whose
  // event "skill" finds its row by 当前技能名称.
  当前技能名称 = 记录上一个技能释放的名称 = 施放的技能.技能名称;
  刷新切换技能();

  const 技能行为* row = 查找技能行为(施放的技能.技能名称);
  // Without a clip no end callback follows for this cast, so gravity stays 0 and 是否攻击状态 stays set
  // until other code changes them.
  if (row && row->施放 && row->施放(*this, 施放的技能) == 不播放动画) return;
  skeletonAnimation->clear();
  skeletonAnimation->play(std::string(kClipPrefix) + 施放的技能.技能在动画中名称, this, &角色_技能::结束动画切换到闲置);
}

void 角色_技能::结束动画切换到闲置() {
  角色通用操作->结束动画切换到闲置();
  // The cast held her still; in the air she would hang there until her next jump or dash.
  if (角色通用操作->当前控制 != 控制对象::坐骑) 角色通用操作->重力恢复_速度判断();
}

// The three events compared by their full names also begin with "技能_", so they must come before
// the prefix branch, which would take them for skills called 结束, 冲刺 and 冲刺结束.
void 角色_技能::HandleAnimationEvent(const std::string& 事件) {
  if (事件 == "技能_结束") {
    int& slot = 角色基础属性->技能序号;
    slot = slot + 1 >= kSkillSlots ? 0 : slot + 1;
    刷新切换技能();
    for (技能状态& state : 状态表) {
      if (state.定义->随技能结束) state.是否触发 = false;
    }
  } else if (事件 == "技能_冲刺") {
    // 岚脚's speed is its own: the next skill to dash goes at the ordinary one again.
    技能冲刺中速度 = 当前技能名称 == "岚脚" ? 岚脚冲刺速度 : 冲刺速度;
    是否冲刺 = true;
  } else if (事件 == "技能_冲刺结束") {
    角色通用操作->角色停止移动();
    是否冲刺 = false;
  } else if (事件 == "skill") {
    const 技能行为* row = 查找技能行为(当前技能名称);
    if (row && row->在施放事件) row->在施放事件(*this);
  } else if (事件.starts_with(kEventPrefix)) {
    技能事件(事件);
  }
}

void 角色_技能::技能事件(const std::string& 事件) {
  // Each skill's own sound, where it has one, is named after its event.
  if (const Sound sound = Sound::find(事件)) 音效控制器::播放音效(sound, 1);
  // The name comes from the event, not from 当前技能名称: "技能_剑诀" leaves "剑诀".
  const 技能行为* row = 查找技能行为(std::string_view(事件).substr(kEventPrefix.size()));
  if (row && row->在技能事件) row->在技能事件(*this);
}

void 角色_技能::on_step() {
  // Rewritten on each step of the dash, with the vertical speed left alone. The sign of the x
  // scale gives the direction, so -1 dashes left.
  if (是否冲刺) 刚体->velocity.x = object().local_scale().x * 技能冲刺中速度 * frame_time();
}

// What the HUD shows.

void 角色_技能::刷新切换技能() {
  const auto hud = find_status_hud();
  if (!hud) return;
  const auto& carried = 背包::技包_当前携带().物品列表;
  // The bag may hold fewer skills than there are slots; a slot past its end reads as null. With
  // slot 2 of three selected, the entries shown are 2, 0 and 1.
  const auto entry = [&](int slot) { return slot < static_cast<int>(carried.size()) ? carried[slot] : nullptr; };
  const int slot = 角色基础属性->技能序号;
  hud->刷新角色切换技能显示(slot, entry(slot), entry((slot + 1) % kSkillSlots), entry((slot + 2) % kSkillSlots));
  hud->刷新技能消耗显示(entry(slot) ? 下次施放消耗() : 0);
}

int 角色_技能::下次施放消耗() const {
  const auto& carried = 背包::技包_当前携带().物品列表;
  const int slot = 角色基础属性->技能序号;
  const struct 技能* skill = slot >= 0 && slot < static_cast<int>(carried.size()) ? carried[slot] : nullptr;
  // An empty slot still answers 1; `刷新切换技能` shows 0 for it by its own check.
  return skill && 记录上一个技能释放的名称 == skill->技能名称 ? kRepeatCost : kCost;
}

void 角色_技能::刷新角色技能冷却时间(struct 技能* 传入技能1, struct 技能* 传入技能2) {
  // A null skill leaves its field as it was. The floor applies after the reduction: 0.4 becomes 1,
  // while 3 stays 3.
  const auto cooldown = [&](const struct 技能* skill, float& field) {
    if (skill)
      field = std::max(kShortestFixedCooldown, 角色基础属性->缩减后冷却(static_cast<float>(skill->技能冷却时间)));
  };
  cooldown(传入技能1, 技能1冷却时间);
  cooldown(传入技能2, 技能2冷却时间);
  if (const auto hud = find_status_hud()) {
    hud->技能1冷却时间 = 技能1冷却时间;
    hud->技能2冷却时间 = 技能2冷却时间;
  }
}

void 角色_技能::刷新能量显示() const {
  const int pips = 角色基础属性->属性_当前能量;
  if (const auto hud = find_status_hud()) hud->刷新角色当前能量显示(pips);
  if (角色通用脚本) 角色通用脚本->刷新角色当前能量显示(pips);
}

// For the rows.

Vec2 角色_技能::头顶() const {
  return 角色通用脚本 && 角色通用脚本->头顶位置 ? 角色通用脚本->头顶位置->position() : position();
}

Vec2 角色_技能::中点() const {
  return 角色通用脚本 && 角色通用脚本->中点位置 ? 角色通用脚本->中点位置->position() : position();
}

void 角色_技能::头顶文本(std::string_view 术语) const {
  对象池::获得(池::伤害文本, 头顶(), {.传入文本 = translate(术语)});
}

void 角色_技能::中点文本(std::string_view 术语) const {
  对象池::获得(池::伤害文本, 中点(), {.传入文本 = translate(术语)});
}

void 角色_技能::开启无敌(bool 是否无敌) { 角色基础属性->是否无敌状态 = 是否无敌; }

// Facing left takes a half turn and a flipped y, since the turn alone would leave the picture
// upside down: size 2 becomes scale (2, -2) at 180 degrees, a mirror image. The absolute size and
// the outright setting of both values let a pooled object be turned again, whatever its last
// direction.
void 角色_技能::对象旋转角度(Object& 对象) const {
  const float size = std::abs(对象.local_scale().x);
  对象.set_local_scale(是否人物翻转() ? Vec2(size, -size) : Vec2(size, size));
  对象.set_local_rotation(是否人物翻转() ? 180 : 0);
}

// Enchantments.

void 角色_技能::重置附魔等级() {
  for (std::vector<int>* levels : {&附魔背包0等级, &附魔背包1等级, &附魔背包2等级}) std::ranges::fill(*levels, 1);
}

// Socket i goes with level i, and the shorter list ends the search. Sockets {empty, 火灵契约} with
// levels {1, 3, 1} answer 3 for 火灵契约; of two equal enchantments the first counts.
int 角色_技能::当前附魔等级(int 技能序号, std::string_view 附魔类型) const {
  if (技能序号 < 0 || 技能序号 >= kSkillSlots) return 0;
  const std::vector<int>& levels = *std::array{&附魔背包0等级, &附魔背包1等级, &附魔背包2等级}[技能序号];
  const std::vector<附魔*>& sockets = 背包::技能槽附魔背包(技能序号).物品列表;
  for (size_t i = 0; i < std::min(sockets.size(), levels.size()); ++i) {
    if (!sockets[i] || sockets[i]->附魔名称 != 附魔类型) continue;
    log_debug("强：附魔等级{}", levels[i]);
    return levels[i];
  }
  return 0;
}

COMPONENT(角色_技能, 技能生成点, 技能释放相同时间, 技能冷却时间, 冲刺速度, 岚脚冲刺速度, 剑诀移动速度, 鬼影步移动速度,
          鬼影步防止有墙遮挡做的防护时间, 火刃掌移动速度, 圆的半径_鬼灵焰火球);

Handle<Object> 角色_技能::召唤载具(std::string_view 坐骑名称, Vec2 位置, int 持续时间) {
  const Template vehicle = 角色通用脚本 ? 角色通用脚本->坐骑模板(坐骑名称) : Template();
  if (!vehicle) {
    log_warning("角色没有这个载具: {}", 坐骑名称);
    return {};
  }
  const Handle<Object> copy = spawn(vehicle, {.position = 位置, .rotation = 0});
  if (const auto mount = copy ? copy->get<坐骑_控制>() : Handle<坐骑_控制>{}) {
    mount->技能序号 = 角色基础属性->技能序号;
    // Otherwise the ride keeps the 自动销毁时间 it was spawned with.
    if (持续时间 > 0) mount->自动销毁时间 = static_cast<float>(持续时间);
  }
  return copy;
}

}  // namespace ink
