/*
 * Turns a command line into one game played without a display. main() collects the options and
 * parses the seed; run() checks the script, brings up the engine, starts the game and lets a
 * Driver play the commands to the end. Anything thrown as a std::exception on the way ends as one
 * line on standard error and exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>
#include <filesystem>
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

/// A seed is a whole number from 0 to 2^64 - 1, written out in full.
std::uint64_t seed_from(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Both tests are needed: from_chars stops at the first character that is no digit without a
  // fault, so "12x" reads as 12 with `end` short of the text, while "-1", an empty text and 2^64
  // give a fault.
  if (fault != std::errc() || end != text.data() + text.size())
    throw std::runtime_error("--seed " + text + " is not a whole number from 0 to 18446744073709551615");
  return seed;
}

void run(ink::EngineOptions options, const std::string& script) {
  std::ifstream file;
  if (script != "-") {
    // With an error code the checks below answer false on failure instead of throwing; a missing
    // path passes both and is reported after the open.
    std::error_code unreadable;
    if (std::filesystem::is_directory(script, unreadable))
      throw std::runtime_error(script + " is a folder, not a script");
    // A device or a pipe could give no end of lines, or none at all, and play nothing.
    if (std::filesystem::exists(script, unreadable) && !std::filesystem::is_regular_file(script, unreadable))
      throw std::runtime_error(script + " is not a file of commands; give - to read them from standard input");
    file.open(script);
  }
  // For "-" no file was opened, and a stream never opened has no fail bit, so this lets standard
  // input through.
  if (!file) throw std::runtime_error("cannot read " + script);

  // Declared before the engine and so destroyed after it: the folder must outlive its user.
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
  std::string script, seed = "1";

  CLI::App command("Plays Inkbeast from a script, without a display, as fast as it can.", "playtest");
  command.add_option("--seed", seed, "Seeds the game's dice")->option_text("N");
  command.add_option("--data-dir", options.data_folder, "Keep saves here, not in a temporary folder")
      ->option_text("DIR");
  command.add_option("--settings", options.settings_file, "Override content/settings.yaml")->option_text("FILE");
  command.add_option("SCRIPT", script, "One command a line; - is standard input")->required();
  command.footer(ink::Driver::help());
  CLI11_PARSE(command, argc, argv);

  try {
    options.seed = seed_from(seed);
    run(options, script);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
