// The hatching system: eggs that hatch over real time, and the income of mounts on display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/due_moment.h"
#include "engine/scene/component.h"
#include "game/mounts/hatchery.h"

namespace ink {

struct 坐骑;
struct 物品;

/// One object from the home scene on, for the loaded slot. Its state is static, as the pages and dialogue read it.
///
/// A hatch slot is empty (no egg), hatching (an egg and a running moment) or finished (an egg whose moment is idle).
/// Eggs count on the wall clock, so they hatch while the game is closed and a kill costs them nothing; the display
/// income, the egg shop's refresh and the payouts run on game time, only while the game runs.
class 孵蛋系统 : public Component {
 public:
  static inline Handle<孵蛋系统> 实例;

  /// The slots every slot file starts with, those bought on top, and so those in use.
  static inline int 默认孵蛋位置数量 = 3;
  static inline int 增加孵蛋位置的数量 = 0;
  static inline int 当前孵蛋位置数量 = 0;
  /// How many slots the present title allows, and how many any title can.
  static inline int 最大孵蛋位置数量 = 3;
  static inline int 默认最大孵蛋位置数量 = 15;
  /// Occupied slots, counted at every save of the slots.
  static inline int 当前孵蛋数量 = 0;
  /// The egg in slot i, or none, and when it hatches.
  static inline std::vector<物品*> 孵蛋列表;
  static inline std::vector<DueMoment> 孵蛋时间列表;

  /// The egg shop draws new stock when it next opens: at the first opening after a load, and every so many seconds.
  static inline bool 是否更新购买神兽蛋 = false;
  static inline float 更新购买神兽蛋时间 = 1200;
  static inline float 更新购买神兽蛋计时器 = 0;

  /// The mounts on display, in the order of the placed-mount bag, and the seconds until each next earns.
  static inline std::vector<坐骑*> 坐骑列表;
  static inline std::vector<float> 坐骑计时器列表;
  /// The silver earned and not yet collected, up to a cap that can be raised.
  static inline int 基础观赏收入 = 200, 增加观赏收入 = 0, 最大观赏收入 = 200, 当前观赏收入 = 0, 增加观赏收入次数 = 0;
  /// For each quality: the base places, the places there are, the most there can be, those bought, in how many
  /// purchases.
  static inline int 基础普通展区位置 = 3, 当前普通展区位置 = 0, 最大普通展区位置 = 30, 增加普通展区位置 = 0,
                    增加普通展区位置次数 = 0;
  static inline int 基础稀有展区位置 = 3, 当前稀有展区位置 = 0, 最大稀有展区位置 = 30, 增加稀有展区位置 = 0,
                    增加稀有展区位置次数 = 0;
  static inline int 基础传说展区位置 = 3, 当前传说展区位置 = 0, 最大传说展区位置 = 30, 增加传说展区位置 = 0,
                    增加传说展区位置次数 = 0;

  static void 读取孵蛋数据();
  static void 保存孵蛋数据();
  static void 读取观赏收入();
  static void 保存观赏收入();
  static void 保存增加孵蛋位置的数量();
  static void 保存展区位置();
  static void 保存增加观赏收入();
  /// Opens the slots that the bought ones make; they never close.
  static void 增加孵蛋位置();
  /// Puts an egg into an empty slot in use; refuses, with a line in the log, any other.
  static bool 孵化蛋(物品& 神兽蛋, int 位置);
  static void 完成孵化(int 位置);
  /// Brings every egg that many seconds nearer; it never goes past hatching.
  static void 减少孵化时间(float 秒数);
  static void 放置坐骑(坐骑& 神兽);
  static void 移除坐骑(坐骑& 神兽);
  /// Pays one display's silver into the income, up to its cap.
  static void 增加银子(int 数量, int 序号);
  static void 收取展区收入();
  static void 刷新神兽管理员显示();
  static void 更新神兽蛋计时器();

  /// The slot holds an egg that can be collected.
  static bool 是否完成孵化(int 位置);

 private:
  void on_create() override;
  void on_frame() override;
};

}  // namespace ink
