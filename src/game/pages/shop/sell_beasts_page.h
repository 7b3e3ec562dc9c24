// The black marketeer's counter, where the sect's beasts are sold for silver at a cost in renown.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Button;
class Image;
class Text;

class 售卖神兽页面 : public Page {
 public:
  /// Every beast; each owned copy gets a button.
  Bag<坐骑>* 坐骑背包 = nullptr;
  Template 售卖神兽按键;
  Handle<Object> 物品格子;
  Handle<Text> 银子文本, 损失声望文本;
  /// Greyed, with its key's hint along the foot, while nothing is selected to sell.
  Handle<Button> 售卖按键;
  /// What the selection would bring and cost.
  int 获得银子数量 = 0;
  int 损失声望 = 0;
  /// One entry per selected copy, so a beast is listed once for each of its buttons that is selected.
  std::vector<坐骑*> 选中坐骑列表;
  /// The marketeer's patter, which comes up anew every 自动对话时间 to that and two seconds while the page is open.
  Handle<Object> 黑市商人自动对话;
  float 自动对话时间 = 8;
  float 自动对话计时器 = 0;

  /// Lays out a button for each copy, the best beasts first, with nothing selected.
  void 刷新格子();
  void 删除现有售卖神兽按键();
  void 生成格子(坐骑& 神兽);
  /// A copy of that beast was selected, or no longer is.
  void 刷新选中坐骑列表(坐骑* 神兽, bool 是否选中);
  void 刷新文本();
  /// Asks, with what the selected copies fetch and cost in renown; only the answer to sell sells them.
  void 点击确认售卖();
  void 点击关闭售卖神兽页面();

 protected:
  void on_frame() override;

 private:
  void on_create() override;
  void on_show() override { 刷新格子(); }
  /// Sells the selected copies that are still owned, pays for them, takes the renown and saves it all.
  void 确认售卖();
};

/// One owned copy of a beast, which a click selects for sale or puts back.
class 售卖神兽按键 : public Component {
 public:
  Handle<Image> 图片;
  /// The frame of a copy that is not selected, and of one that is.
  std::vector<Picture> 选中框列表;
  Handle<Image> 选中框;
  坐骑* 当前坐骑 = nullptr;
  bool 是否选中 = false;

  void 点击售卖神兽按键();
  void 刷新选中框(int 序号);

 private:
  void on_enable() override;
};

}  // namespace ink
