// The skill choice page: the skill of the pickup that the hero stands on becomes one of her two fixed skills. A
// position that holds one already asks first, in a prompt that the page pushes as a page of its own.
#pragma once

#include "game/pages/page.h"

namespace ink {

class Button;
class Image;
class Text;
struct 技能;

class 技能选择页面 : public Page {
 public:
  技能* 当前技能 = nullptr;
  技能* 位置1上技能 = nullptr;
  技能* 位置2上技能 = nullptr;
  Handle<Image> 当前技能图片;
  Handle<Text> 当前技能名称, 当前技能描述;
  Handle<Image> 技能1图片, 技能2图片;
  Handle<Object> 已有技能提示页面;
  /// How long the choice lasts: the return to the hub clears the fixed skills, so one set there lasts for the next run
  /// only.
  Handle<Text> 保留时长;
  /// The position chosen: 1 or 2.
  int 位置序号 = 1;
  Handle<Button> 替换按键;

  void 点击放置技能1();
  void 点击放置技能2();
  void 点击替换技能按键();
  /// Confirm while the prompt is on top.
  void 点击替换按键();
  void 点击关闭已有技能提示页面();
  void 点击关闭技能选择页面();

 private:
  void on_show() override;

  void 放置(int 位置);
  void 放置技能();
};

}  // namespace ink
