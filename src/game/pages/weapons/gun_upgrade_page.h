// The Mechanic's gun page: parts buy one of the evolutions of the gun in his hands, which he takes up at once.
#pragma once

#include <vector>

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 枪;

class 枪升级页面 : public Page {
 public:
  /// The gun in the hero's hands, looked up at each opening.
  枪* 当前枪 = nullptr;
  Handle<Image> 当前枪显示;
  Handle<Text> 当前枪名称, 当前枪描述;
  Template 枪升级页面_升级枪;
  /// The evolutions offered, in the order they were made.
  std::vector<Handle<Object>> 记录升级枪列表;
  Handle<Object> 枪升级列表位置;
  /// Between two evolutions, one above the other.
  float 间距 = 1;
  /// The current gun's panel stands at one of these two, as there are evolutions or none.
  Handle<Object> 当前枪位置, 有升级时位置, 没有升级时位置;

  void 点击确认按键() override;
  void 点击关闭枪升级页面();
  void 刷新枪升级();

 private:
  void on_show() override;
};

/// One evolution offered on that page.
class 枪升级页面_升级枪 : public Component {
 public:
  Handle<Image> 枪显示;
  Handle<Text> 枪名称, 枪描述, 枪升级零件数量;
  枪* 当前枪 = nullptr;

  void 刷新显示(枪& 传入枪);
  /// Says what the rebuild will change and asks; only the answer to rebuild does it.
  void 点击升级枪();
  void 确认升级枪();
};

}  // namespace ink
