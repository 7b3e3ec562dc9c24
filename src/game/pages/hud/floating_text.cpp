/*
 * Drives the labels from the pool to the screen. Enabling a copy clears its flags and target and
 * lists it in `LiveNumbers`; the taker then fills it in. On its first late frame it either merges
 * into a live number and returns to the pool, or is placed clear of the HUD. Later frames repaint
 * it, which is how a merged sum comes to show.
 */
#include "game/pages/hud/floating_text.h"

#include <charconv>
#include <optional>

#include "engine/content/describe.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/pages/hud/clear_of_hud.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

struct LiveNumbers {
  std::vector<伤害文本*> all;
};

// Nothing unless the whole text is an integer that fits: "12" gives 12, but "12!", "+12" and an
// empty text give none.
std::optional<int> number_in(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void 伤害文本::on_enable() {
  是否角色受伤 = 是否暴击 = placed_ = false;
  目标 = nullptr;
  per_game<LiveNumbers>().all.push_back(this);
}

void 伤害文本::on_disable() { std::erase(per_game<LiveNumbers>().all, this); }

bool 伤害文本::joined_another() {
  const auto mine = number_in(文本);
  if (!目标 || !mine) return false;
  for (伤害文本* other : per_game<LiveNumbers>().all) {
    const bool alike = other != this && other->placed_ && other->目标 == 目标 && other->是否暴击 == 是否暴击 &&
                       other->是否角色受伤 == 是否角色受伤;
    if (!alike || game_time() - other->shown_at_ > 合并时间) continue;
    const auto theirs = number_in(other->文本);
    if (!theirs) continue;
    // `shown_at_` stays as it was: with a window of 0.3, blows at 0 and 0.2 share a number, and
    // one at 0.4 starts another.
    other->文本 = to_text(*theirs + *mine);
    return true;
  }
  return false;
}

// Late, so that a reused copy is never drawn with its last text.
void 伤害文本::on_late_frame() {
  if (!placed_ && joined_another()) return 对象池::返回(池::伤害文本, &object());
  伤害文本显示->set_text(文本);
  伤害文本显示->color = 是否角色受伤 ? 角色受伤颜色 : 是否暴击 ? 暴击颜色 : 颜色;
  const float scale = 是否暴击 && !是否角色受伤 ? 暴击缩放 : 1;
  object().set_local_scale({scale, scale});
  if (std::exchange(placed_, true)) return;
  shown_at_ = game_time();
  // Where it first shows, at its largest, and as high as it climbs.
  Text& text = *伤害文本显示;
  Rect path = text.bounds(text.object().transform());
  path.max.y += rise;
  const Affine to_screen = world_to_screen();
  object().translate(clear_of(to_screen.bounds(path), hud_panels()) / length(to_screen.x));
}

void 物体提示::刷新文本(int 数量) { 数量文本->set_text("X" + to_text(数量)); }

COMPONENT(伤害文本, 伤害文本显示, 文本, 颜色, 角色受伤颜色, 暴击颜色, 暴击缩放, rise, 目标, 合并时间);
COMPONENT(物体提示, 数量文本);

}  // namespace ink
