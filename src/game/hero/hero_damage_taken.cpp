// A hit on the hero, from the defences that may stop it to death and revival.
#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/status_effects.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/hero/talents.h"
#include "game/pages/hud/floating_text.h"
#include "game/pages/page_manager.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/run/bonuses.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

// The share taken off, not the share left: a hit of 50 loses 35.
constexpr float kMeditationPercent = 70;
/// What a lethal hit leaves of a hero who cannot die.
constexpr float kSparedHp = 5;
constexpr int kMerchantWinsStage = 9;

constexpr Color kHurtColor{1, 0, 0, 1};
constexpr float kHurtFlashTime = 0.2f;
constexpr float kBlinkTime = 0.1f;
constexpr float kRumbleTime = 0.3f;
constexpr float kDefeatPageDelay = 0.5f;
constexpr float kRevivalDelay = 4;
constexpr float kRevivalGrace = 2;

// Holds back the end of invulnerability while the hero is talking; only the front page of the list
// counts.
bool in_dialogue() {
  return !UI界面::打开UI页面列表.empty() && UI界面::打开UI页面列表.front() == name_of(页面::对话页面);
}

void record_for_run(int damage) {
  if (局内状态::是否boss战斗房间) 局内记录::是否在boss关卡受伤 = true;
  局内记录::是否无伤 = false;
  局内记录::当前游戏承受伤害 += static_cast<float>(damage);
}

}  // namespace

void 角色_基础属性::角色受伤(const 角色受伤参数& 攻击) {
  // The order matters: a hit that is ignored anyway must not use up a shield or set off a dodge's
  // effects.
  if (是否无视攻击(攻击) || 抵挡或闪避()) return;

  int damage = 寒冰护盾吸收(攻击.传入敌人攻击力);
  // Remembered because 减免伤害 never returns less than 1 and would turn a fully absorbed hit back
  // into damage.
  const bool wholly_absorbed = damage == 0 && 攻击.传入敌人攻击力 > 0;
  damage = 荆棘铠甲反击(damage, 攻击);
  角色天赋->受伤重置自动回复时间();
  开启无敌状态(无敌状态时间, true);
  // Comes before the reductions, so a hit that the ice shield swallowed whole still leaves its
  // poison, weakness or burn.
  受到负面效果(攻击);
  damage = wholly_absorbed ? 0 : 白盾吸收(减免伤害(damage, 攻击));
  record_for_run(damage);

  // Damage equal to the health left is lethal: 10 against 10 goes on to the branches below.
  if (static_cast<float>(damage) < 属性_当前生命值) {
    扣除生命值(damage);
  } else if (角色技能->是否状态中("是否触发战争怒吼") || !存储控制器::是否完成新手引导) {
    属性_当前生命值 = kSparedHp;
  } else {
    死亡();
    // Asked after 死亡, whose flags the revival later clears. A revived hero skips the defeat page
    // and the hit feedback.
    if (消耗复活机会()) {
      start(协程复活());
      return;
    }
    after(seconds(kDefeatPageDelay), UI界面::失败页面显示);
  }

  if (!是否死亡) {
    角色祝福->受伤生成效果(攻击.传入敌人基础属性, static_cast<float>(damage));
    // Damage from a lasting effect plays no hurt clip, or each tick of poison would interrupt her.
    if (!攻击.传入是否负面效果造成伤害) 角色通用操作->播放受伤动画(攻击.传入是否击飞, 攻击.是否击中造成角色跳跃);
  }
  受伤反馈(damage);
}

bool 角色_基础属性::是否无视攻击(const 角色受伤参数& 攻击) const {
  return (攻击.传入是否近战可弹反攻击 && 是否弹反状态) || 是否无敌状态 || 是否死亡 || 角色通用操作->是否冲刺中 ||
         角色通用操作->是否播放击飞动画;
}

// The first defence that applies takes the hit, so the later ones are kept: the twin shield is
// spent only when the dodge has failed.
bool 角色_基础属性::抵挡或闪避() {
  if (角色祝福->羁绊_暗影守护效果()) {
    音效控制器::播放弹反();
    log_debug("自动抵挡成功");
  } else if (角色祝福->是否触发最后曙光护盾) {
    音效控制器::播放弹反();
    角色祝福->最后曙光抵挡成功();
  } else if (percent_chance(属性_当前闪避)) {
    对象池::获得(池::伤害文本, 中点(), {.传入文本 = translate("闪避")});
    角色祝福->闪避成功生成效果();
  } else if (角色祝福->是否有双生护体护盾) {
    角色祝福->双生护体护盾抵挡成功();
  } else {
    return false;
  }
  return true;
}

