// What the real game costs: loading each scene, and each frame of a hard fight in it.
#include <benchmark/benchmark.h>

#include <iostream>

#include "engine/content/library.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/draw_list.h"
#include "engine/render/preload.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "frame_timing.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/game.h"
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
    if (!scene.starts_with("战斗_1_") && !scene.starts_with("boss_")) continue;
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
  benchmark::RunSpecifiedBenchmarks();
}
