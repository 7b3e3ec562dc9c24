#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"

int main(int argc, char** argv) {
  using namespace ink;
  std::string subject, output, content = "inkbeast";
  std::vector<std::string> clips;
  CLI::App app("Draws the clips of a rig or a template, a row for each.");
  app.add_option("subject", subject, "A rig, or a template with a Skeleton or an Animator")->required();
  app.add_option("output", output, "The PNG file to write")->required();
  app.add_option("clips", clips, "The clips to draw; all of them by default");
  app.add_option("--content", content, "\"fixtures\" for the content of the tests");
  CLI11_PARSE(app, argc, argv);

  try {
    const TemporaryFolder data;
    const Engine engine({.content_root = default_content_root().parent_path() / content, .data_folder = data.path()});
    save_contact_sheet(subject, clips, output);
  } catch (const std::exception& failure) {
    log_error("{}", failure.what());
    return 1;
  }
}
