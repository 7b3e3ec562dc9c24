// What the War-Clan Girl's skills do on their clips' events, and her giant form. The cast itself is the skills' shared
// one (角色_技能).
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/war_clan_girl.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_states.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kMeditationHeal = 3;

/// The giant form: how much bigger she grows, the share of her base stats that it adds, and what it adds outright.
constexpr float kGiantSize = 1.5f;
constexpr float kGiantShare = 0.2f;
constexpr int kGiantArmour = 3, kGiantPiercing = 5, kGiantLifeSteal = 2, kGiantToughness = 10;

int share_of(float base) { return static_cast<int>(std::trunc(base * kGiantShare)); }

}  // namespace

void 操作_战族少女::on_create() {
  if (const auto skeleton = get<Skeleton>()) skeleton->events.subscribe(this, &操作_战族少女::HandleAnimationEvent);
}

void 操作_战族少女::对象旋转角度(Object& 对象) const {
  const float size = std::abs(对象.local_scale().x);
  对象.set_local_scale(是否人物翻转() ? Vec2(size, -size) : Vec2(size, size));
  对象.set_local_rotation(是否人物翻转() ? kHalfTurn : 0);
}

void 操作_战族少女::HandleAnimationEvent(const std::string& 事件) {
  if (!角色基础属性 || !角色通用操作) return;
  const Handle<角色通用> anchors = 角色基础属性->角色通用脚本;
  const float ahead = 是否人物翻转() ? -1 : 1;
  const auto facing_copy = [&](池 kind, Vec2 at, Vec2 scale) {
    if (const Handle<Object> copy = 对象池::获得(kind, at)) copy->set_local_scale(scale);
  };
  if (事件 == "技能_火刃掌") {
    const Vec2 at = anchors && anchors->身前位置 ? anchors->身前位置->position() : position();
    // Its size is its height's, so that a copy given back facing left comes out as large.
    if (const Handle<Object> palm = 对象池::获得(池::火刃掌, at)) {
      const float size = palm->local_scale().y;
      palm->set_local_scale({ahead * size, size});
    }
  } else if (事件 == "技能_冥想") {
    角色基础属性->回复生命值(kMeditationHeal);
  } else if (事件 == "技能_法天象地") {
    开始法天象地();
  } else if (事件 == "技能_火龙") {
    facing_copy(池::火龙, position(), {ahead, 1});
  } else if (事件 == "技能_二踢脚") {
    音效控制器::播放施放火焰(1);
    const Vec2 at = 技能生成点 ? 技能生成点->position() : position();
    if (const Handle<Object> fireball = 对象池::获得(池::火球术, at)) 对象旋转角度(*fireball);
  } else if (事件 == "技能_岚脚") {
    音效控制器::播放女生_攻击喊叫();
    对象池::获得(池::俯冲砸地效果, position());
  } else if (事件 == "技能_远古巨人") {
    音效控制器::播放施放火焰(1);
    对象池::获得(池::远古巨人, position());
  } else if (事件 == "技能_升龙") {
    音效控制器::播放女生_攻击喊叫();
    facing_copy(池::升龙, position(), {ahead, 1});
  }
}

void 操作_战族少女::开始法天象地() {
  对象池::获得(池::伤害文本, 角色基础属性->中点(), {.传入文本 = translate("法天象地")});
  法天象地持续计时器.start(法天象地持续时间);
  角色通用操作->尺寸增强倍数 = kGiantSize;
  角色通用操作->翻转方向(角色通用操作->是否面向右());
  法天象地加成(true);
}

void 操作_战族少女::结束法天象地() {
  法天象地持续计时器.stop();
  角色通用操作->尺寸增强倍数 = 1;
  角色通用操作->翻转方向(角色通用操作->是否面向右());
  法天象地加成(false);
}

void 操作_战族少女::法天象地加成(bool 是否巨大化) {
  const Handle<角色_技能> skills = get<角色_技能>();
  if (!skills) return;
  角色_基础属性& stats = *角色基础属性;
  // Shares of the base stats as they are now, so a second use does not stack on the first.
  const auto pick = [&](int value) { return 是否巨大化 ? value : 0; };
  技能状态& giant = skills->状态("法天象地");
  giant.是否触发 = 是否巨大化;
  const auto set = [&](角色属性 stat, int value) { giant.加成(stat) = static_cast<float>(pick(value)); };
  set(角色属性::攻击力, share_of(static_cast<float>(stats.属性_基础攻击力)));
  set(角色属性::移动速度, share_of(static_cast<float>(stats.属性_基础移动速度)));
  set(角色属性::暴击率, share_of(static_cast<float>(stats.属性_基础暴击率)));
  set(角色属性::暴击伤害, share_of(static_cast<float>(stats.属性_基础暴击伤害百分比)));
  set(角色属性::护甲, kGiantArmour);
  set(角色属性::护甲穿透, kGiantPiercing);
  set(角色属性::生命偷取, kGiantLifeSteal);
  set(角色属性::韧性, kGiantToughness);
  giant.刷新属性(*skills);
}

}  // namespace ink
