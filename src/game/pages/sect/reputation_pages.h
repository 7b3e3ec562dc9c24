// The three pages on the sect's standing. They only show it.
#pragma once

#include <vector>

#include "game/pages/page.h"

namespace ink {

class Text;

/// The present title and reputation.
class 声望详情显示页面 : public Page {
 public:
  Handle<Text> 门派称号, 声望, 门派描述, 声望描述;
  /// Optional, and only for the build with leaderboards: their control and its tabs. No service fills them.
  Handle<Object> steam排行榜按键;
  std::vector<Handle<Object>> 排行榜按键列表;
  int 页面序号 = 0;

  void 点击关闭声望详情显示页面();
  void 门派称号详情按键();
  void 点击Q按键() { step_leaderboard(-1); }
  void 点击E按键() { step_leaderboard(1); }

 private:
  void on_show() override;

  void step_leaderboard(int step);
};

/// Every title, with the reputation at which it begins and what it opens.
class 门派称号详情页面 : public Page {
 public:
  Handle<Object> 称号列表;
  /// A row, with the texts `称号`, `声望` and `开放`.
  Template 称号行;

  void 点击关闭门派称号详情页面();

 private:
  void on_show() override;
};

/// Announces a new title, over the game. While a page is open it waits from its start, hidden, and comes once the
/// page has closed: walking to a gate at once put it over the room choice's title.
class 门派称号达成页面 : public Component {
 public:
  Handle<Text> 门派称号文本;

  void 关闭门派称号达成页面();

 private:
  void on_enable() override;
  void on_frame() override;
};

}  // namespace ink
