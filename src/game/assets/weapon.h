// A weapon: the kind of data asset in content/assets that any hero wields, and the effects of its hits.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "game/assets/weapon_combo.h"
#include "game/hit_effects.h"

namespace ink {

/// Any hero's weapon, swords included, and the effects of its hits.
struct 枪 : Asset, 命中效果, 武器连击设定 {
  std::string 枪名称;
  Picture 枪图片;

  // The base stats of whoever wields it.
  int 属性_攻击力 = 0;
  int 属性_暴击率 = 0;
  int 属性_护甲穿透 = 0;
  float 属性_生命偷取 = 0;

  // What a hit does besides its damage is in 命中效果, and what hits in a row set off in 武器连击设定; these go with
  // them.
  float 负面效果持续时间 = 5;
  float 环效果冷却时间 = 5;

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
