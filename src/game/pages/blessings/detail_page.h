// The character page's tab of carried bonds and blessings, where a blessing can be looked at and given up.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 祝福;
class Image;
class Text;
class Widget;

/// One icon of the tab.
class 祝福羁绊详情按键 : public Component {
 public:
  祝福* 传入祝福 = nullptr;
  Handle<Image> 图片;
  Handle<Text> 数量;

  void 显示(祝福& 物品);
  void 点击按键();
};

class 羁绊祝福详情页面 : public Component {
 public:
  /// The two panels, which it fills column by column.
  Handle<Widget> 羁绊列表, 祝福列表;
  Template 羁绊按键, 祝福详情按键;

  Handle<Object> 详情描述页面;
  Handle<Image> 详情图片;
  Handle<Text> 详情描述文本, 羁绊提示;
  /// The part of the description that a bond lacks.
  Handle<Object> 祝福特有;
  Handle<Object> 标签列表, 标签描述列表;
  Template 祝福标签, 祝福标签描述;

  Handle<Widget> 选中祝福框, 选中羁绊框;
  /// On a blessing's partners, or on the blessings that a bond is made of.
  Handle<Widget> 选中连携羁绊1框, 选中连携羁绊2框;
  /// On the bonds formed with those partners.
  Handle<Widget> 选中组合羁绊框, 选中组合羁绊2框;

  /// None while a bond, or nothing, is selected.
  祝福* 记录选中祝福 = nullptr;

  void UI移动选择房间按键();
  /// Selects an icon, and describes it.
  void 刷新详情描述页面(祝福羁绊详情按键& 按键);
  /// Asks whether to remove the selected blessing.
  void 点击确认按键();
  /// Removes it, and the bonds that it is part of.
  void 确认移除祝福();

 private:
  using Buttons = std::vector<Handle<祝福羁绊详情按键>>;
  static constexpr int kNothingSelected = -1;

  void on_enable() override;

  void 重建列表();
  void 隐藏选中();
  void 显示羁绊详情(const 祝福& 羁绊);
  void 显示祝福详情(const 祝福& 物品);
  void 横向移动(int x);
  /// Puts the frame on the icon of that blessing or bond, if it is carried.
  void 更新高亮框(Widget& 框, const 祝福* 物品) const;
  /// The panel that the keys move in.
  const Buttons& 按键列表() const { return 是否在羁绊列表 ? 记录羁绊按键列表 : 记录祝福按键列表; }

  Buttons 记录羁绊按键列表, 记录祝福按键列表;
  bool 是否在羁绊列表 = false;
  int 移动y轴序号 = kNothingSelected;
};

}  // namespace ink
