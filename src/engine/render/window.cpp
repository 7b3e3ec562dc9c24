#include "engine/render/window.h"

#include <SDL_image.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/audio/sound_device.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"
#include "engine/core/sanitizer.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/overlay_backend.h"
#include "engine/render/painter.h"
#include "engine/render/picture_writer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace ink {
namespace {

constexpr int kWidth = Screenshot::kWidth, kHeight = Screenshot::kHeight;
/// At the start, scenes that load one another are run through at once, as many as this.
constexpr int kMostFramesBeforeShowing = 4;
/// The most that a frame may paint, in screens' worth of pixels, overlaps counted: fill rate is what a phone and a
/// software driver run out of first.
constexpr float kScreensPerFrame = 2.5f;

/// SDL's video, for as long as this lives.
class Video {
 public:
  /// `drivers` are tried in order; null leaves the choice to SDL.
  Video(const char* drivers, SDL_HintPriority priority) {
    if (drivers) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  ~Video() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  bool started() const { return started_; }

 private:
  bool started_;
};

/// The painter tests neither depth nor stencil. Without those buffers a software driver throws away what an opaque
/// layer covers whole, and paints a frame for about a tenth less.
void ask_for_colour_only() {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

/// Whether SDL_VIDEODRIVER names a driver; an empty one names none.
bool driver_named() {
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  return named && *named;
}

/// Null for the driver that was named.
const char* display_drivers() {
  if (driver_named()) return nullptr;
#ifdef __linux__
  // Wayland's library prints a complaint of its own when it is tried in vain.
  if (!SDL_getenv("WAYLAND_DISPLAY")) return "x11,KMSDRM";
#endif
  return nullptr;
}

/// The painter of the window that is open, if one is.
const Painter*& window_painter() {
  static const Painter* painter = nullptr;
  return painter;
}

class Window {
 public:
  explicit Window(const WindowOptions& options) {
    // SDL would rather draw into nothing than fail. That will do only when it was asked for by name.
    if (!video_.started() ||
        (is_one_of(SDL_GetCurrentVideoDriver(), {"offscreen", "dummy", "evdev"}) && !driver_named())) {
      throw std::runtime_error("there is no display to open a window on");
    }
    ask_for_colour_only();
    // Hidden until it has a renderer, whose making may replace the window.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                   kHeight, flags));
    if (!window_) throw sdl_failure("cannot open a window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw sdl_failure("cannot draw in the window");
    keep_libraries_for_the_leak_check();
    SDL_SetWindowMinimumSize(window_.get(), kWidth / 4, kHeight / 4);
  }
  ~Window() {
    if (!painter_) return;
    // The desktop gets its ordinary window back however the game ends.
    detach_overlay_window();
    application().has_window = false;
    window_painter() = nullptr;
  }

  /// Shows the window, for the game that is made by now. Until then the window touched only SDL, so that the game
  /// could be made on another thread while the driver opened it.
  void show() {
    painter_.emplace(std::move(renderer_), true);
    painter_->hold_back_over(kScreensPerFrame);
    window_painter() = &*painter_;
    SDL_ShowWindow(window_.get());
    // Or an input method would take the letter keys for itself.
    SDL_StopTextInput();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log_warning("no gamepads: {}", SDL_GetError());
    application().has_window = true;
    attach_overlay_window(window_.get());
  }

  void pump_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) request_quit();
      if (event.type == SDL_RENDER_DEVICE_RESET) painter_->forget_textures();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) set_paused(true);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) set_paused(false);
      handle_device_event(event, size());
    }
    pump_overlay();
  }

  /// Paints the frame, unless the window is minimised. False when it is.
  bool paint() {
    if (minimised()) return false;
    painter_->prepare(list_);
    draw_frame(list_);
    painter_->paint(list_);
    return true;
  }
  /// The same for the frame last painted, which the driver goes on to paint while the game does something else.
  bool paint_again() {
    if (minimised()) return false;
    painter_->paint(list_);
    painter_->send();
    return true;
  }
  /// Shows what was painted. A `shot` that is not empty gets the painted frame before it is shown.
  void present(const std::filesystem::path& shot) {
    if (!shot.empty()) save_back_buffer(shot);
    overlay_follow_frame(painter_->renderer());
    SDL_RenderPresent(painter_->renderer());
  }

  /// The frame last painted.
  const DrawList& list() const { return list_; }
  /// Whether it painted only into the picture of what holds still, to be shown in a frame to come.
  bool held_back() const { return painter_->held_back(); }

  /// Once every picture taken has been written; throws when one could not be.
  void finish_pictures() { pictures_.finish(); }

 private:
  bool minimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

  Vec2 size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Vec2(width, height);
  }

  /// The picture inside the bars, at the size that the window paints it.
  void save_back_buffer(const std::filesystem::path& file) {
    SDL_Rect picture;
    SDL_RenderGetViewport(painter_->renderer(), &picture);
    const int width = picture.w;
    std::vector<Pixel> pixels(static_cast<size_t>(width) * picture.h);
    if (SDL_RenderReadPixels(painter_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * static_cast<int>(sizeof(Pixel))) != 0) {
      throw sdl_failure("cannot read the window back");
    }
    for (Pixel& pixel : pixels) pixel.a = 255;
    pictures_.write(file, std::move(pixels), width);
  }

  void set_paused(bool paused) {
    if (std::exchange(paused_, paused) != paused) application().paused.emit(paused);
  }

  Video video_{display_drivers(), SDL_HINT_OVERRIDE};
  SdlOwned<SDL_Window> window_;
  /// The painter's, once the window is shown.
  SdlOwned<SDL_Renderer> renderer_;
  std::optional<Painter> painter_;
  DrawList list_;
  bool paused_ = false;
  PictureWriter pictures_;
};

