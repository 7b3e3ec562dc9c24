// The save controller: what the slot file and the global file hold, and when it is read.
// There is one, so all of it is static. Each 保存 writes at once; with no slot loaded, those of the slot do nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/dictionary.h"

namespace ink {

struct 技能;
template <class T>
struct Bag;
struct 宗门任务;
struct 天赋;
struct 枪;
struct 物品;
class 角色_基础属性;
class 角色_技能;
class 角色_祝福;

class 存储控制器 : public Component {
 public:
  /// It is created after the page manager, and starts before the sound controller and the pages.
  static constexpr int kCreatePriority = 10;
  static constexpr int kStartPriority = -30;
  /// A best time that has not been set.
  static constexpr float kNeverCleared = -1;

  static inline Handle<存储控制器> 存储控制器静态实例;

  // Set in content.
  static inline std::vector<std::string> 语言列表;
  static inline 天赋* 默认解锁天赋 = nullptr;
  static inline bool 测试解锁所有角色 = false;

  // The files: save_controller.cpp.
  /// The slot that `读取游戏存储` loads, from 0.
  static inline int 存档序号 = 0;
  /// The loaded slot's file; empty while there is none.
  static inline std::string 存档所属位置;
  static inline const std::string 存档全局位置 = "SaveFile_ty.es3";
  /// Seconds between the slot's last save and its load; negative when the clock was set back.
  static inline float 时间差秒数 = 0;

  static std::string GetSaveFileName(int 序号);
  /// Replaces everything that a slot holds, silver and the tutorial's flags included.
  static void 读取游戏存储();
  /// A slot whose file is deleted no longer counts as loaded.
  static void 删除当前存档(std::string 文件名);
  /// Saves what changes with time alone: eggs, display income, quests, and the time itself.
  static void 切场保存数据();
  static void 保存当前退出时间();

  // The slot: slot_file.cpp.
  static inline bool 是否完成新手引导 = false;
  static inline bool 是否完成新手引导场景1 = false;
  static inline bool 是否解锁普通门派称号 = false, 是否解锁新兴强门称号 = false, 是否解锁一方豪强称号 = false,
                     是否解锁风云再起称号 = false, 是否解锁雄霸一方称号 = false, 是否解锁顶级门派称号 = false,
                     是否解锁武林至尊称号 = false, 是否解锁千古流传称号 = false, 是否解锁神兽再现称号 = false,
                     是否解锁天下英豪称号 = false, 是否解锁天下第一称号 = false;
  /// Of each hero who joins later, under the keys that its definition names: that it has joined, and that the hub
  /// has yet to point it out. A key that is not here is false.
  static inline std::map<std::string, bool, std::less<>> 角色解锁标记;
  static inline bool 是否解锁龟丞相 = false, 是否解锁购买神兽蛋 = false, 是否解锁天赋 = false, 是否解锁神兽合成 = false,
                     是否解锁孵化管理员 = false;
  static inline bool 是否不是首次进入炎龙 = false;
  /// Spirit that the purple-gold gourd kept through a defeat.
  static inline float 紫金葫保存灵性 = 0;
  /// Seconds by realm.
  static inline std::map<int, float> 最短通关时间字典;
  /// Seconds ridden, by mount.
  static inline Dictionary<float> 神兽共鸣时长字典;

  static void 保存是否不是首次进入游戏();
  static void 读取是否不是首次进入游戏();
  /// Both of the slot's flags, and the global one.
  static void 保存是否完成新手引导();
  static void 读取是否完成新手引导();
  static void 保存角色生成当前序号();
  static void 保存资源_银子();
  /// Also shows it.
  static void 读取资源_银子();
  static void 保存声望();
  /// Marks every title up to this one, and announces each that is new.
  static void 保存是否解锁称号(std::string_view 称号);
  static void 保存解锁角色();
  static void 保存解锁功能();
  static void 保存进入炎龙();
  /// The chosen realm and the highest one unlocked.
  static void 保存当前难度();
  /// Keeps the better time.
  static void 保存通关时间(int 难度, float 时间);
  static float 获取最短通关时间(int 难度);
  static void 保存紫金葫保存灵性();
  static void 读取紫金葫保存灵性();

