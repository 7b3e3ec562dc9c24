/*
 * Works out where the pieces of Chinese chess may go, and keeps them on a grid of cell buttons.
 * The base class holds the two shared searches, a list of single steps and a straight slide, and
 * the kinds with rules of their own add them on top. These searches read the grid they are given
 * and change nothing. The board makes its cells once, then writes each piece twice: its handle
 * into the array, and its picture into the cell, which it finds by name. A piece also carries its
 * own coordinate, where its moves start, so the array and that coordinate have to agree.
 */
#include "game/world/chess_board.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace ink {
namespace {

/// Pixels between neighbouring cells.
constexpr float kCellPitch = 100;

棋盘坐标 operator+(棋盘坐标 a, 棋盘坐标 b) { return {a.x + b.x, a.y + b.y}; }

// Does no range check. Callers test a target first; an eye or a leg needs no test, since it lies
// between two cells on the board.
const Handle<棋子>& at(const 棋盘格& board, 棋盘坐标 cell) { return board[cell.x][cell.y]; }

bool in_palace(棋盘坐标 cell) { return cell.x >= 3 && cell.x <= 5 && cell.y >= 7 && cell.y <= 9; }

constexpr std::array<棋盘坐标, 4> kStraight{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<棋盘坐标, 4> kDiagonal{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Making a cell and finding it again both go through this name, so they cannot drift apart: column
// 3, row 4 is `格子_3_4`.
std::string cell_name(int x, int y) { return fmt::format("格子_{}_{}", x, y); }

/// An elephant's eye: the cell halfway along its step of two.
bool 是否被眼挡住(const 棋盘格& 棋盘, 棋盘坐标 从, 棋盘坐标 步) {
  // Both parts of a step are 2 or -2, so halving is exact: from (2, 5) by {2, 2} the eye is (3,
  // 6).
  return bool(at(棋盘, 从 + 棋盘坐标{步.x / 2, 步.y / 2}));
}

}  // namespace

bool 是否在棋盘内(棋盘坐标 坐标) { return 坐标.x >= 0 && 坐标.x < kBoardColumns && 坐标.y >= 0 && 坐标.y < kBoardRows; }

bool 棋子::可落子(const 棋盘格& 棋盘, 棋盘坐标 目标) const {
  const Handle<棋子>& there = at(棋盘, 目标);
  return !there || there->是否是红方 != 是否是红方;
}

std::vector<棋盘坐标> 棋子::走步(const 棋盘格& 棋盘, std::span<const 棋盘坐标> 步伐, bool 只在九宫) const {
  std::vector<棋盘坐标> moves;
  for (const 棋盘坐标 step : 步伐) {
    const 棋盘坐标 target = 当前坐标 + step;
    // The range test has to come before 可落子, which indexes the array. From (3, 9) in the palace,
    // the four diagonals leave only (4, 8).
    if (!是否在棋盘内(target) || (只在九宫 && !in_palace(target))) continue;
    if (可落子(棋盘, target)) moves.push_back(target);
  }
  return moves;
}

std::vector<棋盘坐标> 棋子::直行(const 棋盘格& 棋盘, bool 可吃子) const {
  std::vector<棋盘坐标> moves;
  for (const 棋盘坐标 step : kStraight) {
    for (棋盘坐标 target = 当前坐标 + step; 是否在棋盘内(target); target = target + step) {
      if (!at(棋盘, target)) {
        moves.push_back(target);
        continue;
      }
      // The first piece met ends the line, taken or not. With `可吃子`, from (0, 0) and a piece at
      // (0, 3), the line gives (0, 1) and (0, 2), and (0, 3) too if that piece is of the other
      // side.
      if (可吃子 && 可落子(棋盘, target)) moves.push_back(target);
      break;
    }
  }
  return moves;
}

std::vector<棋盘坐标> 兵::获取合法移动(const 棋盘格& 棋盘) const {
  std::vector<棋盘坐标> moves;
  const int forward = 是否是红方 ? 1 : -1;
  const 棋盘坐标 ahead = 当前坐标 + 棋盘坐标{0, forward};
  if (是否在棋盘内(ahead) && !at(棋盘, ahead)) moves.push_back(ahead);
  const bool across_the_river = 是否是红方 ? 当前坐标.y > 4 : 当前坐标.y <= 4;
  if (!across_the_river) return moves;
  for (const int side : {-1, 1}) {
    const 棋盘坐标 target = 当前坐标 + 棋盘坐标{side, forward};
    if (是否在棋盘内(target) && 可落子(棋盘, target)) moves.push_back(target);
  }
  return moves;
}

std::vector<棋盘坐标> 士::获取合法移动(const 棋盘格& 棋盘) const { return 走步(棋盘, kDiagonal, true); }

std::vector<棋盘坐标> 将::获取合法移动(const 棋盘格& 棋盘) const {
  constexpr std::array<棋盘坐标, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  return 走步(棋盘, kSteps, true);
}

std::vector<棋盘坐标> 炮::获取合法移动(const 棋盘格& 棋盘) const { return 直行(棋盘, false); }

std::vector<棋盘坐标> 车::获取合法移动(const 棋盘格& 棋盘) const { return 直行(棋盘, true); }

std::vector<棋盘坐标> 象::获取合法移动(const 棋盘格& 棋盘) const {
  constexpr std::array<棋盘坐标, 4> kSteps{{{2, 2}, {2, -2}, {-2, 2}, {-2, -2}}};
  std::vector<棋盘坐标> moves;
  for (const 棋盘坐标 step : kSteps) {
    const 棋盘坐标 target = 当前坐标 + step;
    if (!是否在棋盘内(target)) continue;
    // Each side's elephants keep to its own half.
    if (是否是红方 ? target.y < 5 : target.y > 4) continue;
    if (是否被眼挡住(棋盘, 当前坐标, step) || !可落子(棋盘, target)) continue;
    moves.push_back(target);
  }
  return moves;
}

std::vector<棋盘坐标> 马::获取合法移动(const 棋盘格& 棋盘) const {
  constexpr std::array<棋盘坐标, 8> kSteps{{{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}};
  std::vector<棋盘坐标> moves;
  for (const 棋盘坐标 step : kSteps) {
    const 棋盘坐标 target = 当前坐标 + step;
    if (!是否在棋盘内(target)) continue;
    // The leg: one cell along the two-cell direction, where a piece hobbles it.
    const 棋盘坐标 leg = 当前坐标 + 棋盘坐标{step.x / 2, step.y / 2};
    // Integer division drops the one-cell part of the step: {-2, 1} gives {-1, 0}, so from (4, 4)
    // to (2, 5) the leg is (3, 4).
    if (at(棋盘, leg) || !可落子(棋盘, target)) continue;
    moves.push_back(target);
  }
  return moves;
}

COMPONENT(棋子, 是否是红方, 图像, 当前坐标);
COMPONENT_OF(兵, 棋子);
COMPONENT_OF(士, 棋子);
COMPONENT_OF(将, 棋子);
COMPONENT_OF(炮, 棋子);
COMPONENT_OF(象, 棋子);
COMPONENT_OF(车, 棋子);
COMPONENT_OF(马, 棋子);

// The cells have to exist before the pieces are set out, as the pictures go into them.
void 棋盘::on_enable() {
  创建棋盘();
  初始化棋盘();
}

void 棋盘::创建棋盘() {
  // Enabled again, it sets the pieces out on the cells it made the first time.
  if (已创建 || !棋盘格子模板 || !棋盘父物体) return;
  // Set only past the guard, so a board enabled without its template or parent can still make its
  // cells later.
  已创建 = true;
  for (int x = 0; x < kBoardColumns; ++x) {
    for (int y = 0; y < kBoardRows; ++y) {
      const Handle<Object> cell = spawn(棋盘格子模板, {.parent = 棋盘父物体.get()});
      cell->set_name(cell_name(x, y));
      if (const auto widget = cell->get<Widget>()) widget->set_anchored_position({x * kCellPitch, y * kCellPitch});
      if (const auto button = cell->get_in_children<Button>()) {
        // The lambda copies x and y, because the loop's variables are gone by the time of a click.
        button->clicked.subscribe(this, [this, x, y] { 选择格子(x, y); });
      }
    }
  }
}

void 棋盘::初始化棋盘() {
  for (const Handle<棋子>& piece : 棋子集合) {
    // Where two pieces share a coordinate, the later one in the list takes the cell.
    if (piece) 放置棋子(*piece, piece->当前坐标.x, piece->当前坐标.y);
  }
}

// Does not touch the piece's 当前坐标, so x and y should be that coordinate, or its moves start from
// another cell.
void 棋盘::放置棋子(棋子& piece, int x, int y) {
  if (!是否在棋盘内({x, y})) return;
  棋盘数组[x][y] = &piece;
  更新UI棋子位置(piece, x, y);
}

void 棋盘::更新UI棋子位置(const 棋子& piece, int x, int y) {
  if (!棋盘父物体) return;
  const Handle<Object> cell = 棋盘父物体->child(cell_name(x, y));
  if (!cell) return;
  if (const auto image = cell->get_in_children<Image>()) image->picture = piece.图像;
}

void 棋盘::选择格子(int x, int y) { log_debug("选中了格子 {}, {}", x, y); }

// Empty both for a bare cell and for one off the board.
Handle<棋子> 棋盘::获取棋盘上的棋子(int x, int y) const { return 是否在棋盘内({x, y}) ? 棋盘数组[x][y] : nullptr; }

void 棋盘::移动棋子(棋子& piece, 棋盘坐标 目标位置) {
  if (!是否在棋盘内(目标位置)) return;
  // The old cell is emptied first, so that a move onto its own cell keeps the piece.
  const 棋盘坐标 from = piece.当前坐标;
  // The old cell is cleared only if this piece still holds it. A piece that was replaced keeps its
  // old coordinate, and moving it must not wipe out the one that took its place.
  if (是否在棋盘内(from) && 棋盘数组[from.x][from.y] == &piece) 棋盘数组[from.x][from.y] = nullptr;
  棋盘数组[目标位置.x][目标位置.y] = &piece;
  piece.当前坐标 = 目标位置;
  更新UI棋子位置(piece, 目标位置.x, 目标位置.y);
}

COMPONENT(棋盘, 棋盘格子模板, 棋盘父物体, 棋子集合, 红方帅图像, 黑方将图像, 红方车图像, 黑方车图像, 红方象图像,
          黑方象图像, 红方士图像, 黑方士图像, 红方马图像, 黑方马图像, 红方炮图像, 黑方炮图像, 红方兵图像, 黑方兵图像,
          选择格子);

}  // namespace ink
