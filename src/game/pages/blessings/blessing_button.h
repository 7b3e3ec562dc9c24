// The card of one blessing on offer: it says what taking the blessing would give, and takes it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 祝福;
struct 连携;
class Image;
class Text;

class 祝福按键 : public Component {
 public:
  /// In game seconds: how long a new card ignores the keys, which may still be busy with the fight.
  static constexpr float kTakeGuard = 0.3f;

  // Set by whoever makes it, before `刷新显示`.
  祝福* 祝福物品 = nullptr;
  /// Taking it on the offer page costs spirit.
  bool 是否灵性直接购买祝福 = false;
  /// It only shows what a shop's stand sells.
  bool 是否商店祝福 = false;
  /// One of two offers, which never gain extra levels.
  bool 是否普通祝福 = false;

  int 升级等级 = 1;
  bool 是否可以点击 = false;

  // Set in content.
  Handle<Text> 物品名称, 物品等级, 物品描述, 物品羁绊描述;
  Handle<Image> 物品图片;
  Handle<Object> 购买按键;
  Handle<Text> 物品价格;
  Handle<Object> 标签列表, 标签描述列表;
  Template 祝福标签, 祝福标签描述;

  /// Draws the levels to be gained, and fills the card.
  void 刷新显示();
  /// Lets the descriptions of its tags appear, one after another.
  void 刷新祝福标签描述();
  void 清除祝福标签描述();

  /// A click with the pointer.
  void 点击选择();
  /// Confirming on the offer page: pays if it must, takes the blessing and closes the page.
  void 点击祝福按键();
  /// Gives the hero the blessing.
  void 点击祝福();

 private:
  int 获得后等级() const;
  std::string 等级文本() const;
  std::string 描述文本() const;
  std::string 连携文本() const;
  Routine 协程生成标签描述();

  void 开始携带();
  static void 增加羁绊祝福(const 连携& 组合);

  RoutineHandle 标签描述协程;
};

}  // namespace ink
