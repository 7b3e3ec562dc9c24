/*
 * Takes the game along a fixed route, one step() a frame. What comes next depends on the scene, on
 * visited_ and on the frames counted since the scene changed or a dialogue last held the stroll
 * up. The overlay's state is kept once in the pet's scene and once back in town; json() reports
 * both, with the sheets decoded from the recall key until json() is called.
 */
#include "playtest/pet_stroll.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/render/preload.h"
#include "engine/scene/scene.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"

namespace ink {
namespace {

int frames_in(float seconds) { return round_to_int(seconds / kFrameLength); }

}  // namespace

void PetStroll::step() {
  // Comes before the early return, so a key that starts a change of scene is not held all through
  // it.
  if (!release_.empty()) release_control(std::exchange(release_, {}));
  if (UI界面::是否正在切换场景) return;
  const std::string scene = scene_name();
  if (scene != scene_) {
    scene_ = scene;
    frames_ = 0;
  }
  if (reading()) {
    // Counting starts again after a dialogue, so one that comes between the move to the signpost
    // and the R key has the hero put there once more.
    frames_ = 0;
    return;
  }
  ++frames_;
  if (scene == 场景::主城 && !visited_ && frames_ == frames_in(kLook)) {
    find_hero()->set_position(find_object("桌面骑宠场景入口")->position());
  } else if (scene == 场景::主城 && !visited_ && frames_ == frames_in(kLook + kSettle)) {
    press("R");
  } else if (scene == 场景::桌面骑宠 && frames_ == frames_in(kLook)) {
    visited_ = true;
    seen_ = overlay_state();
    decoded_before_return_ = texture_stats().sheets_decoded;
    press("F12");
  } else if (scene == 场景::主城 && visited_ && frames_ == frames_in(kLook)) {
    back_ = overlay_state();
    request_quit();
  }
}

bool PetStroll::reading() {
  const bool dialogue =
      scene_ == 场景::主城 && !UI界面::打开UI页面列表.empty() && UI界面::打开UI页面 == name_of(页面::对话页面);
  if (!dialogue) {
    reading_frames_ = 0;
    return false;
  }
  if (reading_frames_ == 0) log_info("the stroll reads the dialogue in town to its end before it walks on");
  // Each press shows the whole line, or goes on to the next, and the last one closes it.
  if (++reading_frames_ % frames_in(kReading) == 0) press("Space");
  return true;
}

void PetStroll::press(std::string_view key) {
  press_control(key);
  // Only a view is kept until the next step, so `key` must outlast this call; the callers pass
  // literals.
  release_ = key;
}

std::string PetStroll::json() const {
  const auto state = [](const OverlayState& it) {
    // Indexed by the value of `shortfall`, so the names must stay in the enum's order.
    static constexpr const char* kShortfalls[] = {
        "none", "no_window", "unsupported_desktop", "no_shape_extension", "recall_key_taken", "cannot_keep_above"};
    return fmt::format(R"({{"on":{},"see_through":{},"click_through":{},"kept_above":{},"shortfall":"{}"}})", it.on,
                       it.see_through, it.click_through, it.kept_above, kShortfalls[static_cast<int>(it.shortfall)]);
  };
  return fmt::format(R"({{"pet_scene":{},"back_in_town":{},"overlay":{},"after":{},"sheets_decoded_on_return":{}}})",
                     visited_, back_.has_value(), state(seen_), back_ ? state(*back_) : "null",
                     texture_stats().sheets_decoded - decoded_before_return_);
}

}  // namespace ink
