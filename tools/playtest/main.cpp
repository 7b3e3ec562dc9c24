#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fstream>
#include <iostream>

#include "engine/content/library.h"
#include "engine/core/platform.h"
#include "engine/core/temporary_folder.h"
#include "game/game.h"
#include "playtest/driver.h"

namespace {

/// A fixed date, so that the same seed and script give the same game on any day.
constexpr std::int64_t kStartOfPlay = 1'800'000'000;

void run(ink::EngineOptions options, const std::string& script) {
  std::ifstream file;
  if (script != "-") file.open(script);
  if (!file) throw std::runtime_error("cannot read " + script);

  const ink::TemporaryFolder scratch;
  if (options.data_folder.empty()) options.data_folder = scratch.path();
  ink::Engine engine(options);
  ink::set_wall_clock(kStartOfPlay);
  ink::start_game();
  engine.run_frame();
  ink::Driver(engine, std::cout, options.seed).run_script(script == "-" ? std::cin : file);
}

}  // namespace

int main(int argc, char** argv) {
  ink::EngineOptions options{.content_root = ink::default_content_root(), .seed = 1};
  std::string script;

  CLI::App command("Plays Inkbeast from a script, without a display, as fast as it can.", "playtest");
  command.add_option("--seed", options.seed, "Seeds the game's dice")->option_text("N");
  command.add_option("--data-dir", options.data_folder, "Keep saves here, not in a temporary folder")
      ->option_text("DIR");
  command.add_option("--settings", options.settings_file, "Override content/settings.yaml")->option_text("FILE");
  command.add_option("SCRIPT", script, "One command a line; - is standard input")->required();
  command.footer(ink::Driver::help());
  CLI11_PARSE(command, argc, argv);

  try {
    run(options, script);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
