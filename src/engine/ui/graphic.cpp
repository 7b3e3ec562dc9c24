/*
 * Bridges widgets, measured in pixels, and renderers, measured in units: `kFromPixels` cancels a
 * canvas's `kFromUnits`, so `paint` gets the widget's own pixels.
 */
#include "engine/ui/graphic.h"

#include "engine/render/picture.h"

namespace ink {

namespace {
const Affine kFromPixels{{1 / kPixelsPerUnit, 0}, {0, 1 / kPixelsPerUnit}};
}

Rect Graphic::bounds(const Affine& transform) { return (transform * kFromPixels).bounds(widget().rect()); }

void Graphic::draw(DrawList& list, const DrawContext& context) {
  const LayoutPass pass;
  paint(list, context.transform * kFromPixels, context.color);
}

}  // namespace ink