int 角色_基础属性::寒冰护盾吸收(int 伤害) {
  if (!角色祝福->是否触发寒冰护盾) return 伤害;
  // With 40 of 50 already absorbed, a hit of 25 makes 65: the shield vanishes and 15 goes through.
  // A hit of 10 fills it exactly, which also breaks it but lets 0 through.
  const float absorbed = 角色祝福->寒冰护盾吸收当前伤害 + static_cast<float>(伤害);
  const float excess = absorbed - 角色祝福->寒冰护盾吸收最大伤害;
  if (excess < 0) {
    角色祝福->寒冰护盾吸收当前伤害 = absorbed;
    return 0;
  }
  角色祝福->寒冰护盾消失();
  return to_int(excess);
}

// Whole-number halves: of 25, 12 is thrown back and 12 is taken.
int 角色_基础属性::荆棘铠甲反击(int 伤害, const 角色受伤参数& 攻击) {
  if (!角色祝福->是否装备祝福_荆棘铠甲 || !dice().chance(角色祝福->荆棘铠甲触发概率)) return 伤害;
  角色祝福->荆棘铠甲效果(攻击.传入敌人基础属性, 伤害 / 2);
  return 伤害 / 2;
}

void 角色_基础属性::受到负面效果(const 角色受伤参数& 攻击) {
  if (!攻击.传入是否有负面效果) return;
  if (攻击.传入负面效果名称 == "毒素") 负面效果->触发毒素效果(攻击.传入负面效果持续时间, 攻击.传入负面效果伤害);
  if (攻击.传入负面效果名称 == "虚弱") 负面效果->触发虚弱效果(攻击.传入负面效果持续时间);
  if (攻击.传入负面效果名称 == "灼烧") 负面效果->触发灼烧效果(攻击.传入负面效果持续时间, 攻击.传入负面效果伤害);
}

// Each step works on what the one before left, so percentages do not add up: 100 with 20 percent
// reduction is 80, and meditation then leaves 24.
int 角色_基础属性::减免伤害(int 伤害, const 角色受伤参数& 攻击) const {
  伤害 -= whole_percent_of(属性_当前免伤, 伤害);
  if (角色技能->是否状态中("是否冥想抵挡伤害")) 伤害 -= whole_percent_of(kMeditationPercent, 伤害);
  if (攻击.传入是否火焰攻击) {
    if (负面效果->是否抗火护盾中) 伤害 /= 2;
    // Here the percentage is what she still takes, so it replaces the damage instead of being
    // subtracted.
    if (角色神兽祝福->是否触发神兽之炎效果) 伤害 = whole_percent_of(角色神兽祝福->神兽之炎免疫火焰伤害百分比, 伤害);
  }
  if (!攻击.传入是否近战攻击) 伤害 -= std::max(1, whole_percent_of(角色天赋->天赋受到远程伤害减少百分比, 伤害));
  if (!攻击.传入是否真实伤害) {
    // Penetration cannot push armour below 0, where it would amplify the hit. Armour 50 against
    // penetration 25 leaves 25, and 100 / 125 turns 40 damage into 32.
    const int armour = std::max(0, 属性_当前护甲 - 攻击.传入敌人护甲穿透);
    伤害 = to_int(100 / static_cast<float>(armour + 100) * static_cast<float>(伤害));
  }
  return std::max(1, 伤害);
}

int 角色_基础属性::白盾吸收(int 伤害) {
  // Worked out before the shield shrinks: a shield of 30 against 45 lets 15 through and drops to
  // 0.
  const int rest = std::max(0, 伤害 - to_int(属性_当前白盾));
  属性_当前白盾 = std::max(0.0f, 属性_当前白盾 - static_cast<float>(伤害));
  return rest;
}

void 角色_基础属性::扣除生命值(int 伤害) {
  属性_当前生命值 -= static_cast<float>(伤害);
  // Falling below half ends the merchant's fight; clearing the flag keeps the dialogue from
  // opening again on the next hit.
  if (商人往来::是否商人战斗 && 属性_当前生命值 < static_cast<float>(记录当前血量的一半)) {
    UI界面::对话页面显示("商人", kMerchantWinsStage);
    商人往来::是否商人战斗 = false;
  }
  角色技能->受伤时生成效果(伤害);
  UI界面::手柄震动反馈(0.3f, kRumbleTime);
  角色神兽祝福->角色受伤停止神兽祝福效果();
}

void 角色_基础属性::受伤反馈(int 伤害) {
  音效控制器::播放刀剑击中();
  if (Object* number = 对象池::获得(池::伤害文本, 中点(), {.传入文本 = to_text(伤害)})) {
    number->get<伤害文本>()->是否角色受伤 = true;
    number->get<伤害文本>()->目标 = object();
  }
  对象池::获得(池::剑击中刀光, 中点(), {.旋转角度 = cosmetic_dice().fraction(0, 360)});
  刷新当前白盾();
  刷新当前生命值();
  start(协程受伤闪红());
}

Routine 角色_基础属性::协程受伤闪红() {
  skeletonAnimation->color = kHurtColor;
  co_await seconds(kHurtFlashTime);
  skeletonAnimation->color = kWhite;
}

