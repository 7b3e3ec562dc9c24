// The apothecary's counter: brews that are paid in silver and last the run, each on sale once in a scene.
#pragma once

#include <string>

#include "game/pages/page.h"

namespace ink {

class Text;

class 药剂师按键 : public Component {
 public:
  /// "最大生命值", "移动速度", "掉落资源" or "免伤".
  std::string 效果名称;
  /// In percent.
  int 加成数值 = 20;
  int 消耗银子数量 = 20;
  Handle<Text> 名称, 加成描述, 银子数量;
  /// Hidden once it is bought.
  Handle<Object> 购买按键;

  void 点击药剂师按键();
  void 刷新重置已购买() { 设置已购买(false); }

 private:
  void on_enable() override;

  void 设置已购买(bool 已购买);
  void 施加效果() const;

  bool 是否已购买 = false;
};

class 药剂师页面 : public Page {
 public:
  Handle<Text> 银子数量文本;

  void 刷新银子显示();
  void 点击关闭药剂师页面();

 private:
  void on_show() override;
};

}  // namespace ink
