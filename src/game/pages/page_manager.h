// The page manager: opens and closes every page, and switches scenes.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;

class UI界面 : public Component {
 public:
  static inline bool 是否打开UI界面 = false;
  static inline bool 是否重新刷新房间 = false;
  static inline bool 是否重新刷新商店页面中祝福 = false;
  static inline std::string 当前场景名称;
  static inline std::string 记录提示文本;

  static void 切换场景(std::string_view 场景) { 当前场景名称 = 场景; }  // TODO(unbuilt)
  static void UI提示(std::string_view 文本) { 记录提示文本 = 文本; }    // TODO(unbuilt)
  static void 引导指示页面显示() {}                                     // TODO(unbuilt)
  static void 门派称号达成页面显示() {}                                 // TODO(unbuilt)
  static void 获得新骑宠页面显示(坐骑*) {}                              // TODO(unbuilt)
};

}  // namespace ink
