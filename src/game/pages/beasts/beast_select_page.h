// The beast select page: which owned beast's summon charm the hero carries into play.
#pragma once

#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
class 角色_技能;

class 选择神兽页面 : public Page {
 public:
  /// Listed whatever each one's owned count: the unlocked beasts.
  Bag<坐骑>* 坐骑背包 = nullptr;
  Handle<Object> 物品格子;
  Template 选择神兽按键;
  Handle<Object> 详情;
  Handle<Image> 立绘图片;
  Handle<Text> 坐骑技能描述, 坐骑品质, 坐骑消耗能量, 坐骑名称, 神兽祝福描述;
  /// Shown only for a beast that is not the one carried.
  Handle<Object> 点击携带按键;
  Handle<Object> 详情_未点击提示;
  /// Stays on the carried beast's cell.
  Handle<Widget> 当前选中显示;
  /// What the carry button would carry; none while the selected beast is already carried.
  坐骑* 记录传入坐骑 = nullptr;

  void 刷新神兽详情(坐骑& 神兽, Object& 按键);
  /// Carries the selected beast.
  void 点击确认按键() override;
  void 点击关闭选择神兽页面();

 protected:
  void on_late_frame() override;

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 生成格子(坐骑& 神兽);
  void 刷新当前选中显示(Object& 按键);
  bool 是否携带(const 坐骑& 神兽) const;

  Handle<角色_技能> 角色技能;
  Handle<Object> 携带按键;
};

/// One beast of that grid, shown by its charm's icon.
class 选择神兽按键 : public Component {
 public:
  坐骑* 当前坐骑 = nullptr;
  Handle<Image> 图片;

  void 点击选择神兽按键();
};

}  // namespace ink
