/*
 * Gives the hero the blessing of the current beast while the two resonate. `刷新当前神兽` takes the
 * beast's blessing name and works out its full strength, `触发神兽祝福效果` begins the resonance, and
 * `on_frame` scales the strength by `神兽祝福百分比` into the field for that name. Stat blessings are
 * registered in `on_assembled` and need the hero to recompute the stat after each change; the
 * others are regeneration ticks or chances that are rolled on request.
 */
#include "game/hero/beast_blessing.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/save/save_controller.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

/// The light's and the shadow's proficiency counts a hundredth as much, since their values are per tick.
bool 按百分之一计熟练度(std::string_view 祝福) { return 祝福 == "神兽之光" || 祝福 == "神兽之影"; }

/// A delay, then a tick that comes round while `是否触发` holds; true on each tick.
bool 计时回复(float& 触发计时器, float& 回复计时器, float 回复时间, bool 是否触发) {
  // In both timers 0 means idle. With a delay of 3 and an interval of 1, the first tick comes
  // after about 4 seconds.
  if (触发计时器 != 0) {
    触发计时器 -= frame_time();
    if (触发计时器 < 0) {
      // A negative rest would count as running and restart the interval on every frame, so no tick
      // would ever come.
      触发计时器 = 0;
      回复计时器 = 回复时间;
    }
  }
  if (回复计时器 == 0) return false;
  回复计时器 -= frame_time();
  if (回复计时器 >= 0) return false;
  回复计时器 = 0;
  // Leaves the timer idle, so ticks resume only after a new delay.
  if (!是否触发) return false;
  回复计时器 = 回复时间;
  return true;
}

}  // namespace

/// What the beast close by adds to the hero's stats.
void 角色_神兽祝福::on_assembled() {
  角色基础属性 = get<角色_基础属性>();
  角色祝福 = get<角色_祝福>();
  if (!角色基础属性) return;
  ADD_BONUS(角色基础属性->加成(角色属性::攻击力), *this, 神兽之力攻击力加成);
  ADD_BONUS(角色基础属性->加成(角色属性::暴击率), *this, 神兽之怒暴击率加成);
  ADD_BONUS(角色基础属性->加成(角色属性::生命偷取), *this, 神兽之战生命偷取加成);
  ADD_BONUS(角色基础属性->加成(角色属性::免伤), *this, 神兽之盾免伤加成);
}

void 角色_神兽祝福::on_destroy() {
  if (角色基础属性) 角色基础属性->移除加成(*this);
}

void 角色_神兽祝福::刷新当前神兽(坐骑* 坐骑物品) {
  当前神兽 = 坐骑物品;
  if (当前神兽) {
    神兽祝福名称 = 当前神兽->神兽祝福名称;
  } else {
    取消神兽祝福效果();
  }
  // Runs without a beast too, and then brings the strength to 0.
  神兽祝福加成数值赋值();
}

void 角色_神兽祝福::神兽祝福加成数值赋值() {
  神兽熟练度 = 0;
  神兽祝福最终数值 = 0;
  神兽祝福最大数值 = 0;
  if (当前神兽) {
    神兽熟练度 = 存储控制器::获取当前神兽熟练度(当前神兽->坐骑名称);
    神兽祝福最大数值 = 当前神兽->神兽祝福最大数值;
  }
  const float 熟练度加成 = 按百分之一计熟练度(神兽祝福名称) ? 神兽熟练度 * 0.01f : static_cast<float>(神兽熟练度);
  const float 灵脉共鸣 = 角色祝福 ? 角色祝福->灵脉共鸣加成百分比 : 0;
  // With a maximum of 20, proficiency 50 and a 10 percent bonus this is 77; for the light or the
  // shadow it is 22.55.
  神兽祝福最终数值 = (神兽祝福最大数值 + 熟练度加成) * (1 + 灵脉共鸣 * 0.01f);
}

void 角色_神兽祝福::浮现文本(std::string_view 术语) const {
  const 角色通用* anchors = 角色基础属性 ? 角色基础属性->角色通用脚本.get() : nullptr;
  const Vec2 where = anchors && anchors->头顶位置 ? anchors->头顶位置->position() : position();
  对象池::获得(池::伤害文本, where, {.传入文本 = translate(术语)});
}

void 角色_神兽祝福::触发神兽祝福效果() {
  // The text appears only when the resonance begins, however often this is called.
  if (!是否触发神兽祝福效果) 浮现文本("共鸣");
  是否触发神兽祝福效果 = true;
  if (神兽祝福名称 == "神兽之盾") {
    if (角色基础属性 && 角色基础属性->角色通用脚本) 角色基础属性->角色通用脚本->激活神兽之盾();
  } else if (神兽祝福名称 == "神兽之光") {
    // Guards the delay against being restarted by repeated calls. After a hit has cleared the
    // flag, the next call starts the delay afresh.
    if (!是否触发神兽之光效果) {
      是否触发神兽之光效果 = true;
      触发神兽之光效果计时器 = 触发神兽之光效果时间;
    }
  } else if (神兽祝福名称 == "神兽之影") {
    if (!是否触发神兽之影效果) {
      是否触发神兽之影效果 = true;
      触发神兽之影效果计时器 = 触发神兽之影效果时间;
    }
  } else if (神兽祝福名称 == "神兽之炎") {
    是否触发神兽之炎效果 = true;
  } else if (神兽祝福名称 == "神兽之瞳") {
    是否触发神兽之瞳效果 = true;
  }
}

