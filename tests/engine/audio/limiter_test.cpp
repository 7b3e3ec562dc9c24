#include "engine/audio/limiter.h"

#include <SDL.h>
#include <ebur128.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "support/engine_test.h"

namespace ink {
namespace {

constexpr int kRate = 44100;
/// In dB of full scale, between the samples too.
constexpr double kMostTruePeak = -1;

using Samples = std::vector<float>;

/// Four times oversampled, as by EBU R 128, over both speakers.
double true_peak(const Samples& stereo) {
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(2, kRate, EBUR128_MODE_TRUE_PEAK), [](ebur128_state* state) { ebur128_destroy(&state); });
  ebur128_add_frames_float(meter.get(), stereo.data(), stereo.size() / 2);
  double most = 0;
  for (int channel = 0; channel < 2; ++channel) {
    double peak = 0;
    ebur128_true_peak(meter.get(), channel, &peak);
    most = std::max(most, peak);
  }
  return 20 * std::log10(std::max(most, 1e-9));
}

double sample_peak(const Samples& samples) {
  float most = 0;
  for (float sample : samples) most = std::max(most, std::abs(sample));
  return 20 * std::log10(std::max<double>(most, 1e-9));
}

/// Both speakers alike, each frame from the time in seconds.
Samples made(double seconds, const std::function<double(double)>& wave) {
  Samples samples;
  for (int frame = 0; frame < seconds * kRate; ++frame)
    samples.insert(samples.end(), 2, float(wave(frame / double(kRate))));
  return samples;
}

double tone(double time, double hertz, double amplitude, double phase = 0) {
  return amplitude * std::sin(2 * std::numbers::pi * hertz * time + phase);
}

/// Through the limiter in buffers of an odd size, with its latency flushed out.
Samples limited(Samples samples) {
  Limiter limiter(kRate);
  samples.resize(samples.size() + 2 * Limiter::kLatency);
  for (size_t at = 0; at < samples.size(); at += 2 * 997) {
    limiter.process(std::span(samples).subspan(at, std::min<size_t>(2 * 997, samples.size() - at)));
  }
  return samples;
}

struct LoudSum {
  const char* name;
  std::function<double(double)> wave;
};

TEST(Limiter, NoLoudSumPassesTheCeilingBetweenItsSamples) {
  const double noise_seed = 0.5;
  const LoudSum sums[] = {
      {"a chord of four tones, each nearly at full scale",
       [](double t) { return tone(t, 220, 0.9) + tone(t, 331, 0.9) + tone(t, 440, 0.9) + tone(t, 553, 0.9); }},
      // Its samples fall 3 dB under its crests: a limiter that only reads the samples lets it through.
      {"a tone at a quarter of the rate, sampled off its crests",
       [](double t) { return tone(t, kRate / 4.0, 1, std::numbers::pi / 4); }},
      {"a blast out of silence",
       [state = noise_seed](double t) mutable {
         state = std::fmod(state * 997.13 + 0.37, 1);
         return t > 0.3 && t < 0.5 ? 8 * (state - 0.5) : 0;
       }},
      {"clicks on a loud bed",
       [](double t) { return tone(t, 110, 0.7) + (std::fmod(t, 0.05) < 1.0 / kRate ? 2.5 : 0); }},
  };
  for (const LoudSum& sum : sums) {
    const Samples in = made(1, sum.wave);
    ASSERT_GT(true_peak(in), 0) << sum.name;
    const Samples out = limited(in);
    EXPECT_LE(true_peak(out), kMostTruePeak) << sum.name;
    EXPECT_GT(true_peak(out), kMostTruePeak - 1) << sum.name << ": brought down further than it needed";
  }
}

TEST(Limiter, AQuietMixPassesUntouchedAndALoudOneComesBackToIt) {
  const Samples quiet = made(0.5, [](double t) { return tone(t, 440, 0.5) + tone(t, 97, 0.2); });
  const Samples out = limited(quiet);
  ASSERT_EQ(out.size(), quiet.size() + 2 * Limiter::kLatency);
  for (size_t i = 0; i < quiet.size(); ++i) ASSERT_EQ(out[i + 2 * Limiter::kLatency], quiet[i]) << i;

  // A second after a blast, the tone under it is heard at its own level again.
  const Samples after = limited(made(1.5, [](double t) { return tone(t, 440, 0.5) + (t < 0.3 ? tone(t, 60, 3) : 0); }));
  const Samples last(after.end() - 2 * Limiter::kLatency - kRate, after.end() - 2 * Limiter::kLatency);
  EXPECT_NEAR(sample_peak(last), 20 * std::log10(0.5), 0.05);
}

// The loudspeakers hear what the disk driver writes: the finished mix, after the limiter.
class MixedOutput : public EngineTest {
 protected:
  ~MixedOutput() override {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
  }
};

TEST_F(MixedOutput, EightEffectsAtOnceOverMusicStayUnderTheCeiling) {
  const std::filesystem::path file = data.path() / "mix.raw";
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  // A buffer a millisecond, rather than the 23 that it lasts.
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  {
    const SoundDevice device;
    ASSERT_NE(SoundDevice::current(), nullptr);
    make("{SoundSource: {sound: scale, loop: true}}").get<SoundSource>()->play();
    std::vector<SoundSource*> effects;
    for (int i = 0; i < 8; ++i) effects.push_back(make("{SoundSource: {sound: blip}}").get<SoundSource>().get());
    // Should a buffer of the mix fall between two of them, they are a buffer apart, and still sound together.
    for (SoundSource* effect : effects) effect->play();
    for (int i = 0; i < 500 && device.playing(effects.back()->id()); ++i) SDL_Delay(2);
    SDL_Delay(20);
  }
  std::ifstream raw(file, std::ios::binary);
  Samples mixed(std::filesystem::file_size(file) / sizeof(float));
  raw.read(reinterpret_cast<char*>(mixed.data()), std::streamsize(mixed.size() * sizeof(float)));
  ASSERT_GT(mixed.size(), size_t(kRate / 5));
  EXPECT_LE(true_peak(mixed), kMostTruePeak);
  EXPECT_GT(true_peak(mixed), kMostTruePeak - 1);
}

}  // namespace
}  // namespace ink
