/*
 * Runs the fights that start when the hero walks into part of a room. As it starts, each region
 * settles its wave count and whether it brings elites. Her entry shuts the walls, frames the
 * camera, registers the region in the run state and releases the first group; later groups come
 * through release_next_wave. The end of the fight drops a reward, clears the registration and,
 * after a slow motion, opens walls and camera again.
 */
#include "game/world/trigger_region.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/run/scene_pictures.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_follow.h"
#include "game/world/enemy_tables.h"

namespace ink {
namespace {

constexpr float kSlowMotionLength = 0.3f;
constexpr float kSpiritChestChance = 0.7f;
constexpr int kGuideStageAfterFight = 3;
/// On level 1, elites keep away until this floor.
constexpr int kFirstEliteFloor = 4;

/// From `least` up to, but not including, `limit`.
struct Count {
  int least, limit;
};
struct Group {
  Count ground, air;
};
struct Band {
  Count waves;
  Group first, later;
};
/// For difficulty factors of up to 1, of 2, and of 3 or more.
constexpr Band kBands[] = {
    {.waves = {0, 2}, .first = {{3, 6}, {0, 2}}, .later = {{3, 6}, {1, 4}}},
    {.waves = {0, 3}, .first = {{4, 6}, {0, 4}}, .later = {{4, 8}, {1, 4}}},
    {.waves = {1, 3}, .first = {{4, 7}, {1, 5}}, .later = {{5, 8}, {2, 5}}},
};
// By difficulty factor, from 0.
constexpr float kEliteChance[] = {0.1f, 0.1f, 0.2f, 0.3f, 0.4f};
constexpr float kBlessingChance[] = {0, 0.3f, 0.4f, 0.5f, 0.6f, 1};

// Factors 0 and 1 share the first row, and 5 takes the third as 3 does.
const Band& band() { return kBands[std::clamp(局内状态::难度系数, 1, 3) - 1]; }

template <size_t kRows>
float by_factor(const float (&table)[kRows]) {
  // A factor past the end of the table takes its last entry: 7 gives an elite chance of 0.4.
  return table[std::clamp<int>(局内状态::难度系数, 0, kRows - 1)];
}

}  // namespace

void 区域敌人::on_start() {
  WalledArea::on_start();
  if (dice().chance(隐藏概率)) object().set_active(false);
}

void 区域触发敌人::on_create() { 敌人生成位置列表 = object(); }

void 区域触发敌人::on_start() {
  // What is set later wins: the roll, then elites, then a fixed wave count, then a fixed enemy.
  // With 固定波次 at 5 and 固定敌人 set, 0 waves remain. The first group comes whatever the count.
  敌人生成波次 = dice().whole(band().waves.least, band().waves.limit);
  const float elite_chance = 是否只生成空中敌人 ? 0 : by_factor(kEliteChance);
  if (dice().chance(elite_chance) && 局内状态::关卡_当前 > 1) {
    是否生成精英怪 = true;
    敌人生成波次 = 0;
    log_debug("{}生成精英怪{}", 局内状态::难度系数, to_text(elite_chance));
  }
  if (是否生成固定波次) {
    是否生成精英怪 = false;
    敌人生成波次 = 固定波次;
  }
  if (固定敌人) {
    是否生成精英怪 = false;
    敌人生成波次 = 0;
  }
}

void 区域触发敌人::on_destroy() {
  // Another region may have registered since, and its entry must survive this one's removal.
  if (局内状态::区域触发敌人脚本.get() != this) return;
  局内状态::区域触发敌人脚本 = nullptr;
  局内状态::是否区域战斗 = false;
}

void 区域触发敌人::on_trigger_enter(Object& other) {
  if (是否已触发敌人 || !other.has_tag(标签::角色)) return;
  if (const auto skills = other.get<角色_技能>()) skills->触碰区域战斗取消的效果();
  if (const auto camera = find_camera_follow()) {
    camera->镜头改变位置(区域敌人脚本->区域镜头最小位置, 区域敌人脚本->区域镜头最大位置);
    camera->框入敌人 = 区域敌人存放点;
  }
  是否已触发敌人 = true;
  for (Collider* trigger : object().all_in_children<Collider>()) trigger->set_enabled(false);
  区域敌人脚本->显示区域敌人空气墙();
  局内状态::区域触发敌人脚本 = this;
  局内状态::是否区域战斗 = true;
  if (const auto controller = other.get<角色_通用操作>()) controller->区域敌人存放点 = 区域敌人存放点;
  音效控制器::播放背景音乐_遭遇战();
  // Its first enemies come a second on, by which time their pictures are ready.
  敌人图片即将显示();
  release_first_group();
}

// Tells the caller whether the region is limited to one kind, and so already served. With both
// limits set, air wins: 5 to 8 enemies.
bool 区域触发敌人::release_single_kind_group() {
  if (是否只生成空中敌人) {
    生成空中敌人(5, 9);
  } else if (是否只生成地面敌人) {
    生成普通敌人(6, 10);
  }
  return 是否只生成空中敌人 || 是否只生成地面敌人;
}

void 区域触发敌人::release_first_group() {
  if (固定敌人) return release_at_markers(1, {固定敌人}, false);
  if (release_single_kind_group()) return;
  if (是否生成精英怪) return release_elite_group();

  const Group& group = band().first;
  生成普通敌人(group.ground.least, group.ground.limit);
  生成空中敌人(group.air.least, group.air.limit);
  if (局内状态::难度系数 < 3) return;
  // From factor 3 an elite may join: the chance is 0.2 off level 1, and on level 1 it is 0.1 from
  // floor 4 and none below.
  const float elite_chance = 局内状态::关卡_当前 != 1 ? 0.2f : 局内状态::关卡层数_当前 >= kFirstEliteFloor ? 0.1f : 0;
  if (dice().chance(elite_chance)) 生成精英敌人(1, 1);
}

void 区域触发敌人::release_elite_group() {
  生成精英敌人(1, 1);
  // Below factor 4 the elite has an even chance of 2 to 4 ground companions. From 4 on company is
  // certain: three times in ten 3 to 5 on the ground and up to 2 in the air, otherwise 2 to 4 on
  // the ground.
  if (局内状态::难度系数 < 4) {
    if (dice().chance(0.5f)) 生成普通敌人(2, 5);
  } else if (dice().chance(0.3f)) {
    生成普通敌人(3, 6);
    生成空中敌人(0, 3);
  } else {
    生成普通敌人(2, 5);
  }
}

void 区域触发敌人::release_next_wave() {
  if (release_single_kind_group()) return;
  const Group& group = band().later;
  // Unlike the first group, this goes through 生成敌人, which sends elites in place of ordinary
  // enemies while 是否生成精英怪 is set.
  生成敌人(group.ground.least, group.ground.limit);
  生成空中敌人(group.air.least, group.air.limit);
}

void 区域触发敌人::release_at_markers(int count, const std::vector<Template>& kinds, bool in_air) {
  release({.count = count, .kinds = kinds, .delay = seconds(1), .longest_gap = 0.3f, .in_air = in_air});
}

void 区域触发敌人::生成普通敌人(int 最小数量, int 最大数量) {
  if (!是否只生成空中敌人) release_at_markers(dice().whole(最小数量, 最大数量), 场景_敌人::刷新当前敌人列表(), false);
}

void 区域触发敌人::生成精英敌人(int 最小数量, int 最大数量) {
  release_at_markers(dice().whole(最小数量, 最大数量), 场景_敌人::刷新当前精英敌人列表(), false);
}

void 区域触发敌人::生成敌人(int 最小数量, int 最大数量) {
  是否生成精英怪 ? 生成精英敌人(最小数量, 最大数量) : 生成普通敌人(最小数量, 最大数量);
}

void 区域触发敌人::生成空中敌人(int 最小数量, int 最大数量) {
  // With both limits set the air group still comes, in keeping with release_single_kind_group.
  if (是否只生成地面敌人 && !是否只生成空中敌人) return;
  release_at_markers(dice().whole(最小数量, 最大数量), 场景_敌人::刷新当前空中敌人列表(), true);
}

void 区域触发敌人::生成特定地面敌人(int 最小数量, int 最大数量, const Template& 传入生成敌人) {
  release({.count = dice().whole(最小数量, 最大数量), .kinds = {传入生成敌人}});
}

void 区域触发敌人::生成特定地面敌人特定位置(int 最小数量, int 最大数量, const Template& 传入生成敌人,
                                            const Object& 传入位置) {
  release({.count = dice().whole(最小数量, 最大数量), .kinds = {传入生成敌人}, .around = 传入位置.position()});
}

void 区域触发敌人::on_enemy_created(Object& enemy) {
  if (const auto stats = enemy.get<敌人_基础属性>()) stats->区域触发敌人脚本 = this;
  // A boss that the region brings in (the fox sword immortal) is framed as a boss in a hall of its own is.
  if (const auto camera = find_camera_follow(); camera && enemy.get<Boss>()) camera->框入boss = &enemy;
}

void 区域触发敌人::结束战斗() {
  // Lets the ending run once. The flag goes up before the search below, so that this region does
  // not count as one still to be cleared.
  if (std::exchange(cleared_, true)) return;
  const bool last = std::ranges::none_of(root_objects(), [](Object* root) {
    return std::ranges::any_of(root->all_in_children<区域触发敌人>(),
                               [](const 区域触发敌人* region) { return !region->cleared_; });
  });
  if (last) {
    敌人图片不再显示();
    expect_page(页面::选择房间);
  } else {
    敌人图片暂不显示();
  }
  drop_reward();
  局内状态::区域触发敌人脚本 = nullptr;
  局内状态::是否区域战斗 = false;
  set_time_scale(kSlowMotion);
  // Walls and camera wait out the slow motion, while the reward has already been dropped.
  after(seconds(kSlowMotionLength), [this] { open_up(); });
  if (const auto hero = find_hero(); hero && hero->角色通用操作) {
    hero->角色通用操作->区域敌人存放点 = nullptr;
  } else {
    log_warning("区域战斗结束时找不到角色");
  }
  音效控制器::播放背景音乐_遭遇战结束恢复播放();
}

void 区域触发敌人::drop_reward() {
  const bool tutorial = !存储控制器::是否完成新手引导;
  if (const auto interaction = find_interaction(); tutorial && interaction) {
    interaction->对话页面显示("新手引导_黄老六", kGuideStageAfterFight);
  }

  const Vec2 where = 区域奖励生成点->position();
  // The chests share what the blessing leaves. At factor 1 that is 0.3 for a blessing, 0.7 * 0.7 =
  // 0.49 for the spirit chest and 0.21 for silver. In the tutorial the blessing's chance is 1.
  if (dice().chance(tutorial ? 1 : by_factor(kBlessingChance))) {
    房间奖励::生成祝福(where, 局内状态::当前难度 >= 2 ? 3 : 2);
  } else if (dice().chance(kSpiritChestChance)) {
    房间奖励::生成灵性宝箱(where);
  } else {
    房间奖励::生成银子宝箱(where);
  }
}

void 区域触发敌人::open_up() {
  set_time_scale(1);
  区域敌人脚本->隐藏区域敌人空气墙();
  if (const auto camera = find_camera_follow()) {
    camera->镜头恢复默认位置();
    camera->框入敌人 = nullptr;
  }
}

COMPONENT_OF(区域敌人, WalledArea, 区域镜头最小位置, (区域镜头最大位置, not_below(区域镜头最小位置)), 隐藏概率);
COMPONENT_OF(区域触发敌人, WaveSpawner, 区域敌人脚本, 区域敌人存放点, 区域奖励生成点, 是否生成固定波次,
             (固定波次, between(0, 100)), 是否只生成地面敌人, 是否只生成空中敌人, 是否已触发敌人, 是否生成精英怪,
             固定敌人);

}  // namespace ink
