// What images and texts share.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace ink {

/// Fills its widget. Outside any canvas it is drawn in the world like a sprite, at 100 pixels to the unit.
class Graphic : public Renderer, protected WidgetContent {
 public:
  Widget& widget() const { return Widget::of(object()); }

  Rect bounds(const Affine& transform) final;
  void draw(DrawList& list, const DrawContext& context) final;
  /// `transform` starts from the widget's pixels.
  virtual void paint(DrawList& list, const Affine& transform, Color tint) = 0;
};

}  // namespace ink
