// The character page, over frozen time: four tabs, of which it shows those that the content has.
// Each tab's panel is made from the template of its name, and `按键列表` holds the tabs' buttons.
#pragma once

#include <string>

#include "game/pages/key_hints.h"
#include "game/pages/page.h"

namespace ink {

class Text;

class 人物页面 : public Page {
 public:
  Handle<Text> 标题;
  /// The panels' parent.
  Handle<Object> 分页;
  /// The tab that shows, from 1.
  int 页面序号 = 1;
  /// For developers: a button that a hidden area reveals. The game's own page has neither.
  Handle<Object> 点击测试增加神兽;

  void 页面切换(int 传入页面序号);
  void 人物详情页面显示() { 页面切换(1); }
  void 羁绊祝福详情页面显示() { 页面切换(2); }
  void 人物技能页面显示() { 页面切换(3); }
  void 背包页面显示() { 页面切换(4); }
  void 点击Q按键() { step_tab(-1); }
  void 点击E按键() { step_tab(1); }
  void 点击关闭人物页面();
  void 点击显示测试按键();
  void 点击测试增加神兽按键();

 private:
  void on_create() override;
  void on_show() override;

  /// Null for a tab that the content lacks.
  Object* panel(int 序号) const;
  void hide_panels();
  void step_tab(int step);
  /// The foot names left and right as the select keys on a tab laid out in a row.
  void name_the_select_keys(提示按键 select_keys);
  Routine 切换标题按键选中状态();

  int 点击测试按键次数 = 0;
};

}  // namespace ink
