// 角色选择 and 角色选择列表: the heroes' figures in the hub, one of whom takes the place of the hero played.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace ink {

class Collider;
class Sprite;

/// A hero's figure. Confirmed while touched (tag "角色选择"), that hero stands in its place and is the one whom every
/// later scene creates. It shows its hero as it stands in the world, its definition's `主城人像`, and is there only
/// while its hero is in the game and has joined.
class 角色选择 : public Component {
 public:
  /// Its hero's place in `场景控制器.角色列表`.
  int 角色选择序号 = 0;
  /// What paints the figure, whose colour tells whether its hero is the one played.
  Handle<Sprite> skeletonAnimation;
  Handle<Collider> 碰撞体;

  /// The hero of this figure at `位置` in place of `当前角色`, chosen for this slot from now on.
  void 切换角色(Vec2 位置, Object& 当前角色);
  /// The hero played: dark, and not to be touched.
  void 选中当前角色后切换为黑色并且关闭碰撞体();
  void 未选中当前角色后切换为白色并且开启碰撞体();

 private:
  void on_create() override;
};

/// The hub's figures, at the places of their heroes in `角色列表`: every one light but the hero played.
class 角色选择列表 : public Component {
 public:
  std::vector<Handle<Object>> 角色在场景中选择列表;

  void 角色切换时隐藏已选择角色在场景中选择人物();

 private:
  void on_start() override { 角色切换时隐藏已选择角色在场景中选择人物(); }
};

/// The chosen hero's place in `角色列表`, for this slot, as a figure chooses it.
void 选定角色(int 序号);

}  // namespace ink
