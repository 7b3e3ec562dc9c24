// The leaderboard page and its entries. No service stands behind it, so nothing fills them.
#pragma once

#include <string_view>

#include "game/pages/page.h"

namespace ink {

class Text;

class 排行榜页面 : public Page {
 public:
  void 点击关闭排行榜页面();
};

class 排行榜按键 : public Component {
 public:
  Handle<Text> 角色名称文本, 角色声望文本, 排名文本;

  /// `数值` is a reputation, or else a time in milliseconds.
  void 刷新排行榜(std::string_view 名称, int 数值, int 排名, bool 是否声望);
};

}  // namespace ink
