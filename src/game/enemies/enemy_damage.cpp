// What one hit does to an enemy.
#include <climits>

#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/scene/shake.h"
#include "game/assets/weapon_combo.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/boss_bar.h"
#include "game/pages/hud/floating_text.h"
#include "game/pool/object_pool.h"
#include "game/run/run_record.h"
#include "game/run/scene_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

using Hit = 敌人受伤参数;

/// How far an enemy looks for company: to count as alone, and for the lightning to jump to.
constexpr float kNeighbourhood = 5;
/// The share of its force with which a hit keeps an airborne enemy up.
constexpr float kJuggleForce = 0.6f;
/// The share of its HP at which an enemy can be executed.
constexpr float kExecutionShare = 0.2f;
constexpr float kBossExecutionShare = 0.1f;

// Shares of the damage.
constexpr float kFourRingBonus = 0.5f;
constexpr float kLightMarkBonus = 0.1f;
constexpr float kGrievousWoundBonus = 0.3f;
constexpr float kRingHealing = 0.2f;
constexpr float kEnchantedPoison = 0.1f;
constexpr float kEnchantedLightning = 0.5f;
constexpr float kEnchantedLifeSteal = 0.3f;

constexpr float kEnchantedPoisonTime = 6;
/// Of the enemy's maximum HP, for each tick.
constexpr float kEnchantedBurn = 0.02f;
constexpr float kEnchantedSlowChance = 0.5f;
constexpr float kEnchantedFreezeChance = 0.1f;

void 生成击中特效(std::string_view kind, Vec2 where) {
  if (kind == "剑击中刀光") {
    音效控制器::播放刀剑击中();
    对象池::获得(池::剑击中刀光, where, {.旋转角度 = cosmetic_dice().fraction(0, 360)});
  } else if (kind == "拳击中") {
    音效控制器::播放拳头击中();
    对象池::获得(池::拳击中, where);
  } else if (kind == "红色法术球爆炸效果") {
    音效控制器::播放法术球击中();
    对象池::获得(池::红色法术球爆炸效果, where);
  }
}

void strike_with(池 kind, Vec2 where, int attack) {
  if (const auto bolt = 对象池::获得(kind, where)) bolt->get<角色攻击碰撞>()->传入攻击力 = attack;
}

/// Fills in the hero's components that the caller left out.
Hit with_hero(Hit hit, const Object* hero) {
  // Without a hero the fields may stay empty, so the steps below test stats_ and blessings_ before
  // using them.
  if (!hero) return hit;
  if (!hit.传入角色基础属性) hit.传入角色基础属性 = hero->get<角色_基础属性>();
  if (!hit.传入角色祝福) hit.传入角色祝福 = hero->get<角色_祝福>();
  if (!hit.传入角色技能) hit.传入角色技能 = hero->get<角色_技能>();
  return hit;
}

}  // namespace

/// All that one hit knows lives here and not on the enemy, so a hook of the hero's may start another meanwhile.
class EnemyDamage {
 public:
  EnemyDamage(敌人_基础属性& enemy, const Hit& hit)
      : enemy_(enemy),
        effects_(*enemy.敌人负面效果脚本),
        hero_(find_tagged(标签::角色)),
        hit_(with_hero(hit, hero_)),
        stats_(hit_.传入角色基础属性),
        blessings_(hit_.传入角色祝福),
        damage_(hit.传入攻击力) {}

