// A boss's name and HP on the HUD.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class Image;
class Text;
class 敌人_基础属性;

class boss血量 : public Component {
 public:
  Handle<Image> 血量;
  Handle<Text> 名字;
  /// Its creator sets it right after making the bar.
  Handle<敌人_基础属性> 敌人基础属性;

  void 刷新boss血量();

 private:
  void on_enable() override;
};

}  // namespace ink
