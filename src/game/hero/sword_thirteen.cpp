/*
 * Keeps a chain of pooled spirits behind the hero and spends the last one on each strike. A strike
 * launches a flying sword from that spirit's place, gives the spirit back to the pool, and may
 * start a routine that sends extra swords after it. The chain and the swords in flight are two
 * lists of handles to pooled objects, and clearing the chain clears both. A dash attack forward is
 * a slash instead and leaves the chain alone.
 */
#include "game/hero/sword_thirteen.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/summons/sword_spirits.h"

namespace ink {

namespace {
constexpr float kSlashEffectSize = 3;
/// The first spirit hangs this far behind him, each further one this far behind the one before.
constexpr float kFirstGap = 0.6f, kGap = 0.3f;
/// Spirits appear this far over his feet.
constexpr float kSpiritRise = 1;
/// A sword aims this much higher than the enemy's origin, at most.
constexpr float kAimRise = 1;
/// Between one extra sword and the next.
constexpr float kExtraInterval = 0.1f;
}  // namespace

COMPONENT(操作_剑十三);

void 操作_剑十三::on_create() { 角色技能 = get<角色_技能>(); }

void 操作_剑十三::冲刺后攻击(bool 向前) { 向前 ? slash_from_dash() : 剑灵攻击(); }

void 操作_剑十三::slash_from_dash() {
  角色_通用操作& hero = *角色通用操作;
  hero.攻击通用();
  hero.play_once("attack/attack_sprint");
  if (auto slash = 对象池::获得(池::剑十三斩击, hero.角色通用脚本->身前位置->position())) {
    // The width takes the opposite sign of his facing: a facing of 1 gives a scale of (-3, 3).
    slash->set_local_scale(Vec2{-hero.facing(), 1} * kSlashEffectSize);
  }
  音效控制器::播放剑鸣(0.5f);
}

void 操作_剑十三::开始冲刺() {
  if (auto smoke = 对象池::获得(池::烟雾出现, position())) smoke->set_local_scale({-角色通用操作->facing(), 1});
}

// The chain.

void 操作_剑十三::生成剑灵(int 数量) {
  for (int i = 0; i < 数量; ++i) {
    const Handle<Object> copy = 对象池::获得(池::剑灵, position() + Vec2{0, kSpiritRise});
    const auto spirit = copy ? copy->get<剑灵>() : Handle<剑灵>{};
    if (!spirit) return;
    spirit->角色基础属性 = 角色基础属性;
    // Only the head of an empty chain gets the wide gap. Three spirits added to an empty chain get
    // 0.6, 0.3 and 0.3, each measured from the one it follows.
    spirit->向后的距离 = 剑灵列表.empty() && i == 0 ? kFirstGap : kGap;
    spirit->获取跟随位置 = 剑灵列表.empty() ? Handle<Object>(&object()) : 剑灵列表.back();
    // Each spirit trails the one before it but takes its height from the hero himself.
    spirit->获取高度跟随位置 = Handle<Object>(&object());
    剑灵列表.push_back(copy);
  }
}

void 操作_剑十三::销毁剑灵() {
  if (剑灵列表.empty()) return;
  对象池::返回(池::剑灵, 剑灵列表.back().get());
  剑灵列表.pop_back();
}

void 操作_剑十三::销毁全部剑灵() {
  for (const Handle<Object>& spirit : 剑灵列表) 对象池::返回(池::剑灵, spirit.get());
  剑灵列表.clear();
  // A main sword still in flight would grow a spirit on its return and so lengthen a chain that
  // was just cleared or rebuilt.
  销毁全部剑灵攻击();
}

void 操作_剑十三::销毁全部剑灵攻击() {
  for (const Handle<Object>& sword : 剑灵攻击列表) {
    // An inactive sword is already back in the pool and must not be returned a second time.
    if (sword && sword->active()) 对象池::返回(池::剑灵攻击, sword.get());
  }
  剑灵攻击列表.clear();
}

void 操作_剑十三::重新生成剑灵() {
  销毁全部剑灵();
  生成剑灵(角色基础属性->召唤物最大数量);
}

// The strike.

void 操作_剑十三::launch(Vec2 from, bool 是否生成剑灵) {
  const Handle<Object> copy = 对象池::获得(池::剑灵攻击, from);
  const auto sword = copy ? copy->get<::ink::剑灵攻击>() : Handle<::ink::剑灵攻击>{};
  if (!sword) return;
  sword->剑十三脚本 = Handle<操作_剑十三>(this);
  sword->是否生成剑灵 = 是否生成剑灵;
  // Stays empty when there is no enemy, and the sword is still launched.
  std::optional<Vec2> aim;
  if (const Handle<Object> enemy = 角色通用操作->找到最近的敌人()) {
    aim = enemy->position() + Vec2{0, dice().fraction(0, kAimRise)};
  }
  sword->有角度的移动(aim, 角色通用操作->角色通用脚本->中点位置);
  // Those that have come back are the pool's again.
  std::erase_if(剑灵攻击列表, [](const Handle<Object>& flying) { return !flying || !flying->active(); });
  剑灵攻击列表.push_back(copy);
  音效控制器::播放飞剑(1);
}

void 操作_剑十三::剑灵攻击() {
  if (剑灵列表.empty()) return;
  // The place is read before 销毁剑灵 takes the spirit off the list, because the extra swords start
  // from it too.
  const Vec2 from = 剑灵列表.back()->position();
  launch(from, true);
  销毁剑灵();
  int extra = 角色技能 && 角色技能->是否状态中("是否九剑并辉状态") ? 1 : 0;
  if (角色祝福) {
    if (角色祝福->剑意澎湃效果()) ++extra;
    if (角色祝福->是否触发剑随心动) {
      extra += 角色祝福->剑随心动增加数量;
      // This blessing is used up by one strike, while the other sources are asked again each time.
      角色祝福->是否触发剑随心动 = false;
    }
  }
  if (extra > 0) start(协程额外飞剑效果(extra, from));
}

Routine 操作_剑十三::协程额外飞剑效果(int 数量, Vec2 位置) {
  // The origin powers only add to a strike that already has an extra sword, since the routine is
  // not started otherwise. One extra and two powers send three swords, at about 0.1, 0.2 and 0.3
  // seconds.
  const int swords = 数量 + (角色祝福 ? 角色祝福->造物本源之力数量() : 0);
  for (int i = 0; i < swords; ++i) {
    co_await seconds(kExtraInterval);
    // These swords cost no spirit, so they bring none back; otherwise the chain would grow with
    // each strike.
    launch(位置, false);
  }
}

}  // namespace ink
