// The display placement page: owned beasts go on display in the hub's areas, where they earn silver, and come back.
#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;

/// Two lists: the place list, of owned beasts with a copy to spare, and the display list, of those on display. Above
/// them, the common, rare and legendary areas, each with its beasts' portraits and how many of its places are taken.
/// A god-beast has no area: it is placed without a limit, earns and wanders, and is counted in none.
class 神兽放置页面 : public Page {
 public:
  static constexpr char kName[] = "神兽放置页面";

  /// The owned beasts, and those on display, which the save controller keeps as "坐骑放置数据".
  Bag<坐骑>* 坐骑背包 = nullptr;
  Bag<坐骑>* 坐骑背包_放置 = nullptr;
  Template 神兽放置按键;
  Handle<Object> 物品格子;
  Handle<Object> 详情;
  Handle<Text> 神兽名称, 神兽描述, 放置按键文本;
  /// Says, while the list shown is empty, what would fill it.
  Handle<Text> 空列表文本;
  /// Points at the area of the selected beast's quality.
  Handle<Widget> 指向标;
  /// The rows that hold each area's portraits, and its count.
  Handle<Widget> 传说神兽展区位置, 稀有神兽展区位置, 普通神兽展区位置;
  Handle<Text> 传说神兽展区文本, 稀有神兽展区文本, 普通神兽展区文本;
  Template 神兽放置展区显示;
  std::vector<Handle<Object>> 记录神兽放置展区显示;
  /// A tab switch or an action holds the page's keys for this long, so that one press is one action.
  float 按键冷却时间 = 0.2f;
  Countdown 按键冷却计时器;
  /// The place list is shown; otherwise the display list.
  bool 是否放置页面 = false;
  /// The two tabs, white when shown and grey otherwise.
  Handle<Image> 放置按键, 展区按键;
  int 传说展区数量 = 0, 稀有展区数量 = 0, 普通展区数量 = 0;
  坐骑* 记录当前坐骑 = nullptr;
  Handle<Object> 记录当前按键;

  void UI移动选择房间按键() override;
  /// Places the selected beast, or takes it out of its area.
  void 点击确认按键() override;
  void 点击神兽展区按键();
  void 点击放置神兽按键();
  void 点击关闭神兽放置页面();
  void 刷新选中显示(坐骑& 神兽, Object& 按键);
  /// Counts the placed beasts by quality and writes each area's count of its places.
  void 刷新展区文本();
  /// Lays each placed beast's portrait in its area's row.
  void 刷新展区显示();

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;
  void on_frame() override;

  /// Rebuilds the list that the tab shows; a tab already shown is left as it is, unless the page is being shown.
  void 切换列表(bool 放置, bool 重建);
  void 重置选中();
  void 放置(坐骑& 神兽);
  Routine 协程移出展区(坐骑& 神兽, Handle<Object> 按键);
  /// Takes an entry off the list shown, and selects the one that takes its place.
  Routine 协程去掉按键(Handle<Object> 按键);
  void 添加展区显示(坐骑& 神兽);
  Widget* 展区位置(const 坐骑& 神兽) const;
};

/// One beast of either list: its charm's icon and, on the place list, how many copies are owned.
class 神兽放置按键 : public Component {
 public:
  Handle<Text> 神兽数量;
  Handle<Image> 神兽图片;
  坐骑* 当前坐骑 = nullptr;
  bool 是否展区显示 = false;

  void 点击按键();
  void 刷新显示();
};

/// One portrait in an area's row.
class 神兽放置展区显示 : public Component {
 public:
  Handle<Object> 指示标;
  Handle<Image> 图片;
  坐骑* 当前坐骑 = nullptr;

  void 刷新显示();

 private:
  void on_create() override;
};

}  // namespace ink
