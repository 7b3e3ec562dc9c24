// Music: an ABC score, played by a synthesiser and closed into a loop.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "bakers.h"
#include "loudness.h"
#include "midi.h"
#include "samples.h"

namespace bake {
namespace {

constexpr int kChannels = 2;
/// In LUFS, over the whole loop.
constexpr float kDefaultLoudness = -23;
/// How long the last notes and their reverberation may ring.
constexpr double kTailSeconds = 5;

/// The level that the score asks for with a line `%%loudness LUFS`. A score that the game plays at a share of full
/// volume asks for more, so that every piece is heard alike.
float wanted_loudness(const std::string& score) {
  std::istringstream lines(score);
  long number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (!line.starts_with("%%loudness")) continue;
    float decibels = 0;
    if (std::sscanf(line.c_str(), "%%%%loudness %f", &decibels) == 1 && decibels >= -40 && decibels <= -6) {
      return decibels;
    }
    throw ContentError(number, "%%loudness takes a number from -40 to -6");
  }
  return kDefaultLoudness;
}

/// abc2midi carries on past faults. Even its warnings count here: one short bar puts the voices out of step.
Midi compile(const fs::path& source, const fs::path& output) {
  std::istringstream report(run_program({"abc2midi", source, "-o", output}));
  for (std::string line; std::getline(report, line);) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    long number = 1;
    int message = 0;
    std::sscanf(line.c_str(), "%*s in line-char %ld-%*d : %n", &number, &message);
    throw ContentError(std::max(number, 1L), line.substr(message));
  }
  if (!fs::exists(output)) throw ContentError(1, "the score has no tune");
  return Midi(read_file(output));
}

Samples perform(const std::string& midi, const fs::path& folder) {
  const fs::path input = folder / "performance.mid", output = folder / "performance.f32";
  write_file(input, midi);
  // clang-format off
  run_program({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(kSampleRate),
               "-o", "synth.chorus.active=0", "-o", "synth.reverb.room-size=0.72", "-o", "synth.reverb.damp=0.35",
               "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.8",
               "-T", "raw", "-O", "float", "-F", output, INKBEAST_SOUNDFONT, input});
  // clang-format on
  return read_samples(output);
}

}  // namespace

void bake_music(const fs::path& source, const fs::path& stem) {
  const float wanted = wanted_loudness(read_file(source));
  const ScratchFolder scratch;
  const Midi midi = compile(source, scratch.path() / "score.mid");
  const long length = midi.length();
  if (length == 0) throw ContentError(1, "the score has no notes");
  const double seconds = midi.seconds_at(length);
  const long tail = std::lround(kTailSeconds * double(length) / seconds);
  const Samples performance = perform(midi.lengthened_to(length + tail), scratch.path());

  // What rings on past the last bar sounds over the first.
  Samples loop(std::max(1L, std::lround(seconds * kSampleRate)) * kChannels);
  for (std::size_t i = 0; i < performance.size(); ++i) loop[i % loop.size()] += performance[i];

  if (peak_of(loop) < 1e-6f) throw ContentError(1, "the score makes no sound");
  bring_to(loop, kChannels, true, wanted);
  run_sox(loop, kChannels, {"-C", "4", with_suffix(stem, ".ogg")});
}

}  // namespace bake
