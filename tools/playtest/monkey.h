// Presses random keys and pad buttons and clicks at random.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace ink {

class Monkey {
 public:
  explicit Monkey(Random& dice);
  /// Lets go of everything.
  ~Monkey();

  /// Call before each frame. Throws when one page has stayed on top through minutes of this.
  void act();

 private:
  void press(const std::string& control);
  void click_something();
  void watch_pages();

  struct Held {
    std::string control;
    int frames_left;
  };

  Random& dice_;
  std::vector<std::string> controls_;
  std::vector<Held> held_;
  std::string top_page_;
  int frames_on_page_ = 0;
};

}  // namespace ink
