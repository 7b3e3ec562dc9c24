// The summon charm: the second skill action calls up the divine beast that the carried charm names, for energy. Only
// one summoned beast lives at a time, and the status HUD counts its cooldown down after it leaves.
#include <algorithm>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hub/guides.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr std::string_view kCharmPrefix = "召唤符-";
/// The burst of light that a beast comes in, to a find's: its rays reach across much of the view. Twice as large, they
/// filled it, and the burst painted half a screen and more over a fight.
constexpr float kEffectScale = 2.5f;
/// Above the hero, where the tutorial's tiger jiao appears.
constexpr Vec2 kGuidedSummonOffset{0, 1.5f};

/// What each charm calls up. Flyers and dragons appear at the hero's middle when she stands, so that they clear the
/// ground; the dragons and tiger jiao come in a burst of light.
struct 召唤符行 {
  std::string_view 召唤符;
  std::string_view 模板;
  bool 在中点 = false;
  bool 生成特效 = false;
};
constexpr 召唤符行 kCharms[] = {
    {"召唤符-饕餮", "坐骑_饕餮"},
    {"召唤符-林间巡游者", "坐骑_林间巡游者"},
    {"召唤符-鹿神", "坐骑_鹿神"},
    {"召唤符-森林守护神", "坐骑_森林守护神"},
    {"召唤符-鲲", "坐骑_鲲", true},
    {"召唤符-星辉鲲", "坐骑_星辉鲲", true},
    {"召唤符-九天鲲鹏", "坐骑_九天鲲鹏", true},
    {"召唤符-鸡你太美", "坐骑_鸡你太美"},
    {"召唤符-雷霆战鸡", "坐骑_雷霆战鸡"},
    {"召唤符-鸡霸天下", "坐骑_鸡霸天下"},
    {"召唤符-火龙幼仔", "坐骑_火龙幼仔", true, true},
    {"召唤符-小火龙", "坐骑_小火龙", true, true},
    {"召唤符-炎龙之王", "坐骑_炎龙之王", true, true},
    {"召唤符-青龙幼仔", "坐骑_青龙幼仔", true, true},
    {"召唤符-小青龙", "坐骑_小青龙", true, true},
    {"召唤符-青龙", "坐骑_青龙", true, true},
    {"召唤符-虎蛟", "坐骑_虎蛟", true, true},
    {"召唤符-雷霆虎蛟", "坐骑_雷霆虎蛟", true, true},
    {"召唤符-混沌虎蛟", "坐骑_混沌虎蛟", true, true},
    {"召唤符-麒麟幼仔", "坐骑_麒麟幼仔"},
    {"召唤符-小麒麟", "坐骑_小麒麟"},
    {"召唤符-圣麒麟", "坐骑_圣麒麟"},
    {"召唤符-卡皮巴拉", "坐骑_卡皮巴拉"},
    {"召唤符-水豚行者", "坐骑_水豚行者"},
    {"召唤符-天界卡皮巴拉", "坐骑_天界卡皮巴拉"},
};

const 召唤符行* row_of(std::string_view charm) {
  const auto row = std::ranges::find(kCharms, charm, &召唤符行::召唤符);
  return row == std::end(kCharms) ? nullptr : row;
}

}  // namespace

void 角色_技能::召唤骑宠() {
  if (是否无法施放() || UI界面通用::是否打开UI界面) return;
  if (!当前召唤符) return UI界面通用::UI提示(translate("UI提示_未携带骑宠"));
  if (记录召唤神兽) return 头顶文本("已召唤");
  const auto hud = find_status_hud();
  if (hud && hud->骑宠图标冷却当前时间 > 0) return 头顶文本("冷却中");
  if (角色基础属性->属性_当前能量 < 当前召唤符->技能消耗能量) {
    头顶文本("能量不足");
    if (角色通用脚本) 角色通用脚本->刷新角色当前能量显示(角色基础属性->属性_当前能量);
    return;
  }
  // A charm that calls up nothing is refused before anything is paid or changed.
  const 召唤符行* row = row_of(当前召唤符->技能名称);
  const Template beast = row ? Template::find(row->模板) : Template();
  if (!beast) return log_warning("召唤符没有对应的神兽: {}", 当前召唤符->技能名称);

  角色基础属性->属性_当前能量 -= 当前召唤符->技能消耗能量;
  刷新能量显示();
  角色通用操作->是否冲刺中 = false;
  刚体->gravity_scale = 0;
  刚体->velocity = {};
  角色通用操作->是否攻击状态 = true;

  const Vec2 where = row->在中点 && 角色通用操作->是否站在地上 ? 中点() : position();
  头顶文本("神兽_" + replaced(当前召唤符->技能名称, kCharmPrefix, ""));
  记录召唤神兽 = spawn(beast, {.position = where, .rotation = 0});
  if (记录召唤神兽) 交给召唤神兽(*记录召唤神兽, true);
  if (row->生成特效) 生成特效();

  skeletonAnimation->clear();
  skeletonAnimation->play("skill/skill_通用", this, &角色_技能::结束动画切换到闲置);
}

void 角色_技能::引导召唤虎蛟() {
  const Template beast = Template::find(kLentBeastTemplate);
  if (!beast) return log_warning("缺少预制体: {}", kLentBeastTemplate);
  记录召唤神兽 = spawn(beast, {.position = position() + kGuidedSummonOffset, .rotation = 0});
  if (!记录召唤神兽) return;
  交给召唤神兽(*记录召唤神兽, false);
  log_debug("{}", 记录召唤神兽->name());
  生成特效();
}

void 角色_技能::交给召唤神兽(Object& 神兽, bool 是否天劫游龙) {
  const auto mount = 神兽.get<坐骑_控制>();
  if (!mount) return;
  mount->角色基础属性 = 角色基础属性;
  mount->角色神兽祝福 = get<角色_神兽祝福>();
  if (是否天劫游龙 && 角色祝福) mount->天劫游龙效果(*角色祝福);
  if (mount->角色神兽祝福) mount->角色神兽祝福->刷新当前神兽(mount->坐骑物品);
}

void 角色_技能::生成特效() { 对象池::获得(池::获得重要物品特效, position(), {.尺寸 = kEffectScale}); }

}  // namespace ink
