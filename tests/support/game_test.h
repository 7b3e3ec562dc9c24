// The fixture for tests of the game's own components and content.
#pragma once

#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"
#include "support/engine_test.h"

namespace ink {

/// The game's content and managers in an empty scene, with a new slot 0 loaded and the tutorial behind it.
class GameTest : public EngineTest {
 protected:
  GameTest();

  /// Loads a slot, and goes nowhere.
  void load_slot(int slot);
  /// Quits, starts the game again on the same saves, and loads the same slot.
  void relaunch();

  /// What the loaded slot's file holds. Throws when it lacks the key.
  template <Storable T>
  T saved(std::string_view key) const {
    return CrossPlatformSave::Load<T>(key, 存储控制器::存档所属位置);
  }

 private:
  void boot();
};

}  // namespace ink
