// bake SOURCE STEM [DEPFILE]: turns one file of the content into what the game loads, and lists in DEPFILE the other
// files that it read.
#include <fmt/core.h>
#include <glib.h>
#include <yaml-cpp/exceptions.h>

#include <cstdlib>
#include <span>
#include <vector>

#include "bakers.h"

namespace bake {
namespace {

using Baker = void (*)(const fs::path& source, const fs::path& stem);

Baker baker_for(const std::string& source) {
  if (source.ends_with(".svg")) return bake_sheet;
  if (source.ends_with(".seals.yaml")) return bake_seals;
  if (source.ends_with(".gather.yaml")) return bake_gathered_seals;
  if (source.ends_with(".abc")) return bake_music;
  if (source.ends_with(".yaml")) return bake_sounds;
  throw std::runtime_error("not a sheet, a table or a score");
}

/// The files besides the source that its result depends on.
std::vector<fs::path> inputs_of(const fs::path& source, Baker baker) {
  return baker == bake_gathered_seals ? gathered_inputs(source) : std::vector<fs::path>();
}

/// A result depends on the source's name and text, on those of the other files it reads, and on this program.
std::string cache_key(const fs::path& source, std::span<const fs::path> inputs) {
  std::string all = read_file("/proc/self/exe") + source.filename().string() + '\n' + read_file(source);
  for (const fs::path& input : inputs) {
    // A folder counts by the files that it holds, which are listed too.
    if (!fs::is_directory(input)) all += '\n' + input.filename().string() + '\n' + read_file(input);
  }
  g_autofree char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, all.data(), std::ssize(all));
  return digest;
}

/// Copies `results/baked*` to `stem*`.
void deliver(const fs::path& results, const fs::path& stem) {
  fs::create_directories(stem.parent_path());
  for (const fs::directory_entry& result : fs::directory_iterator(results)) {
    const fs::path target = with_suffix(stem, result.path().extension().string());
    fs::remove_all(target);
    fs::copy(result, target, fs::copy_options::recursive);
  }
}

/// For the build tool: what is baked from `stem` must be baked again when any of these changes.
void write_depfile(const fs::path& depfile, const fs::path& stem, std::span<const fs::path> inputs) {
  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char c : path.string()) text += c == ' ' || c == '#' || c == '$' ? std::string{'\\', c} : std::string{c};
    return text;
  };
  std::string rule = escaped(with_suffix(stem, ".png")) + ':';
  for (const fs::path& input : inputs) rule += " \\\n  " + escaped(input);
  fs::create_directories(depfile.parent_path());
  write_file(depfile, rule + '\n');
}

void bake(const fs::path& source, const fs::path& stem, const fs::path& depfile) {
  const Baker baker = baker_for(source.string());
  if (baker == bake_sounds) check_sound_names(source);
  const std::vector<fs::path> inputs = inputs_of(source, baker);
  if (!depfile.empty()) write_depfile(depfile, stem, inputs);

  const char* cache = std::getenv("INKBEAST_BAKE_CACHE");
  const bool caching = cache && *cache;
  const fs::path kept = caching ? fs::absolute(cache) / cache_key(source, inputs) : fs::path();
  if (caching) {
    if (fs::exists(kept)) return deliver(kept, stem);
    fs::create_directories(cache);
  }

  // Baking aside leaves no half-made output after a failure, and none in the cache for another build to find.
  const ScratchFolder results(caching ? kept.parent_path() : fs::temp_directory_path());
  baker(source, results.path() / "baked");
  deliver(results.path(), stem);
  std::error_code another_build_was_first;
  if (caching) fs::rename(results.path(), kept, another_build_was_first);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: bake SOURCE STEM [DEPFILE]\n");
    return 2;
  }
  const char* source = argv[1];
  try {
    bake::bake(bake::fs::absolute(source), bake::fs::absolute(argv[2]),
               argc == 4 ? bake::fs::absolute(argv[3]) : bake::fs::path());
    return 0;
  } catch (const bake::ContentError& error) {
    fmt::print(stderr, "{}:{}: error: {}\n", source, error.line(), error.what());
  } catch (const YAML::Exception& error) {
    fmt::print(stderr, "{}:{}: error: {}\n", source, error.mark.line + 1, error.msg);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", source, error.what());
  }
  return 1;
}
