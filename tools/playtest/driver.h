// Plays the game from a script of one command a line.
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace ink {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where on the screen that widget is: a name, or a path that starts with one; of several, the shallowest that is
/// shown. Throws when none is.
Vec2 place_of(std::string_view path);

class Driver {
 public:
  /// Results are written to `output`. `seed` decides the driver's own choices, apart from the game's dice.
  Driver(Engine& engine, std::ostream& output, std::uint64_t seed = 1)
      : engine_(engine), output_(output), dice_(seed) {}

  /// Stops at the first command that fails, with a ScriptError that names its line.
  void run_script(std::istream& script);
  void run_script(std::string_view script);

  /// The commands, one a line.
  static std::string help();

 private:
  struct Command;
  static const std::vector<Command>& commands();

  void run_line(std::string_view line);
  void run_frames(int count);
  /// One frame of the game, after which a run that has just begun is moved to the level asked for.
  void run_frame();
  void start_at_level();
  void run_until(const std::function<bool()>& done);

  void wait(std::string_view seconds);
  void clock(std::string_view seconds);
  void tap(std::string_view key);
  void hold(std::string_view key);
  void release(std::string_view key);
  void click(std::string_view object);
  void drag(std::string_view arguments);
  void until_scene(std::string_view name);
  void until_page(std::string_view name);
  void scene(std::string_view name);
  void spawn(std::string_view arguments);
  void get(std::string_view field);
  void set(std::string_view arguments);
  void shot(std::string_view file);
  void language(std::string_view code);
  void carry(std::string_view beast);
  void hero(std::string_view name);
  void level(std::string_view number);
  void offer(std::string_view skills);
  void skills(std::string_view names);
  void state(std::string_view);
  void monkey(std::string_view seconds);
  void autoplay(std::string_view arguments);
  void window(std::string_view arguments);

  Engine& engine_;
  std::ostream& output_;
  Random dice_;
  int start_level_ = 1;
};

}  // namespace ink
