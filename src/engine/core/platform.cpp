/*
 * Holds the running game's platform, clock and application state, and asks the system for the save
 * folder and to open links. A breakdown in a game with a window stores its reason and requests a
 * quit; without a window it is only logged.
 */
#include "engine/core/platform.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_misc.h>

#include <chrono>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"

namespace ink {
namespace {

struct Machine {
  Platform platform = Platform::pc;
  /// What a set wall clock would have read at the game's first frame.
  std::optional<double> clock_origin;
};

}  // namespace

Platform platform() { return per_game<Machine>().platform; }
void set_platform(Platform platform) { per_game<Machine>().platform = platform; }

std::int64_t wall_clock() {
  // Adding real_time back can land just under a whole second, which the cast would cut to the
  // second before; the extra millisecond makes up for that.
  if (const auto origin = per_game<Machine>().clock_origin)
    return static_cast<std::int64_t>(*origin + real_time() + 1e-3);
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void set_wall_clock(std::int64_t seconds) {
  // Set to 1000 at a real time of 12.5, the origin is 987.5; three seconds later the clock reads
  // 1003.
  per_game<Machine>().clock_origin = static_cast<double>(seconds) - real_time();
}

const std::filesystem::path& data_folder() { return application().data_folder; }

std::filesystem::path user_data_folder(const std::string& game) {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", game.c_str()), SDL_free);
  if (!folder)
    throw std::runtime_error(fmt::format("no folder for saves ({}); name one with --data-dir", SDL_GetError()));
  return folder.get();
}

void open_url(const std::string& url) {
  application().opened_urls.push_back(url);
  if (application().has_window && SDL_OpenURL(url.c_str()) != 0) log_warning("cannot open {}: {}", url, SDL_GetError());
}

void request_quit() { application().quit_requested = true; }

void break_down(const std::string& reason) {
  if (!application().has_window) return log_error("{}", reason);
  // The first reason stays, and while it is set report_failure logs no further errors.
  if (application().breakdown.empty()) application().breakdown = reason;
  request_quit();
}

Application& application() { return per_game<Application>(); }

}  // namespace ink
