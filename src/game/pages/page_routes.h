// Which page operation each key reaches.
#pragma once

namespace ink {

enum class PageKey {
  输入UI上下左右移动,
  点击Enter确认按键,
  退出按键,
  点击左移动,
  点击右移动,
  点击G移动,
  点击H移动,
  点击H移动抬手,
  点击J或手柄X
};

/// Calls the operation of every case of that key that holds, in order. A case sees the page that an earlier one
/// opened, but only the inner panel that was open when the press began.
void route(PageKey key);

/// A page that no case names answers navigation, confirm and back with its usual operations (`Page`'s). This
/// checks every page's template against the cases: each must have the operation that a case names, and each page
/// that goes on the stack must be a `Page`. Throws a ContentError that names what is missing.
void check_page_routes();

}  // namespace ink
