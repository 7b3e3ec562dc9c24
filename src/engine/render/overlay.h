// The game's window floating over the desktop: borderless, showing only what is drawn, above other windows, and
// letting the pointer through to whatever lies below.
#pragma once

#include <string>
#include <string_view>

namespace ink {

/// What the desktop could not give; the first that applies.
enum class OverlayShortfall {
  none,
  /// The game runs without a window, as the tests do.
  no_window,
  /// No overlay is written for this desktop (Wayland, or a platform without one).
  unsupported_desktop,
  /// An X server without the shape extension: the window stays whole and takes the pointer.
  no_shape_extension,
  /// Another program holds the recall key, so the pointer is not let through: the window could not be got back.
  recall_key_taken,
  /// No window manager keeps windows above others.
  cannot_keep_above,
};

struct OverlayState {
  /// Asked for and not yet given back.
  bool on = false;
  /// Only what is drawn shows; the rest of the window is the desktop.
  bool see_through = false;
  /// Clicks go to the windows below.
  bool click_through = false;
  bool kept_above = false;
  OverlayShortfall shortfall = OverlayShortfall::none;
};

/// Turns the open window into an overlay, keeping its place and size, and skipping what the desktop cannot do. Where
/// the pixels are the clear colour (0, 0, 0) the desktop shows. `recall_key` ("F12") reaches the game as a key press
/// wherever the keyboard's focus is while the overlay is on; the pointer is let through only when it can. Without a
/// window only the asking is recorded. Asking again while it is on changes nothing.
const OverlayState& enter_overlay(std::string_view recall_key);
/// The ordinary window again, where and as large as it was. Nothing happens while the overlay is off.
void leave_overlay();
const OverlayState& overlay_state();

}  // namespace ink
