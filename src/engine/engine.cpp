/*
 * Sets up one game, advances it a frame at a time and takes it down. A frame moves time on first,
 * then runs the physics steps that are due, input and the objects' own frame, and last removes
 * doomed objects and commits saves.
 */
#include "engine/engine.h"

#include "engine/animation/playback.h"
#include "engine/content/library.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/input/actions.h"
#include "engine/physics/physics.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/shake.h"
#include "engine/scene/world.h"
#include "engine/storage/saves.h"
#include "engine/store/main_thread.h"
#include "engine/ui/interactive.h"

namespace ink {

Engine::Engine(const EngineOptions& options) {
  complaints() = {};
  try {
    open_content(options.content_root);
    SortingLayer::named("Default");  // Reads layers.yaml, so that a mistake in it shows at once.
    if (!options.settings_file.empty()) override_settings(Node::load(options.settings_file));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the shared state has to be reset here.
    detail::end_game();
    throw;
  }
  application().data_folder = options.data_folder;
  seed_dice(options.seed);
}

Engine::~Engine() {
  finish();
  detail::end_game();
}

bool Engine::finish() {
  // A game that broke down may be half built, and must not be saved over the last sound one.
  if (application().breakdown.empty()) application().quitting.emit();
  // Comes after `quitting`, because a signal skips subscribers that are gone.
  World::current().destroy_all();
  return flush_saves();
}

void Engine::run_frame() {
  World& world = World::current();
  timeline::begin_frame();
  world.load_requested_scene();
  world.run_starts();

  // May run no step or several. Each one needs its end_step(), or frame_time() would go on
  // returning the step's length.
  while (timeline::begin_step()) {
    begin_physics_step();
    world.run_step();
    finish_physics_step();
    timeline::end_step();
  }
  interpolate_bodies();

  dispatch_input();

  route_pointers();

  detail::run_main_thread_posts();
  world.run_frame();
  Scheduler::current().resume_due();
  advance_animations();
  advance_shakes();
  world.run_late_frame();
  pose_new_animators();
  world.destroy_doomed();
  commit_saves();
}

}  // namespace ink
