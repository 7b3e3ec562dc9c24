// The stands on which the shop and the black market lay out their blessings.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 祝福;
class Sprite;
class Text;

/// One blessing for sale. While the hero touches it, 商店祝福页面 shows.
class 商店祝福 : public Component {
 public:
  /// Set by its maker. The price follows a frame later, and then stays.
  祝福* 祝福物品 = nullptr;
  int 祝福当前价格 = 0;
  Handle<Sprite> 祝福显示;
  Handle<Text> 灵性价格文本;

  /// What a blessing of that list price costs here and now.
  static int 计算价格(int 物品价格);

  void on_trigger_enter(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_enable() override;
  void on_disable() override { 收起页面(); }

  void 收起页面();
};

/// Puts a different blessing on each of its places.
class 商店祝福生成位置 : public Component {
 public:
  std::vector<Handle<Object>> 生成位置列表;
  Template 商店祝福;
  /// The parent of what is for sale.
  Handle<Object> 祝福对象池;

  void 刷新祝福();

 private:
  void on_enable() override;
};

}  // namespace ink
