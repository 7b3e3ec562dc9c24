// What the player hears of each baked sound, at the share of full volume that the game plays it at.
#include <ebur128.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/content/library.h"
#include "game/sound/sound_controller.h"
#include "support/engine_test.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

/// Where every piece of music is heard, effects a little over it, and roars and blasts a little over those.
constexpr double kMusic = -23, kEffects = -22, kLoudEffects = -19;
/// Each piece is baked to a tenth of this; the rest is for a random share of volume, measured in a few plays.
constexpr double kAllowed = 1;
/// Roars and blasts stand over the rest, ticks and steps under it, and a few that the game plays very quietly
/// cannot be baked loud enough to make up for it.
constexpr double kLoudestEffect = -16, kQuietestEffect = -32;
/// No click or clash stabs over the music: an effect's peaks stand at most this far over the loudest that it is heard.
constexpr double kEffectPeakRoom = 14;

struct Heard {
  double loudness = 0, true_peak = 0;
};

/// Integrated loudness and true peak, by EBU R 128, of a baked file as played on both speakers.
Heard measure(const fs::path& file) {
  const int channels = file.extension() == ".ogg" ? 2 : 1;
  const std::string command = fmt::format("sox '{}' -t f32 -r 44100 - pad 0 0.4", file.string());
  const std::unique_ptr<FILE, int (*)(FILE*)> decoded(popen(command.c_str(), "r"), pclose);
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(channels, 44100, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
  std::vector<float> block(4096 * channels);
  for (size_t read; (read = fread(block.data(), sizeof(float) * channels, 4096, decoded.get())) > 0;) {
    ebur128_add_frames_float(meter.get(), block.data(), read);
  }
  Heard heard{-HUGE_VAL, -HUGE_VAL};
  ebur128_loudness_global(meter.get(), &heard.loudness);
  for (int channel = 0; channel < channels; ++channel) {
    double peak = 0;
    ebur128_true_peak(meter.get(), channel, &peak);
    heard.true_peak = std::max(heard.true_peak, 20 * std::log10(std::max(peak, 1e-9)));
  }
  return heard;
}

std::map<std::string, fs::path> baked_sounds() {
  std::map<std::string, fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(baked_folder())) {
    if (file.extension() == ".wav" || file.extension() == ".ogg") files.emplace(file.stem().string(), file);
  }
  return files;
}

double decibels(double share) { return 20 * std::log10(share); }

class Loudness : public EngineTest {
 protected:
  Loudness() : EngineTest("inkbeast") { controller->最小播放间隔 = 0; }

  /// The mean share of volume at which an operation plays each clip, in decibels.
  static std::map<std::string, double> played_by(void (*play)()) {
    played_sounds().clear();
    for (int i = 0; i < 60; ++i) play();
    std::map<std::string, std::pair<double, int>> sums;
    for (const PlayedSound& sound : played_sounds()) {
      auto& [sum, count] = sums[sound.name];
      sum += decibels(sound.volume);
      ++count;
    }
    std::map<std::string, double> means;
    for (const auto& [name, sum] : sums) means[name] = sum.first / sum.second;
    return means;
  }

  Handle<音效控制器> controller = spawn(Template::named("音效控制器"))->get<音效控制器>();
  std::map<std::string, fs::path> files = baked_sounds();
};

TEST_F(Loudness, EveryPieceOfMusicIsHeardAlikeAndNothingClips) {
  int pieces = 0;
  for (const SoundTableRow& row : sound_table_rows()) {
    const fs::path& file = files.at(std::string(row.clip));
    if (file.extension() != ".ogg") continue;
    const Heard heard = measure(file);
    // The rumble of the lava lies under a boss's music, on a source of its own.
    const double wanted = row.clip == "熔岩岩浆" ? kMusic - 6 : kMusic;
    EXPECT_NEAR(heard.loudness + decibels(row.loudest), wanted, kAllowed) << row.clip;
    EXPECT_LT(heard.true_peak, 0) << row.clip;
    ++pieces;
  }
  EXPECT_GE(pieces, 10);
}

// A player may stay a long while in the town between runs.
TEST_F(Loudness, TheTownsPieceRunsThreeMinutesBeforeItComesRoundAgain) {
  const std::string command = fmt::format("soxi -D '{}'", files.at("背景音乐_主城").string());
  const std::unique_ptr<FILE, int (*)(FILE*)> length(popen(command.c_str(), "r"), pclose);
  double seconds = 0;
  ASSERT_EQ(std::fscanf(length.get(), "%lf", &seconds), 1);
  EXPECT_GE(seconds, 180);
}

TEST_F(Loudness, EffectsAreHeardJustOverTheMusicAndNothingClips) {
  std::map<std::string, double> shares;
  for (const SoundTableRow& row : sound_table_rows()) {
    const double share = decibels(std::sqrt(row.quietest * row.loudest));
    if (files.at(std::string(row.clip)).extension() != ".wav") continue;
    // A clip that two rows share is baked for the louder: the other is meant to be quieter.
    const auto [known, added] = shares.try_emplace(std::string(row.clip), share);
    known->second = std::max(known->second, share);
  }
  for (void (*play)() : {&音效控制器::播放刀剑击中, &音效控制器::播放琵琶音}) shares.merge(played_by(play));
  ASSERT_GT(shares.size(), 60u);

  std::vector<double> levels;
  for (const auto& [clip, share] : shares) {
    const Heard heard = measure(files.at(clip));
    levels.push_back(heard.loudness + share);
    EXPECT_GE(levels.back(), kQuietestEffect) << clip;
    EXPECT_LE(levels.back(), kLoudestEffect) << clip;
    EXPECT_LT(heard.true_peak, -1) << clip;
    EXPECT_LE(heard.true_peak + share, kLoudEffects + kEffectPeakRoom + 0.5) << clip;
  }
  std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
  EXPECT_NEAR(levels[levels.size() / 2], kEffects, 0.5);
}

}  // namespace
}  // namespace ink
