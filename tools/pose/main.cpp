/*
 * Starts an engine to write one kind of picture and closes it again. The options choose which: the
 * beasts' portraits go before the heroes' figures, and a contact sheet of the subject is drawn
 * when neither folder is given. It returns 1 when the work throws, and 2 with the help text when
 * there is nowhere to write.
 */
#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "portraits.h"

int main(int argc, char** argv) {
  using namespace ink;
  std::string subject, output, portraits, figures, content = "inkbeast";
  std::vector<std::string> clips;
  CLI::App app("Draws the clips of a rig or a template, a row for each.");
  app.add_option("subject", subject, "A rig, or a template with a Skeleton or an Animator");
  app.add_option("output", output, "The PNG file to write");
  app.add_option("clips", clips, "The clips to draw; all of them by default");
  app.add_option("--content", content, "\"fixtures\" for the content of the tests");
  app.add_option("--portraits", portraits, "Writes the divine beasts' portrait sheets into this folder instead");
  app.add_option("--figures", figures, "Writes the sheets of the heroes' figures in the hub into this folder instead");
  CLI11_PARSE(app, argc, argv);
  // No positional is marked as required, since the folder options work without them, so a missing
  // output is caught here.
  if (portraits.empty() && figures.empty() && output.empty()) {
    fmt::print(stderr, "{}", app.help());
    return 2;
  }

  try {
    const TemporaryFolder data;
    // `content` takes the place of the default root's last folder, so it names a folder beside it.
    const Engine engine({.content_root = default_content_root().parent_path() / content, .data_folder = data.path()});
    if (!portraits.empty()) {
      save_beast_portraits(content_folder() / "art", portraits);
    } else if (!figures.empty()) {
      save_hero_figures(content_folder() / "art", figures);
    } else {
      save_contact_sheet(subject, clips, output);
    }
  } catch (const std::exception& failure) {
    log_error("{}", failure.what());
    return 1;
  }
}
