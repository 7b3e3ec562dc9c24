/*
 * Walks the objects below a canvas and draws them into a draw list, handing transform and colour
 * down from parent to child. Enabled canvases stand in one list per game, which `back_to_front`
 * copies and sorts. Those on the screen are drawn from it when the screen is drawn, while those in
 * the world go through `Renderer`. Both end in `Canvas::draw`, where `Painter` works in the
 * canvas's pixels and converts to units for the renderers.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"

namespace ink {

COMPONENT_OF(Canvas, Renderer, world);

namespace {

const Affine kFromUnits{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}};

struct LiveCanvases : Tracked {
  LiveCanvases() { drawing_screen().subscribe(this, &LiveCanvases::draw_screen); }

  void draw_screen(DrawList& list) {
    for (Canvas* canvas : Canvas::back_to_front()) {
      if (canvas->world) continue;
      const Object& object = canvas->object();
      canvas->draw(list, {object.drawn_transform(), canvas->color * tint_of(object), kScreenRect});
    }
  }

  std::vector<Canvas*> all;
};

/// Grows a widget about its middle by that many pixels on its longer side.
Affine swelling(const Widget& widget) {
  // At a `swell` of 10, a widget of 200 x 100 gets a scale of 1.05 and becomes 210 x 105. The
  // shift by `center * (1 - scale)` keeps its middle in place, and the floor of 1 avoids dividing
  // by zero when it has no size.
  const Rect rect = widget.rect();
  const float scale = 1 + widget.swell / std::max({rect.size().x, rect.size().y, 1.0f});
  return Affine::of(rect.center() * (1 - scale), 0, Vec2(scale));
}

/// Draws the objects of one canvas.
struct Painter {
  DrawList& list;
  Rect view;
  /// On the screen, over the world.
  bool on_screen = false;

  void paint(const Object& object, Affine transform, Color color) {
    const Widget* widget = Widget::find(object);
    if (widget) {
      color = color * widget->shade;
      if (widget->swell != 0) transform = transform * swelling(*widget);
    }
    // Alpha multiplies on the way down, so nothing below a clear object could show either, and the
    // whole branch is skipped.
    if (color.a <= 0) return;
    paint_renderers(object, transform, color, widget ? widget->glow : 0);
    // A page over the game: what it shows lies over its backdrop, which is still while the game is, or while the
    // backdrop holds the room.
    if (on_screen && widget && widget->blocks && transform.bounds(widget->rect()).contains(kScreenRect)) {
      widget->holds_room ? list.hold_room_still() : list.hold_still();
    }

    // Narrowed to a clipping widget for its children, then put back so that siblings painted later
    // are not culled by it.
    const Rect outer_view = view;
    const bool clips = widget && widget->clips;
    if (clips) list.push_clip(view = transform.bounds(widget->rect()));
    for (const Object* child : object.child_span()) {
      if (child->active() && !child->drawn_as_group) paint_child(*child, transform, color);
    }
    if (clips) list.pop_clip();
    view = outer_view;
  }

  void paint_child(const Object& child, const Affine& parent, Color color) {
    Affine transform = parent * Affine::of(child.local_position(), child.local_rotation(), child.local_scale());
    transform.origin += child.shake_offset;
    const Tint* tint = child.get<Tint>();
    const bool live = tint && tint->live();
    // A panel fading in or out on the screen fades as one.
    const bool fades = on_screen && live && tint->color.a < 1 && list.begin_fade(color.a * tint->color.a);
    paint(child, transform, live ? color * tint->color : color);
    if (fades) list.end_fade();
  }

  void paint_renderers(const Object& object, const Affine& transform, Color color, float glow) {
    const Affine in_units = transform * kFromUnits;
    for (Component* component : object.components()) {
      auto* renderer = dynamic_cast<Renderer*>(component);
      // A canvas is itself a renderer on the object that `paint` starts from: without the
      // `draws_group` test it would call `Canvas::draw` from within itself without end.
      if (!renderer || !renderer->live() || renderer->draws_group()) continue;
      const Color own = color * renderer->color;
      if (own.a <= 0 || !renderer->bounds(in_units).overlaps(view)) continue;
      list.set_additive(renderer->additive);
      renderer->draw(list, {in_units, own, view});
      // A second, additive pass: an own alpha of 0.8 with a glow of 0.5 adds the image again at
      // 0.4.
      if (glow > 0 && dynamic_cast<Image*>(renderer)) {
        list.set_additive(true);
        renderer->draw(list, {in_units, own.with_alpha(own.a * glow), view});
      }
    }
  }
};

}  // namespace

std::vector<Canvas*> Canvas::back_to_front() {
  std::vector<Canvas*> canvases = per_game<LiveCanvases>().all;
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
    // False sorts before true, so a world canvas of order 50 still lies behind a screen canvas of
    // order 0. The id settles ties, so equal orders do not swap places between frames.
    return std::tuple(!canvas->world, canvas->world ? canvas->sorting_layer.index : 0, canvas->order, canvas->id());
  });
  return canvases;
}

void Canvas::on_assembled() {
  // Makes `paint` and `top_blocker` pass over this canvas when they come down from one above it.
  object().drawn_as_group = true;
  Widget& widget = Widget::of(object());
  if (!world && widget.wanted_size.pixels == Vec2(kAuto)) widget.set_size(kScreenSize);
}

void Canvas::on_enable() {
  per_game<LiveCanvases>().all.push_back(this);
  if (world) Renderer::on_enable();
}

void Canvas::on_disable() {
  std::erase(per_game<LiveCanvases>().all, this);
  if (world) Renderer::on_disable();
}

Affine Canvas::to_screen() const { return world ? world_to_screen() : Affine(); }

Rect Canvas::bounds(const Affine& transform) {
  // Its children may lie outside its widget, so allow them a screen's worth of pixels.
  const Rect rect = Widget::of(object()).rect();
  return transform.bounds({rect.min + kScreenRect.min, rect.max + kScreenRect.max});
}

void Canvas::draw(DrawList& list, const DrawContext& context) {
  const LayoutPass pass;
  Painter{list, context.view, !world}.paint(object(), context.transform, context.color);
  list.set_additive(false);
}

std::optional<Vec2> screen_place(const Object& object) {
  const Canvas* canvas = object.get_in_parents<Canvas>();
  if (!canvas || !canvas->live() || !object.active()) return {};
  const Widget* widget = Widget::find(object);
  return canvas->to_screen().point(widget ? widget->world_rect().center() : object.position());
}

}  // namespace ink
