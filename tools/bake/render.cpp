// Each picture is a document of its own, just large enough: librsvg clips filters and group opacity to the viewport,
// and their cost grows with it.
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "picture.h"

namespace bake {
namespace {

/// Texels drawn around a picture with filters, which spread paint and read what lies beyond a box's edge.
constexpr int kFilterMargin = 24;
constexpr int kPlainMargin = 2;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(const Drawing& drawing, std::string_view why) {
  throw ContentError(drawing.line, fmt::format("'{}' {}", drawing.id, why));
}

Document open(const Drawing& drawing, Box view) {
  const std::string text = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
      R"(preserveAspectRatio="none">{}</svg>)",
      view.left, view.top, view.width, view.height, drawing.svg);
  g_autoptr(GError) error = nullptr;
  Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                    g_object_unref);
  if (!document) fail(drawing, fmt::format("cannot be read: {}", error->message));
  return document;
}

/// The bounds of the shapes and their strokes, before filters and clips.
Box measure(const Drawing& drawing) {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(open(drawing, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr,
                                          &error)) {
    fail(drawing, fmt::format("cannot be measured: {}", error->message));
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

Texel straighten(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return std::uint8_t(std::min(255u, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

/// Paints `view` onto `width` by `height` texels, and `margin` more on every side.
Picture paint(const Drawing& drawing, Box view, double width, double height, int margin) {
  if (!(std::max(width, height) + 2 * margin <= kMaxTextureSide)) fail(drawing, "is too large: give it a data-scale");
  const double margin_x = margin * view.width / width, margin_y = margin * view.height / height;
  Picture picture{Image(int(width) + 2 * margin, int(height) + 2 * margin),
                  {view.left - margin_x, view.top - margin_y, view.width + 2 * margin_x, view.height + 2 * margin_y}};
  Image& image = picture.image;

  std::vector<std::uint32_t> pixels(std::size_t(image.width()) * image.height());
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width(), image.height(), image.width() * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_document(open(drawing, picture.extent).get(), canvas.get(), &viewport, &error)) {
    fail(drawing, fmt::format("cannot be drawn: {}", error->message));
  }
  cairo_surface_flush(surface.get());
  std::ranges::transform(pixels, &image.at(0, 0), straighten);
  return picture;
}

Picture render_boxed(const Drawing& drawing, Box box, int margin) {
  const double width = std::max(1.0, std::round(box.width * drawing.scale));
  const double height = std::max(1.0, std::round(box.height * drawing.scale));
  const Picture picture = paint(drawing, box, width, height, margin);
  return {picture.image.cut({margin, margin, int(width), int(height)}), box};
}

Picture render_trimmed(const Drawing& drawing, int margin) {
  const double scale = drawing.scale;
  const Box ink = measure(drawing);
  const double left = std::floor(ink.left * scale), top = std::floor(ink.top * scale);
  const double width = std::ceil(ink.width * scale) + 1, height = std::ceil(ink.height * scale) + 1;

  // How far a filter spreads shows only in the result: widen the margin until no paint touches the border.
  for (;; margin *= 3) {
    const auto [image, view] =
        paint(drawing, {left / scale, top / scale, width / scale, height / scale}, width, height, margin);
    const Region painted = image.painted();
    if (painted.width == 0) fail(drawing, "paints nothing: an empty picture needs a data-box");
    const Region kept = painted.grown(1);  // A clear rim keeps the outline smooth when the picture turns.
    if (kept.x < 0 || kept.y < 0 || kept.x + kept.width > image.width() || kept.y + kept.height > image.height()) {
      continue;
    }
    return {
        image.cut(kept),
        {(left - margin + kept.x) / scale, (top - margin + kept.y) / scale, kept.width / scale, kept.height / scale}};
  }
}

}  // namespace

Picture render(const Drawing& drawing) {
  const int margin = drawing.svg.find("filter") == std::string::npos ? kPlainMargin : kFilterMargin;
  return drawing.box ? render_boxed(drawing, *drawing.box, margin) : render_trimmed(drawing, margin);
}

}  // namespace bake
