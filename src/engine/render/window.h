// The game in a window, and pictures of it without one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace ink {

class DrawList;
class Engine;

struct WindowOptions {
  std::string title;
  bool fullscreen = false;
  /// Real seconds after which the window closes by itself; 0 waits until the game is asked to quit.
  double seconds = 0;
  /// Called before each frame of the game, for a player that is not at the keys.
  std::function<void()> before_frame;
  /// Called after each frame that the window presents, with the list it painted, laid along the window's tiles.
  std::function<void(const DrawList&)> after_present;
  /// Called after each frame that the window holds back instead, painting only into its picture of what holds still
  /// (see `Painter::hold_back_over`), so that the last frame presented shows for another.
  std::function<void(const DrawList&)> after_held_back;
  /// Called once a frame is painted and before it is presented: when it names a file, the frame is saved there as a
  /// PNG, as the window's own back buffer holds it.
  std::function<std::filesystem::path()> shot_file;
};

/// What a window showed before it closed.
struct WindowRun {
  int frames_presented = 0;
  double seconds = 0;
};

/// Runs the game, with sound, at 60 frames a second until it is asked to quit.
/// Throws when there is no display, and after a breakdown.
WindowRun run_in_window(Engine& engine, const WindowOptions& options);
/// The same for the game that `make_game` makes on another thread while the window opens, and hands over once made;
/// the window shows once it is. What `make_game` throws is thrown here, before a window that could not be opened.
WindowRun run_in_window(const std::function<Engine&()>& make_game, const WindowOptions& options);

/// What the player would see, at 1280 x 720. It needs no display.
struct Screenshot {
  static constexpr int kWidth = 1280, kHeight = 720;
  std::vector<Pixel> pixels;

  /// Counted from the top left corner.
  Pixel at(int x, int y) const { return pixels.at(y * kWidth + x); }
};
Screenshot take_screenshot();
/// The same once what shows when its sheet is ready has come in: the game standing still, frames are painted until no
/// sheet is left being decoded behind the scenes.
Screenshot take_settled_screenshot();
/// Paints what the player sees into the same hidden picture and presents it, waiting as a window does until the frame
/// is painted: for measuring what painting costs. It needs no display. Returns the list painted, laid along the
/// picture's tiles as a window's is, until the next frame.
const DrawList& paint_offscreen();
/// As a PNG. Throws when it cannot be written.
void save_screenshot(const std::filesystem::path& file);
/// As a PNG, once what shows when its sheet is ready has come in, as a player who has watched for a moment sees it.
void save_settled_screenshot(const std::filesystem::path& file);
/// The same for any pixels, given row by row from the top.
void save_png(const std::filesystem::path& file, std::vector<Pixel> pixels, int width);

}  // namespace ink
