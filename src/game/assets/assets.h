// The game's vocabulary: the kinds of data asset in content/assets. Weapons, which carry the effects of their hits,
// are in weapon.h, so that what does not wield one is not rebuilt when an effect is added.
//
// Counts, levels and progress change inside the assets as the game runs. `id()` is the name field: saves hold it, and
// term keys are built from it. The effects of blessings, bonds and talents go by the asset's own `name()` instead,
// which is the name field behind "祝福_", "羁绊_" or "天赋_". A percentage is a whole number: 25 is a quarter.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace ink {

/// A skill, or the summon charm of a mount ("召唤符-" and the mount's name).
struct 技能 : Asset {
  std::string 技能名称;
  std::string 技能描述;
  Picture 技能图片;
  int 技能冷却时间 = 0;
  int 技能消耗能量 = 0;
  /// How long what it spawns lasts.
  int 技能持续时间 = 0;
  std::string 技能在动画中名称;
  /// What it can evolve into.
  std::vector<技能*> 技能进化类型;

  const std::string& id() const { return 技能名称; }
};

/// A blessing, or a bond that two blessings form.
struct 祝福 : Asset {
  std::string 物品名称;
  Picture 物品图片;
  /// With "冷却" the value shrinks as the level grows.
  std::string 物品效果类型;
  /// In this run; 0 until it is taken.
  int 物品等级 = 0;
  float 物品基础数值 = 0;
  /// At the present level.
  float 物品数值 = 0;
  float 物品效果冷却时间 = 0;
  int 物品价格 = 0;
  /// Its origin powers: 雷霆, 剑灵, 烈焰, 狂战, 神农, 玄冰, 造物, 体质, 裁决 or 神速.
  std::vector<std::string> 物品标签列表;
  /// A partner, and the bond that forms when both are carried; then a second such pair.
  祝福* 物品羁绊祝福 = nullptr;
  祝福* 物品合成羁绊祝福 = nullptr;
  祝福* 物品第二羁绊祝福 = nullptr;
  祝福* 物品第二合成羁绊祝福 = nullptr;
  bool 是否羁绊祝福 = false;
  /// On a bond: the blessings it is made of.
  std::vector<祝福*> 组合羁绊祝福;

  const std::string& id() const { return 物品名称; }
  /// What `物品数值` is at a level.
  float 等级数值(int 等级) const;
};

/// An enchantment, socketed in a carried skill.
struct 附魔 : Asset {
  std::string 附魔名称;
  std::string 附魔描述;
  Picture 附魔图片;
  int 附魔等级 = 1;

  const std::string& id() const { return 附魔名称; }
};

/// A mount: a divine beast that can be ridden.
struct 坐骑 : Asset {
  std::string 坐骑名称;
  Picture 坐骑图片;
  /// Gained with each one obtained, and lost with each one sold.
  int 坐骑声望 = 1;
  int 属性_攻击力 = 0;
  int 属性_护甲穿透 = 0;
  int 属性_生命值 = 0;
  int 属性_移动速度X = 0;
  int 属性_移动速度Y = 0;
  int 属性_暴击率 = 0;
  /// On display it earns this much silver every so many seconds.
  int 坐骑银子收入 = 0;
  int 坐骑银子收入时间 = 30;
  int 坐骑售卖银子 = 300;
  std::string 坐骑品质;
  /// How many are owned.
  int 坐骑数量 = 0;
  /// "地面" or "空中".
  std::string 坐骑生成位置类型;
  Template 坐骑对应物体;
  /// Its summon charm.
  技能* 坐骑对应技能 = nullptr;
  /// What fusing it gives; none when it cannot be fused.
  Template 坐骑合成对应坐骑;
  /// The blessing it grants while its charm is the chosen one.
  std::string 神兽祝福名称 = "神兽之盾";
  float 神兽祝福最大数值 = 50;
  std::string 神兽祝福数值百分比符号;

  const std::string& id() const { return 坐骑名称; }
};

/// A talent: a lasting upgrade, bought with silver.
struct 天赋 : Asset {
  std::string 天赋名称;
  int 天赋当前等级 = 0;
  int 天赋最大等级 = 10;
  /// The effect of one level, and of the present level.
  float 天赋初始数值 = 0;
  float 天赋升级数值 = 0;
  /// The price of the first level, and of the next.
  float 天赋升级基础灵性 = 50;
  float 天赋升级需求灵性 = 0;
  bool 是否不显示数值 = false;
  /// Unlocked by upgrading this one.
  std::vector<天赋*> 天赋解锁列表;
  std::string 百分比显示 = "%";

  const std::string& id() const { return 天赋名称; }
  /// What `天赋升级数值` is at a level.
  float 等级数值(int 等级) const;
};

/// An egg, a quest item or a material.
struct 物品 : Asset {
  std::string 物品名称;
  Picture 物品图片;
  /// How many are owned.
  int 物品数量 = 0;
  std::string 物品品质 = "普通";
  bool 是否为蛋 = false;
  /// It always hatches `指定坐骑`, and not a random mount of its quality.
  bool 是否指定神兽蛋 = false;
  坐骑* 指定坐骑 = nullptr;
  float 基础孵化时间 = 0;
  int 物品孵化需求银子 = 0;
  int 物品购买价格 = 0;

  const std::string& id() const { return 物品名称; }
};

/// A sect quest. Its target and its reward grow from their base with each completion.
struct 宗门任务 : Asset {
  std::string 任务名称;
  int 任务基础目标数量 = 0;
  int 任务目标数量 = 0;
  int 任务当前进度数量 = 0;
  int 任务目标增加系数 = 1;
  /// "银子", "声望", "初级神兽蛋", "稀有神兽蛋" or "传说神兽蛋".
  std::string 任务奖励物品名称;
  int 任务奖励基础物品数量 = 0;
  int 任务奖励物品数量 = 0;
  /// 0 is no limit.
  int 任务完成最大次数 = 0;
  int 任务完成当前次数 = 0;

  const std::string& id() const { return 任务名称; }
};

}  // namespace ink
