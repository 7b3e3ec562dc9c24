// The scene controller's way from scene to scene. A switch loads its scene a moment later, so whatever is set after
// asking for it is in place when the scene begins.
#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/quest_manager.h"
#include "game/names.h"
#include "game/pages/guide_page.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/bonuses.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr int kMobileFloors = 6;

// 封印石 has no plain and hard pair, so it is named here beside the suffix test.
bool is_hard_room(std::string_view kind) { return kind.ends_with("_难") || kind == 房间::封印石; }

bool is_battle_room(std::string_view kind) {
  return is_one_of(kind,
                   {房间::城隍庙, 房间::城隍庙_难, 房间::技能, 房间::技能_难, 房间::灵性, 房间::灵性_难, 房间::血瓶碎片,
                    房间::血瓶碎片_难, 房间::附魔, 房间::附魔_难, 房间::银子, 房间::银子_难, 房间::封印石});
}

// A level outside 1 to 4 is brought to the nearest end: 0 gives the first scene, 6 the last.
const char* boss_scene(int level) {
  constexpr const char* kByLevel[] = {场景::boss_魔礼海, 场景::boss_亡灵, 场景::boss_痛风刑天, 场景::boss_炎龙};
  return kByLevel[std::clamp(level, 1, 4) - 1];
}

void play_battle_music() { 音效控制器::播放背景音乐_战斗("战斗" + to_text(局内状态::关卡_当前)); }

/// Any of the level's maps but the last one played, unless there is no other.
std::string draw_map() {
  // A copy, so that the erase leaves the shared list whole. With maps A and B, and A just played,
  // B is certain; with A alone, A comes again.
  std::vector<std::string> others = 局内状态::当前地图列表;
  std::erase(others, 局内状态::当前地图);
  return others.empty() ? 局内状态::当前地图 : dice().pick(others);
}

void enter_battle_room(std::string_view kind) {
  // Until the tutorial is done, a battle room of whatever kind leads to its second scene, and no
  // map is drawn.
  if (!存储控制器::是否完成新手引导) {
    存储控制器::是否完成新手引导场景1 = true;
    存储控制器::保存是否完成新手引导();
    UI界面::切换场景(场景::新手引导_2);
    return;
  }
  play_battle_music();
  局内状态::当前地图 = draw_map();
  局内状态::是否难度高地图 = is_hard_room(kind);
  if (局内状态::当前地图.empty()) return log_warning("关卡 {} 没有战斗地图", 局内状态::关卡_当前);
  UI界面::切换场景(局内状态::当前地图);
}

void climb_one_floor() {
  const int level = 局内状态::关卡_当前;
  const int floor = ++局内状态::关卡层数_当前;
  // Level 1 changes its list on the way: the maps for floors 1 and 2 are drawn from the opening
  // list, and reaching floor 2 brings in the full one, first drawn from for floor 3.
  if (level == 1) 场景控制器::刷新当前地图列表(level, floor);
  if (level == 1 && floor == 4) 宗门任务管理器::更新任务进度("来战斗", 1);
  if (level == 2 && floor == 1) 宗门任务管理器::更新任务进度("继续战斗", 1);
}

void begin_run_at(int level, int floor) {
  局内状态::是否正在战斗中 = true;
  局内状态::关卡_当前 = level;
  局内状态::关卡层数_当前 = floor;
  局内状态::关卡层数_最高 = 局内状态::关卡层数_默认最高;
  UI界面::是否重新刷新房间 = true;
  if (const auto hud = find_hud()) hud->战斗中资源显示();
}

/// A run's first room is not chosen at a portal, and must not pass for the last one that was.
void forget_last_room() {
  局内状态::当前房间类型.clear();
  局内状态::难度系数 = 0;
  局内状态::是否boss战斗房间 = 局内状态::是否难度高地图 = 局内状态::是否进入黑市 = false;
  局内记录::是否在boss关卡受伤 = false;
}

void reset_run_record() {
  UI界面::是否重新刷新商店页面中祝福 = true;
  局内状态::是否进入战斗准备房间 = 局内状态::是否通关 = 局内记录::是否计时游戏时间 = false;
  商人往来::是否商人战斗 = 商人往来::是否开启收账 = false;
  商人往来::商店兑换银子次数 = 商人往来::黑市兑换银子次数 = 0;
  局内记录::当前游戏承受伤害 = 局内记录::当前游戏输出伤害 = 0;
  天赋祝福加成::饕餮击杀敌人数量 = 天赋祝福加成::饕餮被动增加神兽攻击力 = 0;
  if (const auto hud = find_hud()) hud->战斗中资源位置归零();
}

