// The overlay on Windows: the frame stretched over the whole client area so that the clear colour shows the desktop
// (which needs desktop composition), a layered window that the pointer passes through, and the topmost place. The
// operations are bound by name, as older systems may lack them.
#ifdef _WIN32

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <charconv>

#include "engine/render/overlay_backend.h"

namespace ink {
namespace {

// The place and the size are kept, and the focus is left where it is.
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED;

/// As the frame extension takes it.
struct MARGINS {
  int cxLeftWidth, cxRightWidth, cyTopHeight, cyBottomHeight;
};
using ExtendFrame = HRESULT(WINAPI*)(HWND, const MARGINS*);
using SetLong = LONG(WINAPI*)(HWND, int, LONG);
using GetLong = LONG(WINAPI*)(HWND, int);
using SetPos = BOOL(WINAPI*)(HWND, HWND, int, int, int, int, UINT);
using KeyState = SHORT(WINAPI*)(int);

template <class F>
F bound(HMODULE library, const char* name) {
  return library ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

/// "F1" to "F24"; 0 for any other name.
int virtual_key(std::string_view name) {
  int number = 0;
  if (name.size() < 2 || name[0] != 'F') return 0;
  const auto [end, failed] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  if (failed != std::errc{} || end != name.data() + name.size() || number < 1 || number > 24) return 0;
  return VK_F1 + number - 1;
}

class WindowsOverlay : public OverlayBackend {
 public:
  WindowsOverlay(SDL_Window* sdl_window, HWND window) : sdl_window_(sdl_window), window_(window) {}
  ~WindowsOverlay() override {
    if (dwm_) FreeLibrary(dwm_);
  }

  OverlayState enter(std::string_view recall_key) override {
    OverlayState state;
    if (!set_long_ || !set_pos_) return {.shortfall = OverlayShortfall::unsupported_desktop};
    recall_ = virtual_key(recall_key);
    SDL_SetWindowBordered(sdl_window_, SDL_FALSE);
    if (extend_frame_) {
      const MARGINS whole{-1, 0, 0, 0};
      state.see_through = SUCCEEDED(extend_frame_(window_, &whole));
    }
    kept_style_ = get_long_ ? get_long_(window_, GWL_EXSTYLE) : 0;
    // Without a key that reaches the game from anywhere, a window that lets the pointer through could not be got back.
    set_long_(window_, GWL_EXSTYLE,
              static_cast<LONG>(recall_ && key_state_ ? WS_EX_LAYERED | WS_EX_TRANSPARENT : WS_EX_LAYERED));
    state.click_through = recall_ && key_state_;
    state.kept_above = set_pos_(window_, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace) != 0;
    if (!state.click_through) state.shortfall = OverlayShortfall::recall_key_taken;
    if (!state.kept_above) state.shortfall = OverlayShortfall::cannot_keep_above;
    if (!state.see_through) state.shortfall = OverlayShortfall::unsupported_desktop;
    return state;
  }

  void leave() override {
    if (extend_frame_) {
      const MARGINS none{0, 0, 0, 0};
      extend_frame_(window_, &none);
    }
    set_long_(window_, GWL_EXSTYLE, kept_style_);
    set_pos_(window_, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
    SDL_SetWindowBordered(sdl_window_, SDL_TRUE);
  }

  bool recall_pressed() override {
    // The low bit: pressed since the last asking, whichever program had the focus.
    return recall_ && key_state_ && (key_state_(recall_) & 1) != 0;
  }

 private:
  SDL_Window* sdl_window_;
  HWND window_;
  HMODULE user_ = GetModuleHandleA("user32.dll");
  HMODULE dwm_ = LoadLibraryA("Dwmapi.dll");
  ExtendFrame extend_frame_ = bound<ExtendFrame>(dwm_, "DwmExtendFrameIntoClientArea");
  SetLong set_long_ = bound<SetLong>(user_, "SetWindowLongW");
  GetLong get_long_ = bound<GetLong>(user_, "GetWindowLongW");
  SetPos set_pos_ = bound<SetPos>(user_, "SetWindowPos");
  KeyState key_state_ = bound<KeyState>(user_, "GetAsyncKeyState");
  LONG kept_style_ = 0;
  int recall_ = 0;
};

}  // namespace

std::unique_ptr<OverlayBackend> make_overlay_backend(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
  return std::make_unique<WindowsOverlay>(window, info.info.win.window);
}

}  // namespace ink

#endif
