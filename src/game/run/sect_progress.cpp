// What the scene controller keeps from run to run: reputation and titles, mounts, and realms cleared.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/content/terms.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/displays.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/run/counts.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/mount_state.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/scene_pictures.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr int kFirstOfItsKindReputation = 10;

void unlock_what_titles_grant() {
  开放已达称号的功能();
  称号带来的角色加入();
  存储控制器::保存解锁功能();
}

void 获得神兽触发(const 坐骑& mount) {
  宗门任务管理器::更新任务进度("来只神兽", 1);
  存储控制器::保存累计数值("累计获得神兽");
  if (mount.坐骑名称 == "鸡你太美") 存储控制器::保存累计数值("累计获得鸡你太美");
  if (mount.坐骑名称 == "青龙") 场景控制器::解锁steam成就("ACH_ShenShou_qinglong");
  if (mount.坐骑名称 == "炎龙之王") 场景控制器::解锁steam成就("ACH_ShenShou_yanglong");
}

/// What follows once a new mount has been counted. Where its page announces it, the page names the beast and the
/// renown, and only the renown's own toast comes with it: two toasts stacked there reached down over its button.
void welcome(坐骑& mount, int reputation, bool announced) {
  if (背包::坐骑背包_已解锁().add_once(&mount)) 存储控制器::保存坐骑已解锁数据();
  存储控制器::保存坐骑数据();
  门派状态::声望增加(reputation);
  if (!announced) {
    UI界面::UI提示(fmt::format(
        "{}{}{}    {}", translate("UI提示_获得骑宠"), colon(), translate_or("神兽_" + mount.坐骑名称, mount.坐骑名称),
        fmt::format(fmt::runtime(translate("UI提示_声望变化")), fmt::format("+{}", reputation))));
  }
  const auto compendium = find_object<神兽图鉴>("神兽图鉴");
  if (局内状态::是否进入主城 && compendium) compendium->刷新坐骑数量();
  获得神兽触发(mount);
}

/// Now and then a common egg hatches a rare beast.
constexpr float kRareFromCommon = 0.1f;

/// Eggs hatch from dice of their own, so that the beast that the next egg collected brings is foreseen until it
/// hatches: the hatchery's pictures are made ready from that.
struct Hatchings;
Random& hatch_dice() { return foreseen_dice<Hatchings>(); }

/// The beast that the egg hatches, drawn from those dice: one of its quality, or of the next up from a common egg.
Template hatched_from(std::string_view 品质, Random& dice) {
  if (品质 == 品质::普通 && dice.value() < kRareFromCommon) 品质 = 品质::稀有;
  const std::vector<Template>& list = 品质 == 品质::传说   ? 坐骑状态::传说神兽蛋生成神兽
                                      : 品质 == 品质::稀有 ? 坐骑状态::稀有神兽蛋生成神兽
                                                           : 坐骑状态::普通神兽蛋生成神兽;
  return list.empty() ? Template() : dice.pick(list);
}

}  // namespace

void 门派状态::声望增加(int 数量) {
  add_within(声望, 数量);
  刷新门派称号();
  存储控制器::保存声望();
  宗门任务管理器::更新任务进度("我的名气", 数量);
  存储控制器::保存全局声望(声望);
  UI界面::UI提示(fmt::format(fmt::runtime(translate("UI提示_声望变化")),
                             fmt::format("{}{}", 数量 > 0 ? '+' : '-', std::abs(std::int64_t{数量}))));
  const auto tower = find_object<声望塔>("声望塔");
  if (局内状态::是否进入主城 && tower) tower->刷新声望塔显示();
}

std::string 门派状态::获得门派称号(int 声望值) {
  const SectTitle& title = 声望对应称号(声望值);
  孵蛋系统::最大孵蛋位置数量 = title.hatch_slots;
  const auto rank = &title - 门派称号列表().data();
  if (rank > 0)
    场景控制器::解锁steam成就(title.ends_at ? fmt::format("ACH_REPUTATION_{}", rank) : "ACH_REPUTATION_MAX");
  return std::string(title.name);
}

void 门派状态::刷新门派称号() {
  门派称号 = 获得门派称号(声望);
  存储控制器::保存是否解锁称号(门派称号);
  if (const auto hatchery = find_object<神兽蛋孵化点>("神兽蛋孵化点")) hatchery->刷新孵化室槽位显示();
  unlock_what_titles_grant();
}