  // The slot's mounts, talents, items and weapons: slot_bags.cpp.
  static void 保存坐骑数据();
  static void 保存坐骑已解锁数据();
  static void 保存坐骑背包放置数据();
  /// Adds seconds ridden, without saving them.
  static void 神兽共鸣时长(const std::string& 坐骑名称, float 秒数);
  static void 保存神兽共鸣时长();
  /// From 0 to 100.
  static int 获取当前神兽熟练度(std::string_view 坐骑名称);
  static void 保存天赋数据();
  /// Changes how many are owned, and saves.
  static void 刷新物品背包(物品& 传入物品, int 数量);
  static void 保存物品背包数据();
  /// Unlocks the weapon, and saves.
  static void 保存武器背包_已解锁数据(枪* 武器);
  static void 保存当前武器背包数据();
  static void 读取当前武器背包数据();
  static void 点击测试增加全部坐骑();

  // What the hero takes from room to room: slot_hero.cpp. With no hero in the scene these do nothing.
  static void 保存角色属性();
  /// Also the apothecary's bonuses and the enchantment levels. A missing key leaves its field alone.
  static void 读取角色属性();
  static void 保存角色药剂师增加属性();
  static void 保存角色当前武器();
  /// Empty when none was saved.
  static std::string 读取角色当前武器(const 角色_基础属性& 属性);
  static void 保存角色祝福();
  static void 读取角色祝福(角色_祝福& 角色祝福);
  static void 保存角色技能();
  static void 读取角色技能(角色_技能& 角色技能);
  /// Forgets a fixed skill saved for the next run that is none of that bag's, which a hero who came in another's place
  /// in the hub cannot use.
  static void 忘记技包以外的技能(const Bag<技能>& 技包);
  static void 保存角色召唤符();
  /// The slot's hero carries that charm from the next scene on, whether or not a hero is out now.
  static void 保存角色召唤符(const 技能* 召唤符);
  static void 读取角色召唤符(角色_技能& 角色技能);
  /// The charm that the slot's hero carries, or none.
  static 技能* 已携带召唤符();
  static void 保存角色技能附魔();
  static void 保存角色技能附魔重置();
  /// Clears what the next run must not inherit. Needs no hero.
  static void 保存角色相关重置();

  // The slot's sect quests: slot_quests.cpp.
  static void 保存任务数据();
  static void 保存发布栏状态();
  /// The quests that the board offered when it was saved, those that it can still offer.
  static std::vector<宗门任务*> 读取发布栏任务();
  static float 读取发布栏剩余时间();

  // What all slots share: global_file.cpp.
  static inline std::string 当前语言;
  static inline bool 是否已经完成过新手引导 = false;
  /// The highest ever reached.
  static inline int 全局_声望 = 0;
  static inline float 全局_凡境通关时间 = kNeverCleared, 全局_玄境通关时间 = kNeverCleared,
                      全局_仙境通关时间 = kNeverCleared;
  static inline float 神兽累计受伤伤害 = 0;
  static inline int 累计击败敌人 = 0, 累计神兽击败敌人 = 0, 累计完成游戏局数 = 0, 累计获得神兽 = 0,
                    累计获得鸡你太美 = 0, 累计获得神兽蛋 = 0;

  static void 保存当前语言();
  /// Keeps the better time.
  static void 保存全局通关时间(int 难度, float 时间);
  static float 获得全局通关时间(int 难度);
  /// Keeps the higher reputation.
  static void 保存全局声望(int 声望);
  /// Adds to the total.
  static void 保存神兽累计受伤伤害(float 伤害);
  /// Adds one, or that many, to the counter of that name, such as "累计击败敌人".
  static void 保存累计数值(std::string_view 名称, int 数量 = 1);
  static void 保存音量();
  static void 读取音量();

 private:
  void on_create() override;
  void on_start() override;
  /// Tells the player what became of a save file that could not be used as it was, and shows for as long as saving
  /// fails that it does.
  void on_frame() override;

  static void 读取全局存储();

  // The steps of a slot's load.
  static void 读取所有神兽共鸣时长();
  static void 读取角色生成当前序号();
  static void 读取记录当前退出时间();
  static void 读取是否解锁称号();
  static void 读取坐骑数据();
  static void 读取坐骑已解锁数据();
  static void 读取天赋数据();
  static void 读取物品背包数据();
  static void 读取解锁角色();
  static void 读取解锁功能();
  static void 读取声望();
  static void 读取坐骑背包放置数据();
  static void 读取武器背包_已解锁数据();
  static void 读取进入炎龙();
  static void 读取当前难度();
  static void 读取所有通关时间();
  static void 读取任务数据();
};

}  // namespace ink
