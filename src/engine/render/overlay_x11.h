// The X calls of the overlay, on a connection of their own, for any window of that server.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/overlay.h"

struct _XDisplay;

namespace ink {

class X11Shaper {
 public:
  /// Null names the display that DISPLAY does.
  X11Shaper(const char* display_name, unsigned long window);
  ~X11Shaper();
  X11Shaper(const X11Shaper&) = delete;
  X11Shaper& operator=(const X11Shaper&) = delete;

  /// Cuts the window away until `shape_to` gives it a shape, takes `recall_key` from the whole desktop and, when it
  /// could, lets the pointer through. Says what it managed of that; `kept_above` is left to the caller.
  OverlayState enter(std::string_view recall_key);
  /// The whole window again, taking the pointer, and the key given back.
  void leave();
  /// Whether the window manager says that it keeps windows above.
  bool can_keep_above() const;
  /// The window shows where these pixels (RGBA, row by row from the top, `width` a row) are not the clear black,
  /// `scale` window units to a pixel.
  void shape_to(std::span<const std::uint32_t> rgba, int width, float scale);
  bool recall_pressed();

 private:
  _XDisplay* display_;
  unsigned long window_;
  unsigned recall_code_ = 0;
  bool shaped_ = false;
};

}  // namespace ink
