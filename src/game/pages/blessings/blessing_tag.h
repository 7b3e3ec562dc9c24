// One tag of a blessing: its icon, and how far the hero has come with its origin power.
#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Image;
class Text;

class 祝福标签 : public Component {
 public:
  /// A chip has only the first; either may be left out.
  Handle<Image> 图片;
  Handle<Text> 描述文本;

  /// A name that is no tag's changes nothing.
  void 刷新标签描述文本(std::string_view 标签名称);
};

/// None for a name that is no tag's.
Picture 标签图标(std::string_view 标签名称);

/// Makes a chip or a description under `列表`, fills it, and lets it appear.
void 生成祝福标签(const Template& 模板, Object& 列表, std::string_view 标签名称);

}  // namespace ink
