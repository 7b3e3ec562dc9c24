// The sect quest manager: the board of offers, the accepted quests, and their progress.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 宗门任务;

class 宗门任务管理器 : public Component {
 public:
  static inline std::vector<宗门任务*> 当前接取任务;
  static inline std::vector<宗门任务*> 当前显示的发布栏任务;
  /// Seconds until the board is drawn again.
  static inline float 剩余刷新时间 = 0;
  /// A letter is waiting to be taken to the merchant.
  static inline bool 是否有送信任务 = false;

  /// Adds to the progress of the accepted quest of that name.
  static void 更新任务进度(std::string_view /*任务*/, int /*数量*/) {}  // TODO(unbuilt)
  /// Sets it to how many of that item are owned.
  static void 更新任务进度(std::string_view /*任务*/, std::string_view /*物品*/) {}  // TODO(unbuilt)
  static void 从存档加载发布栏任务() {}                                              // TODO(unbuilt)
  static int 计算本次目标数量(const 宗门任务& 任务);
  static void 计算任务奖励数量(宗门任务&) {}  // TODO(unbuilt)
};

}  // namespace ink