  void resolve() {
    if (!hero_) log_warning("敌人受伤: 未找到角色");
    // Kept for on_frame, which clears the skill's record of this enemy when the fire palm mark
    // runs out.
    enemy_.角色技能 = hit_.传入角色技能;
    if (is_ignored()) return;
    tell_hero_of_attempt();
    // The first test that holds ends the hit, so it gets one answer: an enemy that blocks while
    // invincible shows the block and no word.
    if (meets_parry_window() || is_blocked() || meets_invincibility() || enemy_.是否死亡()) return;

    // From here on the steps change damage_ one after another, mostly by a share of what it is by
    // then, so their order decides the result. 100 with a 20% bonus becomes 120, armour 50 cuts it
    // to 80, and a grievous wound raises it to 104.
    生成击中特效(hit_.传入击中特效类型, point_of_impact());
    add_behind_bonus();
    leave_fire_palm_mark();
    add_isolation_bonus();
    spark_fire_power();
    knock_back();
    tell_hero_of_hit();
    launch();
    count_combo();
    count_ring();
    count_accumulated_hit();
    apply_status_effects();
    apply_enchantments();
    add_percentage_bonuses();
    pierce_armour();
    steal_life();
    // One of the hero's hooks may have killed it by now.
    if (enemy_.是否死亡()) return;

    // Comes after the life steal, so the hero does not heal from this extra.
    if (effects_.是否重伤中) add_share(kGrievousWoundBonus);
    // Shown before the execution, so the number is that of the blow and not the HP it wipes out.
    show_damage();
    execute();
    take_health();
    if (enemy_.boss血量脚本) enemy_.boss血量脚本->刷新boss血量();
  }

 private:
  int share(float fraction) const { return to_int(damage_ * fraction); }
  // Summed as long long and clamped, so stacked bonuses stop at the limits of int and do not
  // overflow.
  void add(int amount) { damage_ = static_cast<int>(std::clamp<long long>(0LL + damage_ + amount, INT_MIN, INT_MAX)); }
  void add_share(float fraction) { add(share(fraction)); }
  void add_percent(float percent) { add(to_int(percent * damage_ * 0.01f)); }
  Vec2 point_of_impact() const { return hit_.传入是否攻击敌人弱点 ? hit_.传入敌人弱点位置 : enemy_.center(); }

  // Whether it lands.

  bool is_ignored() const { return enemy_.是否隐藏无敌 || (hit_.传入是否火焰攻击 && enemy_.是否免疫火焰攻击); }

  void tell_hero_of_attempt() {
    if (blessings_) blessings_->任意击中敌人生成效果();
    if (stats_) enemy_.空中可以被击飞最大次数 = stats_->空中击飞最大次数;
  }

  /// The parry itself is up to the hero's hit box.
  bool meets_parry_window() {
    if (!hit_.传入是否角色攻击 || !enemy_.是否弹反状态) return false;
    enemy_.停止冲刺();
    return true;
  }

  bool comes_from_the_front() const {
    // A burn or a poison comes from no side.
    if (hit_.传入是否负面效果伤害) return false;
    // A hero's attack counts from where the hero stands, not from where the blow or projectile is.
    const Vec2 source = hit_.传入是否角色攻击 && hero_ ? hero_->position() : hit_.传入攻击物体位置;
    return (source.x > enemy_.position().x) == enemy_.faces_right();
  }

  bool is_blocked() {
    if (hit_.传入效果.是否有破除防御效果) return false;
    // A block all round ignores the side, so it stops even a burn, which a block to the front lets
    // through.
    if (!enemy_.是否全身格挡 && !(enemy_.是否格挡 && comes_from_the_front())) return false;
    if (enemy_.是否全身格挡) enemy_.刚体->velocity = {};
    场景控制器::播放弹反特效和音效(enemy_.敌人通用脚本->格挡特效位置->position());
    return true;
  }

  bool meets_invincibility() {
    if (!enemy_.是否无敌) return false;
    // As long as a floating word shows: blows a moment apart would stack words on one another, unreadable.
    constexpr double kImmuneWordSeconds = 0.8;
    if (game_time() - enemy_.immune_word_at_ >= kImmuneWordSeconds) {
      enemy_.immune_word_at_ = game_time();
      对象池::获得(池::伤害文本, enemy_.center(), {.传入文本 = translate("无敌")});
    }
    return true;
  }

  // Where the enemy stands, and where it is sent.

  void add_behind_bonus() {
    if (!hit_.传入效果.是否对背后敌人额外伤害 || !stats_) return;
    const float offset = enemy_.position().x - stats_->position().x;
    // For an unflipped hero at x 5, an enemy at 3 has offset -2 and qualifies. The multiple
    // replaces the damage and is not added to it: 100 at 1.5 becomes 150.
    if (stats_->是否人物翻转() ? offset >= 0 : offset <= 0) damage_ = share(hit_.传入效果.对背后敌人额外伤害倍数);
  }