/// Paints where nobody sees: with OpenGL when that works without a display, otherwise in software.
class Darkroom {
 public:
  Darkroom() {
    SdlOwned<SDL_Renderer> renderer = open_gl();
    if (!renderer) {
      surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
      renderer.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer) throw sdl_failure("cannot draw a screenshot");
    painter_.emplace(std::move(renderer));
    keep_libraries_for_the_leak_check();
  }

  const DrawList& present() {
    painter_->prepare(list_);
    draw_frame(list_);
    painter_->paint(list_);
    SDL_RenderPresent(painter_->renderer());
    // A window's present waits until the frame is painted; a hidden picture's lets the driver put the painting off,
    // or skip it. Reading a pixel back waits as the window does.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel unused;
    SDL_RenderReadPixels(painter_->renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &unused, sizeof(unused));
    return list_;
  }

  /// Paints frames, up to a second's worth of them, until nothing is being decoded behind the scenes.
  void settle() {
    constexpr int kMostFrames = 60;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      present();
      if (!painter_->decoding()) return;
      SDL_Delay(16);
    }
  }

  Screenshot develop() {
    painter_->prepare(list_);
    draw_frame(list_);
    painter_->paint(list_);
    Screenshot shot{std::vector<Pixel>(kWidth * kHeight)};
    if (SDL_RenderReadPixels(painter_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                             kWidth * sizeof(Pixel)) != 0) {
      throw sdl_failure("cannot read the screenshot back");
    }
    for (Pixel& pixel : shot.pixels) pixel.a = 255;
    return shot;
  }

 private:
  SdlOwned<SDL_Renderer> open_gl() {
    // Nobody pumps events here, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!video_.emplace("offscreen", SDL_HINT_OVERRIDE).started()) return nullptr;
    ask_for_colour_only();
    window_.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    return SdlOwned<SDL_Renderer>(window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
  }

  std::optional<Video> video_;
  SdlOwned<SDL_Window> window_;
  SdlOwned<SDL_Surface> surface_;
  std::optional<Painter> painter_;
  DrawList list_;
};

/// Makes the game while the window opens: the driver takes about as long to open the window and its context as the
/// game takes to read its content.
Engine& make_while_opening(const std::function<Engine&()>& make_game, const WindowOptions& options,
                           std::optional<Window>& window) {
  std::future<Engine*> made = std::async(std::launch::async, [&make_game] { return &make_game(); });
  try {
    window.emplace(options);
  } catch (...) {
    // What is wrong with the content is told first, as when the game was made before the window.
    made.get();
    throw;
  }
  return *made.get();
}

