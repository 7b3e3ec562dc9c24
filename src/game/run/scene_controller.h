// The scene controller: the state of the run and of the sect, and the way from scene to scene.
// There is one, so all of it is static: `场景控制器::资源_灵性`, `场景控制器::子弹时间(0.05f, 0.1f, true)`.
// Bags are in assets/bags.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 技能;
struct 附魔;
struct 坐骑;
class 区域触发敌人;
class 坐骑_控制;
class 相机控制;

class 场景控制器 : public Component {
 public:
  static inline Handle<场景控制器> 场景控制器静态实例;
  static inline Handle<相机控制> 相机控制脚本;

  // The hero.
  static inline std::string 当前角色;
  static inline Handle<Object> 当前角色中点位置;
  /// The heroes' templates, and which of them spawn points create.
  static inline std::vector<Template> 角色列表;
  static inline int 角色生成当前序号 = 0;
  static inline bool 是否角色死亡 = false;
  /// What the pickup that the hero touches holds.
  static inline 技能* 当前触碰技能 = nullptr;
  static inline 附魔* 当前触碰附魔 = nullptr;
  /// Which spawn point the hub uses next: "御兽阁入口", or empty.
  static inline std::string 前往主城角色生成位置;
  static inline bool 是否重新刷新药剂师按键 = false;

  // Where the run stands.
  /// From leaving the hub until the return.
  static inline bool 是否正在战斗中 = false;
  static inline bool 是否通关 = false;
  static constexpr int kHighestRealm = 3;
  /// The realm, 1 to 3; the term for its name; the highest one unlocked.
  static inline int 当前难度 = 1;
  static inline std::string 当前难度名称;
  static inline int 当前解锁难度 = 1;
  /// Levels count from 1, and floors from 0 in each level.
  static inline int 关卡_当前 = 0;
  static inline int 关卡_最高 = 3;
  static inline int 关卡层数_当前 = 0;
  static inline int 关卡层数_最高 = 7;
  static inline int 关卡层数_默认最高 = 7;
  static inline std::vector<std::string> 战斗地图1列表_前3层, 战斗地图1列表, 战斗地图2列表, 战斗地图3列表,
      战斗地图4列表;
  static inline std::vector<std::string> 当前地图列表;
  static inline std::string 当前地图;

  // The room.
  static inline std::string 当前房间类型;
  static inline int 难度系数 = 0;
  static inline bool 是否进入主城 = false;
  /// The run's first room.
  static inline bool 是否进入战斗准备房间 = false;
  static inline bool 是否boss战斗房间 = false;
  /// A hard room, whose pickups count double.
  static inline bool 是否难度高地图 = false;
  static inline bool 是否进入黑市 = false;
  /// The region whose fight is on.
  static inline Handle<区域触发敌人> 区域触发敌人脚本;
  static inline bool 是否区域战斗 = false;

  // Resources. Only silver outlasts the run.
  static inline int 资源_银子 = 0;
  static inline int 资源_灵性 = 0;
  static inline int 资源_血瓶碎片 = 0;
  static inline int 资源_零件 = 0;

  // Dealings with the merchants.
  /// Purchases on credit, the spirit owed for them, and their count when the last room was chosen.
  static inline int 赊账次数 = 0;
  static inline int 赊账灵性金额 = 0;
  static inline int 记录当前赊账次数 = 0;
  static bool 是否在本房间赊账() { return 记录当前赊账次数 < 赊账次数; }
  static void 清除赊账() { 赊账次数 = 赊账灵性金额 = 记录当前赊账次数 = 0; }
  /// The debt is due, and the portal stays shut.
  static inline bool 是否开启收账 = false;
  static inline bool 是否商人战斗 = false;
  static inline int 挑战商人失败次数 = 0;
  static inline int 商店兑换银子次数 = 0;
  static inline int 黑市兑换银子次数 = 0;

  // The run's record.
  static inline bool 是否计时游戏时间 = false;
  /// In whole seconds.
  static inline int 当前游戏时间 = 0;
  static inline float 游戏时间冷却时间 = 1;
  static inline Countdown 游戏时间计时器;
  static inline float 当前游戏承受伤害 = 0;
  static inline float 当前游戏输出伤害 = 0;
  static inline bool 是否无伤 = false;
  static inline bool 是否在boss关卡受伤 = false;
  static inline bool 是否使用血瓶 = false;

  // What the hero's talents and blessings pass on to mounts, skills, shops and drops.
  static inline float 天赋增加骑宠生命值 = 0;
  static inline float 天赋增加骑宠攻击力 = 0;
  static inline float 天赋增加技能攻击力 = 0;
  static inline float 天赋商店会员折扣 = 0;
  static inline float 天赋额外掉落灵性概率 = 0;
  static inline bool 是否拥有天赋复活 = false;
  static inline int 祝福生命值加成 = 0;
  static inline int 祝福速度加成 = 0;
  static inline int 祝福攻击力加成 = 0;
  static inline int 祝福暴击率加成 = 0;
  static inline int 祝福护甲穿透加成 = 0;
  static inline bool 记录是否装备祝福掠夺之力 = false;
  static inline int 饕餮击杀敌人数量 = 0;
  static inline int 饕餮被动增加神兽攻击力 = 0;

  // A newcomer's first steps.
  /// This slot's opening has been seen.
  static inline bool 是否不是首次进入游戏 = false;
  /// The guide will speak when the hero next appears in the hub.
  static inline bool 是否引导前往战斗 = false;
  static inline bool 是否引导技能 = false;
  /// The next hero to appear is given the first egg.
  static inline bool 是否生成鸡蛋 = false;

