// What a hit box does to whatever it touches.
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/run/scene_controller.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/world/breakables.h"
#include "game/world/hazards.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

using Effect = bool 角色攻击数值::*;

/// A blessing that gives the hero's own hits a chance of an effect.
struct BlessedEdge {
  // Pointers to members, so one loop can test any blessing of the hero and set the matching flag
  // of the hit box.
  bool 角色_祝福::*carried;
  float 角色_祝福::*percent;
  Effect effect;
};
// Each row rolls by itself, so one basic hit can gain several effects at once.
constexpr BlessedEdge kBlessedEdges[] = {
    {&角色_祝福::是否装备祝福_离火, &角色_祝福::离火触发概率, &角色攻击数值::是否有灼烧效果},
    {&角色_祝福::是否装备祝福_巫毒, &角色_祝福::巫毒触发概率, &角色攻击数值::是否有中毒效果},
    {&角色_祝福::是否装备祝福_冰霜, &角色_祝福::冰霜触发概率, &角色攻击数值::是否有冰霜减速效果},
    {&角色_祝福::是否装备祝福_致命节奏, &角色_祝福::致命节奏触发概率, &角色攻击数值::是否有虚弱效果},
    {&角色_祝福::是否装备祝福_霜冻, &角色_祝福::霜冻触发概率, &角色攻击数值::是否有冰霜冻结效果},
    {&角色_祝福::是否装备祝福_穿刺之刃, &角色_祝福::穿刺之刃触发概率, &角色攻击数值::是否有重伤效果},
    {&角色_祝福::是否装备祝福_破甲刃, &角色_祝福::破甲刃触发概率, &角色攻击数值::是否有破甲效果},
};

/// A skill's enchantment, by the name that its bag holds.
struct Enchantment {
  std::string_view name;
  Effect flag;
  /// Each level after the first adds to the attack.
  bool raises;
};
// The rows come from the included list, each expanded by the macro into a name, a flag and whether
// levels raise the attack.
constexpr Enchantment kEnchantments[] = {
#define ENCHANTMENT(enchantment, flag, raises) {enchantment, &角色攻击数值::flag, raises},
#include "game/hit_effects.inc"
};
// Counted from the second level: level 1 adds nothing, level 3 adds 20 * (3 - 1) = 40 percent.
constexpr float kPercentPerEnchantmentLevel = 20;
constexpr float kFireEnchantmentPercent = 10;
constexpr float kFireEnchantmentBurnTime = 5;
// A fraction, not a percent: level 3 gives 0.6, and level 5 reaches 1.
constexpr float kLifeStealChancePerLevel = 0.2f;
constexpr int kCriticalRatePerLevel = 15;
constexpr int kEnchantedCriticalDamage = 25;

constexpr int kShockedCriticalRate = 30;
constexpr float kFrozenPercent = 150;
constexpr float kChilledPercent = 50;
constexpr int kWeakPointCriticalRate = 30;
constexpr float kWeakPointPercent = 50;

constexpr float kEnergyPerHit = 2;
constexpr float kParryGrace = 0.2f;
constexpr float kFireShieldTime = 10;

// A weak point leads to the enemy that owns it; any other part must carry the enemy's component
// itself. The result can be null, which the caller has to check.
Handle<敌人_基础属性> enemy_of(const Object& part) {
  const auto weak_point = part.get<敌人弱点>();
  return part.has_tag(标签::敌人弱点) && weak_point ? weak_point->敌人基础属性 : part.get<敌人_基础属性>();
}

// A slot outside 0 to 2 yields an empty list, so the skill then simply has no enchantments.
std::vector<std::string> enchantments_in(const 角色_基础属性& hero, int slot) {
  switch (slot) {
    case 0: return hero.附魔背包0;
    case 1: return hero.附魔背包1;
    case 2: return hero.附魔背包2;
    default: return {};
  }
}

}  // namespace