void 坐骑状态::获得新坐骑(const 坐骑_控制& 控制) {
  坐骑* mount = 控制.坐骑物品;
  if (!mount) return;
  const bool first = mount->坐骑数量 == 0;
  if (first) {
    // The page tells the beast's own renown from the sect's whole gain, which the toast gives.
    UI界面::传入().首只另加声望 = kFirstOfItsKindReputation;
    UI界面::获得新骑宠页面显示(mount);
  }
  const int owned = mount->坐骑数量;
  add_within(坐骑数量, add_within(mount->坐骑数量, 1, kMostOfOneThing) - owned);
  welcome(*mount, mount->坐骑声望 + (first ? kFirstOfItsKindReputation : 0), first);
}

void 坐骑状态::获得新坐骑_指定(坐骑& 神兽, int 数量, bool 是否生成) {
  if (是否生成 && 角色状态::当前角色中点位置 && 神兽.坐骑对应物体)
    spawn(神兽.坐骑对应物体, 角色状态::当前角色中点位置->position());
  UI界面::获得新骑宠页面显示(&神兽);
  add_within(神兽.坐骑数量, 数量, kMostOfOneThing);
  坐骑数量 = 0;
  for (const 坐骑* mount : 背包::坐骑背包()) add_within(坐骑数量, mount->坐骑数量);
  welcome(神兽, 神兽.坐骑声望, true);
}

void 坐骑状态::生成神兽(const std::vector<Template>& 列表, Vec2 位置, bool 是否在主城) {
  if (列表.empty()) return log_warning("没有可生成的神兽");
  坐骑_控制& mount = *spawn(dice().pick(列表), 位置)->get<坐骑_控制>();
  mount.是否在主城自动移动 = mount.是否孵化出来停止移动 = 是否在主城;
  获得新坐骑(mount);
}

void 坐骑状态::生成随机坐骑(std::string_view 品质, Vec2 位置, bool 是否在主城) {
  if (品质 == 品质::普通) 生成神兽(坐骑列表_普通, 位置, 是否在主城);
  if (品质 == 品质::稀有) 生成神兽(坐骑列表_稀有, 位置, 是否在主城);
  if (品质 == 品质::传说) 生成神兽(坐骑列表_传说, 位置, 是否在主城);
}

void 坐骑状态::神兽蛋生成随机神兽(std::string_view 品质, Vec2 位置, bool 是否在主城) {
  if (品质 == 品质::普通) 生成神兽(普通神兽蛋生成神兽, 位置, 是否在主城);
  if (品质 == 品质::稀有) 生成神兽(稀有神兽蛋生成神兽, 位置, 是否在主城);
  if (品质 == 品质::传说) 生成神兽(传说神兽蛋生成神兽, 位置, 是否在主城);
}

Template 坐骑状态::预见孵出神兽(std::string_view 品质) {
  Random copy = hatch_dice();
  return hatched_from(品质, copy);
}

void 坐骑状态::神兽蛋孵出神兽(std::string_view 品质, Vec2 位置) {
  const Template beast = hatched_from(品质, hatch_dice());
  if (!beast) return log_warning("没有可生成的神兽");
  坐骑_控制& mount = *spawn(beast, 位置)->get<坐骑_控制>();
  mount.是否在主城自动移动 = mount.是否孵化出来停止移动 = true;
  获得新坐骑(mount);
  // The next egg's beast is foreseen anew.
  孵出神兽图片();
}

void 场景控制器::通关() {
  宗门任务管理器::更新任务进度("通关", 1);
  局内状态::是否通关 = true;
  if (局内状态::当前难度 >= 局内状态::当前解锁难度) {
    局内状态::当前解锁难度 = std::min(局内状态::当前难度 + 1, 局内状态::kHighestRealm);
    log_debug("解锁了新难度: {}", 局内状态::当前解锁难度);
    存储控制器::保存当前难度();
  }
  存储控制器::保存全局通关时间(局内状态::当前难度, static_cast<float>(局内记录::当前游戏时间));
  存储控制器::保存通关时间(局内状态::当前难度, static_cast<float>(局内记录::当前游戏时间));

  if (局内状态::当前难度 == 1) 解锁steam成就("ACH_CLEAR_FANJING");
  if (局内状态::当前难度 == 2) 解锁steam成就("ACH_CLEAR_XUANJING");
  if (局内状态::当前难度 == 3) 解锁steam成就("ACH_CLEAR_XIANJING");
  if (局内记录::是否无伤) 解锁steam成就("ACH_CLEAR_NO_HIT");
  if (!局内记录::是否使用血瓶) 解锁steam成就("ACH_NO_POTION_CLEAR");
}

}  // namespace ink
