/*
 * Draws a frame from the live renderers, which enter and leave a per-game list as they are enabled
 * and disabled. Those in view are sorted from back to front, then walked from the front to gather
 * what each has hidden behind it, then drawn from the back with that knowledge. What is hidden is
 * kept per column of the view as a floor, a ceiling and one band between, and may be understated
 * but must not be overstated, or visible pixels would be left out. Screen canvases draw last,
 * through a signal.
 */
#include "engine/render/renderer.h"

#include <ranges>
#include <tuple>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace ink {
namespace {

struct Visible {
  // Sorts from back to front. Depth is negated so that a higher z is drawn earlier, and the id
  // breaks ties so that the order holds from frame to frame.
  std::tuple<int, int, float, std::uint64_t> rank;
  Renderer* renderer;
  DrawContext context;
  Rect bounds;
  /// Of the stage's list of what is hidden.
  size_t hidden = 0;
};

struct Stage {
  std::vector<Renderer*> renderers;
  std::unordered_map<const Object*, const Tint*> tints;
  Signal<DrawList&> drawing_screen;
  /// Kept between frames for their memory.
  std::vector<Visible> visible;
  /// What is hidden behind each renderer that hides something, and the front.
  std::vector<Hidden> hidden;
};

// Each z counts from its parent: a child at 1 under a parent at 2 lies at 3.
float depth_of(const Object& object) {
  float z = 0;
  for (const Object* each = &object; each; each = each->parent()) z += each->z();
  return z;
}

// The nearest ancestor drawn as a group, the object itself included, decides: only a renderer that
// draws groups is kept there.
bool is_left_to_group(const Renderer& renderer) {
  for (const Object* each = &renderer.object(); each; each = each->parent()) {
    if (each->drawn_as_group) return !renderer.draws_group();
  }
  return false;
}

void draw_world(DrawList& list) {
  Stage& stage = per_game<Stage>();
  const Rect view = view_rect();
  stage.visible.clear();
  for (Renderer* renderer : stage.renderers) {
    if (renderer->color.a <= 0 || is_left_to_group(*renderer)) continue;
    guarded(typeid(*renderer), [&] {
      const Affine transform = renderer->object().drawn_transform();
      const Rect bounds = renderer->bounds(transform);
      if (!bounds.overlaps(view)) return;
      stage.visible.push_back(
          {{renderer->sorting_layer.index, renderer->order, -depth_of(renderer->object()), renderer->id()},
           renderer,
           {transform, renderer->color * tint_of(renderer->object()), view},
           bounds});
    });
  }
  std::ranges::sort(stage.visible, {}, &Visible::rank);

  // From the front back, what each renderer need not draw because those in front of it hide it.
  stage.hidden.assign(1, Hidden(view));
  for (Visible& visible : std::views::reverse(stage.visible)) {
    // An index, since adding to the list may move its entries; pointers are taken only once it is
    // complete.
    visible.hidden = stage.hidden.size() - 1;
    // A copy, so that what a renderer paints hides those behind it but not itself.
    Hidden behind = stage.hidden.back();
    guarded(typeid(*visible.renderer), [&] { visible.renderer->hide(behind, visible.context); });
    if (behind != stage.hidden.back()) stage.hidden.push_back(behind);
  }

  list.set_view(world_to_screen());
  for (Visible& visible : stage.visible) {
    Renderer& renderer = *visible.renderer;
    visible.context.hidden = &stage.hidden[visible.hidden];
    if (visible.context.hidden->hides(visible.bounds)) continue;
    list.set_additive(renderer.additive);
    list.set_shows_when_ready(renderer.shows_when_ready);
    guarded(typeid(renderer), [&] { renderer.draw(list, visible.context); });
  }
  // The same list goes on to the screen canvases, so the world's view and blending must not
  // linger.
  list.set_view({});
  list.set_additive(false);
  list.set_shows_when_ready(false);
}

}  // namespace

Hidden::Hidden(const Rect& view) : view_(view) {
  floors_.fill(-std::numeric_limits<float>::infinity());
  ceilings_.fill(std::numeric_limits<float>::infinity());
}

// Takes the lowest floor of every column that the span touches, rounding outwards. With columns 2
// wide from 0, a span from 3 to 7 reads columns 1 to 3. A span outside the view gives infinity,
// which counts as wholly hidden.
float Hidden::below(float left, float right) const {
  const float width = column_width();
  if (!(width > 0) || right <= view_.min.x || left >= view_.max.x) return std::numeric_limits<float>::infinity();
  const int first = std::clamp(to_int(std::floor((left - view_.min.x) / width)), 0, kColumns - 1);
  const int last = std::clamp(to_int(std::ceil((right - view_.min.x) / width)) - 1, first, kColumns - 1);
  return *std::min_element(floors_.begin() + first, floors_.begin() + last + 1);
}