// Silver is absent here because it outlasts the run.
void reset_run_resources() {
  存储控制器::保存角色相关重置();
  资源状态::资源_灵性 = 资源状态::资源_血瓶碎片 = 资源状态::资源_零件 = 0;
  商人往来::赊账次数 = 商人往来::赊账灵性金额 = 商人往来::挑战商人失败次数 = 0;
  天赋祝福加成::祝福生命值加成 = 天赋祝福加成::祝福速度加成 = 天赋祝福加成::祝福攻击力加成 =
      天赋祝福加成::祝福暴击率加成 = 0;
  天赋祝福加成::祝福护甲穿透加成 = 商人往来::记录当前赊账次数 = 0;
  局内状态::区域触发敌人脚本 = nullptr;
  局内状态::是否区域战斗 = false;
}

enum class Pace { at_once, a_step_a_frame };

// At Pace::at_once no co_await is reached, so the reset goes through in one stretch. At the slow
// pace it gives up a frame after each blessing and each socket, so 20 blessings take 20 frames,
// and other code runs while the belongings are half cleared.
Routine 协程重置物品(Pace pace) {
  const bool slowly = pace == Pace::a_step_a_frame;
  const auto bond_list = find_blessing_hud();

  // Filled with nulls, not cleared, so that each slot's index stays valid.
  背包::技包_当前携带().物品列表.assign(kSkillSlots, nullptr);
  背包::祝福背包_当前携带().clear();
  if (bond_list) bond_list->重置羁绊列表();
  if (const auto hud = find_hud()) {
    hud->战斗中资源隐藏();
    hud->销毁boss列表血量();
  }
  if (slowly) co_await next_frame();

  // Goes through the full list, as the carried one is already empty. Levels and values sit on
  // these shared blessings and would otherwise pass into the next run.
  for (祝福* blessing : 背包::祝福背包_全部()) {
    blessing->物品等级 = 0;
    blessing->物品数值 = blessing->物品基础数值;
    if (slowly) co_await next_frame();
  }

  背包::羁绊背包_当前携带().clear();
  if (bond_list) bond_list->隐藏羁绊();
  if (slowly) co_await next_frame();

  for (int slot = 0; slot < kSkillSlots; ++slot) {
    附魔背包& sockets = 背包::技能槽附魔背包(slot);
    for (int socket = 0; socket < sockets.size(); ++socket) {
      sockets.物品列表[socket] = nullptr;
      if (slowly) co_await next_frame();
    }
  }
  // Comes last, so a reset stopped on the way has not yet touched the resources and bonuses.
  reset_run_resources();
}

struct BelongingsReset {
  RoutineHandle routine;
};

/// Takes away everything that the run gave.
void reset_belongings(Pace pace) {
  RoutineHandle& routine = per_game<BelongingsReset>().routine;
  // Stopping the old routine keeps two resets from interleaving. The new one starts from the top,
  // so nothing that the old one had still to do is missed.
  routine.stop();
  routine = 场景控制器::场景控制器静态实例->start(协程重置物品(pace));
}

void enter_tutorial(const char* scene, const char* room_kind) {
  场景控制器::清除上一局();
  begin_run_at(1, 0);
  // Set after 清除上一局, which clears the room kind.
  局内状态::当前房间类型 = room_kind;
  音效控制器::播放背景音乐主城();
  UI界面::切换场景(scene);
}

}  // namespace

void 场景控制器::主城前往战斗场景() {
  // A reset that is still under way would end inside the new run, and empty it.
  if (per_game<BelongingsReset>().routine.running()) reset_belongings(Pace::at_once);
  存储控制器::保存角色属性();
  UI界面::切换场景(场景::初始房间);
  forget_last_room();
  begin_run_at(1, 0);
  // Must follow begin_run_at, which puts 关卡层数_最高 at the default; in the other order the single
  // floor of 测试关卡 would be lost.
  刷新当前地图列表(1, 0);
  play_battle_music();
  存储控制器::读取紫金葫保存灵性();
  // This adds to the spirit held, so the reset has to have zeroed it before: with 50 saved, the
  // run then starts at 50.
  资源状态::刷新灵性文本(to_int(存储控制器::紫金葫保存灵性));
  局内状态::是否进入战斗准备房间 = 局内记录::是否无伤 = true;
  天赋祝福加成::是否拥有天赋复活 = 局内记录::是否使用血瓶 = false;
  局内记录::当前游戏时间 = 0;
  局内记录::游戏时间计时器.start(局内记录::游戏时间冷却时间);
}