// The flag is set before 击中敌人 runs, because that method reads both flags. If a body was struck
// first and a weak point follows, both are true and the second contact does nothing. An object
// with both tags counts as a body.
void 角色攻击碰撞::on_trigger_enter(Object& other) {
  if (other.has_tag(标签::敌人) || other.has_tag(标签::敌人弱点)) {
    (other.has_tag(标签::敌人) ? 是否攻击敌人 : 是否攻击敌人弱点) = true;
    击中敌人(other);
  } else if (other.has_tag(标签::敌人近战可弹反攻击)) {
    弹反(other);
  } else {
    击中场景(other);
  }
}

// Nothing happens unless this box is the hero's attack and the enemy's blow is in its parry state.
// The hero then gets a moment of invulnerability, here 0.2.
void 角色攻击碰撞::弹反(Object& 敌人攻击) {
  const auto blow = 敌人攻击.get<敌人攻击碰撞>();
  if (!是否角色攻击 || !blow || !blow->是否弹反状态) return;
  if (blow->敌人基础属性) blow->敌人基础属性->播放弹反动画(true, position());
  场景控制器::子弹时间(0.01f, 0.02f, true);
  if (弹反生成位置) 场景控制器::播放弹反特效和音效(弹反生成位置->position());
  if (角色基础属性) 角色基础属性->开启无敌状态(kParryGrace, false);
}

// The first matching branch wins, so an object tagged both breakable and ground gives the hit jump
// and does not spend a projectile.
void 角色攻击碰撞::击中场景(Object& 物体) {
  if (物体.name() == "测试下砍" || 物体.has_tag(标签::敌人伤害可击中跳跃) || 物体.has_tag(标签::可破坏物品)) {
    执行击中跳跃();
  } else if (物体.has_tag(标签::地面) || 物体.has_tag(标签::空气墙)) {
    // No enemy was struck, so of the projectiles only those spent on anything go back to the pool
    // here; the others fly on.
    击中返回对象池(false, false);
  } else if (物体.has_tag(标签::障碍)) {
    if (是否击中跳跃) 音效控制器::播放弹反();
    执行击中跳跃();
  } else if (物体.has_tag(标签::可破坏层) && 是否摧毁可破坏层) {
    if (const auto layer = 物体.get<可破坏层>()) layer->销毁地块(*碰撞体);
  } else if (物体.has_tag(标签::封印石) && 是否角色自身攻击()) {
    if (const auto stone = 物体.get<封印石>()) stone->被角色攻击击中();
  } else if (物体.has_tag(标签::火焰花) && 是否角色自身攻击()) {
    const auto flower = 物体.get<火焰花>();
    // A flower already destroyed must not grant the shield a second time.
    if (!flower || flower->是否已销毁 || !角色基础属性) return;
    对象池::获得(池::伤害文本, 角色基础属性->中点(), {.传入文本 = translate("抗火护盾")});
    flower->销毁();
    角色基础属性->负面效果->触发抗火护盾(kFireShieldTime);
  }
}

// The two jumps are independent: a box with both flags set asks for both, the slanted one last.
void 角色攻击碰撞::执行击中跳跃() {
  if (!角色基础属性) return;
  if (是否击中跳跃) {
    场景控制器::子弹时间(settings().是否手游 ? 0.05f : 0.02f, 0.1f);
    角色基础属性->角色通用操作->击中跳跃(0.7f);
  }
  if (是否击中斜跳跃) {
    场景控制器::子弹时间(0.02f, 0.1f);
    角色基础属性->角色通用操作->反向45度跳跃(0.75f);
  }
}