  // The sect. Each threshold is named after the title that it ends; sect_titles.h has them in order.
  static inline int 声望 = 0;
  static inline std::string 门派称号;
  static inline int 达到普通门派声望 = 0, 普通门派声望 = 0, 新兴强门门派声望 = 0, 一方豪强门派声望 = 0,
                    风云再起门派声望 = 0, 雄霸一方门派声望 = 0, 顶级门派门派声望 = 0, 武林至尊门派声望 = 0,
                    千古流传门派声望 = 0, 神兽再现门派声望 = 0, 天下英豪门派声望 = 0;
  /// Mounts owned, of all kinds together.
  static inline int 坐骑数量 = 0;
  /// The mounts of each quality, and those that an egg of each quality can hatch.
  static inline std::vector<Template> 坐骑列表_普通, 坐骑列表_稀有, 坐骑列表_传说;
  static inline std::vector<Template> 普通神兽蛋生成神兽, 稀有神兽蛋生成神兽, 传说神兽蛋生成神兽;

  // For trying things out.
  /// Every level is one floor long.
  static inline bool 测试关卡 = false;
  static inline bool 测试加大量血量和攻击力 = false;
  static inline std::string 测试前往场景 = "boss_狐剑仙";
  static inline int 测试前往关卡 = 1;

  // Small services: scene_controller.cpp.
  /// Slows time for `时长` seconds of game time. One that is running is replaced only when forced.
  static void 子弹时间(float 时长, float 时间缩放, bool 是否强制 = false);
  static inline Countdown 子弹时间计时器;
  static void 相机抖动(float 时长, float 力度);
  static void 传入相机控制脚本(相机控制& 相机);
  static void 播放弹反特效和音效(Vec2 位置);
  /// Each adds an amount, negative to spend, and shows the sum. None clamps and none saves.
  static void 刷新银子文本(int 数量);
  static void 刷新灵性文本(int 数量);
  static void 刷新血瓶碎片文本(int 数量);
  static void 刷新零件文本(int 数量);
  /// Makes the hero's weapon bags the current ones, and fills them from the slot.
  static void 刷新当前武器背包(std::string_view 角色名称);
  /// Puts together what blessing offers draw from.
  static void 刷新当前祝福背包(std::string_view 角色名称, bool 是否携带坐骑);
  /// 0.1 s from now, takes back the pooled copies that are still out.
  static void 隐藏所有对象池里面物品();
  /// No service stands behind the achievements.
  static void 解锁steam成就(std::string_view /*成就*/) {}
  static void 锁定steam成就(std::string_view /*成就*/) {}
  static void 一键锁上全部steam成就();

  // From scene to scene: run_flow.cpp.
  /// Starts a run.
  static void 主城前往战斗场景();
  /// Goes up a floor, into a room of that kind.
  static void 战斗场景切换(std::string 房间类型);
  /// Chooses the maps and the number of floors.
  static void 刷新当前地图列表(int 关卡, int 层数);
  /// Ends the run, however it went.
  static void 前往主城();
  /// At once, for a slot that is being entered: a run that was left through the home page may have been another's.
  static void 清除上一局();
  static void 前往新手引导();
  static void 前往新手引导_2();
  static void 结束新手引导_1();
  static void 完成引导前往主城();
  static void 测试_前往测试场景();

  // Rewards: room_rewards.cpp, which names their templates.
  /// Places what `当前房间类型` promises.
  static void 关卡结束后生成房间奖励(Vec2 位置);
  /// One pickup, which offers that many blessings.
  static void 生成祝福(Vec2 位置, int 祝福数量);
  static void 生成技能选择(Vec2 位置, bool 是否生成3个);
  static void 生成灵性宝箱(Vec2 位置);
  static void 生成血瓶碎片(Vec2 位置);
  static void 生成银子宝箱(Vec2 位置);
  static void 生成附魔(Vec2 位置);
  static void 生成封印石(Vec2 位置, std::string_view 品质);
  static void 生成神兽蛋(std::string_view 品质, Vec2 位置, int 数量);
  static void 生成专属神兽蛋(std::string_view 名字, Vec2 位置);
  static void 生成武器(Vec2 位置, float 概率百分比);
  static void 生成机械师武器(Vec2 位置, std::string_view 枪名称);
  static void 生成机械师随机武器(Vec2 位置);
  static void 生成一封信(Vec2 位置);
  static void 生成古籍残页(Vec2 位置);
  static void 生成兽皮(Vec2 位置);

  // What outlasts a run: sect_progress.cpp.
  static void 声望增加(int 数量);
  /// Works the title out again, and unlocks what it grants.
  static void 刷新门派称号();
  /// Also sets how many hatch slots can be bought. To only show a title, use `声望对应称号` of sect_titles.h.
  static std::string 获得门派称号(int 声望值);
  /// Gains the mount that a new mount object stands for.
  static void 获得新坐骑(const 坐骑_控制& 控制);
  static void 获得新坐骑_指定(坐骑& 神兽, int 数量, bool 是否生成);
  /// Each creates a random mount, and gains it.
  static void 生成神兽(const std::vector<Template>& 列表, Vec2 位置, bool 是否在主城);
  static void 生成随机坐骑(std::string_view 品质, Vec2 位置, bool 是否在主城);
  static void 神兽蛋生成随机神兽(std::string_view 品质, Vec2 位置, bool 是否在主城);
  /// The last boss has fallen.
  static void 通关();

 private:
  void on_create() override;
  void on_frame() override;
};

}  // namespace ink
