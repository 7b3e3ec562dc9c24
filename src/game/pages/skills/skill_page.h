// The skill page: the skill of the pickup that the hero stands on goes into one of the three carried slots. A skill
// that it replaces drops where the pickup lay, with the enchantments of its slot; the new one brings those of its
// pickup. Also the small panel that names the skill of that pickup while she stands on it.
#pragma once

#include <vector>

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 技能;
struct 附魔;
class 技能页面_技能槽;

class 技能页面 : public Page {
 public:
  技能* 当前技能 = nullptr;
  Handle<Image> 当前技能图片;
  Handle<Text> 当前技能名称, 当前技能描述;
  /// One slot, bearing `技能页面_技能槽`, and their parent.
  Template 技能槽;
  Handle<Object> 技能槽列表;
  /// The slot that confirm acts on.
  Handle<技能页面_技能槽> 记录选中技能槽;
  /// False while the slots are being made.
  bool 可以开始操作 = false;
  /// What the selected slot holds now.
  Handle<Object> 选中技能详情;
  Handle<Text> 选中技能名称, 选中技能描述;
  /// Says whether confirming places the skill or replaces another.
  Handle<Text> 放置文本;

  void UI移动选择房间按键() override;
  void 选中技能槽(int 传入位置, 技能页面_技能槽& 选中技能槽, 技能* 传入选中技能);
  void 点击确认按键() override;
  void 点击关闭技能页面();

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;
};

/// One carried slot on that page.
class 技能页面_技能槽 : public Component {
 public:
  struct 技能* 传入当前选中技能 = nullptr;
  /// What the slot holds; null when it is empty.
  struct 技能* 传入技能 = nullptr;
  int 序号 = 0;
  Handle<Image> 图片;
  Handle<Text> 序号文本;
  /// The pickup that a replaced skill drops as.
  Template 技能;
  /// What the slot holds, as it was when the page opened: a replaced skill takes them along.
  std::vector<附魔*> 记录当前技能附魔列表;
  std::vector<int> 记录当前技能附魔等级列表;

  void 刷新显示();
  /// The first click selects the slot, the second places the skill in it.
  void 点击技能槽();
  void 点击确认按键();

 private:
  Handle<技能页面> page() const;
  void 掉落被替换技能(struct 技能& 被替换技能, Vec2 位置) const;
};

/// Names the skill of the pickup that the hero stands on. It is no page: the keys pass it by.
class 技能详情显示 : public Component {
 public:
  技能* 传入技能 = nullptr;
  Handle<Text> 技能名称, 技能描述;

 private:
  void on_enable() override;
  /// A pickup shows its skill a frame after it appears, and she may be standing on it by then.
  void on_frame() override;
  void 刷新显示();
};

}  // namespace ink
