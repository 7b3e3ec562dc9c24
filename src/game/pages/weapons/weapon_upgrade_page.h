// The smith's page: any of the hero's weapons, the one in hand first, becomes one of the upgrades it can take.
#pragma once

#include <map>
#include <vector>

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 枪;

class 武器升级页面 : public Page {
 public:
  /// The weapon column, and the place of the upgrades offered for the weapon shown.
  Handle<Object> 武器列表, 武器升级按键位置;
  Template 武器升级列表按键, 武器升级页面_升级武器;
  /// The panel of the weapon shown, and the line that stands in for it while none is.
  Handle<Object> 当前武器, 未选中提示;
  Handle<Image> 当前武器显示;
  Handle<Text> 当前武器名称, 当前武器描述;
  /// Between two upgrades, which stand as far apart as an upgrade is wide.
  float 间距 = 10;

  /// The weapon buttons, the one in hand first and then the carried ones in bag order; and the upgrades, top first.
  std::vector<Handle<Object>> 记录武器列表按键, 记录武器升级按键;
  /// 0 while the weapons are navigated, 1 while the upgrades are.
  int 移动x轴序号 = 0;
  /// An upgrade is the selection: only then does confirm upgrade.
  bool 是否在升级列表 = false;
  /// The weapon row that left goes back to.
  int 记录移动y轴序号 = kNothingSelected;
  /// The upgrade clicked or selected last, which a second click takes.
  Handle<Object> 记录点击按键;
  int 点击按键次数 = 0;
  /// The upgrades offered for each weapon, so that a weapon offers the same ones every time it is shown, until an
  /// opening after a new room draws them again.
  std::map<const 枪*, std::vector<枪*>> 枪升级缓存;

  void UI移动选择房间按键() override;
  void 点击确认按键() override;
  void 点击关闭武器升级页面();

  /// A weapon button was clicked: shows its weapon, and the upgrades offered for it.
  void 刷新当前武器显示(枪* 传入武器, bool 是否当前使用武器, Object& 传入点击物体);
  /// An upgrade was clicked: the second click on the same one takes it.
  void 点击武器按键(Object& 传入点击物体);
  /// Puts the upgrade in the place of the carried weapon shown, in the bag, and saves the bag.
  void 成功升级武器(枪& 传入升级武器);
  void 清空武器升级缓存() { 枪升级缓存.clear(); }
  /// The weapon whose upgrades are shown, if any.
  const 枪* 显示中武器() const;

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 重置武器列表();
  void 重置武器升级列表();
  void 刷新武器升级(枪& 传入武器, bool 是否当前使用武器, Object& 传入点击物体);
  /// Selects an upgrade, and takes nothing.
  void 刷新点击物体(Object& 传入点击物体);
  /// Selects the first upgrade offered, from that weapon row, which a step left goes back to.
  void 走进升级列表(int 离开的行);
  /// Which column the frame is drawn in: the weapons scroll, and clip it with them.
  void 框到列(int 列);
  const std::vector<枪*>& 升级选项(枪& 武器);

  /// The weapon button whose upgrades are shown.
  Handle<Object> 显示武器按键;
};

/// One of the hero's weapons in that page's column.
class 武器升级列表按键 : public Component {
 public:
  Handle<Image> 武器图标;
  /// Marks the weapon in hand.
  Handle<Object> 装备中;

  枪* 当前武器 = nullptr;
  bool 是否当前使用武器 = false;
  /// Its entry in the carried bag; none for the weapon in hand.
  int 背包序号 = -1;

  void 刷新显示(枪& 传入武器, bool 是否在手, int 序号);
  void 点击按键();
};

/// One upgrade offered for the weapon shown.
class 武器升级页面_升级武器 : public Component {
 public:
  Handle<Image> 武器显示;
  Handle<Text> 武器名称, 武器描述, 武器属性, 武器升级零件数量;
  /// What it would be: shown for the selected upgrade only.
  Handle<Object> 武器属性显示;
  /// The cost, which only the Mechanic pays and sees.
  Handle<Object> 枪升级零件;

  /// What the weapon becomes.
  枪* 当前武器 = nullptr;
  /// The upgrade is of the weapon in hand.
  bool 是否当前使用武器 = false;

  void 刷新显示(枪& 传入武器, bool 是否在手);
  void 点击升级武器();
  /// Says what forging it will change and asks; only the answer to forge does it.
  void 询问升级武器();
  void 确认升级武器();
  void 刷新武器属性显示();
  void 隐藏武器属性显示();
};

}  // namespace ink
