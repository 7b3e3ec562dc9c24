// The character page's skill tab: the three carried skills of the run with their enchantments, the details of the
// one selected, and their order, which the player changes by choosing a slot twice and then where it goes. A skill
// moves with its sockets and their levels.
#pragma once

#include <vector>

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
class Widget;
struct 技能;
struct 附魔;
template <class T>
struct Bag;
class 人物技能_技能槽位;

class 人物技能页面 : public Page {
 public:
  Handle<Object> 技能槽位列表;
  Template 人物技能_技能槽位;
  /// The enchantments of the selected slot.
  Handle<Object> 附魔列表;
  Template 人物技能_附魔;
  Handle<Object> 技能详情;
  Handle<Text> 技能名称, 技能描述;
  /// What stands in the details' place while none is chosen, and the line on reordering, which waits for skills.
  Handle<Text> 技能详情空;
  Handle<Object> 操作说明;
  /// Where the details stand for a skill without enchantments, and with some above the list of them.
  Handle<Widget> 技能详情位置_没附魔时, 技能详情位置_有附魔时;
  /// Shown while reordering; its button cancels.
  Handle<Object> 调整顺序提示;
  /// Put over each slot while reordering, with the clips "指示", "未选择" and "选择".
  Template 技能调整顺序选中框;
  std::vector<Handle<Object>> 记录生成技能调整顺序选中框;
  /// The slot selected last outside reordering: choosing it again begins to move it.
  Handle<Object> 记录点击按键;
  bool 是否调整位置中 = false;
  /// The slots that can take the moved skill, and the one chosen.
  std::vector<Handle<Object>> 技能调整按键列表;
  Handle<Object> 记录点击选择按键;
  /// The slot of the skill being moved.
  int 当前选中技能序号 = 0;

  void UI移动选择房间按键() override;
  void 点击确认按键() override;
  void 点击选中调整技能(Object& 传入点击按键);
  void 点击调整技能顺序(int 传入调整技能序号);
  void 点击取消调整顺序();
  void 点击技能详情(ink::人物技能_技能槽位& 槽位);

 private:
  void on_show() override;

  void 重置技能页面();
  void 重置附魔列表();
  void 隐藏调整顺序();
  /// The index among the candidates while reordering.
  int 调整序号 = kNothingSelected;
};

/// One carried slot on that tab.
class 人物技能_技能槽位 : public Component {
 public:
  struct 技能* 当前技能 = nullptr;
  int 技能序号 = 0;
  Handle<Image> 技能显示;
  /// One of each for every socket.
  std::vector<Handle<Image>> 附魔显示;
  std::vector<Handle<Text>> 附魔等级;
  Handle<Text> 槽位序号;
  /// How many sockets hold an enchantment.
  int 附魔数量 = 0;
  /// This is the slot being moved.
  bool 是否选中槽位 = false;
  /// The reordering frame over it.
  Handle<Object> 选中框;

  void 刷新显示();
  void 点击技能槽位();
  /// Shows its details, with an entry for each enchantment.
  void 刷新附魔();

 private:
  Handle<人物技能页面> tab() const;
};

/// One enchantment in the details.
class 人物技能_附魔 : public Component {
 public:
  附魔* 当前附魔 = nullptr;
  int 传入附魔等级 = 1;
  Handle<Image> 附魔显示;
  Handle<Text> 附魔名称, 附魔描述, 附魔等级;

  void 刷新显示();
};

}  // namespace ink
