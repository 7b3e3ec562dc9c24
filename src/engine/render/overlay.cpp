/*
 * Takes the window into and out of overlay through a platform backend, and passes the recall key
 * on as a press of the game's own control. Entering makes the backend, pumping and following
 * frames use it while it exists, and leaving drops it. The window is one static pointer, to be
 * attached before entering.
 */
#include "engine/render/overlay.h"

#include <SDL.h>

#include <utility>

#include "engine/core/per_game.h"
#include "engine/input/devices.h"
#include "engine/render/overlay_backend.h"

namespace ink {
namespace {

struct Overlay {
  std::unique_ptr<OverlayBackend> backend;
  OverlayState state;
  std::string recall_key;
  /// The recall key went down outside the game in the last frame, and comes up in this one.
  bool recall_held = false;
};

SDL_Window*& overlay_window() {
  static SDL_Window* window = nullptr;
  return window;
}

Overlay& overlay() { return per_game<Overlay>(); }

}  // namespace

const OverlayState& enter_overlay(std::string_view recall_key) {
  Overlay& it = overlay();
  // Entering again changes nothing, not even the recall key.
  if (it.state.on) return it.state;
  it.recall_key = recall_key;
  if (!overlay_window()) {
    it.state = {.shortfall = OverlayShortfall::no_window};
  } else if (!(it.backend = make_overlay_backend(overlay_window()))) {
    it.state = {.shortfall = OverlayShortfall::unsupported_desktop};
  } else {
    it.state = it.backend->enter(recall_key);
  }
  // On even after a shortfall, so later calls return the same answer without another try until
  // leave_overlay.
  it.state.on = true;
  return it.state;
}

void leave_overlay() {
  Overlay& it = overlay();
  if (!it.state.on) return;
  if (it.backend) it.backend->leave();
  it.backend.reset();
  // Otherwise the control would stay down, as no later pump would release it.
  if (std::exchange(it.recall_held, false)) release_control(it.recall_key);
  it.state = {};
}

const OverlayState& overlay_state() { return overlay().state; }

void attach_overlay_window(SDL_Window* window) { overlay_window() = window; }

void detach_overlay_window() {
  leave_overlay();
  overlay_window() = nullptr;
}

void pump_overlay() {
  Overlay& it = overlay();
  // Released before the key is asked about again, so a press lasts from one pump to the next.
  if (std::exchange(it.recall_held, false)) release_control(it.recall_key);
  if (it.backend && it.backend->recall_pressed()) it.recall_held = press_control(it.recall_key);
}

void overlay_follow_frame(SDL_Renderer* renderer) {
  if (Overlay& it = overlay(); it.backend) it.backend->follow_frame(renderer);
}

#if !defined(INKBEAST_X11) && !defined(_WIN32)
std::unique_ptr<OverlayBackend> make_overlay_backend(SDL_Window*) { return nullptr; }
#endif

}  // namespace ink
