/*
 * Starts a room's own fight, feeds it groups of enemies and closes it. Loading sets the wave count
 * and may put the reward down at once; a flagged room then releases a first group on a timer.
 * Groups go through the inherited release, whereas a boss is spawned directly. The end of the
 * fight drops the reward and plays a short slow motion.
 */
#include "game/world/room_spawner.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pool/object_pool.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/scene_pictures.h"
#include "game/world/enemy_tables.h"

namespace ink {
namespace {

constexpr float kFirstGroupDelay = 2;
constexpr int kFirstGroupSize = 2;

bool in_boss_room() { return 局内状态::当前房间类型 == 房间::boss; }

}  // namespace

void 敌人生成存放对象池::on_create() {
  // Tested first, so a boss room gets no waves and no reward here even while the run state says
  // that a fight is on.
  if (in_boss_room()) {
    敌人生成波次 = 0;
  } else if (局内状态::是否正在战斗中) {
    place_reward();
    敌人生成波次 = 1;
  }
}

void 敌人生成存放对象池::on_start() {
  敌人生成位置列表 = find_object("敌人生成位置列表");
  if (是否普通关卡战斗房间 && !局内状态::是否boss战斗房间) {
    after(seconds(kFirstGroupDelay), [this] { 生成敌人(kFirstGroupSize); });
  }
}

void 敌人生成存放对象池::place_reward() {
  if (战斗奖励生成位置) 房间奖励::关卡结束后生成房间奖励(战斗奖励生成位置->position());
}

void 敌人生成存放对象池::敌人数量减少() {
  if (!in_boss_room()) WaveSpawner::敌人数量减少();
}

// One or two enemies, since the upper bound is left out.
void 敌人生成存放对象池::release_next_wave() { 生成敌人(dice().whole(1, 3)); }

void 敌人生成存放对象池::结束战斗() {
  敌人图片不再显示();
  expect_page(页面::选择房间);
  place_reward();
  // The last blow's bullet time would cut the slow motion short.
  场景控制器::子弹时间计时器.stop();
  set_time_scale(kSlowMotion);
  after(seconds(恢复慢动作时间), [] { set_time_scale(1); });
}

void 敌人生成存放对象池::生成敌人(int 生成敌人数量) {
  release({.count = 生成敌人数量, .kinds = 场景_敌人::刷新当前敌人列表(), .longest_gap = 0.15f});
}

void 敌人生成存放对象池::生成空中敌人(int 最小数量, int 最大数量) {
  const int count = dice().whole(最小数量, 最大数量);
  // A draw of nothing leaves the marker list as it was. Otherwise the list becomes this object,
  // and stays so after the call.
  if (count == 0) return;
  敌人生成位置列表 = object();
  release({.count = count,
           .kinds = 场景_敌人::刷新当前空中敌人列表(),
           .delay = seconds(1),
           .longest_gap = 0.3f,
           .in_air = true});
}

void 敌人生成存放对象池::生成特定地面敌人特定位置(int 最小数量, int 最大数量, const Template& 传入生成敌人,
                                                  Vec2 传入位置) {
  release({.count = dice().whole(最小数量, 最大数量), .kinds = {传入生成敌人}, .around = 传入位置});
}

// The caller gets an empty handle when the template is missing.
Handle<Object> 敌人生成存放对象池::生成boss(const Template& 传入boss, Vec2 传入生成位置) {
  if (传入boss) return spawn(传入boss, {.parent = &object(), .position = 传入生成位置, .rotation = 0});
  log_warning("{}: 缺少 boss 预制体", name());
  return {};
}

Handle<敌人生成存放对象池> find_room_spawner() { return find_object<敌人生成存放对象池>("敌人生成存放对象池"); }

COMPONENT_OF(敌人生成存放对象池, WaveSpawner, 是否普通关卡战斗房间, 战斗奖励生成位置, 恢复慢动作时间, 生成敌人);

}  // namespace ink
