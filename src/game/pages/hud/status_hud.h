// The hero's state on the HUD: portrait, HP and shield, potions, energy, skills and the summoned mount.
// The hero pushes each value as it changes. Only the mount's summon cooldown runs here.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace ink {

class Image;
class Text;
class Widget;
struct 技能;

class 角色状态显示 : public Component {
 public:
  Handle<Image> 角色头像;
  Handle<Image> 角色当前生命值;
  Handle<Text> 生命值文本;
  Handle<Widget> 角色当前生命值位置, 角色生命值底位置, 角色白盾位置;
  Handle<Image> 角色当前能量;
  std::vector<Handle<Object>> 当前能量列表;
  Handle<Object> 血瓶列表, 血瓶位置;
  Template 血瓶预制体;

  Handle<Image> 技能1显示, 技能2显示, 技能1冷却显示, 技能2冷却显示;
  /// The active slot, the next, and the one after.
  Handle<Image> 技能序号0显示, 技能序号1显示, 技能序号2显示;
  std::vector<Handle<Object>> 当前技能附魔列表;
  /// The pips that the next cast from the active slot costs, and the cooldown between two casts over it.
  std::vector<Handle<Object>> 技能消耗列表;
  Handle<Image> 技能冷却显示;
  Handle<Image> 骑宠图标显示, 骑宠图标冷却显示;
  Handle<Text> 骑宠能量消耗显示;
  std::vector<Handle<Object>> 骑宠能量消耗列表;
  Picture 默认骑宠图标;
  /// The sheet of the small seals that the skills' and the charm's icons show, each named as the skill's own: those
  /// that every hero may carry. A hero's own skills show from its definition's sheet.
  std::string 印章图集;
  /// Shown only while there is something in them: each fixed skill, the carried slots, and the mount's touch
  /// button (its icon shows the paw without a charm).
  std::vector<Handle<Object>> 技能1栏, 技能2栏, 技能栏, 骑宠栏;

  /// Written by the hero's skills.
  float 技能1冷却时间 = 0, 技能1冷却当前时间 = 0, 技能2冷却时间 = 0, 技能2冷却当前时间 = 0;
  float 技能冷却时间 = 0, 技能冷却当前时间 = 0;
  float 骑宠图标冷却时间 = 30;
  /// The mount cannot be summoned while it is above 0.
  float 骑宠图标冷却当前时间 = 0;

  void 切换人物(Picture 头像, int 生命值, float 能量条, float 最大能量条, int 血瓶数量, float 白盾);
  void 刷新角色当前生命值状态显示(float 当前生命值, int 最大生命值);
  void 刷新角色状态最大值(int 最大生命值, float 能量条, float 最大能量条, int 最大血瓶);
  void 刷新血瓶剩余瓶数(int 剩余瓶数);
  /// The charge towards the next pip.
  void 刷新角色当前能量状态显示(float 能量条, float 最大能量条);
  /// The full pips.
  void 刷新角色当前能量显示(int 能量);
  void 刷新角色白盾(float 白盾);
  void 刷新角色技能显示(技能* 技能1, 技能* 技能2);
  void 刷新角色切换技能显示(int 技能序号, const 技能* 当前技能, const 技能* 下个技能, const 技能* 下下个技能);
  void 刷新附魔点(int 技能序号);
  /// 1, or 2 for a skill that repeats the last one.
  void 刷新技能消耗显示(int 消耗);
  void 刷新角色骑宠显示(const 技能* 召唤符);
  /// Starts the summon cooldown.
  void 刷新骑宠图标冷却当前时间(float 缩减百分比);

 private:
  void on_frame() override;

  void 刷新生命值显示(int 生命值);
  void 改变血瓶数量(int 数量);
  void 刷新血瓶位置();

  std::vector<Handle<Image>> 记录血瓶预制体;
  int 记录剩余瓶数 = 0;
  float 记录生命值 = 0;
  /// The slot whose enchantments the dots show.
  int 当前附魔序号 = 0;
};

inline Handle<角色状态显示> find_status_hud() { return find_object<角色状态显示>("角色状态显示"); }

}  // namespace ink