float Hidden::above(float left, float right) const {
  const float width = column_width();
  if (!(width > 0) || right <= view_.min.x || left >= view_.max.x) return -std::numeric_limits<float>::infinity();
  const int first = std::clamp(to_int(std::floor((left - view_.min.x) / width)), 0, kColumns - 1);
  const int last = std::clamp(to_int(std::ceil((right - view_.min.x) / width)) - 1, first, kColumns - 1);
  return *std::max_element(ceilings_.begin() + first, ceilings_.begin() + last + 1);
}

// The part that the bands of all touched columns share: 2 to 6 beside 4 to 9 gives 4 to 6. One
// column without a band leaves none.
Hidden::Band Hidden::between(float left, float right) const {
  const float width = column_width();
  if (!(width > 0) || right <= view_.min.x || left >= view_.max.x) return {};
  const int first = std::clamp(to_int(std::floor((left - view_.min.x) / width)), 0, kColumns - 1);
  const int last = std::clamp(to_int(std::ceil((right - view_.min.x) / width)) - 1, first, kColumns - 1);
  Band common{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  for (int column = first; column <= last; ++column) {
    common = {std::max(common.bottom, middles_[column].bottom), std::min(common.top, middles_[column].top)};
    if (common.empty()) return {};
  }
  return common;
}

// Must follow each change to a column. With the floor at 3, a band from 2 to 5 lifts it to 5 and
// is emptied, which frees the place for another.
void Hidden::settle(int column) {
  Band& middle = middles_[column];
  if (middle.empty()) return;
  float& floor = floors_[column];
  float& ceiling = ceilings_[column];
  if (middle.bottom <= std::max(floor, view_.min.y)) {
    floor = std::max(floor, middle.top);
    middle = {};
  } else if (middle.top >= std::min(ceiling, view_.max.y)) {
    ceiling = std::min(ceiling, middle.bottom);
    middle = {};
  }
}

void Hidden::hide(int column, float top) {
  floors_[column] = std::max(floors_[column], top);
  settle(column);
}

// In a view from 0 to 10 with a band from 4 to 6, hiding 5 to 8 widens the band to 4 to 8. Hiding
// 0 to 4 then sets the floor to 4, which meets the band, and settling lifts it to 8.
void Hidden::hide(int column, float bottom, float top) {
  if (!(bottom < top)) return;
  float& floor = floors_[column];
  float& ceiling = ceilings_[column];
  Band& middle = middles_[column];
  if (bottom <= std::max(floor, view_.min.y)) {
    floor = std::max(floor, top);
  } else if (top >= std::min(ceiling, view_.max.y)) {
    ceiling = std::min(ceiling, bottom);
  } else if (!middle.empty() && bottom <= middle.top && top >= middle.bottom) {
    middle = {std::min(middle.bottom, bottom), std::max(middle.top, top)};
  } else if (top - bottom > middle.top - middle.bottom) {
    // Only one band is kept, so a shorter one that stands apart is forgotten, which costs some
    // drawing but hides nothing wrongly.
    middle = {bottom, top};
  }
  settle(column);
}

// Rounds inwards, unlike the queries, since a column partly covered is not hidden. With columns 2
// wide from 0, a span from 3 to 7 marks only column 2.
void Hidden::hide(float left, float right, float top) {
  const float width = column_width();
  if (!(width > 0)) return;
  const int first = std::max(to_int(std::ceil((left - view_.min.x) / width)), 0);
  const int end = std::min(to_int(std::floor((right - view_.min.x) / width)), kColumns);
  for (int column = first; column < end; ++column) hide(column, top);
}

COMPONENT(Renderer, sorting_layer, order, color, additive, shows_when_ready);
COMPONENT(Tint, color);

void Renderer::on_enable() {
  auto& renderers = per_game<Stage>().renderers;
  slot_ = renderers.size();
  renderers.push_back(this);
}

// The last renderer takes the freed slot and learns its new place, so removal needs no search.
// This changes the list's order, which is harmless because drawing sorts by rank.
void Renderer::on_disable() {
  auto& renderers = per_game<Stage>().renderers;
  renderers[slot_] = renderers.back();
  renderers[slot_]->slot_ = slot_;
  renderers.pop_back();
}

void Tint::on_enable() { per_game<Stage>().tints[&object()] = this; }
void Tint::on_disable() { per_game<Stage>().tints.erase(&object()); }

Color tint_of(const Object& object) {
  const auto& tints = per_game<Stage>().tints;
  Color color;
  if (tints.empty()) return color;
  for (const Object* each = &object; each; each = each->parent()) {
    if (const auto tint = tints.find(each); tint != tints.end()) color = color * tint->second->color;
  }
  return color;
}

Signal<DrawList&>& drawing_screen() { return per_game<Stage>().drawing_screen; }

void draw_frame(DrawList& list) {
  const Camera* camera = main_camera();
  list.clear(camera ? camera->clear_color : Camera::kInk);
  draw_world(list);
  list.hold_still();
  drawing_screen().emit(list);
}

}  // namespace ink