  void leave_fire_palm_mark() {
    if (!hit_.传入是否火刃掌标记) return;
    enemy_.火刃掌标记计时器.start(enemy_.火刃掌标记时间);
    enemy_.是否火刃掌标记 = true;
    set_active(enemy_.敌人通用脚本->火刃掌印记, true);
  }

  bool 记录单体敌人() {
    // The enemy finds itself too, so alone means a list shorter than 2. An empty list, as when it
    // has no holder, also counts as alone.
    const bool alone = enemy_.记录周围的敌人数量(enemy_.center(), kNeighbourhood).size() < 2;
    if (!alone) log_debug("看看是不是触发单体");
    return alone;
  }

  void add_isolation_bonus() {
    if (!hit_.传入效果.是否对单体敌人增加伤害 || !记录单体敌人()) return;
    log_debug("对单体敌人造成伤害");
    damage_ = share(hit_.传入效果.对单体敌人增加伤害倍数);
  }

  void spark_fire_power() {
    if (!hit_.传入是否角色攻击 || !effects_.是否灼烧中 || enemy_.火焰之力效果冷却计时器.running()) return;
    // Started before the blessing is called, so a further hit from inside it finds the cooldown
    // running and cannot set it off again.
    enemy_.火焰之力效果冷却计时器.start(enemy_.火焰之力效果冷却时间);
    if (blessings_) blessings_->触发火焰之力效果(enemy_.center());
  }

  void knock_back() {
    if (hit_.传入是否负面效果伤害 || enemy_.是否攻击状态()) return;
    // An airborne enemy is kept up at 0.6 of the force until the count reaches the maximum: with
    // 3, the fourth hit of this sort falls through to the plain knock-back.
    const bool juggled = hit_.传入是否角色攻击 && enemy_.是否可以被击飞 && enemy_.是否被击飞中() &&
                         enemy_.空中可以被击飞次数 < enemy_.空中可以被击飞最大次数;
    if (juggled) {
      ++enemy_.空中可以被击飞次数;
      enemy_.被击飞(hit_.传入被击飞方式, hit_.传入击飞力度 * kJuggleForce);
    } else if (enemy_.是否会被击退) {
      enemy_.被击退(hit_.传入是否角色攻击, hit_.传入攻击物体位置);
    }
  }

  void tell_hero_of_hit() {
    if (!blessings_) return;
    if (enemy_.属性_生命值 == enemy_.属性_最大生命值) blessings_->击中满血敌人生成效果(enemy_.center());
    blessings_->击中敌人生成效果(enemy_.center());
  }

  void launch() {
    if (!hit_.传入是否可以被击飞 || !enemy_.是否可以被击飞) return;
    // Only a launch from outside a flight resets the count, so a relaunch in the air does not win
    // new ones.
    if (!enemy_.是否被击飞中()) enemy_.空中可以被击飞次数 = 0;
    enemy_.被击飞(hit_.传入被击飞方式, hit_.传入击飞力度);
  }

  // What builds up over several hits.

  void count_combo() {
    if (!stats_) return;
    stats_->触发连击buff效果();
    if (!hit_.传入效果.是否有连击效果) return;
    const 武器连击设定& combo = *stats_->武器连击;
    const bool reached = effects_.触发连击效果(combo.连击效果达到次数, combo.连击效果叠加最大层数);
    if (reached && hit_.传入效果.连击效果类型 == "叠加伤害") {
      // 100 damage at a multiple of 0.25 with 2 layers adds 50.
      add(to_int(combo.连击效果倍数 * (static_cast<float>(damage_) * effects_.连击效果当前层数)));
      log_debug("触发连击效果{}", damage_);
    }
  }

