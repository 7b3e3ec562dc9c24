// The hatch page: one of the player's eggs goes into an empty nest of the hatchery, for a fee.
#pragma once

#include "engine/scene/template.h"
#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
class 孵化点;

class 孵蛋页面 : public Page {
 public:
  Handle<Object> 物品格子;
  Template 孵蛋页面按键;
  Bag<物品>* 物品背包_当前 = nullptr;
  Handle<Object> 描述;
  Handle<Text> 蛋的描述, 蛋的名称, 需求银子;
  /// Shown while the bag holds nothing at all.
  Handle<Object> 数量不足提示;
  /// The nest being filled, where the hero opened the page.
  Handle<ink::孵化点> 孵化点;
  物品* 记录当前神兽蛋 = nullptr;

  void 刷新点击显示(物品& 神兽蛋, Object& 按键);
  /// Asks, naming the egg and its fee; the answer to hatch pays the fee and sets the egg in the nest, refused with
  /// nothing spent when the silver is short or the nest is not free.
  void 点击确认按键() override;
  void 点击关闭孵蛋页面();

  /// "孵化时间: 10 分钟" and the egg's own words.
  static std::string 描述文本(const 物品& 神兽蛋);

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;
  void 生成按键(物品& 神兽蛋);
  void 确认孵化();
};

/// One egg of that grid, with how many are owned.
class 孵蛋页面按键 : public Component {
 public:
  物品* 神兽蛋 = nullptr;
  Handle<Image> 图片;
  Handle<Text> 数量;

  void 点击按键();
};

}  // namespace ink
