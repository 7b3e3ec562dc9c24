// The HUD of a run: resources, the clock, boss bars and the touch controls.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace ink {

class Text;

class 常规功能 : public Component {
 public:
  Handle<Text> 游戏时间;

  void 刷新银子文本() {}                                 // TODO(unbuilt)
  void 刷新灵性文本() {}                                 // TODO(unbuilt)
  void 刷新血瓶碎片文本() {}                             // TODO(unbuilt)
  void 刷新零件数量文本() {}                             // TODO(unbuilt)
  void 战斗中资源显示() {}                               // TODO(unbuilt)
  void 战斗中资源隐藏() {}                               // TODO(unbuilt)
  void 战斗中资源位置归零() {}                           // TODO(unbuilt)
  void 手游按键位置向下() {}                             // TODO(unbuilt)
  void 手游按键位置归零() {}                             // TODO(unbuilt)
  void 销毁boss列表血量() {}                             // TODO(unbuilt)
  void 读取手游按键存档(const std::string& /*存档*/) {}  // TODO(unbuilt)
};

inline Handle<常规功能> find_hud() { return find_object<常规功能>("常规功能"); }

}  // namespace ink
