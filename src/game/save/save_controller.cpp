#include "game/save/save_controller.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/platform.h"
#include "engine/scene/scene.h"
#include "engine/storage/saves.h"
#include "game/assets/assets.h"
#include "game/assets/hero_definition.h"
#include "game/hub/quest_manager.h"
#include "game/manager.h"
#include "game/mounts/hatching.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/save/saved_field.h"
#include "game/save/storage_kit.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr const char* kLegacyFiles[] = {"SaveFile_tongyong.es3", "SaveFile0.es3", "SaveFile1.es3", "SaveFile2.es3"};
constexpr char kQuitTimeKey[] = "记录当前退出时间";
constexpr char kQuitTimeFormat[] = "%Y-%m-%d %H:%M:%S";

std::string local_time_text(std::time_t moment) {
  std::ostringstream text;
  text << std::put_time(std::localtime(&moment), kQuitTimeFormat);
  return text.str();
}

std::optional<std::time_t> parse_local_time(const std::string& text) {
  std::tm parts{};
  std::istringstream stream(text);
  if (!(stream >> std::get_time(&parts, kQuitTimeFormat))) return std::nullopt;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

/// The term that tells the player what became of a file that could not be used as it was.
std::string_view set_aside_notice(const SetAsideSave& file) {
  if (!file.copy_used) return "存档_无完好副本";
  switch (file.why) {
    case SetAsideSave::Why::damaged: return "存档_已损坏";
    case SetAsideSave::Why::unreadable: return "存档_无法读取";
    case SetAsideSave::Why::missing: return "存档_已丢失";
  }
  return "存档_已损坏";
}

void save_on_leaving() {
  if (!存储控制器::存档所属位置.empty()) 存储控制器::切场保存数据();
}

}  // namespace

void 存储控制器::on_create() {
  if (!become_the_instance(存储控制器静态实例, *this)) return;
  Quillon::StorageSystem::Instance().SetIOAgent(Quillon::UniversalIOAgent::GetInstance());
  if (!settings().是否手游) {
    for (const char* file : kLegacyFiles) {
      if (CrossPlatformSave::IsFileExists(file)) 删除当前存档(file);
    }
  }
  application().quitting.subscribe(this, save_on_leaving);
  application().paused.subscribe(this, [](bool paused) {
    if (paused) save_on_leaving();
  });
}

void 存储控制器::on_start() { 读取全局存储(); }

void 存储控制器::on_frame() {
  std::vector<std::string_view> notices;
  for (const SetAsideSave& file : take_set_aside_saves()) {
    const std::string_view notice = set_aside_notice(file);
    if (std::ranges::find(notices, notice) == notices.end()) notices.push_back(notice);
  }
  for (const std::string_view notice : notices) UI界面通用::UI提示(translate(notice));
  UI界面通用::无法保存提示显示(saves_failing());
}

std::string 存储控制器::GetSaveFileName(int 序号) { return fmt::format("SaveFile{}zhenshi.es3", 序号); }

void 存储控制器::读取游戏存储() {
  存档所属位置 = GetSaveFileName(存档序号);
  读取是否不是首次进入游戏();
  读取是否完成新手引导();
  读取资源_银子();
  读取所有神兽共鸣时长();
  // The eggs and the quest board take the time away off their countdowns.
  读取记录当前退出时间();
  读取是否解锁称号();
  读取坐骑数据();
  读取坐骑已解锁数据();
  if (const auto hud = find_hud()) hud->读取手游按键存档(存档所属位置);
  读取天赋数据();
  读取紫金葫保存灵性();
  孵蛋系统::读取孵蛋数据();
  读取物品背包数据();
  读取解锁角色();
  读取解锁功能();
  // Refreshes the title, which writes the flags of titles, heroes and features back: those must be this slot's by now.
  读取声望();
  读取坐骑背包放置数据();
  读取武器背包_已解锁数据();
  读取进入炎龙();
  读取当前难度();
  读取所有通关时间();
  读取任务数据();
  宗门任务管理器::从存档加载发布栏任务();
  if (测试解锁所有角色) {
    for (const 角色定义* hero : all_assets<角色定义>()) {
      if (!hero->解锁存档键.empty()) 角色解锁标记[hero->解锁存档键] = true;
    }
  }
  // Once it is known who has joined.
  读取角色生成当前序号();
}

void 存储控制器::删除当前存档(std::string 文件名) {
  if (文件名 == 存档所属位置) 存档所属位置.clear();
  if (!CrossPlatformSave::IsFileExists(文件名)) return;
  CrossPlatformSave::DeleteFile(文件名);
  log_info("已删除存档: {}", 文件名);
}

void 存储控制器::切场保存数据() {
  保存任务数据();
  保存发布栏状态();
  保存当前退出时间();
  // The seconds ridden in the room that is left.
  if (!神兽共鸣时长字典.empty()) 保存神兽共鸣时长();
}

void 存储控制器::保存当前退出时间() {
  if (存档所属位置.empty()) return log_warning("存档所属位置为空，未执行保存退出时间操作");
  // What the eggs and the displays have come to goes with the moment, so that none of it is lost with a quit.
  孵蛋系统::保存孵蛋数据();
  孵蛋系统::保存观赏收入();
  save_in_slot(kQuitTimeKey, local_time_text(wall_clock()));
}

void 存储控制器::读取记录当前退出时间() {
  const std::string text = load_from_slot<std::string>(kQuitTimeKey);
  const std::optional<std::time_t> quit = parse_local_time(text);
  // Read as no time away, as in a slot that has never quit.
  if (!quit && !text.empty())
    log_warning("the saved value \"{}\" is \"{}\", which is no moment, and is ignored", kQuitTimeKey, text);
  时间差秒数 = quit ? static_cast<float>(wall_clock() - *quit) : 0;
}

// Every field is listed, also those that content never sets: that is what resets it for a new game.
COMPONENT(存储控制器, 语言列表, 默认解锁天赋, 测试解锁所有角色, 存档序号, 存档所属位置, 时间差秒数, 是否完成新手引导,
          是否完成新手引导场景1, 是否解锁普通门派称号, 是否解锁新兴强门称号, 是否解锁一方豪强称号, 是否解锁风云再起称号,
          是否解锁雄霸一方称号, 是否解锁顶级门派称号, 是否解锁武林至尊称号, 是否解锁千古流传称号, 是否解锁神兽再现称号,
          是否解锁天下英豪称号, 是否解锁天下第一称号, 是否解锁龟丞相, 是否解锁购买神兽蛋, 是否解锁天赋,
          是否解锁神兽合成, 是否解锁孵化管理员, 是否不是首次进入炎龙, 紫金葫保存灵性, 当前语言, 是否已经完成过新手引导,
          全局_声望, 全局_凡境通关时间, 全局_玄境通关时间, 全局_仙境通关时间, 神兽累计受伤伤害, 累计击败敌人,
          累计神兽击败敌人, 累计完成游戏局数, 累计获得神兽, 累计获得鸡你太美, 累计获得神兽蛋, 读取游戏存储,
          点击测试增加全部坐骑);
// Content has no form for these.
[[maybe_unused]] static const bool reset_dictionaries = [] {
  reset_with_game(存储控制器::最短通关时间字典);
  reset_with_game(存储控制器::神兽共鸣时长字典);
  reset_with_game(存储控制器::角色解锁标记);
  return true;
}();

}  // namespace ink