void 角色_基础属性::死亡() {
  UI界面::手柄震动反馈(0.6f, kRumbleTime);
  场景控制器::子弹时间(0.05f, 0.08f);
  结束当前动作();
  // The countdown started earlier in the hit can still end the invulnerability, but 是否无视攻击 also
  // checks `是否死亡`, which lasts until the revival.
  是否无敌状态 = 是否死亡 = 角色状态::是否角色死亡 = true;
  属性_当前生命值 = 0;
  刷新当前生命值();
  角色通用操作->是否停止角色控制 = true;
  start(协程死亡动画());

  if (药剂师增加免伤 || 药剂师增加掉落资源 || 药剂师增加最大生命值 || 药剂师增加移动速度) 清除药剂师加成();
  if (角色天赋->是否天赋解锁紫金葫) 紫金葫保留灵性();
}

/// The death clip replaces whatever is playing, whose closing events then never come.
void 角色_基础属性::结束当前动作() {
  skeletonAnimation->clear();
  角色通用操作->中止当前动作();
  // Sent by hand, since the parry's own closing event is lost with its clip; it lowers the flag on
  // the hero and on the hit box.
  HandleAnimationEvent("弹反状态结束");
  角色技能->是否冲刺 = false;
  角色技能->状态("是否冥想抵挡伤害").是否触发 = false;
}

Routine 角色_基础属性::协程死亡动画() {
  co_await seconds(0.01f);
  skeletonAnimation->play("死亡", [skeleton = skeletonAnimation] {
    skeleton->loop("死亡闲置");
    skeleton->color = kWhite;
  });
}

void 角色_基础属性::紫金葫保留灵性() {
  // With 500 held and a limit of 300, 300 is saved.
  存储控制器::紫金葫保存灵性 = std::min(static_cast<float>(资源状态::资源_灵性), 角色天赋->紫金葫保留最大灵性);
  log_debug("保存紫金葫数据{}", to_text(存储控制器::紫金葫保存灵性));
  存储控制器::保存紫金葫保存灵性();
}

/// The bond goes first, since it comes back and the talent does not.
bool 角色_基础属性::消耗复活机会() {
  // Reading the chance also spends it, so this may be asked only once for each death.
  if (!std::exchange(角色祝福->是否触发命运挽歌复活效果, false)) {
    return std::exchange(天赋祝福加成::是否拥有天赋复活, false);
  }
  UI界面::命运挽歌倒计时();
  return true;
}

Routine 角色_基础属性::协程复活() {
  co_await seconds(kRevivalDelay);
  // Cleared first because give_control_back reads `是否死亡`, and 开启无敌状态 below does nothing while the
  // hero is still invulnerable.
  是否无敌状态 = 是否死亡 = 角色状态::是否角色死亡 = false;
  // A rider who comes back to life is still in her seat, and the mount keeps the keys.
  角色通用操作->give_control_back();
  回复生命值(static_cast<float>(属性_最大生命值 / 2));
  skeletonAnimation->loop("idle");
  开启无敌状态(kRevivalGrace, true);
}

void 角色_基础属性::开启无敌状态(float 时长, bool 是否闪烁) {
  // A second call neither extends nor restarts a running spell.
  if (是否无敌状态) return;
  是否无敌状态 = true;
  无敌状态计时器.start(时长);
  // A countdown that is idle right after its start will never report an end, so the end is marked
  // as due at once.
  是否等待结束无敌 = 无敌状态计时器.idle();
  if (是否闪烁) start(协程无敌闪烁(时长));
}

Routine 角色_基础属性::协程无敌闪烁(float 时长) {
  // Two seconds make 20 steps of 0.1, half transparent on even ones and opaque on odd ones.
  for (int blink = 0; blink < round_to_int(时长 / kBlinkTime); ++blink) {
    skeletonAnimation->color.a = blink % 2 == 0 ? 0.5f : 1;
    co_await seconds(kBlinkTime);
  }
  skeletonAnimation->color.a = 1;
}

void 角色_基础属性::更新无敌状态() {
  if (无敌状态计时器.tick()) 是否等待结束无敌 = true;
  // An end that falls due during a dialogue stays pending until the dialogue closes.
  if (是否等待结束无敌 && !in_dialogue()) 是否无敌状态 = 是否等待结束无敌 = false;
}

void 角色_基础属性::HandleAnimationEvent(const std::string& 事件) {
  if (事件 == "弹反状态" || 事件 == "弹反状态结束") {
    是否弹反状态 = 角色攻击碰撞脚本->是否弹反状态 = 事件 == "弹反状态";
  } else if (事件 == "无敌状态") {
    // A clip's closing event cannot cut short a timed spell that is still counting.
    是否无敌状态 = true;
  } else if (事件 == "无敌状态结束" && 无敌状态计时器.idle()) {
    是否无敌状态 = false;
  }
}

}  // namespace ink