/// Runs the frames due in one round, of which one that asks for a scene is the last, and those that follow at once
/// before the window has shown anything.
void run_frames(Engine& engine, const WindowOptions& options, int frames, bool loads, const WindowRun& run) {
  const auto run_frame = [&] {
    if (options.before_frame) options.before_frame();
    engine.run_frame();
  };
  for (int i = 0; i < frames && !application().quit_requested; ++i) {
    run_frame();
    // Of frames run together to catch up, one that asks for a scene is the last: the next round loads it behind the
    // cover painted again, rather than this one loading it and painting the new scene after.
    if (!loads && World::current().requested_scene) break;
  }
  // Until the window has shown something, a frame that leaves a scene still to load is followed at once by the next:
  // what it would show is about to go.
  for (int more = 0; more < kMostFramesBeforeShowing && run.frames_presented == 0 && !application().quit_requested &&
                     World::current().requested_scene;
       ++more) {
    run_frame();
  }
}

}  // namespace

WindowRun run_in_window(const std::function<Engine&()>& make_game, const WindowOptions& options) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  std::optional<Window> opened_window;
  Engine& engine = make_while_opening(make_game, options, opened_window);
  Window& window = *opened_window;
  window.show();
  // After the window: a machine with neither should hear only about the display.
  const SoundDevice loudspeakers;
  FramePacer pacer;
  WindowRun run;
  const Clock::time_point opened = Clock::now();
  const auto open_for = [&] {
    run.seconds = Seconds(Clock::now() - opened).count();
    return options.seconds <= 0 || run.seconds < options.seconds;
  };
  // The frame after one that loaded a scene paints the new scene first.
  bool first_of_scene = false;
  for (Clock::time_point last = opened; !application().quit_requested && open_for();) {
    const Clock::time_point now = Clock::now();
    const double passed = Seconds(now - std::exchange(last, now)).count();
    // A frame that loads a scene does the work of several, and so does the new scene's first, which paints it and hands
    // its first sheets over: neither must begin after a wait.
    const bool heavy = World::current().requested_scene || std::exchange(first_of_scene, false);
    const int frames = heavy ? pacer.frames_due_now(passed) : pacer.frames_due(passed);
    if (frames == 0) {
      std::this_thread::sleep_for(Seconds(pacer.seconds_to_next_frame()));
      continue;
    }
    window.pump_events();
    // A frame that loads a scene shows again what the last one showed, the loading cover, painted before the load so
    // that the driver paints it on threads of its own meanwhile: painted after, it held the frame up for 5 to 14 ms
    // once the load was done. The new scene's first frame shows in the next.
    const bool loads = World::current().requested_scene && run.frames_presented > 0;
    bool painted = loads && window.paint_again();
    run_frames(engine, options, frames, loads, run);
    if (!loads) painted = window.paint();
    if (!painted) continue;
    first_of_scene = loads;
    if (window.held_back()) {
      if (options.after_held_back) options.after_held_back(window.list());
      continue;
    }
    window.present(options.shot_file ? options.shot_file() : std::filesystem::path());
    ++run.frames_presented;
    if (options.after_present) options.after_present(window.list());
  }
  window.finish_pictures();
  if (!application().breakdown.empty()) throw std::runtime_error(application().breakdown);
  return run;
}

WindowRun run_in_window(Engine& engine, const WindowOptions& options) {
  return run_in_window([&engine]() -> Engine& { return engine; }, options);
}

bool still_decoding(std::span<const Texture* const> textures) {
  return window_painter() && window_painter()->decoding(textures);
}

Screenshot take_screenshot() { return per_game<Darkroom>().develop(); }

const DrawList& paint_offscreen() { return per_game<Darkroom>().present(); }

void save_screenshot(const std::filesystem::path& file) { save_png(file, take_screenshot().pixels, kWidth); }

Screenshot take_settled_screenshot() {
  per_game<Darkroom>().settle();
  return take_screenshot();
}

void save_settled_screenshot(const std::filesystem::path& file) {
  save_png(file, take_settled_screenshot().pixels, kWidth);
}

void save_png(const std::filesystem::path& file, std::vector<Pixel> pixels, int width) {
  const int height = static_cast<int>(pixels.size()) / width;
  const SdlOwned<SDL_Surface> image(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                                       width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  if (!image) throw sdl_failure("cannot write " + file.string());
  // Closing is what writes the last of the file, and says whether the disk took it.
  SDL_RWops* const out = SDL_RWFromFile(file.c_str(), "wb");
  if (!out) throw sdl_failure("cannot write " + file.string());
  const bool written = IMG_SavePNG_RW(image.get(), out, 0) == 0;
  if (SDL_RWclose(out) != 0 || !written) throw sdl_failure("cannot write " + file.string());
}

}  // namespace ink
