// The character page's first tab: the hero's stats and weapon, or the divine beast that she carries.
// `按键列表` holds the two buttons that choose between them.
#pragma once

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 坐骑属性数据;
class 角色_基础属性;

class 人物详情页面 : public Page {
 public:
  Handle<Object> 人物页面, 神兽页面;

  Handle<Text> 生命值, 攻击力, 暴击率, 移动速度, 护甲, 护甲穿透, 冷却缩减, 生命回复, 生命偷取, 闪避, 血瓶, 免伤;
  Handle<Image> 立绘, 武器;
  Handle<Text> 人物名字, 人物描述;
  Handle<Object> 人物相关操作页面;
  Handle<Text> 人物相关操作描述;

  Handle<Image> 神兽图片;
  Handle<Text> 神兽名字, 神兽描述, 神兽品质;
  Handle<Text> 神兽攻击力, 神兽护甲穿透, 神兽生命值, 神兽移动速度, 神兽暴击率, 神兽熟练度;

  void 刷新人物详情文本();
  void 刷新神兽详情文本();
  void 点击武器详情页面显示();
  /// The hero's moves, for as long as a key or a button is held.
  void 人物相关操作页面显示();
  void 人物相关操作页面隐藏();

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 刷新按键显示(int 序号);
  void show_stats(const 角色_基础属性& hero);
  void 刷新武器显示(const 角色_基础属性& hero);
  void show_beast(const 坐骑属性数据& beast);

  bool 是否人物页面 = true;
};

}  // namespace ink
