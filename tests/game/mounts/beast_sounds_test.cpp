// Each of the game's beasts and rides, ridden at an enemy, is heard: its blow or breath, its shots, its steps.
#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/content/asset.h"
#include "engine/input/devices.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/blessings/blessing_fixture.h"
#include "game/mounts/mount_controller.h"

namespace ink {
namespace {

struct Heard {
  const char* mount;
  /// What rides it, walks it on, and holds its attack down for a while.
  std::vector<std::string> sounds;
};
const Heard kHeard[] = {
    {"卡皮巴拉", {"卡皮巴拉攻击", "砸地"}},
    {"天界卡皮巴拉", {"卡皮巴拉攻击", "砸地"}},
    {"鸡你太美", {"鸡攻击"}},
    {"鸡霸天下", {"鸡攻击"}},
    {"林间巡游者", {"射箭"}},
    {"森林守护神", {"射箭"}},
    {"饕餮", {"吐舌头攻击", "跳起后落地"}},
    {"虎蛟", {"施放火焰"}},
    {"炎龙之王", {"施放火焰"}},
    {"鲲", {"水泡"}},
    {"九天鲲鹏", {"水泡"}},
    {"麒麟幼仔", {"释放技能"}},
    {"操纵机器人", {"子弹", "机器人走路音效"}},
    {"小飞机", {"跟随机器人子弹"}},
};

void PrintTo(const Heard& heard, std::ostream* out) { *out << heard.mount; }

class BeastSounds : public BlessingTest, public testing::WithParamInterface<Heard> {};

TEST_P(BeastSounds, RiddenAtAnEnemyItIsHeard) {
  const Heard& subject = GetParam();
  SCOPED_TRACE(subject.mount);
  straw(2.5f);
  // A beast is called up by its charm; a ride, which has no charm, stands where she is.
  坐骑_控制* mount = nullptr;
  if (find_asset<坐骑>(subject.mount)) {
    mount = &summon(subject.mount);
  } else {
    mount = spawn(Template::named(std::string("坐骑_") + subject.mount), Vec2{0, 0.2f})->get<坐骑_控制>().get();
    run(1);
  }
  ride(*mount);
  played_sounds().clear();
  press_control("D");
  run(0.6f);
  release_control("D");
  press_control("J");
  run(1.5f);
  release_control("J");
  run(0.5f);
  std::vector<std::string> heard;
  for (const PlayedSound& sound : played_sounds()) heard.push_back(sound.name);
  for (const std::string& sound : subject.sounds) EXPECT_THAT(heard, testing::Contains(sound));
}
INSTANTIATE_TEST_SUITE_P(Each, BeastSounds, testing::ValuesIn(kHeard));

}  // namespace
}  // namespace ink
