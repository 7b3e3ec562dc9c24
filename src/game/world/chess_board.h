// A board of Chinese chess drawn as a grid of buttons, and its seven kinds of piece, each of which lists the cells it
// may move to. The board only sets its pieces out and reports clicks: nothing plays a match on it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

/// Column x from 0 to 8, row y from 0 to 9.
struct 棋盘坐标 {
  int x = 0, y = 0;
  bool operator==(const 棋盘坐标&) const = default;
};
RECORD(棋盘坐标, x, y);

class 棋子;
inline constexpr int kBoardColumns = 9;
inline constexpr int kBoardRows = 10;
/// Indexed [x][y]; an empty cell holds nothing.
using 棋盘格 = std::array<std::array<Handle<棋子>, kBoardRows>, kBoardColumns>;

bool 是否在棋盘内(棋盘坐标 坐标);

class 棋子 : public Component {
 public:
  bool 是否是红方 = false;
  Picture 图像;
  棋盘坐标 当前坐标;

  /// The cells it may move to from 当前坐标 on that board, in the order of its kind's steps.
  virtual std::vector<棋盘坐标> 获取合法移动(const 棋盘格& 棋盘) const = 0;
  static bool 是否在棋盘内(棋盘坐标 坐标) { return ink::是否在棋盘内(坐标); }

 protected:
  /// Nothing stands there, or one of the other side.
  bool 可落子(const 棋盘格& 棋盘, 棋盘坐标 目标) const;
  /// Each of the steps that lands on the board, in the palace or not, on a cell that it may take.
  std::vector<棋盘坐标> 走步(const 棋盘格& 棋盘, std::span<const 棋盘坐标> 步伐, bool 只在九宫) const;
  std::vector<棋盘坐标> 直行(const 棋盘格& 棋盘, bool 可吃子) const;
};

// The seven kinds add no fields, only their moves.
#define INK_CHESS_PIECE(Kind)                                              \
  class Kind : public 棋子 {                                               \
   public:                                                                 \
    std::vector<棋盘坐标> 获取合法移动(const 棋盘格& 棋盘) const override; \
  }
INK_CHESS_PIECE(兵);
INK_CHESS_PIECE(士);
INK_CHESS_PIECE(将);
INK_CHESS_PIECE(炮);
INK_CHESS_PIECE(象);
INK_CHESS_PIECE(车);
INK_CHESS_PIECE(马);
#undef INK_CHESS_PIECE

class 棋盘 : public Component {
 public:
  /// One cell: a button with an image.
  Template 棋盘格子模板;
  Handle<Object> 棋盘父物体;
  /// Set out in this order, each at its own 当前坐标.
  std::vector<Handle<棋子>> 棋子集合;
  Picture 红方帅图像, 黑方将图像, 红方车图像, 黑方车图像, 红方象图像, 黑方象图像, 红方士图像, 黑方士图像, 红方马图像,
      黑方马图像, 红方炮图像, 黑方炮图像, 红方兵图像, 黑方兵图像;
  棋盘格 棋盘数组{};

  void 创建棋盘();
  void 初始化棋盘();
  void 放置棋子(棋子& piece, int x, int y);
  void 更新UI棋子位置(const 棋子& piece, int x, int y);
  void 选择格子(int x, int y);
  Handle<棋子> 获取棋盘上的棋子(int x, int y) const;
  /// Does not ask whether the move is legal; whatever stood on the target is simply replaced.
  void 移动棋子(棋子& piece, 棋盘坐标 目标位置);

 private:
  void on_enable() override;

  bool 已创建 = false;
};

}  // namespace ink
