// What each desktop does for the overlay, behind one interface. Only the window and the overlay see this.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/overlay.h"

struct SDL_Renderer;
struct SDL_Window;

namespace ink {

class OverlayBackend {
 public:
  virtual ~OverlayBackend() = default;
  /// Fills in what it managed; leaves `on` to the caller.
  virtual OverlayState enter(std::string_view recall_key) = 0;
  /// Undoes all that `enter` did.
  virtual void leave() = 0;
  /// After each painted frame, before it is shown: makes what is drawn the part of the window that shows.
  virtual void follow_frame(SDL_Renderer* /*renderer*/) {}
  /// Whether the recall key went down since the last call, wherever the focus is.
  virtual bool recall_pressed() { return false; }
};

/// This desktop's, for that window; null where none is written. Defined once for each platform.
std::unique_ptr<OverlayBackend> make_overlay_backend(SDL_Window* window);

/// For the window: the one that overlays act on, or none.
void attach_overlay_window(SDL_Window* window);
void detach_overlay_window();
/// Each frame, with events: a recall key pressed elsewhere enters as the key itself.
void pump_overlay();
void overlay_follow_frame(SDL_Renderer* renderer);

}  // namespace ink
