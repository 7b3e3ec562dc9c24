// The sect quest manager: the board of offers, the accepted quests, and their progress.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ink {

struct 宗门任务;

/// One object from the home scene on. It grants no reward itself: the quest page does, reading the amount before it
/// hands the quest in. Code all over the game reports progress by the quest's name; a report for a quest that is not
/// accepted, the usual case, only says so in the log.
class 宗门任务管理器 : public Component {
 public:
  static inline Handle<宗门任务管理器> 实例;
  /// The board shows this many offers, whatever the limit of accepted quests.
  static constexpr int kBoardOffers = 3;
  static inline std::vector<宗门任务*> 当前接取任务;
  static inline int 最大接取数量 = 3;
  /// Minutes of game time between the board's own draws, and the silver that draws it at once.
  static inline int 刷新间隔分钟 = 1;
  static inline int 刷新花费银子 = 100;
  /// The board's offers, at most three, in the order drawn.
  static inline std::vector<宗门任务*> 当前显示的发布栏任务;
  /// Seconds until the board is drawn again.
  static inline float 剩余刷新时间 = 0;
  /// A letter is waiting to be taken to the merchant.
  static inline bool 是否有送信任务 = false;
  /// After every draw of the board and every acceptance.
  static Signal<>& 发布栏刷新事件();

  static bool 接取任务(宗门任务& 任务);
  /// True when it was handed in: the caller grants the reward that the quest held before the call.
  static bool 提交任务(宗门任务& 任务);
  static void 放弃任务(宗门任务& 任务);
  /// Adds to the progress of the accepted quest of that name, within 0 and its target.
  static void 更新任务进度(std::string_view 任务名称, int 数量);
  /// Sets it to how many of that item are owned, up to its target; owning none changes nothing.
  static void 更新任务进度(std::string_view 任务名称, std::string_view 物品名称);
  static bool 花费银子刷新();
  static void 刷新发布栏任务();
  static std::vector<宗门任务*> 获取可接取任务();
  static int 计算本次目标数量(const 宗门任务& 任务);
  static void 计算任务奖励数量(宗门任务& 任务);
  static int 获取物品数量(std::string_view 物品名称);
  /// The letters of "送信" leave the bag, which is saved.
  static void 移除物品(const 宗门任务& 任务);
  static void 从存档加载发布栏任务();
  static void 清理无效任务();
  /// A shuffled copy.
  static std::vector<宗门任务*> 打乱列表顺序(std::vector<宗门任务*> 任务列表);
  /// The lists themselves, not copies.
  static std::vector<宗门任务*>& 获取当前任务() { return 当前接取任务; }
  static std::vector<宗门任务*>& 获取当前发布栏任务() { return 当前显示的发布栏任务; }
  static float 刷新间隔秒数() { return static_cast<float>(刷新间隔分钟) * 60; }

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  /// Draws the board at the first frame after its countdown has run out, in every scene, and starts it again.
  static void 自动刷新计时();
};

}  // namespace ink
