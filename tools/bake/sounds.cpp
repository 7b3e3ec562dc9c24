// Sound effects: layers made by sox, mixed and brought to a common loudness.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bakers.h"
#include "loudness.h"
#include "samples.h"
#include "table.h"

namespace bake {
namespace {

/// In LUFS, over the whole effect.
constexpr float kDefaultLoudness = -22;
/// The most that an effect's peaks stand over its loudness, in dB: a click or a clash should not stab over the music.
constexpr float kPeakRoom = 14;
constexpr float kLongestSeconds = 10;
/// Room for the echoes of a finish; what stays silent is cut off again.
constexpr std::size_t kFinishTail = 3 * kSampleRate;
constexpr float kFinishPeak = 0.25f;
constexpr float kSilence = 0.002f;
constexpr std::size_t kClosingFade = kSampleRate / 200;

std::vector<Row> read_recipes(const fs::path& source) {
  return read_table(read_file(source), {"layers", "finish", "loudness"});
}

float number_within(const YAML::Node& node, float least, float most) {
  const float value = node.as<float>(NAN);
  if (value >= least && value <= most) return value;
  throw ContentError(line_of(node), fmt::format("expected a number from {} to {}", least, most));
}

void set_peak(Samples& samples, float peak, long line) {
  const float present = peak_of(samples);
  if (present == 0) throw ContentError(line, "this makes no sound");
  for (float& sample : samples) sample *= peak / present;
}

Samples apply_effects(const Samples& input, const YAML::Node& effects) {
  const ScratchFolder scratch;
  const fs::path output = scratch.path() / "output.f32";
  std::vector<std::string> arguments = split_words(effects.as<std::string>());
  // Starting with an effect of our own keeps sox from taking a misspelt one for a file.
  arguments.insert(arguments.begin(), {output, "vol", "1"});
  run_sox(input, 1, arguments, line_of(effects));
  return read_samples(output);
}

/// Adds one `[start, decibels, effects]` to the mix.
void add_layer(Samples& mix, const YAML::Node& layer) {
  if (!layer.IsSequence() || layer.size() != 3) {
    throw ContentError(line_of(layer), "a layer is [start in seconds, peak in decibels, sox effects]");
  }
  const auto start = std::size_t(number_within(layer[0], 0, kLongestSeconds) * kSampleRate);
  Samples samples = apply_effects(Samples(std::size_t(kLongestSeconds * kSampleRate)), layer[2]);
  set_peak(samples, from_decibels(number_within(layer[1], -60, 0)), line_of(layer));
  mix.resize(std::max(mix.size(), start + samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
}

void close_quietly(Samples& samples) {
  while (!samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
  for (std::size_t i = 0; i < std::min(kClosingFade, samples.size()); ++i) {
    samples[samples.size() - 1 - i] *= float(i) / kClosingFade;
  }
}

Samples make_sound(const Row& recipe) {
  const YAML::Node layers = recipe.required("layers");
  if (!layers.IsSequence()) throw ContentError(line_of(layers), "layers is a list");
  Samples mix;
  for (const YAML::Node& layer : layers) add_layer(mix, layer);
  set_peak(mix, kFinishPeak, recipe.line);
  if (const YAML::Node finish = recipe.fields["finish"]) {
    mix.resize(mix.size() + kFinishTail);
    mix = apply_effects(mix, finish);
    set_peak(mix, kFinishPeak, line_of(finish));
  }
  const YAML::Node loudness = recipe.fields["loudness"];
  const float wanted = loudness ? number_within(loudness, -40, -6) : kDefaultLoudness;
  bring_to(mix, 1, false, wanted, kPeakRoom);
  close_quietly(mix);
  return mix;
}

}  // namespace

void bake_sounds(const fs::path& source, const fs::path& stem) {
  fs::create_directories(stem);
  std::string names;
  for (const Row& recipe : read_recipes(source)) {
    run_sox(make_sound(recipe), 1, {"-b", "16", stem / (recipe.name + ".wav")}, recipe.line);
    names += recipe.name + '\n';
  }
  write_file(with_suffix(stem, ".stamp"), names);
}

void check_sound_names(const fs::path& source) {
  const std::vector<Row> ours = read_recipes(source);
  for (const fs::path& other : fs::directory_iterator(source.parent_path())) {
    if (other == source || other.extension() != ".yaml") continue;
    std::vector<Row> theirs;
    try {
      theirs = read_recipes(other);
    } catch (const std::exception&) {
      continue;  // That table's own bake reports its faults.
    }
    for (const Row& row : ours) {
      if (std::ranges::find(theirs, row.name, &Row::name) == theirs.end()) continue;
      throw ContentError(row.line, fmt::format("'{}' is also in {}", row.name, other.filename().string()));
    }
  }
}

}  // namespace bake
