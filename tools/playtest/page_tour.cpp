#include "playtest/page_tour.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/run/scene_controller.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace ink {
namespace {

constexpr float kLook = 3, kBetween = 0.7f, kInTown = 1;
/// A gate that is still not clear after so many closings and presses is left as it is.
constexpr int kMostTries = 6;

int frames_in(float seconds) { return round_to_int(seconds / kFrameLength); }

std::string on_top() { return UI界面::打开UI页面列表.empty() ? std::string("no page") : UI界面::打开UI页面; }

}  // namespace

void PageTour::step() {
  if (!release_.empty()) release_control(std::exchange(release_, {}));
  if (UI界面::是否正在切换场景) return;
  const auto town = town_pages();
  if (scene_name() == 场景::主城 && town_next_ <= town.size()) {
    if (++frames_ < frames_in(kInTown)) return;
    frames_ = 0;
    // Left as the back key leaves it, which lets time run again after the pause page.
    if (!UI界面::打开UI页面列表.empty()) UI界面点击控制::返回();
    if (town_next_ < town.size()) town[town_next_]();
    ++town_next_;
    return;
  }
  if (!begun_) {
    begun_ = true;
    场景控制器::主城前往战斗场景();
    return;
  }
  if (++frames_ < frames_in(next_ == 0 ? kLook : kBetween)) return;
  frames_ = 0;
  if (next_ == std::size(kSteps)) return request_quit();
  if (next_ == 1 && (UI界面::打开UI页面列表.empty() || UI界面::打开UI页面 != name_of(页面::暂停页面))) {
    // The pause key met something else at the gate: a dialogue that came up with it, which it closed, or one that
    // stays over the pause page. Whatever is on top goes, and the key is pressed again.
    log_info("the page tour finds {} on top after the pause key at the gate", on_top());
    next_ = 0;
    ++tries_;
  }
  if (next_ == 0 && !gate_clear()) return;
  const auto [click, what] = kSteps[next_++];
  if (click) {
    click_at(place_of(what));
  } else {
    press_control(what);
    release_ = what;
  }
}

bool PageTour::gate_clear() {
  if (tries_ > kMostTries) return false;
  if (tries_ == kMostTries) {
    ++tries_;
    log_info("the page tour leaves the system pages unseen: {} stays on top at the gate", on_top());
    request_quit();
    return false;
  }
  if (UI界面::打开UI页面列表.empty()) return true;
  // A dialogue, or any page, on top at the gate would take the pause key for its own: it goes a moment before the key,
  // as the back key sends it; a dialogue, which the back key leaves alone, as it goes at its end.
  ++tries_;
  if (UI界面::打开UI页面 == name_of(页面::对话页面)) {
    log_info("the page tour closes the dialogue at the gate, as its end does");
    UI界面::对话页面隐藏();
  } else {
    log_info("the page tour closes {} at the gate, as the back key does", on_top());
    UI界面点击控制::返回();
  }
  return false;
}

}  // namespace ink
