// The overlay on an X server: the window's bounding shape follows what is drawn, its input shape is empty, and the
// window manager is asked to keep it above. It needs no compositor, and so shows no half-transparency either: a pixel
// is the desktop or the game's.
#ifdef INKBEAST_X11

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/overlay_backend.h"
#include "engine/render/overlay_x11.h"

namespace ink {
namespace {

/// Catches the errors of the X calls in between, on every connection; the one before is put back.
class XErrorCatch {
 public:
  explicit XErrorCatch(Display* display) : display_(display) {
    XSync(display_, False);
    caught() = false;
    before_ = XSetErrorHandler([](Display*, XErrorEvent*) {
      caught() = true;
      return 0;
    });
  }
  ~XErrorCatch() { XSetErrorHandler(before_); }
  XErrorCatch(const XErrorCatch&) = delete;
  XErrorCatch& operator=(const XErrorCatch&) = delete;

  /// Whether any of the calls since failed.
  bool failed() {
    XSync(display_, False);
    return caught();
  }

 private:
  static bool& caught() {
    static bool value = false;
    return value;
  }
  Display* display_;
  int (*before_)(Display*, XErrorEvent*);
};

bool wm_supports(Display* display, const char* atom_name) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom wanted = XInternAtom(display, atom_name, True);
  if (supported == None || wanted == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                         &count, &after, &data) != Success ||
      !data)
    return false;
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  const bool found = std::find(atoms, atoms + count, wanted) != atoms + count;
  XFree(data);
  return found;
}

class SdlX11Overlay : public OverlayBackend {
 public:
  SdlX11Overlay(SDL_Window* window, const char* display_name, ::Window xid)
      : window_(window), shaper_(display_name, xid) {}

  OverlayState enter(std::string_view recall_key) override {
    SDL_GetWindowPosition(window_, &kept_.x, &kept_.y);
    SDL_GetWindowSize(window_, &kept_.w, &kept_.h);
    OverlayState state = shaper_.enter(recall_key);
    if (state.shortfall == OverlayShortfall::no_shape_extension) return state;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    state.kept_above = shaper_.can_keep_above();
    if (state.kept_above) SDL_SetWindowAlwaysOnTop(window_, SDL_TRUE);
    if (state.shortfall == OverlayShortfall::none && !state.kept_above)
      state.shortfall = OverlayShortfall::cannot_keep_above;
    put_back();
    return state;
  }

  void leave() override {
    shaper_.leave();
    SDL_SetWindowAlwaysOnTop(window_, SDL_FALSE);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    put_back();
  }

  void follow_frame(SDL_Renderer* renderer) override {
    // Reading the frame back costs. Thirty times a second, a strolling beast leaves a sliver of black behind it.
    constexpr int kFramesPerShape = 2;
    if (++frames_ % kFramesPerShape != 1) return;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
    pixels_.resize(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             width * static_cast<int>(sizeof(Uint32))) != 0)
      return;
    int window_width = 0, window_height = 0;
    SDL_GetWindowSize(window_, &window_width, &window_height);
    shaper_.shape_to(pixels_, width, static_cast<float>(window_width) / width);
  }

  bool recall_pressed() override { return shaper_.recall_pressed(); }

 private:
  /// A window manager may move or resize a window whose frame comes or goes.
  void put_back() {
    SDL_SetWindowPosition(window_, kept_.x, kept_.y);
    SDL_SetWindowSize(window_, kept_.w, kept_.h);
  }

  SDL_Window* window_;
  X11Shaper shaper_;
  SDL_Rect kept_{};
  int frames_ = 0;
  std::vector<Uint32> pixels_;
};

}  // namespace

X11Shaper::X11Shaper(const char* display_name, unsigned long window)
    : display_(XOpenDisplay(display_name)), window_(window) {}

X11Shaper::~X11Shaper() {
  leave();
  if (display_) XCloseDisplay(display_);
}

OverlayState X11Shaper::enter(std::string_view recall_key) {
  int event_base = 0, error_base = 0;
  if (!display_ || !XShapeQueryExtension(display_, &event_base, &error_base))
    return {.shortfall = OverlayShortfall::no_shape_extension};
  OverlayState state{.see_through = true};
  shaped_ = true;
  // Nothing shows until the first frame is drawn and followed.
  XShapeCombineRectangles(display_, window_, ShapeBounding, 0, 0, nullptr, 0, ShapeSet, YXBanded);
  recall_code_ = 0;
  const KeySym key = XStringToKeysym(std::string(recall_key).c_str());
  if (const KeyCode code = key == NoSymbol ? 0 : XKeysymToKeycode(display_, key)) {
    XErrorCatch errors(display_);
    XGrabKey(display_, code, AnyModifier, DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync);
    if (!errors.failed()) recall_code_ = code;
  }
  // A window that the pointer passes through can be got back only by a key that reaches it from anywhere.
  if (recall_code_) {
    XShapeCombineRectangles(display_, window_, ShapeInput, 0, 0, nullptr, 0, ShapeSet, YXBanded);
    state.click_through = true;
  } else {
    log_warning("the key {} cannot be had from the whole desktop", recall_key);
    state.shortfall = OverlayShortfall::recall_key_taken;
  }
  XSync(display_, False);
  return state;
}

void X11Shaper::leave() {
  if (!display_) return;
  if (recall_code_) XUngrabKey(display_, recall_code_, AnyModifier, DefaultRootWindow(display_));
  recall_code_ = 0;
  if (std::exchange(shaped_, false)) {
    XShapeCombineMask(display_, window_, ShapeBounding, 0, 0, None, ShapeSet);
    XShapeCombineMask(display_, window_, ShapeInput, 0, 0, None, ShapeSet);
  }
  // A sync, not a flush: the shapes are set before any other connection, SDL's among them, asks after them.
  XSync(display_, False);
}

bool X11Shaper::can_keep_above() const { return display_ && wm_supports(display_, "_NET_WM_STATE_ABOVE"); }

void X11Shaper::shape_to(std::span<const std::uint32_t> rgba, int width, float scale) {
  if (!shaped_ || width <= 0) return;
  // What the clear colour leaves: black, with a little room for a driver that dithers.
  constexpr int kMostForClear = 6;
  const auto drawn = [&](std::uint32_t pixel) {
    const auto* channels = reinterpret_cast<const unsigned char*>(&pixel);
    return channels[0] + channels[1] + channels[2] > kMostForClear;
  };
  const int height = static_cast<int>(rgba.size()) / width;
  std::vector<XRectangle> rectangles;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = rgba.data() + static_cast<size_t>(y) * width;
    const auto top = static_cast<short>(y * scale);
    const auto bottom = static_cast<short>((y + 1) * scale);
    if (bottom <= top) continue;
    for (int x = 0; x < width;) {
      while (x < width && !drawn(row[x])) ++x;
      const int from = x;
      while (x < width && drawn(row[x])) ++x;
      if (x > from) {
        const auto left = static_cast<short>(from * scale);
        rectangles.push_back({left, top, static_cast<unsigned short>(std::max(1, static_cast<int>(x * scale) - left)),
                              static_cast<unsigned short>(bottom - top)});
      }
    }
  }
  XShapeCombineRectangles(display_, window_, ShapeBounding, 0, 0, rectangles.data(),
                          static_cast<int>(rectangles.size()), ShapeSet, YXBanded);
  XSync(display_, False);
}

bool X11Shaper::recall_pressed() {
  if (!display_ || !recall_code_) return false;
  bool pressed = false;
  while (XPending(display_)) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == KeyPress && event.xkey.keycode == recall_code_) pressed = true;
  }
  return pressed;
}

std::unique_ptr<OverlayBackend> make_overlay_backend(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return std::make_unique<SdlX11Overlay>(window, DisplayString(info.info.x11.display), info.info.x11.window);
}

}  // namespace ink

#endif