// Order matters here. Enchantments and the enemy's states raise the critical rate before the roll,
// attack and effects are settled before 造成伤害 passes them on, and only then may the projectile
// return to its pool.
void 角色攻击碰撞::击中敌人(Object& 部位) {
  // 读取角色脚本() has to succeed first, since everything below dereferences 角色基础属性.
  if (是否不对敌人造成伤害 || !读取角色脚本() || 角色状态::是否角色死亡) return;
  // One blow never lands on both a body and a weak point.
  const Handle<敌人_基础属性> enemy = enemy_of(部位);
  if (!enemy || (是否攻击敌人 && 是否攻击敌人弱点)) return;

  // The pool switches a copy on before its spawner can tell it anything.
  if (传入攻击力 != 记录传入攻击力 || 当前祝福 != 记录当前祝福) 计算攻击力();

  角色_基础属性& hero = *角色基础属性;
  是否有处决效果 |= hero.角色祝福->是否触发无情处决;
  if (const auto holder = enemy->object().parent()) hero.记录敌人当前对象池 = holder;
  if (是否会造成持续伤害) {
    碰撞体->set_enabled(false);
    造成持续伤害计时器.start(造成持续伤害时间);
  }
  // Counted before 击中返回对象池, which compares it with the limit: with a limit of 3, the third enemy
  // spends a piercing shot. An invulnerable enemy counts too, but does not spend it.
  ++当前穿透数量;

  if (是否角色自身攻击()) 普通攻击效果(*enemy);
  if (是否技能伤害) 附魔效果();
  if (是否骑宠攻击 && 坐骑通用脚本) 骑宠攻击效果(*enemy);
  敌人状态加成(*enemy);
  // Healing uses the attack as it stands here, before the critical and weak point bonuses are
  // added.
  if (是否有吸血效果) hero.回复生命值(基础吸血倍数 * static_cast<float>(攻击力));
  是否暴击 = percent_chance(暴击率);
  if (是否暴击) 暴击(*enemy);
  if (是否角色自身攻击()) 普通攻击回报();
  if (是否攻击敌人弱点) 弱点加成();

  造成伤害(*enemy, 是否攻击敌人弱点 ? 部位.position() : Vec2{});
  // Invulnerability is read after the damage call, so it is the state in which the blow leaves the
  // enemy.
  击中返回对象池(true, enemy->是否无敌);
  if (种类() == 池::火刃掌) hero.角色技能->记录火刃掌标记敌人 = enemy;
}

void 角色攻击碰撞::普通攻击效果(敌人_基础属性& 敌人) {
  执行击中跳跃();
  场景控制器::子弹时间(0.05f, 0.4f);
  角色_祝福& blessings = *角色基础属性->角色祝福;
  blessings.普通攻击击中敌人生成效果(敌人);
  是否真实伤害 |= blessings.是否触发怒气之刃;
  for (const BlessedEdge& edge : kBlessedEdges) {
    // Only a blessing that is worn rolls, and a flag that is already set survives a failed roll.
    if (blessings.*edge.carried) this->*edge.effect |= percent_chance(blessings.*edge.percent);
  }
}

void 角色攻击碰撞::附魔效果() {
  // A slot given by hand wins over the slot of the cast, for objects that strike after the skill
  // rotation has moved on.
  const int slot = 是否手动传入技能序号 ? 手动传入技能序号 : 传入角色技能序号;
  for (const std::string& name : enchantments_in(*角色基础属性, slot)) {
    const int level = 角色基础属性->角色技能->当前附魔等级(slot, name);
    if (name == "火焰") {
      灼烧时间 = kFireEnchantmentBurnTime;
      是否有灼烧效果 = true;
      增加攻击力(kFireEnchantmentPercent);
    } else if (name == "吸血") {
      是否附魔吸血 |= dice().chance(kLifeStealChancePerLevel * static_cast<float>(level));
    } else if (name == "暴击" && !std::exchange(是否触发附魔暴击率, true)) {
      暴击率 += kCriticalRatePerLevel * level;
      是否附魔暴击 = true;
    }
    for (const Enchantment& enchantment : kEnchantments) {
      if (name != enchantment.name || !enchantment.raises) continue;
      this->*enchantment.flag = true;
      增加攻击力(kPercentPerEnchantmentLevel * static_cast<float>(level - 1));
    }
  }
}

// The mount's passive runs first. A box with no attack of its own then borrows the mount's, while
// one with a value keeps it.
void 角色攻击碰撞::骑宠攻击效果(敌人_基础属性& 敌人) {
  坐骑_控制& mount = *坐骑通用脚本->get<坐骑_控制>();
  mount.击中敌人被动(敌人);
  if (攻击力 == 0) 攻击力 = mount.当前攻击力;
  读取坐骑数值();
  log_debug("坐骑77名称{}", 攻击力);
}

