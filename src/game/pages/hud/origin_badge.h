// An origin power's icon on the HUD, with the number of carried blessings that bear its tag.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class Image;
class Text;

class 本源之力显示 : public Component {
 public:
  Handle<Image> 图片;
  Handle<Text> 本源之力数量;
  /// The sheet of the small badges that it shows, each named as the power's own.
  std::string 印章图集;

  void 显示(std::string_view 传入本源之力名称, int 传入本源之力数量);
};

}  // namespace ink
