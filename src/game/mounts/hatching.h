// The hatching system: eggs that hatch over real time, and the income of mounts on display.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;
struct 物品;

class 孵蛋系统 : public Component {
 public:
  /// How many hatch slots are open, how many the present title allows, and how many any title can.
  static inline int 当前孵蛋位置数量 = 0;
  static inline int 最大孵蛋位置数量 = 3;
  static inline int 默认最大孵蛋位置数量 = 15;
  /// The egg shop draws new stock when it next opens.
  static inline bool 是否更新购买神兽蛋 = false;
  /// The mounts on display, and the seconds until each next earns.
  static inline std::vector<坐骑*> 坐骑列表;
  static inline std::vector<float> 坐骑计时器列表;
  /// For each quality: the display slots there are, the most there can be, those bought, and in how many purchases.
  static inline int 当前普通展区位置 = 0, 最大普通展区位置 = 30, 增加普通展区位置 = 0, 增加普通展区位置次数 = 0;
  static inline int 当前稀有展区位置 = 0, 最大稀有展区位置 = 30, 增加稀有展区位置 = 0, 增加稀有展区位置次数 = 0;
  static inline int 当前传说展区位置 = 0, 最大传说展区位置 = 30, 增加传说展区位置 = 0, 增加传说展区位置次数 = 0;
  /// What has been bought on top of the cap on display income, and in how many purchases.
  static inline int 增加观赏收入 = 0, 增加观赏收入次数 = 0;

  static void 放置坐骑(坐骑& 神兽);
  static void 读取孵蛋数据() {}                // TODO(unbuilt)
  static void 保存孵蛋数据() {}                // TODO(unbuilt)
  static void 保存增加观赏收入() {}            // TODO(unbuilt)
  static void 保存展区位置() {}                // TODO(unbuilt)
  static void 收取展区收入() {}                // TODO(unbuilt)
  static void 减少孵化时间(float /*秒数*/) {}  // TODO(unbuilt)
  static void 保存观赏收入() {}                // TODO(unbuilt)
};

/// The hatchery in the hub.
class 神兽蛋孵化点 : public Component {
 public:
  void 刷新孵化室槽位显示() {}      // TODO(unbuilt)
  void 增加孵化点(int /*数量*/) {}  // TODO(unbuilt)
};

/// One of its nests.
class 孵化点 : public Component {
 public:
  物品* 神兽蛋 = nullptr;
  bool 是否完成孵化 = false;

  void 获得神兽() {}  // TODO(unbuilt)
};

/// The page that puts an egg into a nest.
class 孵蛋页面 : public Component {
 public:
  Handle<ink::孵化点> 孵化点;  // TODO(unbuilt)
};

}  // namespace ink