// Bonuses add up: a shocked, frozen enemy can give both the rate and the attack. An enemy without
// a status component gives none.
void 角色攻击碰撞::敌人状态加成(const 敌人_基础属性& 敌人) {
  if (!敌人.敌人负面效果脚本) return;
  const 敌人_负面效果& status = *敌人.敌人负面效果脚本;
  const 角色_祝福& blessings = *角色基础属性->角色祝福;
  if (status.是否感电中) 暴击率 += kShockedCriticalRate;
  if (status.是否冰霜冻结中 && blessings.是否装备羁绊_永恒冰霜) 增加攻击力(kFrozenPercent);
  if (status.是否冰霜减速中 && blessings.是否装备羁绊_寒冰怒刃 && 是否近战伤害) {
    增加攻击力(kChilledPercent);
    是否真实伤害 = true;
  }
}

void 角色攻击碰撞::暴击(敌人_基础属性& 敌人) {
  角色_祝福& blessings = *角色基础属性->角色祝福;
  if (const auto script = 角色基础属性->get<角色专属操作>()) script->暴击敌人();
  场景控制器::相机抖动(0.4f, 0.5f);
  // The exchange stands last, so the one-time bonus is used up only by a critical hit of an
  // enchanted skill.
  if (是否附魔暴击 && 是否技能伤害 && !std::exchange(是否触发附魔暴击伤害, true)) {
    暴击伤害百分比 += kEnchantedCriticalDamage;
  }
  暴击伤害百分比 += to_int(blessings.祝福暴击伤害百分比加成);
  增加攻击力(static_cast<float>(暴击伤害百分比));
  if (是否角色自身攻击() && blessings.是否装备祝福_爆炎) {
    是否有灼烧效果 = true;
    灼烧时间 = 基础灼烧时间 + blessings.爆炎灼烧时间;
  }
  blessings.暴击击中敌人生成效果(敌人.center(), 是否骑宠攻击);
}

void 角色攻击碰撞::普通攻击回报() {
  角色基础属性->回复能量条(kEnergyPerHit);
  场景控制器::相机抖动(0.2f, 0.1f);
  if (const auto script = 角色基础属性->get<角色专属操作>()) script->击中敌人();
  // While the ring effect cools down its flag is dropped here, just before the damage call passes
  // the effects on.
  if (角色基础属性->是否环效果冷却中) 是否有四环效果 = false;
}

/// This hit's roll is over, so the higher rate counts only for later ones.
void 角色攻击碰撞::弱点加成() {
  暴击率 += kWeakPointCriticalRate;
  增加攻击力(kWeakPointPercent);
  是否真实伤害 = true;
}

// The box passes itself as the set of effects, so each flag must be final by now. 弱点位置 is the zero
// vector for a hit on the body.
void 角色攻击碰撞::造成伤害(敌人_基础属性& 敌人, Vec2 弱点位置) {
  敌人.敌人受伤({
      .传入角色基础属性 = 角色基础属性,
      .传入角色祝福 = 角色基础属性->角色祝福,
      .传入角色技能 = 角色基础属性->角色技能,
      .传入攻击力 = 攻击力,
      .传入是否角色攻击 = 是否角色自身攻击(),
      .传入击中特效类型 = 击中特效类型,
      .传入是否可以被击飞 = 是否可以击飞敌人,
      .传入被击飞方式 = 击飞敌人方式,
      .传入击飞力度 = 击飞敌人力度,
      .传入攻击物体位置 = position(),
      .传入护甲穿透 = 护甲穿透,
      .传入是否火刃掌标记 = 是否火刃掌标记,
      .传入是否攻击敌人弱点 = 是否攻击敌人弱点,
      .传入敌人弱点位置 = 弱点位置,
      .传入是否骑宠攻击 = 是否骑宠攻击,
      .传入骑宠名称 = 坐骑名称,
      .坐骑控制脚本 = 坐骑通用脚本 ? 坐骑通用脚本->get<坐骑_控制>() : nullptr,
      .传入效果 = *this,
      .传入是否暴击 = 是否暴击,
  });
}

}  // namespace ink
