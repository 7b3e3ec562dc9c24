// The fixture for tests of the game's own components and content.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/save/cross_platform_save.h"
#include "support/engine_test.h"

namespace ink {

class 坐骑_控制;
class 坐骑通用;
class 敌人_基础属性;

/// The game's content, managers and pages in an empty scene, with a new slot 0 loaded and the tutorial behind it.
class GameTest : public EngineTest {
 protected:
  GameTest();
  /// For a test that begins as a player does: on the home page, with no slot loaded.
  struct AtHome {};
  explicit GameTest(AtHome);

  /// Switches to a scene as the game does, and runs until its objects have started.
  void enter_scene(std::string_view name);
  /// Presses and releases a key or pad button ("Space", "Button South"), and waits until pages accept the next.
  void tap(std::string_view control, int times = 1);
  /// Answers the question that a choice which cannot be undone asks with the deed: across to it, and confirm. It fails
  /// the test where no question is asked.
  void agree();
  /// Clicks with the mouse on a showing widget of the top page, by its name or a path from that ("存档2/删除").
  void click(std::string_view widget);
  /// Such a widget, and what it says.
  Object& shown(std::string_view widget);
  std::string text_of(std::string_view widget);

  /// Drops the hero onto a beast's back, wherever it roams, until she sits. False when she never does.
  [[nodiscard]] bool land_on(坐骑_控制& mount);
  /// Enters every sequence that the beast she sits on shows, with the move keys, until it is won or the time is up.
  void tame(坐骑通用& game);

  /// A walking enemy without armour that stays where it is put, taking every blow, with `hp` to lose; under `parent`.
  敌人_基础属性& dummy_enemy(Vec2 at, Object& parent, int hp);

  /// Loads a slot, and goes nowhere.
  void load_slot(int slot);
  /// Quits, starts the game again on the same saves, and loads the same slot.
  void relaunch();
  /// Ends the game without a word, as a kill does, starts it again on the same saves that many seconds later on the
  /// wall clock, and loads the same slot; `after_boot` runs before the load, for a fixture's own assets.
  void killed_and_back_after(std::int64_t seconds, const std::function<void()>& after_boot = {});

  /// What the loaded slot's file holds. Throws when it lacks the key.
  template <Storable T>
  T saved(std::string_view key) const {
    return CrossPlatformSave::Load<T>(key, slot_file());
  }

  /// Starts the game, and runs until the home page shows.
  void boot();

 private:
  /// The loaded slot's file.
  static const std::string& slot_file();
  void leave_home();
};

}  // namespace ink
