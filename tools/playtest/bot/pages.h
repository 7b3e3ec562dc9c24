// Works the page on top: reads on, picks an entry by the seed, or backs out.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "playtest/bot/keys.h"

namespace ink {
class Page;
class 附魔页面;
}

namespace ink::bot {

class PageReader {
 public:
  PageReader(Keys& keys, Random& dice) : keys_(keys), dice_(dice) {}

  /// Presses this frame's keys. False when no page is open.
  bool read();

 private:
  void work(const std::string& name);
  void go_for_choice(const Page& page);
  void enchant(const 附魔页面& page);

  Keys& keys_;
  Random& dice_;
  std::string page_;
  Handle<Object> choice_;
  double next_press_ = 0;
  /// Presses on the page on top, for one that refuses what she keeps trying.
  int presses_ = 0;
};

}  // namespace ink::bot
