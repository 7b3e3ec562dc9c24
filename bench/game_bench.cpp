// What the real game costs: loading each scene, and each frame of a hard fight in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>

#include "engine/content/library.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/draw_list.h"
#include "engine/render/preload.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "frame_timing.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/game.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

namespace ink {
namespace {

constexpr int kFightFrames = 40 * 60;
constexpr int kPaintedFrames = 10 * 60;
/// The hardest kind of room in the highest realm.
constexpr int kHardestRoom = 11;

/// A new game in the run's first room, so that nothing of another scene has been read yet.
struct Game {
  Game() {
    set_log_threshold(LogLevel::warning);
    start_game();
    engine.run_frame();
    Driver(engine, std::cout).run_script("scene 战斗_0_初始房间\nwait 1");
  }

  TemporaryFolder data;
  Engine engine{{.content_root = default_content_root(), .data_folder = data.path(), .seed = 1}};
};

void carry_every_blessing() {
  for (祝福* blessing : 背包::祝福背包_当前()) {
    blessing->物品等级 = 1;
    blessing->物品数值 = blessing->等级数值(1);
    背包::祝福背包_当前携带().物品列表.push_back(blessing);
  }
}

constexpr double kMiB = 1 << 20;

/// The first frame is painted offscreen, so that the time includes decoding what the scene can show.
void scene_load(benchmark::State& state, const std::string& scene) {
  Game game;
  take_screenshot();
  const int decoded = texture_stats().sheets_decoded;
  while (state.KeepRunning()) {
    load_scene(scene);
    if (scene == 场景::首页) UI界面::首页显示();
    game.engine.run_frame();
    take_screenshot();
  }
  state.counters["sheets_decoded"] = texture_stats().sheets_decoded - decoded;
  state.counters["resident_MiB"] = static_cast<double>(texture_stats().resident_bytes) / kMiB;
}

/// So that the fight goes on through every timed frame.
void keep_enemies_alive() {
  for (Object* enemy : find_all_tagged(标签::敌人)) {
    敌人_基础属性* stats = enemy->get<敌人_基础属性>();
    if (stats && !stats->是否死亡()) stats->属性_生命值 = stats->属性_最大生命值;
  }
}

/// Plays on unpainted until the room's first fight is on: its enemies out, and none joining them for two seconds.
/// Where none has come out in five seconds, there is no fight to wait for.
void until_the_fight_is_on(Engine& engine, bot::Bot& player) {
  constexpr int kSettled = 2 * 60, kNoFight = 5 * 60, kLongest = 30 * 60;
  size_t most = 0;
  for (int frame = 0, since_more = 0; frame < kLongest && since_more < kSettled; ++frame) {
    if (most == 0 && frame >= kNoFight) return;
    player.step();
    keep_enemies_alive();
    engine.run_frame();
    const size_t alive = find_all_tagged(标签::敌人).size();
    since_more = alive > most ? 0 : since_more + (most > 0);
    most = std::max(most, alive);
  }
}

void fight_frame(benchmark::State& state, const std::string& scene, Drawn drawn) {
  Game game;
  carry_every_blessing();
  局内状态::当前难度 = 3;
  局内状态::难度系数 = kHardestRoom;
  局内状态::是否boss战斗房间 = scene.starts_with("boss_");
  load_scene(scene);
  // Coming home shows the home page over the scene, as giving up a run does, and the bot would press Start on it.
  const bool home = scene == 场景::首页;
  if (home) UI界面::首页显示();
  Random choices(1);
  bot::Bot player(choices, bot::Health::sturdy);
  if (!home) until_the_fight_is_on(game.engine, player);
  size_t most_enemies = 0, enemy_frames = 0, frames = 0;
  time_frames(
      state, game.engine,
      [&] {
        if (!home) player.step();
        keep_enemies_alive();
        const size_t alive = find_all_tagged(标签::敌人).size();
        most_enemies = std::max(most_enemies, alive);
        enemy_frames += alive;
        ++frames;
      },
      drawn);
  state.counters["enemies"] = static_cast<double>(most_enemies);
  state.counters["enemies_alive"] =
      static_cast<double>(enemy_frames) / static_cast<double>(std::max<size_t>(frames, 1));
  state.counters["damage_dealt"] = 局内记录::当前游戏输出伤害;
}

/// She runs the town's street from her home to its east end, back to its west end and home again, so that each part's
/// sheet is decoded as she comes near it: the worst frame shows whether one waited for a picture.
void street_walk(benchmark::State& state) {
  // A quarter of a view in half a second.
  constexpr float kStep = 10.0f / 60;
  constexpr float kHome = 87, kEast = 131, kWest = 0;
  Game game;
  load_scene("1主城");
  // Her own pictures come with the scene's first frame, behind the loading cover.
  game.engine.run_frame();
  paint_offscreen();
  const int waited = texture_stats().sheets_waited_for, decoded = texture_stats().sheets_decoded;
  float x = kHome, heading = kStep;
  size_t most = 0;
  // Of each frame, whether it began decoding a sheet or waited for one; the first is the last untimed frame's.
  std::vector<bool> decoding;
  int last_decoded = decoded, last_waited = waited;
  const std::vector<double> seconds = time_frames(
      state, game.engine,
      [&] {
        const TextureStats& stats = texture_stats();
        decoding.push_back(stats.sheets_decoded != last_decoded || stats.sheets_waited_for != last_waited);
        last_decoded = stats.sheets_decoded;
        last_waited = stats.sheets_waited_for;
        if (x >= kEast) heading = -kStep;
        if (x <= kWest) heading = kStep;
        x += heading;
        find_hero()->object().set_position({x, 3.1f});
        most = std::max(most, stats.resident_bytes);
      },
      Drawn::painted);
  // The frames that time_frames warmed up on come first.
  decoding.erase(decoding.begin(), decoding.end() - static_cast<std::ptrdiff_t>(seconds.size()) + 1);
  decoding.push_back(texture_stats().sheets_decoded != last_decoded ||
                     texture_stats().sheets_waited_for != last_waited);
  double worst_decoding = 0, worst_other = 0;
  for (size_t i = 0; i < seconds.size(); ++i) {
    double& worst = decoding[i] ? worst_decoding : worst_other;
    worst = std::max(worst, seconds[i]);
  }
  state.counters["worst_decoding_ms"] = 1000 * worst_decoding;
  state.counters["worst_other_ms"] = 1000 * worst_other;
  state.counters["sheets_waited_for"] = texture_stats().sheets_waited_for - waited;
  state.counters["sheets_decoded"] = texture_stats().sheets_decoded - decoded;
  state.counters["most_resident_MiB"] = static_cast<double>(most) / kMiB;
}

std::vector<std::string> scene_names() {
  const Game game;
  return entry_names("scenes");
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const std::vector<std::string> scenes = ink::scene_names();
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("scene_load/" + scene).c_str(), ink::scene_load, scene)->Iterations(1);
  }
  for (const std::string& scene : scenes) {
    if (ink::场景::战斗地图关卡(scene) == 0 && !scene.starts_with("boss_")) continue;
    benchmark::RegisterBenchmark(("fight_frame/" + scene).c_str(), ink::fight_frame, scene, ink::Drawn::listed)
        ->Iterations(ink::kFightFrames)
        ->UseManualTime();
  }
  // Every scene painted by the real renderer, present included, with a fight going on where there can be one.
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("painted_frame/" + scene).c_str(), ink::fight_frame, scene, ink::Drawn::painted)
        ->Iterations(ink::kPaintedFrames)
        ->UseManualTime();
  }
  // Out and back, less the second of warming up at her door.
  constexpr int kWalkFrames = static_cast<int>((131 - 87 + 131 + 87) * 6) - 60;
  benchmark::RegisterBenchmark("street_walk/1主城", ink::street_walk)->Iterations(kWalkFrames)->UseManualTime();
  benchmark::RunSpecifiedBenchmarks();
}
