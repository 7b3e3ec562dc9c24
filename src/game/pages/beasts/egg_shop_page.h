// The egg shop at the hatch keeper's: eggs that are always on sale, and a few that change with time.
#pragma once

#include <vector>

#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;

class 购买神兽蛋页面 : public Page {
 public:
  /// What the changing offers are drawn from; an egg listed twice comes up twice as often.
  Bag<物品>* 物品背包_指定神兽蛋 = nullptr;
  /// The offers that change: each is given a different egg, as long as there are enough.
  std::vector<Handle<Object>> 更换购买神兽蛋按键列表;
  Handle<Object> 详情;
  Handle<Text> 神兽蛋名称, 神兽蛋描述, 需求银子, 银子;
  /// After each purchase, in game seconds, so that a held key buys one egg.
  float 按键冷却时间 = 0.1f;
  float 按键冷却计时器 = 0;
  /// What confirm buys; none while nothing, or an empty offer, is selected.
  物品* 记录当前神兽蛋 = nullptr;

  /// Gives the changing offers new eggs, never the same one twice; an offer left over once the bag's eggs are all
  /// given out stays empty.
  void 刷新更换购买神兽蛋按键列表();
  /// Selects that egg, or clears the selection for an empty offer.
  void 刷新点击显示(物品* 神兽蛋, Object& 按键);
  /// Buys the selected egg into the item bag.
  void 点击确认按键() override;
  void 点击关闭购买神兽蛋页面();

 protected:
  void on_frame() override;

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;
  void 清除选中();
};

/// One offer. A fixed one always sells the egg that content gives it.
class 购买神兽蛋按键 : public Component {
 public:
  物品* 当前神兽蛋 = nullptr;
  Handle<Image> 神兽蛋图片;
  Handle<Text> 需求银子显示;
  bool 是否固定神兽蛋 = false;

  /// None leaves the offer empty.
  void 显示神兽蛋(物品* 神兽蛋);
  void 点击按键();

 private:
  void on_enable() override;
};

}  // namespace ink
