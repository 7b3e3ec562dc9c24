/*
 * Opens the audio output through SDL_mixer and maps each voice number to the music stream or
 * mixing channel that carries it. Starting a voice first stops it, then picks one of the two. The
 * finished mix passes through the limiter in a callback on SDL's audio thread. The voice methods
 * use the mixer unchecked, so they must be reached through current(), which is set only once
 * opening has succeeded.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace ink {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;

SoundDevice* open_device = nullptr;

// Rounds up, so that a quiet sound is not lost between the mixer's coarse steps; a thousandth counts as silence.
int mixer_volume(float volume) { return volume < 0.001f ? 0 : static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME)); }

void report_unplayable(const std::filesystem::path& file) {
  log_warning("cannot play {}: {}", file.string(), Mix_GetError());
}

}  // namespace

// The mixer streams one piece of music. Everything else, a second piece included, is decoded whole and kept.
struct SoundDevice::Mixer {
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  Mix_Chunk* chunk(const std::filesystem::path& file) {
    auto found = chunks.find(file);
    if (found == chunks.end()) {
      // A file that fails to load is kept as a null chunk, so it is reported once and not read
      // again on later plays.
      found = chunks.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk)).first;
      if (!found->second) report_unplayable(file);
    }
    return found->second.get();
  }

  std::optional<int> channel_of(std::uint64_t voice) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (channel_voices[channel] == voice) return channel;
    }
    return std::nullopt;
  }

  void stream(std::uint64_t voice, const std::filesystem::path& file, int volume, bool loop) {
    music.reset(Mix_LoadMUS(file.c_str()));
    Mix_VolumeMusic(volume);
    // For music the count is of plays, so 1 is once; for channels it is of repeats, so 0 is once.
    // The voice is claimed only on success, so after a failure the stream stays open to the next
    // .ogg.
    if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) return report_unplayable(file);
    music_voice = voice;
  }

  void mix(std::uint64_t voice, const std::filesystem::path& file, int volume, bool loop) {
    Mix_Chunk* samples = chunk(file);
    // With all 32 channels busy this is -1, and the new sound is dropped rather than cutting
    // another off.
    const int channel = Mix_GroupAvailable(-1);
    if (!samples || channel < 0) return;
    // A channel keeps the volume of its last sound, so the new one is set before playing starts.
    Mix_Volume(channel, volume);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    channel_voices[channel] = voice;
  }

  std::map<std::filesystem::path, Chunk> chunks;
  std::array<std::optional<std::uint64_t>, kChannelCount> channel_voices;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
  std::optional<std::uint64_t> music_voice;
  Limiter limiter{kSampleRate};
};

SoundDevice::SoundDevice() {
  const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed: SDL then converts the finished mix, and a loop's seam is never resampled alone.
  // In floating point, what the voices add up to past full scale is kept for the limiter to bring down.
  if (!has_driver ||
      Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, Limiter::kChannels, kBufferSamples, nullptr, 0) != 0) {
    log_info("playing without sound: {}", SDL_GetError());
    idle_driver_ = has_driver;
    return;
  }
  Mix_AllocateChannels(kChannelCount);
  mixer_ = std::make_unique<Mixer>();
  Mix_SetPostMix(
      [](void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
      },
      &mixer_->limiter);
  open_device = this;
}

SoundDevice::~SoundDevice() {
  if (idle_driver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (!mixer_) return;
  open_device = nullptr;
  // The callback holds a pointer to the limiter inside the mixer, so it is removed before the
  // mixer goes. The mixer in turn frees its chunks and music while the audio is still open.
  Mix_SetPostMix(nullptr, nullptr);
  mixer_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice* SoundDevice::current() { return open_device; }

void SoundDevice::play(std::uint64_t voice, const std::filesystem::path& file, float volume, bool loop) {
  // This also releases the stream if the voice held it, so restarting a piece of music streams it
  // again instead of decoding it whole.
  stop(voice);
  if (file.extension() == ".ogg" && !mixer_->music_voice) {
    mixer_->stream(voice, file, mixer_volume(volume), loop);
  } else {
    mixer_->mix(voice, file, mixer_volume(volume), loop);
  }
}

void SoundDevice::set_volume(std::uint64_t voice, float volume) {
  if (mixer_->music_voice == voice) Mix_VolumeMusic(mixer_volume(volume));
  if (const auto channel = mixer_->channel_of(voice)) Mix_Volume(*channel, mixer_volume(volume));
}

void SoundDevice::stop(std::uint64_t voice) {
  if (mixer_->music_voice == voice) {
    Mix_HaltMusic();
    mixer_->music_voice.reset();
  }
  if (const auto channel = mixer_->channel_of(voice)) {
    Mix_HaltChannel(*channel);
    mixer_->channel_voices[*channel].reset();
  }
}

bool SoundDevice::playing(std::uint64_t voice) const {
  if (mixer_->music_voice == voice) return Mix_PlayingMusic() != 0;
  const auto channel = mixer_->channel_of(voice);
  // A channel stays listed under its voice after the sound ends by itself, so the mixer has the
  // last word.
  return channel && Mix_Playing(*channel) != 0;
}

}  // namespace ink