  void count_ring() {
    if (!hit_.传入效果.是否有四环效果) return;
    effects_.多环效果最大数量 = hit_.传入效果.环效果最大数量;
    if (!effects_.触发多环效果(hit_.传入效果.是否有环特效在敌人身上出现)) return;
    // Comes before the bonus below, so a critical release is raised as well: 100 becomes 300, then
    // 450.
    release(hit_.传入效果.环效果类型);
    if (blessings_) {
      if (blessings_->是否装备祝福_四环剑心) add_share(kFourRingBonus);
      blessings_->四环击破生成效果(enemy_.center(), enemy_.object());
    }
    if (hit_.传入效果.是否环效果有冷却 && stats_) stats_->触发环效果冷却();
  }

  void count_accumulated_hit() {
    if (hit_.传入效果.是否有累计击中效果 && stats_ && stats_->触发累计击中效果())
      release(stats_->武器连击->累计击中效果类型);
  }

  /// What a full set of rings or a counted hit gives: an effect of the hit's own, or one of these.
  void release(std::string_view kind) {
    // May switch on flags in this hit's own copy, which the steps after it read, so the counting
    // has to come before the lasting effects.
    hit_.传入效果.触发(kind);
    if (kind == "暴击") {
      damage_ = share(3);
      hit_.传入是否暴击 = true;
    } else if (kind == "吸血" && stats_) {
      stats_->回复生命值(damage_ * kRingHealing);
    } else if (kind == "雷霆" && stats_) {
      strike_with(池::雷霆, enemy_.position(), to_int(stats_->属性_当前攻击力 * 0.5f));
      音效控制器::播放爆炸(0.3f);
    } else if (kind == "额外斩击") {
      对象池::获得(池::额外斩击, enemy_.center(), {.旋转角度 = dice().whole(0, 360)});
      音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.1f, 0.4f));
    }
  }

  // What lingers.

  void apply_status_effects() {
    const 命中效果& effects = hit_.传入效果;
// Turns each row of the table into one test and one call. Only the flag, the time and the
// operation are used here.
#define LASTING(flag, time, base, seconds, operation, kind) \
  if (effects.flag) effects_.operation(effects.time);
#include "game/hit_effects.inc"
    if (effects.是否有灼烧效果) {
      // An enchanted burn goes by the victim and not the blow: 500 maximum HP gives 10 a tick.
      const int tick = effects.是否附魔灼烧 ? to_int(enemy_.属性_最大生命值 * kEnchantedBurn) : effects.灼烧伤害;
      effects_.触发灼烧效果(effects.灼烧时间, tick);
    }
  }

  void apply_enchantments() {
    if (hit_.传入效果.是否附魔毒素) {
      const int poison = share(kEnchantedPoison);
      add(poison);
      effects_.触发毒素效果(kEnchantedPoisonTime, poison);
    }
    if (hit_.传入效果.是否有中毒效果) effects_.触发毒素效果(hit_.传入效果.中毒时间, hit_.传入效果.中毒伤害);
    if (hit_.传入效果.是否附魔冰霜) {
      // Two separate rolls: a hit may slow, freeze, do both or, 45 times in 100, neither.
      if (dice().chance(kEnchantedSlowChance)) effects_.触发冰霜减速效果(hit_.传入效果.冰霜减速时间);
      if (dice().chance(kEnchantedFreezeChance)) effects_.触发冰霜冻结效果(hit_.传入效果.冰霜冻结时间);
    }
    if (hit_.传入效果.是否附魔破甲) effects_.触发破甲效果(hit_.传入效果.破甲时间);
    if (hit_.传入效果.是否附魔虚弱) effects_.触发虚弱效果(hit_.传入效果.虚弱时间);
    if (hit_.传入效果.是否附魔重伤) effects_.触发重伤效果(hit_.传入效果.重伤时间);
    // Takes its share after the poison has been added, 55 of 110, and before the armour.
    if (hit_.传入效果.是否附魔感电) enemy_.start(enemy_.协程附魔闪电(share(kEnchantedLightning)));
  }

  // The final damage.

  void add_percentage_bonuses() {
    // Each bonus builds on the one before: 100 with 20% and then 10% gives 132, not 130.
    if (blessings_ && effects_.是否有异常状态) add_percent(blessings_->选择弱点伤害百分比加成);
    if (blessings_ && effects_.是否凝视标记中) add_percent(blessings_->凝视伤害加成百分比);
    if (effects_.是否光明印记中) add_share(kLightMarkBonus);
  }

  void pierce_armour() {
    if (hit_.传入效果.是否真实伤害) return;
    // Surplus piercing counts for nothing. Armour 120 pierced by 20 leaves 100, which halves the
    // damage; 1 is the least that gets through. True damage skips both.
    const int armour = std::max(0, enemy_.属性_护甲 - hit_.传入护甲穿透);
    damage_ = std::max(1, share(100.0f / (100 + armour)));
  }

  void steal_life() {
    if (!stats_) return;
    if (hit_.传入效果.是否附魔吸血) stats_->角色生命偷取(share(kEnchantedLifeSteal));
    if (hit_.传入是否角色攻击) stats_->角色生命偷取(damage_);
  }

  void show_damage() {
    enemy_.start(enemy_.受伤闪红());
    Object* number = 对象池::获得(池::伤害文本, point_of_impact(), {.传入文本 = to_text(damage_)});
    if (!number) return;
    number->get<伤害文本>()->是否暴击 = hit_.传入是否暴击;
    number->get<伤害文本>()->目标 = enemy_.object();
  }

  void execute() {
    const float threshold = enemy_.属性_最大生命值 * (enemy_.是否boss ? kBossExecutionShare : kExecutionShare);
    // Goes by the HP before this blow: of 1000, an ordinary enemy must already be at 200 or less
    // and a boss at 100.
    if (!hit_.传入效果.是否有处决效果 || enemy_.属性_生命值 > threshold) return;
    if (blessings_) blessings_->羁绊无情处决效果();
    damage_ = enemy_.属性_生命值;
    log_debug("处决{}", damage_);
  }

  void take_health() {
    局内记录::当前游戏输出伤害 += damage_;
    // Tested before subtracting, so HP never drops to zero or below here.
    if (damage_ >= enemy_.属性_生命值) return enemy_.die(hit_);
    enemy_.属性_生命值 -= damage_;
    flinch();
    enemy_.自身血量显示();
    enemy_.是否格挡 = enemy_.是否全身格挡 = false;
    if (!enemy_.是否炎龙boss()) shake(enemy_.object(), 0.1f, Vec2(0.3f, 0));
  }

  void flinch() {
    // A blow during the hurt clip does not restart it, and one during an attack does not break it;
    // a burn never makes it flinch.
    if (hit_.传入是否负面效果伤害 || enemy_.是否攻击状态() || enemy_.是否播放受伤动画() ||
        enemy_.是否不会播放受伤动画 || enemy_.held()) {
      return;
    }
    enemy_.flinch();
  }

  // Members are initialised in the order declared here: hero_ is needed for hit_, and hit_ for
  // stats_ and blessings_. Reordering them would read what is not yet built.
  敌人_基础属性& enemy_;
  敌人_负面效果& effects_;
  const Handle<Object> hero_;
  /// A copy: what builds up adds its flags to it.
  Hit hit_;
  const Handle<角色_基础属性> stats_;
  const Handle<角色_祝福> blessings_;
  int damage_;
};

void 敌人_基础属性::敌人受伤(const 敌人受伤参数& 参数) { EnemyDamage(*this, 参数).resolve(); }

Routine 敌人_基础属性::受伤闪红() {
  skeletonAnimation->color = 受伤颜色;
  co_await seconds(0.2f);
  skeletonAnimation->color = kWhite;
}

Routine 敌人_基础属性::协程附魔闪电(int 攻击力) {
  const std::vector<Vec2> 记录周围敌人位置 = 记录周围的敌人数量(position(), kNeighbourhood);
  // Lets the present hit finish before a bolt can start another.
  co_await next_frame();
  for (int strike = 0; strike < 2; ++strike) {
    if (!记录周围敌人位置.empty()) strike_with(池::附魔闪电, dice().pick(记录周围敌人位置), 攻击力);
    co_await seconds(dice().fraction(0.05f, 0.15f));
  }
}

}  // namespace ink
