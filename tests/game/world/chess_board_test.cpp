// The chess board: each kind of piece lists the cells it may move to, and the board sets its pieces out and moves them.
#include "game/world/chess_board.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace ink {
namespace {

// One piece to set out: `kind` goes unchanged into the object text as the component's key, `red`
// picks the side, `x` is the column and `y` the row.
struct Placed {
  const char* kind;
  bool red;
  int x, y;
};

class ChessBoard : public GameTest {
 protected:
  // Builds the piece from object text, where doubled braces print as single ones: {"兵", true, 4,
  // 3} becomes {兵: {是否是红方: true, 当前坐标: {x: 4, y: 3}}}. The piece knows its coordinates but stands
  // on no board until a caller puts it there.
  棋子& piece(const Placed& placed) {
    return *make(fmt::format("{{{}: {{是否是红方: {}, 当前坐标: {{x: {}, y: {}}}}}}}", placed.kind, placed.red,
                             placed.x, placed.y))
                .get<棋子>();
  }

  /// The first piece is the one that moves.
  std::vector<棋盘坐标> moves_of(std::initializer_list<Placed> pieces) {
    // The empty braces matter: only the listed cells are written below, and the rest must read as
    // empty.
    棋盘格 board{};
    棋子* mover = nullptr;
    for (const Placed& each : pieces) {
      棋子& made = piece(each);
      // Column first, then row, with no range check here, so a case must keep x within 0 to 8 and
      // y within 0 to 9.
      board[each.x][each.y] = &made;
      if (!mover) mover = &made;
    }
    // Needs at least one piece in the list, or `mover` is still null here.
    return mover->获取合法移动(board);
  }
};

using Cells = std::vector<棋盘坐标>;

TEST_F(ChessBoard, EachKindListsItsMovesInTheOrderOfItsSteps) {
  struct Case {
    const char* what;
    std::initializer_list<Placed> pieces;
    Cells moves;
  };
  // Expected cells stand in the order the piece tries its steps, with refused steps left out. The
  // elephant at (4, 5) tries (6, 7), (6, 3), (2, 7), (2, 3), and its limit of rows 5 to 9 leaves
  // (6, 7) and (2, 7).
  const Case cases[] = {
      {"a red soldier before the river goes only forward", {{"兵", true, 4, 3}}, {{4, 4}}},
      {"an enemy straight ahead stops it", {{"兵", true, 4, 3}, {"兵", false, 4, 4}}, {}},
      {"across the river it may step forward to either side, onto an enemy too",
       {{"兵", true, 4, 5}, {"车", false, 3, 6}, {"车", true, 5, 6}},
       {{4, 6}, {3, 6}}},
      {"a black soldier goes down, and is across at row 4", {{"兵", false, 4, 4}}, {{4, 3}, {3, 3}, {5, 3}}},
      {"a black soldier at row 5 is not", {{"兵", false, 4, 5}}, {{4, 4}}},
      {"off the board's end there is nothing", {{"兵", true, 0, 9}}, {}},
      {"an advisor keeps to columns 3 to 5 of rows 7 to 9", {{"士", true, 4, 8}}, {{5, 9}, {5, 7}, {3, 9}, {3, 7}}},
      {"whichever side it is on", {{"士", false, 4, 1}}, {}},
      {"an own piece blocks it", {{"士", true, 3, 7}, {"马", true, 4, 8}}, {}},
      {"a general steps straight and diagonally, onto an enemy but not its own",
       {{"将", true, 4, 8}, {"车", false, 4, 9}, {"车", true, 5, 8}},
       {{3, 8}, {4, 9}, {4, 7}, {5, 9}, {5, 7}, {3, 9}, {3, 7}}},
      {"a general on row 5 has no move", {{"将", false, 4, 5}}, {}},
      {"a red elephant keeps to rows 5 to 9", {{"象", true, 4, 5}}, {{6, 7}, {2, 7}}},
      {"a piece on its eye blocks that step", {{"象", true, 4, 7}, {"兵", false, 5, 8}}, {{6, 5}, {2, 9}, {2, 5}}},
      {"a black elephant keeps to rows 0 to 4",
       {{"象", false, 4, 2}, {"兵", true, 6, 4}},
       {{6, 4}, {6, 0}, {2, 4}, {2, 0}}},
      {"a horse in the corner", {{"马", true, 1, 0}}, {{3, 1}, {2, 2}, {0, 2}}},
      {"a piece on its leg hobbles the two moves through it", {{"马", true, 1, 0}, {"兵", true, 1, 1}}, {{3, 1}}},
      {"a chariot slides up to its own piece, and onto the first enemy",
       {{"车", true, 0, 0}, {"兵", false, 0, 2}, {"兵", true, 3, 0}, {"兵", false, 0, 5}},
       {{1, 0}, {2, 0}, {0, 1}, {0, 2}}},
      {"a cannon slides only to empty cells",
       {{"炮", true, 0, 0}, {"兵", false, 0, 2}, {"兵", true, 3, 0}},
       {{1, 0}, {2, 0}, {0, 1}}},
      {"beside any piece a cannon lists nothing that way",
       {{"炮", true, 4, 4}, {"兵", false, 5, 4}, {"兵", true, 3, 4}, {"兵", false, 4, 5}, {"兵", false, 4, 3}},
       {}},
  };
  // Taken by reference, since an initializer_list does not own its elements; they live as long as
  // `cases` does.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Cells moves = moves_of(each.pieces);
    // A wrong count ends the whole test, which keeps the indexing below within both lists.
    ASSERT_EQ(moves.size(), each.moves.size());
    for (size_t i = 0; i < moves.size(); ++i) {
      EXPECT_EQ(moves[i], each.moves[i]) << i << ": " << moves[i].x << "," << moves[i].y;
    }
  }
}

