/*
 * Reads the command line, runs the game in its window and turns the outcome into an exit status.
 * Options given by the user overwrite the defaults before play starts, and whatever is thrown
 * while parsing or playing, if it is a standard exception, ends up in the handlers of main.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <optional>
#include <random>

#include "engine/content/library.h"
#include "engine/core/platform.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/storage/saves.h"
#include "game/game.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
/// Threads that read the content ahead while the window opens.
constexpr int kReadingThreads = 3;

int fail(const std::exception& reason, int status) {
  std::fprintf(stderr, "inkbeast: %s\n", reason.what());
  return status;
}

void play(ink::EngineOptions options, const ink::WindowOptions& window) {
  if (options.data_folder.empty()) options.data_folder = ink::user_data_folder("inkbeast");
  // Declared out here because the engine is built inside the callback but must outlive the
  // window's run, to be finished below.
  std::optional<ink::Engine> engine;
  ink::run_in_window(
      [&]() -> ink::Engine& {
        engine.emplace(options);
        // For the checks at the start, which build every page, and for the first way out of the home scene, which
        // reads every template to learn what its pool takes.
        ink::parse_entries("templates", kReadingThreads);
        ink::start_game();
        return *engine;
      },
      window);
  // Thrown rather than printed, so that main reports it and the process ends with kFailure.
  if (!engine->finish()) {
    throw std::runtime_error("not everything could be saved in " + options.data_folder.string() +
                             "; the saves there hold what was last written");
  }
  if (ink::saves_have_failed()) std::fprintf(stderr, "inkbeast: saving failed for a while, but everything is kept\n");
}

}  // namespace

int main(int argc, char** argv) {
  // A fresh seed for each run.
  ink::EngineOptions options{.content_root = ink::default_content_root(), .seed = std::random_device()()};
  ink::WindowOptions window{.title = "墨兽行 Inkbeast"};

  CLI::App command("Inkbeast (墨兽行), a side-view action rogue-like.", "inkbeast");
  command.set_version_flag("--version", "inkbeast " INKBEAST_VERSION);
  command.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
  command.add_option("--data-dir", options.data_folder, "Keep saves here, not in your data folder")->option_text("DIR");
  command.add_option("--settings", options.settings_file, "Override content/settings.yaml")->option_text("FILE");
  try {
    command.parse(argc, argv);
    play(options, window);
  } catch (const CLI::Success& answered) {
    // Asking for help or the version arrives here as an exception. Success derives from
    // ParseError, and that from std::exception, so the handlers must stay in this order, or such a
    // request would be reported as bad usage.
    return command.exit(answered);
  } catch (const CLI::ParseError& error) {
    return fail(error, kBadUsage);
  } catch (const std::exception& error) {
    return fail(error, kFailure);
  }
}