void 场景控制器::战斗场景切换(std::string 房间类型) {
  UI界面::是否重新刷新商店页面中祝福 = UI界面::是否重新刷新房间 = true;
  商人往来::商店兑换银子次数 = 0;
  // The hard flag is lowered for every kind here, and enter_battle_room raises it again where it
  // applies, so a shop after a hard room is not taken for hard.
  局内状态::是否进入战斗准备房间 = 局内状态::是否难度高地图 = 局内记录::是否在boss关卡受伤 = false;
  局内状态::是否进入黑市 = 房间类型 == 房间::黑市;
  局内状态::是否boss战斗房间 = 房间类型 == 房间::boss;
  存储控制器::保存角色属性();
  存储控制器::保存角色祝福();
  存储控制器::保存资源_银子();

  // For any other kind, the room's button has asked for the scene itself.
  if (is_battle_room(房间类型)) enter_battle_room(房间类型);
  if (房间类型 == 房间::休息) UI界面::切换场景(场景::休息);
  if (房间类型 == 房间::商店) UI界面::切换场景(场景::商店);
  if (局内状态::是否进入黑市) UI界面::切换场景(场景::黑市);
  if (局内状态::是否boss战斗房间) UI界面::切换场景(boss_scene(局内状态::关卡_当前));

  // Follows the choice of scene, so the map or boss is picked by the level and list from before
  // the climb.
  climb_one_floor();
  解锁steam成就("ACH_JOURNEY_START");
}

void 场景控制器::刷新当前地图列表(int 关卡, int 层数) {
  // On level 1 only floors 0 and 2 set the list; on the others it stays as it was.
  if (关卡 == 1 && 层数 == 0) 局内状态::当前地图列表 = 局内状态::战斗地图1列表_前3层;
  if (关卡 == 1 && 层数 == 2) 局内状态::当前地图列表 = 局内状态::战斗地图1列表;
  if (关卡 == 2) 局内状态::当前地图列表 = 局内状态::战斗地图2列表;
  if (关卡 == 3) 局内状态::当前地图列表 = 局内状态::战斗地图3列表;
  if (关卡 >= 4) 局内状态::当前地图列表 = 局内状态::战斗地图4列表;

  // Overwrites the default itself, which begin_run_at also reads. With 6, the levels have 6, 9 and
  // then 12 floors.
  if (settings().是否手游) 局内状态::关卡层数_默认最高 = kMobileFloors;
  if (关卡 == 1) 局内状态::关卡层数_最高 = 局内状态::关卡层数_默认最高;
  if (关卡 == 2) 局内状态::关卡层数_最高 = 局内状态::关卡层数_默认最高 + 3;
  if (关卡 >= 3) 局内状态::关卡层数_最高 = 局内状态::关卡层数_默认最高 * 2;
  // Stays last, to override whatever the level gave.
  if (局内状态::测试关卡) 局内状态::关卡层数_最高 = 1;
}

void 场景控制器::前往主城() {
  存储控制器::保存资源_银子();
  音效控制器::播放背景音乐主城();
  音效控制器::背景音乐2静音();
  UI界面::切换场景(场景::主城);
  局内状态::是否正在战斗中 = false;
  // Spread over frames while the town loads; 主城前往战斗场景 finishes it at once if the player leaves
  // sooner.
  reset_belongings(Pace::a_step_a_frame);
  reset_run_record();
  // Reaching the town by any route ends the tutorial for good.
  if (!存储控制器::是否完成新手引导) {
    存储控制器::是否完成新手引导 = true;
    存储控制器::保存是否完成新手引导();
  }
}

void 场景控制器::清除上一局() {
  // At once, because the callers here set up a new run straight afterwards, and a slow reset would
  // empty it.
  reset_belongings(Pace::at_once);
  reset_run_record();
  forget_last_room();
  局内记录::当前游戏时间 = 0;
  局内记录::游戏时间计时器.stop();
  UI界面::命运挽歌冷却计时器.stop();
}

void 场景控制器::前往新手引导() { enter_tutorial(场景::新手引导_1, 房间::灵性); }

void 场景控制器::前往新手引导_2() {
  存储控制器::是否完成新手引导场景1 = true;
  存储控制器::保存是否完成新手引导();
  enter_tutorial(场景::新手引导_2, 房间::城隍庙);
}

void 场景控制器::结束新手引导_1() {
  场景控制器静态实例->after(seconds(0.2f), [] {
    // The page is shown before it is looked up, and the hint is skipped if it is not found.
    UI界面::引导指示页面显示();
    if (const auto guide = find_object<引导指示页面>("引导指示页面")) guide->引导提示显示("银子");
  });
}

void 场景控制器::完成引导前往主城() {
  // Set before 前往主城, whose own tutorial check then finds it done and does not save a second time.
  存储控制器::是否已经完成过新手引导 = 存储控制器::是否完成新手引导 = 存储控制器::是否完成新手引导场景1 = true;
  存储控制器::保存是否完成新手引导();
  门派状态::是否引导前往战斗 = true;
  前往主城();
}

void 场景控制器::测试_前往测试场景() {
  // Levels the two counts, so 是否在本房间赊账 starts out false: with 2 purchases on credit, 2 < 2 fails.
  商人往来::记录当前赊账次数 = 商人往来::赊账次数;
  存储控制器::保存角色属性();
  UI界面::切换场景(局内状态::测试前往场景);
  begin_run_at(局内状态::测试前往关卡, 1);
  局内状态::是否进入黑市 = 局内状态::测试前往场景 == 场景::黑市;
}

}  // namespace ink
