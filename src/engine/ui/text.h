// Text in a widget, or in the world.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/typesetting.h"

namespace ink {

/// Wraps at its widget's width, and shrinks when it would not fit. It may hold <color=red>...</color>.
class Text : public Graphic {
 public:
  /// `text` and `term` in content.
  std::string literal, term;
  /// The height of a Chinese character, in pixels.
  float size = 32;
  /// The colour of the outline; transparent for none.
  Color outline{0, 0, 0, 0};
  Anchor align;
  Margins padding;
  /// From one line to the next, in sizes.
  float line_spacing = 1.3f;
  /// Where an automatic width stops growing and wraps instead; 0 for nowhere.
  float max_width = 0;
  bool wrap = true;
  bool shrink = true;
  /// How many code points show, tags not counted; negative for all. The rest keep their places.
  int visible_count = -1;

  /// As shown, tags and all.
  std::string text() const;
  void set_text(std::string_view text);
  /// Shows that term in whatever the language is, until the next set_text.
  void set_term(std::string_view key) { term = key; }

  /// Code points, tags not counted.
  int character_count();
  /// What it needs at its full size, padding included, when wrapped at the widget's width.
  Vec2 preferred_size();
  /// The lines as they are drawn, after any shrinking.
  const SetText& lines();

  void paint(DrawList& list, const Affine& transform, Color tint) override;

 private:
  /// A setting of the present text, kept until it is asked for differently.
  struct Setting {
    std::optional<TextFrame> frame;
    SetText result;
  };

  void on_assembled() override;
  float natural_length(Axis axis) override;
  void refresh_letters();
  const SetText& set_in(Setting& setting, const TextFrame& frame);
  float line_width() const;

  std::string source_;
  std::vector<Letter> letters_;
  Setting unbounded_, wrapped_, fitted_;
};

}  // namespace ink
