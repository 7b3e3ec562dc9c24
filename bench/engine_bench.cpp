// What a frame costs, in simulation and draw list, under a made-up load that can be multiplied.
#include <benchmark/benchmark.h>

#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame_timing.h"

namespace ink {
namespace {

// One arena fills the camera's view.
constexpr int kArenaWidth = 32;
// Counts per arena: at load 10 there are 400 walkers casting 8000 rays a frame, 3000 projectiles
// and 500 numbers.
constexpr int kWalkers = 40, kRaysEach = 20, kProjectiles = 300, kTexts = 50;

constexpr std::string_view kTemplates = R"(
walker:
  layer: actor
  Body: {gravity_scale: 3}
  CapsuleCollider: {size: [0.7, 1.5], offset: [0, 0.75]}
  Skeleton: {rig: swordswoman, clip: run}
  BenchWalker: {}
projectile:
  Body: {type: kinematic}
  CircleCollider: {trigger: true, radius: 0.15}
  Sprite: {picture: stage/panel, size: [0.3, 0.3], sorting_layer: front}
  BenchProjectile: {}
number:
  Text: {size: 48, outline: "#000000", sorting_layer: front, order: 1}
  BenchNumber: {}
camera: {at: [16, 9], Camera: {size: 9}}
)";

/// Paces about, scanning a fan ahead.
class BenchWalker : public Component {
  // The x scale is 1 or -1 and doubles as the heading. Only x is written, so that gravity keeps
  // its hold on y.
  void on_step() override { get<Body>()->velocity.x = 2 * object().local_scale().x; }
  void on_frame() override {
    const float facing = object().local_scale().x;
    bool blocked = false;
    for (int i = 0; i < kRaysEach; ++i) {
      // Twenty rays, 4 degrees apart, go from -40 to 36 degrees. Multiplying x by the facing
      // mirrors the fan for a walker that looks left.
      const Vec2 ray = direction_of(-40 + 4.0f * i) * Vec2(facing, 1);
      const RayHit hit = raycast(position() + Vec2(0.5f * facing, 1), ray, 6, seen_);
      // Only ground nearer than 0.3 turns it round. A ray that meets another actor costs its time
      // and changes nothing.
      blocked |= hit && hit.distance < 0.3f && hit.object()->layer() == ground_;
    }
    // Turning waits until the fan is done, so that all twenty rays share one facing and several
    // blocked rays still make a single turn.
    if (blocked) object().set_local_scale({-facing, 1});
  }

  LayerMask seen_ = LayerMask::of({"ground", "actor"});
  Layer ground_ = Layer::named("ground");
};
COMPONENT(BenchWalker);

/// Flies to and fro around where it began.
class BenchProjectile : public Component {
  void on_start() override {
    get<Body>()->velocity = direction_of(dice().fraction(0, 360)) * 6.0f;
    // The first leg has a random length, so that the projectiles do not all turn in the same step.
    // Later legs last 0.6 seconds, which at speed 6 is 3.6 units each way.
    turn_.start(dice().fraction(0.1f, 0.6f));
  }
  void on_step() override {
    if (!turn_.tick()) return;
    get<Body>()->velocity *= -1;
    turn_.start(0.6f);
  }

  Countdown turn_;
};
COMPONENT(BenchProjectile);

/// Floats up, and starts again with a new number.
class BenchNumber : public Component {
  void on_frame() override {
    object().translate(kUp * frame_time());
    // On the first frame the countdown is not running yet, so a number is set at once.
    if (life_.running() && !life_.tick()) return;
    life_.start(1);
    // Takes back the one unit climbed during the second that has passed, so that the number stays
    // near its place however long the run is.
    object().translate(kDown);
    get<Text>()->set_text(to_text(dice().whole(1, 1000)));
  }

  Countdown life_;
};
COMPONENT(BenchNumber);

/// Arenas side by side, each with walls, a floor and two ledges.
std::string terrain(int arenas) {
  std::string yaml = R"(
terrain:
  children: {ground: {layer: ground, Tilemap: {}, TilemapCollider: {}, TilemapRenderer: {tiles: stage}}}
  legend: {"#": {tiles: ground}}
  rows: |)";
  // Rows are written from the top down, 18 in all. Rows 0, 6 and 12 are solid, as are the first
  // and last column of each arena: with two arenas, columns 0, 31, 32 and 63.
  for (int y = 17; y >= 0; --y) {
    // The rows must be indented deeper than their key, or the YAML block would end.
    yaml += "\n    ";
    for (int x = 0; x < arenas * kArenaWidth; ++x) {
      yaml += y % 6 == 0 || x % kArenaWidth == 0 || x % kArenaWidth == kArenaWidth - 1 ? '#' : '.';
    }
  }
  return yaml;
}

// Keeps two units clear of the side walls, so that arena 1 gets x from 34 to 62, and deals the
// objects in turn to the floor and the two ledges, at least 1.2 above each row's base.
void scatter(std::string_view name, int count, int arena) {
  for (int i = 0; i < count; ++i) {
    const float x = arena * kArenaWidth + dice().fraction(2, kArenaWidth - 2);
    const float y = 6.0f * (i % 3) + dice().fraction(1.2f, 4);
    spawn(Template::named(name), {x, y});
  }
}

void engine_frame(benchmark::State& state) {
  // Declared before the engine, so that it is destroyed after it: the engine is given its path.
  const TemporaryFolder data;
  Engine engine({.content_root = default_content_root().parent_path() / "fixtures", .data_folder = data.path()});
  const int arenas = static_cast<int>(state.range());
  // Must come before the spawning below, which looks these templates up by name.
  add_entries("templates", std::string(kTemplates) + terrain(arenas));
  spawn(Template::named("terrain"));
  const Handle<Object> camera = spawn(Template::named("camera"));
  for (int arena = 0; arena < arenas; ++arena) {
    scatter("walker", kWalkers, arena);
    scatter("projectile", kProjectiles, arena);
    scatter("number", kTexts, arena);
  }
  // Each arena in turn takes the camera, so that every one is drawn and none is culled for good.
  int frame = 0;
  time_frames(state, engine, [&] {
    const int arena = frame++ % arenas;
    // The middle of the arena: 16 for the first, 48 for the second. The height stays as the
    // template set it.
    camera->set_position({arena * kArenaWidth + kArenaWidth / 2.0f, camera->position().y});
  });
}
BENCHMARK(engine_frame)
    ->ArgName("load")
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink
