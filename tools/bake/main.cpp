// bake SOURCE STEM: turns one file of the content into what the game loads.
#include <fmt/core.h>
#include <glib.h>
#include <yaml-cpp/exceptions.h>

#include <cstdlib>

#include "bakers.h"

namespace bake {
namespace {

using Baker = void (*)(const fs::path& source, const fs::path& stem);

Baker baker_for(const std::string& source) {
  if (source.ends_with(".svg")) return bake_sheet;
  if (source.ends_with(".seals.yaml")) return bake_seals;
  if (source.ends_with(".abc")) return bake_music;
  if (source.ends_with(".yaml")) return bake_sounds;
  throw std::runtime_error("not a sheet, a table or a score");
}

/// A result depends on the source's name and text, and on this program.
std::string cache_key(const fs::path& source) {
  const std::string all = read_file("/proc/self/exe") + source.filename().string() + '\n' + read_file(source);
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

void bake(const fs::path& source, const fs::path& stem) {
  const Baker baker = baker_for(source.string());
  if (baker == bake_sounds) check_sound_names(source);

  const char* cache = std::getenv("INKBEAST_BAKE_CACHE");
  const bool caching = cache && *cache;
  const fs::path kept = caching ? fs::absolute(cache) / cache_key(source) : fs::path();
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
  if (argc != 3) {
    fmt::print(stderr, "usage: bake SOURCE STEM\n");
    return 2;
  }
  const char* source = argv[1];
  try {
    bake::bake(bake::fs::absolute(source), bake::fs::absolute(argv[2]));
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