TEST_F(ChessBoard, ItBuildsItsCellsOnceAndSetsOutThePiecesOnTheBoard) {
  // Made inactive so that the piece list can be filled before activation sets the pieces out.
  Object& object = make("{extends: 棋盘, active: false}");
  棋盘& board = *object.get<棋盘>();
  棋子& soldier = piece({"兵", true, 2, 7});
  soldier.图像 = Picture::named("ui/icons/skull");
  // Columns end at 8, so x = 9 is one past the edge.
  棋子& lost = piece({"车", false, 9, 0});
  board.棋子集合 = {&soldier, &lost};
  object.set_active(true);

  Object& cells = *board.棋盘父物体;
  // 9 columns by 10 rows.
  ASSERT_EQ(cells.child_count(), 90);
  const Handle<Object> cell = cells.child("格子_2_7");
  ASSERT_TRUE(cell);
  // Cells lie 100 units apart: column 2 gives 200, row 7 gives 700.
  EXPECT_EQ(cell->get<Widget>()->anchored_position(), Vec2(200, 700));
  EXPECT_EQ(cell->get<Image>()->picture, soldier.图像);
  EXPECT_EQ(board.获取棋盘上的棋子(2, 7), &soldier);
  EXPECT_FALSE(board.获取棋盘上的棋子(9, 0)) << "off the board, it is not placed";
  EXPECT_FALSE(board.获取棋盘上的棋子(-1, 3));

  // Activation runs a second time here, and must find the existing cells instead of adding another
  // 90.
  object.set_active(false);
  object.set_active(true);
  EXPECT_EQ(cells.child_count(), 90) << "enabled again, it makes no more cells";
  EXPECT_EQ(board.获取棋盘上的棋子(2, 7), &soldier);
}

TEST_F(ChessBoard, AMovedPieceLeavesItsCellAndAMoveOntoItsOwnCellKeepsIt) {
  Object& object = make("{extends: 棋盘}");
  棋盘& board = *object.get<棋盘>();
  棋子& chariot = piece({"车", true, 0, 0});
  棋子& enemy = piece({"兵", false, 0, 4});
  // No piece list is given to this board, so each piece is placed by hand.
  board.放置棋子(chariot, 0, 0);
  board.放置棋子(enemy, 0, 4);

  // Start and target are the same cell, so emptying the start after filling the target would lose
  // the piece.
  board.移动棋子(chariot, {0, 0});
  EXPECT_EQ(board.获取棋盘上的棋子(0, 0), &chariot);

  board.移动棋子(chariot, {0, 4});
  EXPECT_FALSE(board.获取棋盘上的棋子(0, 0));
  EXPECT_EQ(board.获取棋盘上的棋子(0, 4), &chariot) << "whatever stood there is replaced";
  EXPECT_EQ(chariot.当前坐标, (棋盘坐标{0, 4}));

  // Rows end at 9, so row 10 is refused before either the piece's coordinates or its old cell
  // change.
  board.移动棋子(chariot, {0, 10});
  EXPECT_EQ(chariot.当前坐标, (棋盘坐标{0, 4})) << "off the board, nothing happens";
  EXPECT_EQ(board.获取棋盘上的棋子(0, 4), &chariot);
}

}  // namespace
}  // namespace ink
