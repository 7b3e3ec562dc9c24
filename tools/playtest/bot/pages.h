// Works the page on top: reads on, picks an entry by the seed, or backs out.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "playtest/bot/keys.h"

namespace ink {
enum class 页面 : std::uint8_t;
class Page;
class 附魔页面;
class 孵蛋页面;
class 天赋页面;
class 宗门任务页面;
class 购买神兽蛋页面;
class 神兽放置页面;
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
  /// The question that a choice that cannot be undone asks.
  void answer_question();
  /// Spends on the town's pages as a player would; false for a page that is not one of them.
  bool tend_town_page(const std::string& name);
  /// Works that page with `spend` while it is on top, and leaves it once `spend` is done.
  template <class Shown>
  bool tend(页面 page, const std::string& name, bool (PageReader::*spend)(const Shown&));
  // Each is false once there is nothing more that she wants there.
  bool hatch(const 孵蛋页面& page);
  bool raise_talent(const 天赋页面& page);
  bool tend_quests(const 宗门任务页面& page);
  bool buy_egg(const 购买神兽蛋页面& page);
  bool display_beast(const 神兽放置页面& page);

  Keys& keys_;
  Random& dice_;
  std::string page_;
  Handle<Object> choice_;
  double next_press_ = 0;
  /// Presses on the page on top, for one that refuses what she keeps trying.
  int presses_ = 0;
};

}  // namespace ink::bot
