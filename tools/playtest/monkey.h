// Presses random keys and pad buttons and clicks at random.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace ink {

/// Each page that a player opens in the town, by the call that shows it.
std::span<void (*const)()> town_pages();

/// Whether this is one of the town's scenes, the desktop pet's among them.
bool is_hub_scene(std::string_view scene);

class Monkey {
 public:
  /// With `in_the_hub`, it also opens the town's pages at random while none is open there.
  explicit Monkey(Random& dice, bool in_the_hub = false);
  /// Lets go of everything.
  ~Monkey();

  /// Call before each frame. Throws when one page has stayed on top through minutes of this.
  void act();

 private:
  void press(const std::string& control);
  void open_a_town_page();
  void click_something();
  void watch_pages();

  struct Held {
    std::string control;
    int frames_left;
  };

  Random& dice_;
  bool in_the_hub_;
  std::vector<std::string> controls_;
  std::vector<Held> held_;
  std::string top_page_;
  int frames_on_page_ = 0;
};

}  // namespace ink