void 角色_神兽祝福::取消神兽祝福效果() {
  // The leash reports a beast out of reach on every frame, but only the frame that breaks the resonance works the
  // stats out again: doing it each frame would refill the white shield and restart the regeneration's delay.
  const bool 是否断开 = 是否触发神兽祝福效果;
  if (是否断开) 浮现文本("共鸣断开");
  神兽祝福百分比 = 0;
  触发神兽之光效果计时器 = 神兽之光回复计时器 = 0;
  触发神兽之影效果计时器 = 神兽之影回复计时器 = 0;
  神兽之力攻击力加成 = 0;
  神兽之怒暴击率加成 = 0;
  神兽之盾免伤加成 = 0;
  神兽之战生命偷取加成 = 0;
  神兽之炎触发灼烧概率 = 0;
  神兽之瞳触发冰霜冻结概率 = 0;
  神兽熟练度 = 0;
  是否触发神兽祝福效果 = false;
  是否触发神兽之炎效果 = 是否触发神兽之瞳效果 = false;
  是否触发神兽之光效果 = 是否触发神兽之影效果 = false;
  if (!角色基础属性) return;
  if (角色基础属性->角色通用脚本) 角色基础属性->角色通用脚本->隐藏神兽之盾();
  // Comes after the bonuses are zeroed, so that the stats are worked out without them.
  if (是否断开) 角色基础属性->刷新状态加成(刷新原因::数值变化);
}

void 角色_神兽祝福::on_frame() {
  if (!当前神兽 || !是否触发神兽祝福效果 || !角色基础属性) return;
  角色_基础属性& hero = *角色基础属性;
  const float p = 神兽祝福百分比;
  const float v = 神兽祝福最终数值;
  if (神兽祝福名称 == "神兽之盾") {
    神兽之盾免伤加成 = p * v;
    hero.角色免伤赋值();
  } else if (神兽祝福名称 == "神兽之力") {
    // A share of the base attack, cut to a whole number: with p 0.5, v 20 and a base of 135, 13.5
    // becomes 13.
    神兽之力攻击力加成 = static_cast<int>(p * v * static_cast<float>(hero.属性_基础攻击力) * 0.01f);
    hero.角色攻击力赋值();
  } else if (神兽祝福名称 == "神兽之怒") {
    神兽之怒暴击率加成 = static_cast<int>(p * v);
    hero.角色暴击率赋值();
  } else if (神兽祝福名称 == "神兽之战") {
    // Whole steps only, although the field is a float: 7.9 counts as 7.
    神兽之战生命偷取加成 = static_cast<float>(static_cast<int>(p * v));
    hero.角色生命偷取赋值();
  } else if (神兽祝福名称 == "神兽之炎") {
    神兽之炎触发灼烧概率 = p * v;
  } else if (神兽祝福名称 == "神兽之瞳") {
    神兽之瞳触发冰霜冻结概率 = p * v;
  }

  // Called whatever the blessing is; for any but the light both timers are idle and it returns
  // false at once.
  if (计时回复(触发神兽之光效果计时器, 神兽之光回复计时器, 神兽之光回复时间, 是否触发神兽之光效果)) {
    hero.回复生命值(v * p);
  }
  if (计时回复(触发神兽之影效果计时器, 神兽之影回复计时器, 神兽之影回复时间, 是否触发神兽之影效果)) {
    对象池::获得(池::回复能量, hero.中点());
    hero.回复能量条(v * p);
  }
}

// A hit breaks off the regeneration but not the resonance, and the other blessings carry on.
void 角色_神兽祝福::角色受伤停止神兽祝福效果() {
  if (神兽祝福名称 == "神兽之光") {
    是否触发神兽之光效果 = false;
    触发神兽之光效果计时器 = 神兽之光回复计时器 = 0;
  } else if (神兽祝福名称 == "神兽之影") {
    是否触发神兽之影效果 = false;
    触发神兽之影效果计时器 = 神兽之影回复计时器 = 0;
  }
}

// The chance is in percent: 25 succeeds on a roll below 0.25.
bool 角色_神兽祝福::触发神兽之炎效果() { return 是否触发神兽之炎效果 && dice().value() < 神兽之炎触发灼烧概率 * 0.01f; }

bool 角色_神兽祝福::触发神兽之瞳效果() {
  return 是否触发神兽之瞳效果 && dice().value() < 神兽之瞳触发冰霜冻结概率 * 0.01f;
}

COMPONENT(角色_神兽祝福, 神兽之炎免疫火焰伤害百分比, 触发神兽之光效果时间, 神兽之光回复时间, 触发神兽之影效果时间,
          神兽之影回复时间);

}  // namespace ink
