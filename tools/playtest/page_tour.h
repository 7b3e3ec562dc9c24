// The window's page tour: the town's pages one by one, then the system pages at the gate of a new run.
#pragma once

#include <cstddef>
#include <string_view>

namespace ink {

/// In the town, each page that she opens there comes up in turn and goes again, a second apart. Then at the gate of a
/// new run, under its battle music, a player opens the system page from the pause page, looks over the key page and
/// both of its tabs, tries each language, with a moment between each press, and goes back to the game.
class PageTour {
 public:
  /// Once a frame of the game.
  void step();

 private:
  struct Step {
    bool click;
    std::string_view what;
  };
  static constexpr Step kSteps[] = {
      {false, "Escape"}, {true, "系统"},     {true, "按键设置"}, {false, "S"},      {false, "S"},
      {false, "S"},      {false, "S"},       {true, "手柄页签"}, {false, "S"},      {true, "键盘页签"},
      {false, "W"},      {false, "Escape"},  {true, "语言"},     {false, "S"},      {false, "W"},
      {true, "English"}, {true, "简体中文"}, {false, "Escape"},  {false, "Escape"}, {false, "Escape"},
  };

  /// Before the pause key: whatever is on top at the gate goes first. Says whether the pause key may be pressed.
  bool gate_clear();

  bool begun_ = false;
  int frames_ = 0;
  /// Pages closed at the gate, and pause keys pressed there that brought no pause page.
  int tries_ = 0;
  size_t next_ = 0, town_next_ = 0;
  std::string_view release_;
};

}  // namespace ink
