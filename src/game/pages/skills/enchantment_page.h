// The enchantment page: pastes the talisman the hero stands on into one of the three sockets of a carried skill.
// Its two columns are the carried skills and the sockets of the chosen one.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
class Widget;
struct 附魔;
struct 技能;

class 附魔页面 : public Page {
 public:
  /// The talisman being placed: the one the hero stands on.
  附魔* 当前附魔 = nullptr;
  Handle<Image> 当前附魔显示;
  Handle<Text> 当前附魔描述;

  Handle<Object> 附魔技能列表;
  Template 附魔页面_技能槽位;
  Handle<Object> 附魔列表;
  Template 附魔页面_附魔槽位;

  /// The three skill slots, in slot order, and the three sockets of the chosen skill.
  std::vector<Handle<Object>> 按键技能列表, 按键附魔列表;
  /// The page's own `选中框` stays on the chosen skill; this one frames the chosen socket.
  Handle<Widget> 选中附魔框;
  /// 0 for the skills, 1 for the sockets.
  int 移动x轴序号 = 0;
  /// The skill row to go back to from the sockets.
  int 记录移动y轴序号 = kNothingSelected;

  /// What confirming on a socket will do, shown while one is selected.
  Handle<Object> 附魔页面_选择;
  Handle<Text> 选择按键文字;

  int 点击按键次数 = 0;
  /// The socket last clicked or selected: a click on it again confirms.
  Handle<Object> 记录点击按键;

  /// Whether a skill slot, not a socket, is the selection: it decides what confirming does.
  bool 是否选中技能槽 = false;
  /// The chosen skill's name and description, or what to do.
  Handle<Text> 技能描述;

  void UI移动选择房间按键() override;
  void 点击确认按键() override;
  void 点击关闭附魔页面();

  /// Frames the skill slot and describes its skill.
  void 点击技能槽位(Object& 传入位置, 技能* 传入当前技能);
  /// Makes the three sockets of a skill.
  void 刷新附魔列表(附魔背包& 传入附魔背包, 技能* 传入当前技能, int 附魔0等级, int 附魔1等级, int 附魔2等级);
  void 重置附魔列表();
  /// The first click on a socket selects it, a second one confirms.
  void 点击附魔槽位(Object& 传入点击物体);
  /// Selects a socket.
  void 刷新附魔槽位(Object& 传入附魔槽位);
  void 刷新选择按键文本(Object& 传入附魔槽位);

 private:
  void on_show() override;
  /// Keeps the socket's frame and the action panel on the selected socket.
  void on_late_frame() override;

  /// Column 0, on that skill row.
  void 回到技能列(int 行);
  /// Column 1, on its first socket.
  void 进入附魔列();
  void 选中技能行(int 行);
  void 选中附魔行(int 行);
  /// Shows the selection of the current column in the page's own fields.
  void 记录选中(Object& 按键);
};

/// One carried skill on the enchantment page, with the icons and levels of its sockets.
class 附魔页面_技能槽位 : public Component {
 public:
  技能* 当前技能 = nullptr;
  int 技能序号 = 0;
  Handle<Image> 技能显示;
  Handle<Image> 附魔显示0, 附魔显示1, 附魔显示2;
  Handle<Text> 附魔0等级, 附魔1等级, 附魔2等级;
  Handle<Object> 槽位有技能时, 槽位为空时;
  Handle<Text> 槽位序号;
  /// The levels as read; 0 for an empty socket.
  int 附魔槽位0等级 = 0, 附魔槽位1等级 = 0, 附魔槽位2等级 = 0;

  /// Fills it from the carried bag, the slot's sockets and the hero's levels.
  void 刷新显示();
  /// Chooses this skill: builds its sockets on the page.
  void 点击技能槽位();
  附魔背包& 当前附魔背包() const;
};

/// One socket of the chosen skill.
class 附魔页面_附魔槽位 : public Component {
 public:
  附魔* 当前附魔 = nullptr;
  Handle<Image> 附魔显示;
  Handle<Text> 附魔描述, 附魔等级;
  Handle<Object> 槽位有附魔时, 槽位为空时;
  /// The bag of the carried slot this socket belongs to.
  附魔背包* 当前附魔背包 = nullptr;
  int 序号 = 0;
  /// The talisman being placed, and the skill of the carried slot.
  附魔* 传入选中附魔 = nullptr;
  技能* 传入技能 = nullptr;
  int 传入附魔等级 = 0;

  void 刷新显示();
  void 点击选择();
  /// Says what pasting the talisman here will do (fill the socket, replace another, or raise the level of the same one)
  /// and asks; only the answer to paste does it.
  void 点击附魔();
  /// Puts it in the socket, or only counts the raised level, then closes the page and uses up the pickup.
  void 确认放置附魔(bool 是否升级附魔);
  bool 是否同一附魔() const;

 private:
  /// The carried slot whose bag this is, or -1.
  int 技能槽序号() const;
  /// The level of this socket, in the hero's lists; null when there is none.
  int* 槽位等级() const;
  /// Pastes it into the socket, over whatever was there.
  void 放置附魔() { 确认放置附魔(false); }
  /// Pastes the same talisman again: one level more, saved.
  void 升级附魔();
};

}  // namespace ink
