// A weapon: the kind of data asset in content/assets that any hero wields, and the effects of its hits.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "game/hit_effects.h"

namespace ink {

/// Any hero's weapon, swords included, and the effects of its hits.
struct 枪 : Asset, 命中效果 {
  std::string 枪名称;
  Picture 枪图片;

  // The base stats of whoever wields it.
  int 属性_攻击力 = 0;
  int 属性_暴击率 = 0;
  int 属性_护甲穿透 = 0;
  float 属性_生命偷取 = 0;

  // What a hit does besides its damage is in 命中效果; these go with it.
  float 负面效果持续时间 = 5;
  float 环效果冷却时间 = 5;
  std::string 累计击中效果类型;
  int 累计击中效果最大次数 = 4;
  bool 是否累计击中效果有冷却 = false;
  float 累计击中效果冷却时间 = 5;

  // An effect after so many attacks in a row.
  bool 是否连续攻击后有额外效果 = false;
  std::string 连续攻击效果类型;
  int 连续攻击达到次数 = 0;

  // A combo stacks a multiplier.
  int 连击效果达到次数 = 4;
  int 连击效果叠加最大层数 = 3;
  float 连击效果倍数 = 0.5f;

  // A combo gives the hero a buff.
  bool 是否有连击buff效果 = false;
  std::string 连击buff效果类型;
  int 连击buff效果达到次数 = 8;
  float 连击buff效果持续时间 = 5;

  // Handling, mostly of the Mechanic's guns.
  bool 是否机械师的枪 = false;
  float 枪攻速 = 1;
  bool 是否长按攻击 = false;
  bool 是否长按攻击时角色无法翻转 = false;
  float 长按攻击扣除子弹时间 = 0.5f;
  float 移动速度减速倍数 = 1;
  int 枪弹夹数量 = 0;
  float 枪换弹夹时间 = 3;
  float 枪上子弹时间 = 1;
  float 后坐力 = 1;
  int 召唤物数量 = 2;

  // What upgrading it costs and gives, and what selling it pays.
  int 枪升级零件数量 = 0;
  std::vector<枪*> 枪进化类型;
  int 售卖价格 = 100;

  const std::string& id() const { return 枪名称; }
};

}  // namespace ink
