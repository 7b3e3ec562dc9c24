// The beast compendium: every beast of the game in one column, the locked ones as "???" and a black silhouette.
#pragma once

#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;

class 神兽图鉴页面 : public Page {
 public:
  /// Every beast, in the order shown; the unlocked ones are those ever obtained.
  Bag<坐骑>* 坐骑背包_全部 = nullptr;
  Bag<坐骑>* 坐骑背包_已解锁 = nullptr;
  Template 神兽图鉴按键;
  Handle<Object> 物品格子;
  Handle<Object> 详情;
  Handle<Image> 神兽立绘;
  Handle<Text> 神兽名称, 神兽描述, 神兽品质, 已解锁数量显示, 神兽数量;
  坐骑* 记录当前坐骑 = nullptr;

  void 刷新神兽详情(坐骑& 神兽, Object& 按键, bool 是否解锁);
  void 点击关闭选择神兽图鉴页面();
  /// The page only shows: there is nothing to confirm.
  void 点击确认按键() override {}

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;
  /// One column, which left and right step through as well as up and down.
  int step_from(int index, int x, int y) const override;

  void 生成格子(坐骑& 神兽, int 序号);
  void 更新拖动栏高度();
};

/// One beast of the compendium: its name, or "???" while it is locked.
class 神兽图鉴按键 : public Component {
 public:
  Handle<Text> 坐骑名称;
  坐骑* 当前坐骑 = nullptr;
  int 序号 = 0;
  bool 是否解锁 = false;

  void 刷新显示(坐骑& 神兽, int 传入序号, const Bag<坐骑>& 已解锁);
  void 点击按键();
};

}  // namespace ink
