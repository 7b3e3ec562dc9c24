#include "engine/render/renderer.h"

#include <tuple>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace ink {
namespace {

struct Visible {
  std::tuple<int, int, float, std::uint64_t> rank;
  Renderer* renderer;
  Affine transform;
};

struct Stage {
  std::vector<Renderer*> renderers;
  std::unordered_map<const Object*, const Tint*> tints;
  Signal<DrawList&> drawing_screen;
  /// Kept between frames for its memory.
  std::vector<Visible> visible;
};

float depth_of(const Object& object) {
  float z = 0;
  for (const Object* each = &object; each; each = each->parent()) z += each->z();
  return z;
}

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
      if (!renderer->bounds(transform).overlaps(view)) return;
      stage.visible.push_back(
          {{renderer->sorting_layer.index, renderer->order, -depth_of(renderer->object()), renderer->id()},
           renderer,
           transform});
    });
  }
  std::ranges::sort(stage.visible, {}, &Visible::rank);

  list.set_view(world_to_screen());
  for (const Visible& visible : stage.visible) {
    Renderer& renderer = *visible.renderer;
    list.set_additive(renderer.additive);
    guarded(typeid(renderer), [&] {
      renderer.draw(list, {visible.transform, renderer.color * tint_of(renderer.object()), view});
    });
  }
  list.set_view({});
  list.set_additive(false);
}

}  // namespace

COMPONENT(Renderer, sorting_layer, order, color, additive);
COMPONENT(Tint, color);

void Renderer::on_enable() {
  auto& renderers = per_game<Stage>().renderers;
  slot_ = renderers.size();
  renderers.push_back(this);
}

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
  drawing_screen().emit(list);
}

}  // namespace ink
