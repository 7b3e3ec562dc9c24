// A rectangle placed by anchors in the rectangle of its parent. Lengths are canvas pixels, and y is up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace ink {

class Layout;

enum Axis { kAxisX, kAxisY };

/// A length that follows the content: the children of a layout, else the text, else the picture.
inline constexpr float kAuto = -1;

/// In content, [width, height] or one number for both; either may be `auto`.
struct WidgetSize {
  Vec2 pixels{kAuto};
};

/// A part of a rectangle, from (0, 0) at its bottom left to (1, 1). In content, a name: top_left, fill, fill_x...
struct Anchor {
  Vec2 min{0.5f}, max{0.5f};

  Vec2 middle() const { return (min + max) * 0.5f; }
  bool stretches(Axis axis) const { return min[axis] != max[axis]; }
};

/// In content, one number, [x, y] or [left, top, right, bottom].
struct Margins {
  /// Left and bottom; right and top.
  Vec2 low{}, high{};

  Vec2 total() const { return low + high; }
  Rect inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

/// What gives a widget its automatic size.
class WidgetContent {
 public:
  /// In order of precedence.
  enum Kind { kLayout, kText, kImage, kKindCount };
  /// A height may depend on the widget's width, but never the reverse.
  virtual float natural_length(Axis axis) = 0;

 protected:
  ~WidgetContent() = default;
};

/// Its size and its object's position are current whenever they are read, active or not.
/// Every other component of this folder brings a Widget with it.
class Widget final : public Component, private PoseDriver {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  /// The object's widget, added now if it has none.
  static Widget& of(Object& object);
  /// Null when it has none.
  static Widget* find(const Object& object);

  Anchor anchor;
  /// The point of the rectangle that is the object's position. Without one, the middle of the anchor.
  std::optional<Vec2> pivot;
  /// `size` in content. A stretching anchor or a grid overrules it.
  WidgetSize wanted_size;
  /// Between the anchor and the widget.
  Margins margins;
  /// The parent's layout leaves it to its anchor.
  bool loose = false;
  /// The pointer reaches nothing behind it. Controls always block.
  bool blocks = false;
  /// Its children neither show nor take the pointer outside it.
  bool clips = false;
  /// A page's dimmed backdrop over the screen, beneath which the room may show as it stood when the page came up.
  bool holds_room = false;

  /// Only drawn, on it and all below it: pixels of growth, a colour to multiply by, and light on its own picture.
  float swell = 0;
  Color shade;
  float glow = 0;

  /// From the anchor to the pivot: `at` in content.
  Vec2 anchored_position() const { return anchored_; }
  void set_anchored_position(Vec2 position) { anchored_ = position; }
  void set_anchored_y(float y) { anchored_.y = y; }

  float width() const { return length(kAxisX); }
  float height() const { return length(kAxisY); }
  Vec2 size() const;
  void set_size(Vec2 size) { wanted_size.pixels = size; }
  void set_width(float width) { wanted_size.pixels.x = std::max(width, 0.0f); }
  void set_height(float height) { wanted_size.pixels.y = std::max(height, 0.0f); }

  /// In its object's own space.
  Rect rect() const;
  /// In the world, which on a screen canvas is the screen.
  Rect world_rect() const;
  /// Takes the place and the size of another widget, whatever their parents and pivots: for a selection frame.
  void cover(const Widget& other);

  float length(Axis axis) const;
  /// The wanted length, or else the content's. It does not depend on what the parent allows.
  float preferred_length(Axis axis) const;
  Vec2 pivot_point() const { return pivot.value_or(anchor.middle()); }
  void set_content(WidgetContent::Kind kind, WidgetContent* content) { contents_[kind] = content; }

 private:
  void on_assembled() override;
  void refresh_pose() override;
  void position_written() override;

  /// The nearest widget above; objects without one pass their parent's rectangle on.
  const Widget* frame() const;
  /// The layout that places it, if any.
  Layout* arranger() const;
  Vec2 anchor_position() const;
  float work_out_length(Axis axis) const;

  Vec2 anchored_{};
  std::array<WidgetContent*, WidgetContent::kKindCount> contents_{};
  mutable Vec2 known_size_{};
  mutable std::array<std::uint64_t, 2> size_pass_{};
  std::uint64_t pose_pass_ = 0;
};

/// While one exists, sizes and places are worked out once and remembered, so nothing may change them meanwhile.
class LayoutPass {
 public:
  LayoutPass() {
    if (depth_++ == 0) ++number_;
  }
  ~LayoutPass() { --depth_; }
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;

  /// True the first time that `stamp` is shown to this pass.
  bool first_visit(std::uint64_t& stamp) const { return std::exchange(stamp, number_) != number_; }

 private:
  static inline int depth_ = 0;
  static inline std::uint64_t number_ = 0;
};

void read_field(const Node& node, WidgetSize& size, const ReadContext&);
void read_field(const Node& node, Anchor& anchor, const ReadContext&);
void read_field(const Node& node, Margins& margins, const ReadContext&);
/// A reference to a widget gives its object one.
void read_field(const Node& node, Handle<Widget>& widget, const ReadContext& context);

}  // namespace ink
