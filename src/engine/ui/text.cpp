/*
 * Sets a text and paints it. The literal or the translated term is parsed into letters, and three
 * settings of them are kept: unbounded for the natural width, wrapped for the natural height,
 * fitted for drawing. They are reached through `set_in`, which looks for a changed text or frame
 * first, so nothing has to announce a change.
 */
#include "engine/ui/text.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/render/draw_list.h"
#include "engine/ui/font.h"

namespace ink {

INK_DESCRIBE(Text, describer.inherit<Renderer>(); describer.member("text", &Text::literal), term, size, outline, align,
                                                  padding, line_spacing, max_width, wrap, shrink, visible_count);

void Text::on_assembled() { widget().set_content(kText, this); }

std::string Text::text() const { return term.empty() ? literal : translate(term); }

void Text::set_text(std::string_view text) {
  literal = text;
  // A term left in place would win over the literal.
  term.clear();
}

void Text::refresh_letters() {
  // Compared by content, since both fields are public and a translation can change with the
  // language.
  if (term.empty() ? literal == source_ : translate(term) == source_) return;
  source_ = text();
  letters_ = parse_markup(source_);
  // The frames may well be equal to the next ones asked for, and would then bring back lines that
  // index the old letters.
  for (Setting* setting : {&unbounded_, &wrapped_, &fitted_}) setting->frame.reset();
}

int Text::character_count() {
  refresh_letters();
  return static_cast<int>(letters_.size());
}

const SetText& Text::set_in(Setting& setting, const TextFrame& frame) {
  refresh_letters();
  if (setting.frame != frame) setting = {frame, typeset(letters_, frame)};
  return setting.result;
}

float Text::line_width() const { return widget().width() - padding.total().x; }

float Text::natural_length(Axis axis) {
  TextFrame frame{.size = size, .line_spacing = line_spacing, .wrap = wrap};
  if (axis == kAxisY) {
    // The height depends on the width, so the width below must not ask for the height. The room's
    // height stays unbounded.
    frame.room.x = line_width();
    return set_in(wrapped_, frame).extent.y + padding.total().y;
  }
  if (max_width > 0) frame.room.x = max_width - padding.total().x;
  // The `min` is for lines that overrun: with `wrap` off, a line of 500, a `max_width` of 300 and
  // 20 of padding give min(500, 280) + 20 = 300.
  return std::min(set_in(unbounded_, frame).extent.x, frame.room.x) + padding.total().x;
}

Vec2 Text::preferred_size() { return {natural_length(kAxisX), natural_length(kAxisY)}; }

const SetText& Text::lines() {
  return set_in(fitted_, {size, line_spacing, widget().size() - padding.total(), wrap, shrink});
}

void Text::paint(DrawList& list, const Affine& transform, Color tint) {
  // Comes first, because it also refreshes `letters_`, which the lines index.
  const SetText& set = lines();
  const Rect room = padding.inside(widget().rect());
  const Vec2 gather = align.middle();
  const size_t shown = visible_count < 0 ? letters_.size() : static_cast<size_t>(visible_count);
  const float pitch = set.size * line_spacing;
  // With 160 of room, an extent of 100 and a gather of 0.5, the top lies 30 below the room's; a
  // gather of 1 leaves it at the room's top.
  const float top = room.max.y - (room.size().y - set.extent.y) * (1 - gather.y);

  const auto paint_part = [&](GlyphPart part, const auto& color_of) {
    float baseline = top - pitch / 2 - set.size * kBaselineDrop;
    for (const SetText::Line& line : set.lines) {
      // Uses the width of the full line, so the letters stay put while `visible_count` grows.
      Vec2 pen{room.min.x + (room.size().x - line.width) * gather.x, baseline};
      for (size_t i = line.first; i < std::min(line.end, shown); ++i) {
        const Glyph& glyph = glyph_of(letters_[i].code, set.size, part);
        const Rect place{pen + glyph.extent.min * set.size, pen + glyph.extent.max * set.size};
        if (glyph.texture) list.quad(glyph.texture, transform, place, glyph.uv, color_of(letters_[i]));
        pen.x += advance_of(letters_[i].code) * set.size;
      }
      baseline -= pitch;
    }
  };
  // The outlines of the whole text go first, so that none covers a neighbour's face.
  if (outline.a > 0) {
    paint_part(GlyphPart::outline, [&](const Letter&) { return outline.with_alpha(outline.a * tint.a); });
  }
  paint_part(GlyphPart::face, [&](const Letter& letter) {
    return letter.color ? letter.color->with_alpha(letter.color->a * tint.a) : tint;
  });
}

}  // namespace ink
