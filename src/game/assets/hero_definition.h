// 角色定义: one hero as content defines it (content/assets/heroes.yaml), found by the hero's name.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "game/assets/bags.h"

namespace ink {

/// Stands under the hero's name (`角色_通用操作::角色名称`, which `角色状态::当前角色` holds), so that shared code
/// finds here what differs from hero to hero, and a new hero is one more entry.
struct 角色定义 : Asset {
  /// Its body; none for a hero who has no template yet.
  Template 角色模板;
  /// The name a player reads, whose term is "人物_" and this: its template's `角色_基础属性::角色名字`, for what names
  /// the hero without its body, as its figure in the hub.
  std::string 角色名字;
  /// Its figure in the hub: the hero as it stands in the world, on a small sheet of its own, so that the hub decodes
  /// no hero's rig but the one played.
  Picture 主城人像;
  /// The blessings that only this hero is offered.
  祝福背包* 祝背 = nullptr;
  /// The skills that the pickups of a run offer it, and those of a run's first room.
  技能背包* 技包 = nullptr;
  技能背包* 初始技包 = nullptr;
  /// The spare weapons it owns, and those that can drop for it.
  枪背包* 武器背包 = nullptr;
  枪背包* 默认武器背包 = nullptr;
  /// The HUD's small sheet of the seals of its own skills, held wherever the HUD stands while it plays, beside the
  /// HUD's sheet of the seals that every hero may carry (`角色状态显示::印章图集`).
  std::string 印章图集;

  // A hero who joins the sect later. One without a title is there from the start.
  /// The sect title (`门派称号列表`) at which it joins.
  std::string 解锁称号;
  /// The slot's keys: that it has joined, and that the hub has yet to point it out.
  std::string 解锁存档键, 引导存档键;
  /// The guide's words that point it out: the stage of "新手引导_黄老六", and its script.
  int 引导对话序号 = -1;
  std::string 引导对话;
};

/// Null for a name that is no hero's.
inline const 角色定义* 找角色定义(std::string_view 角色名称) { return find_asset<角色定义>(角色名称); }

}  // namespace ink
