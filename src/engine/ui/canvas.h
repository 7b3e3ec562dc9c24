// The root of a tree of widgets, on the screen or in the world.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace ink {

/// Draws everything below it, parents first and children in order. A canvas further down is drawn apart, by its own
/// order. On the screen it is 1920 x 1080 around the origin, and a higher `order` is nearer.
class Canvas : public Renderer {
 public:
  /// Drawn among the sprites, by sorting layer and order. Its object needs a scale of about 0.01.
  bool world = false;

  /// The live canvases from back to front.
  static std::vector<Canvas*> back_to_front();
  /// From the world positions of its objects to the screen.
  Affine to_screen() const;

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;
  bool draws_group() const override { return true; }

 private:
  void on_assembled() override;
  void on_enable() override;
  void on_disable() override;
};

/// Where a widget, or any other object on a canvas, is on the screen. Nothing when it is not shown on one.
std::optional<Vec2> screen_place(const Object& object);

}  // namespace ink
