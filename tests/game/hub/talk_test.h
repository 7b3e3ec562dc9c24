// The fixture for tests that talk to somebody.
#pragma once

#include "engine/ui/text.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/dialogue/dialogue_choice.h"
#include "game/pages/dialogue/dialogue_page.h"
#include "game/pages/page_manager.h"
#include "support/game_test.h"

namespace ink {

class TalkTest : public GameTest {
 protected:
  static 对话页面& page() { return *UI界面::页面物体(页面::对话页面)->get<对话页面>(); }
  static bool talking() { return UI界面::页面是否显示(页面::对话页面); }

  /// Reads on until the page closes or asks.
  void read_to_the_end() {
    run_frames(2);
    for (int taps = 0; talking() && !page().是否出现对话按键 && taps < 200; ++taps) tap("Space");
    run_frames(2);
  }

  void talk(std::string_view speaker, int stage) {
    UI界面::对话页面隐藏();
    UI界面::对话页面显示(speaker, stage);
    read_to_the_end();
  }

  /// From the bottom up, each with its price if it has one.
  static std::vector<std::string> choices() {
    std::vector<std::string> found;
    for (Object* entry : page().按键列表) {
      const 对话按键& choice = *entry->get<对话按键>();
      const Text* price = choice.银子->active()   ? choice.银子数量文本
                          : choice.灵性->active() ? choice.灵性数量文本
                                                  : nullptr;
      found.insert(found.begin(), choice.对话文本 + (price ? " " + price->text() : ""));
    }
    return found;
  }

  /// Puts the hero at the object of that name.
  void go_to(std::string_view name) {
    find_hero()->set_position(find_object(name)->position());
    run(0.3f);
  }
};

}  // namespace ink
