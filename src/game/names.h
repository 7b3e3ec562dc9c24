// Names that code and content share.
#pragma once

#include <string_view>

namespace ink {

/// Object tags.
namespace 标签 {
inline constexpr char 角色[] = "角色";
inline constexpr char 角色攻击碰撞[] = "角色攻击碰撞";
inline constexpr char 坐骑[] = "坐骑";
inline constexpr char 敌人[] = "敌人";
inline constexpr char 敌人弱点[] = "敌人弱点";
inline constexpr char 敌人近战可弹反攻击[] = "敌人近战可弹反攻击";
inline constexpr char 敌人伤害可击中跳跃[] = "敌人伤害可击中跳跃";
inline constexpr char 敌人攻击特效[] = "敌人攻击特效";
inline constexpr char 敌人生成点[] = "敌人生成点";
inline constexpr char 空中敌人生成点[] = "空中敌人生成点";
inline constexpr char 地面[] = "地面";
inline constexpr char 空气墙[] = "空气墙";
inline constexpr char 可跳穿平台[] = "可跳穿平台";
inline constexpr char 障碍[] = "障碍";
inline constexpr char 可破坏层[] = "可破坏层";
inline constexpr char 可破坏物品[] = "可破坏物品";
inline constexpr char 封印石[] = "封印石";
inline constexpr char 火焰花[] = "火焰花";
inline constexpr char 宝藏猎人物品[] = "宝藏猎人物品";
inline constexpr char 场景控制器[] = "场景控制器";
inline constexpr char UI界面[] = "UI界面";
inline constexpr char 主相机[] = "MainCamera";
}  // namespace 标签

/// Physics layers, as in content/layers.yaml.
namespace 图层 {
inline constexpr char 默认[] = "Default";
inline constexpr char 角色[] = "角色";
inline constexpr char 角色_不与墙壁碰撞[] = "角色_不与墙壁碰撞";
inline constexpr char 角色_不与跳穿平台触碰[] = "角色_不与跳穿平台触碰";
inline constexpr char 敌人[] = "敌人";
inline constexpr char 敌人_不与跳穿平台触碰[] = "敌人_不与跳穿平台触碰";
inline constexpr char 地面[] = "地面";
inline constexpr char 空气墙[] = "空气墙";
inline constexpr char 可破坏层[] = "可破坏层";
inline constexpr char 可跳穿平台[] = "可跳穿平台";
inline constexpr char 物品[] = "物品";
inline constexpr char 只跟角色和墙体碰撞[] = "只跟角色和墙体碰撞";
inline constexpr char 展区坐骑[] = "展区坐骑";
inline constexpr char 展区坐骑触发[] = "展区坐骑触发";
}  // namespace 图层

/// The heroes.
namespace 英雄 {
inline constexpr char 女主[] = "女主";
inline constexpr char 战族少女[] = "战族少女";
inline constexpr char 机械师[] = "机械师";
inline constexpr char 剑十三[] = "剑十三";
/// The Mechanic's `角色名字`: the one hero who pays parts for his weapons.
inline constexpr char 机械师名字[] = "疾走兔爷";
}  // namespace 英雄

/// The qualities of mounts, eggs and seal stones.
namespace 品质 {
inline constexpr char 普通[] = "普通";
inline constexpr char 稀有[] = "稀有";
inline constexpr char 传说[] = "传说";
inline constexpr char 神[] = "神";
}  // namespace 品质

/// The kinds of room that a portal can offer. Those ending in _难 are the hard ones.
namespace 房间 {
inline constexpr char 城隍庙[] = "城隍庙";
inline constexpr char 城隍庙_难[] = "城隍庙_难";
inline constexpr char 技能[] = "技能";
inline constexpr char 技能_难[] = "技能_难";
inline constexpr char 灵性[] = "灵性";
inline constexpr char 灵性_难[] = "灵性_难";
inline constexpr char 血瓶碎片[] = "血瓶碎片";
inline constexpr char 血瓶碎片_难[] = "血瓶碎片_难";
inline constexpr char 附魔[] = "附魔";
inline constexpr char 附魔_难[] = "附魔_难";
inline constexpr char 银子[] = "银子";
inline constexpr char 银子_难[] = "银子_难";
inline constexpr char 封印石[] = "封印石";
inline constexpr char 精英怪[] = "精英怪";
inline constexpr char 休息[] = "休息";
inline constexpr char 商店[] = "商店";
inline constexpr char 黑市[] = "黑市";
inline constexpr char boss[] = "boss";
inline constexpr char 宝藏猎人[] = "特殊房间_宝藏猎人";
inline constexpr char 驯兽场[] = "特殊房间_驯兽场";
inline constexpr char 归途[] = "归途";
inline constexpr char 返回主城[] = "返回主城";
}  // namespace 房间

/// Scenes, apart from the battle maps, which content lists.
namespace 场景 {
inline constexpr char 加载[] = "加载";
inline constexpr char 首页[] = "0首页";
inline constexpr char 主城[] = "1主城";
inline constexpr char 御兽阁[] = "1主城_御兽阁";
inline constexpr char 神兽展区[] = "1主城_神兽展区";
inline constexpr char 桌面骑宠[] = "桌面骑宠场景";
inline constexpr char 新手引导_1[] = "新手引导_1";
inline constexpr char 新手引导_2[] = "新手引导_2";
inline constexpr char 初始房间[] = "战斗_0_初始房间";
inline constexpr char 休息[] = "战斗_休息";
inline constexpr char 商店[] = "战斗_商店";
inline constexpr char 黑市[] = "战斗_黑市";
inline constexpr char boss_魔礼海[] = "boss_天王_魔礼海";
inline constexpr char boss_亡灵[] = "boss_亡灵";
inline constexpr char boss_痛风刑天[] = "boss_痛风刑天";
inline constexpr char boss_炎龙[] = "boss_炎龙";
inline constexpr char 宝藏猎人[] = "特殊房间_宝藏猎人";
inline constexpr char 驯兽场[] = "特殊房间_驯兽场";
inline constexpr char 归途[] = "归途场景";

/// The level whose battle map this is, named "战斗_" and the level's number; 0 for any other scene, the run's first
/// room "战斗_0_…" included.
constexpr int 战斗地图关卡(std::string_view scene) {
  constexpr std::string_view kPrefix = "战斗_";
  if (!scene.starts_with(kPrefix)) return 0;
  scene.remove_prefix(kPrefix.size());
  int level = 0;
  std::size_t digits = 0;
  for (; digits < scene.size() && scene[digits] >= '0' && scene[digits] <= '9'; ++digits) {
    level = level * 10 + (scene[digits] - '0');
  }
  if (digits == 0 || digits > 2 || digits >= scene.size() || scene[digits] != '_') return 0;
  return level;
}
static_assert(战斗地图关卡("战斗_1_竹溪") == 1 && 战斗地图关卡("战斗_4_熔岩") == 4);
static_assert(战斗地图关卡("战斗_0_初始房间") == 0 && 战斗地图关卡("战斗_商店") == 0 && 战斗地图关卡("boss_亡灵") == 0);
}  // namespace 场景

}  // namespace ink
