// The object pool: reusable copies of every effect, projectile, pickup and floating text.
//
//   Handle<Object> arrow = 对象池::获得(池::敌人攻击_箭, position(), {.移动角度 = 180});
//   对象池::返回(arrow);
//
// A kind's copies are made from the template of the kind's name, which also says how a projectile ends (ending.h). Most
// come back by themselves: see timed_return.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/pool/kinds.h"

namespace ink {

/// The kinds that an object's code takes from the pool, named in its template: a scene is ready to show them, with
/// what they leave behind, only where something that takes them can be, and the kinds that no template names wherever
/// it goes. It does nothing in play. A template that extends one with such a list keeps it under its own key:
///
///   敌人_巨蛇: {取用对象池: {种类: [毒液, 巨蛇毒雾]}}
///   敌人基础: {取用对象池#每个敌人: {种类: [死亡效果, 环]}}
class 取用对象池 : public Component {
 public:
  std::vector<池> 种类;
  /// Sheets that its code or its rig's bones show and nothing else in its template names, ready likewise.
  std::vector<std::string> 图集;
};

class 对象池 : public Component {
 public:
  static inline Handle<对象池> 对象池脚本;

  /// Hands out the copy that has waited longest, or a new one. It is activated first and placed afterwards, so its
  /// on_enable sees neither the position nor anything that the caller sets. A kind with no template is warned about,
  /// once, and gives an empty handle.
  static Handle<Object> 获得(池 kind, Vec2 生成位置, const 取用参数& 参数 = {});
  /// The same, left where it is.
  static Handle<Object> 获得(池 kind);

  /// Deactivates a copy and queues it; one that is waiting already, or null, is ignored. It keeps its parent, its pose
  /// and its fields, except that some kinds go back to scale 1 or rotation 0 (so keep such a template's root plain).
  static void 返回(池 kind, Object* copy);
  /// To the kind it was taken as. An object that never came from the pool is only deactivated.
  static void 返回(Object* copy);
  /// Takes back every active copy that hangs directly under the pool.
  static void 全部返回();

  /// None for an object that never came from the pool.
  static std::optional<池> 种类(const Object& copy);
  /// Whether a copy of that kind, other than `besides`, was taken no more than `seconds` ago (as its timed return
  /// counts; 0 is this step) within `reach` of a place; when `shown` names a child, only one that shows it.
  static bool 近处刚取用(池 kind, Vec2 where, float reach, float seconds, const Object* besides = nullptr,
                         std::string_view shown = {});
  /// Returns every copy of that kind taken this step within `reach` of a place.
  static void 返回近处刚取用(池 kind, Vec2 where, float reach);
  /// The copies' parent. Put a copy back under it before returning it from under an object of the scene.
  static Object& 物体() { return 对象池脚本->object(); }

 private:
  void on_create() override;
};

}  // namespace ink
