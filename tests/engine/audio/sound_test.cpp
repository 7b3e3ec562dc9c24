/*
 * Plays sounds through a SoundDevice opened on a chosen SDL driver and asks the device which
 * source ids still sound. The driver hint must be set before the device is constructed, and the
 * fixture's destructor resets it for whatever test comes next.
 */
#include "engine/audio/sound.h"

#include <SDL.h>

#include "engine/audio/sound_device.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class Sounds : public EngineTest {
 protected:
  ~Sounds() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  // Override priority lets the hint win even over an SDL_AUDIODRIVER environment variable.
  void use_driver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
  SoundSource& play(std::string_view fields) {
    SoundSource& source = *make(fmt::format("{{SoundSource: {{{}}}}}", fields)).get<SoundSource>();
    source.play();
    return source;
  }
};

TEST_F(Sounds, NoDeviceIsNoErrorButAnUnknownNameIs) {
  use_driver("absent");
  const SoundDevice device;
  EXPECT_EQ(SoundDevice::current(), nullptr);
  // Without a device the play is still recorded, so played_sounds() can be checked.
  play("sound: blip");
  EXPECT_EQ(played_sounds().back().name, "blip");
  EXPECT_THROW(read_as<Sound>(Node::parse("blop", "test")), ContentError);
}

TEST_F(Sounds, TwoPiecesLoopTogetherWhileAnEffectRunsOut) {
  use_driver("dummy");
  const SoundDevice device;
  ASSERT_NE(SoundDevice::current(), nullptr);
  SoundSource& music = play("sound: scale, loop: true");
  SoundSource& ambience = play("sound: scale, loop: true");
  SoundSource& once = play("sound: scale");
  SoundSource& effect = play("sound: blip");
  // Waits at most ten seconds, 1000 times 10 ms, for both unlooped sounds to end.
  for (int i = 0; i < 1000 && (device.playing(once.id()) || device.playing(effect.id())); ++i) SDL_Delay(10);

  EXPECT_FALSE(device.playing(once.id()) || device.playing(effect.id()));
  EXPECT_TRUE(device.playing(music.id()));
  music.object().set_active(false);
  EXPECT_FALSE(device.playing(music.id()));
  EXPECT_TRUE(device.playing(ambience.id()));
  EXPECT_EQ(complaints().warning_count, 0);
}

}  // namespace
}  // namespace ink
