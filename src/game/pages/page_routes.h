// Which page operation each key reaches.
#pragma once

namespace ink {

enum class PageKey {
  navigate,
  confirm,
  back,
  left_shoulder,
  right_shoulder,
  left_trigger,
  right_trigger,
  right_trigger_released,
  select
};

/// Calls the operation of every case of that key that holds, in order. A case sees the page that an earlier one
/// opened, but only the inner panel that was open when the press began.
void route(PageKey key);

}  // namespace ink
