// The base of everything that is drawn in the world, and the drawing of a whole frame.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ink {

class DrawList;

/// How far up from the bottom of the view, and how far down from its top, the renderers in front of one paint every
/// pixel opaquely, in columns across the view, and the tallest band between the two that they paint so too: what lies
/// beyond need not be drawn.
class Hidden {
 public:
  static constexpr int kColumns = 384;

  /// Heights from `bottom` to `top`, none when `top` is not above `bottom`.
  struct Band {
    float bottom = 0, top = 0;
    bool empty() const { return !(bottom < top); }
    bool operator==(const Band&) const = default;
  };

  explicit Hidden(const Rect& view);

  const Rect& view() const { return view_; }
  float column_width() const { return view_.size().x / kColumns; }
  /// The height below which every pixel from `left` to `right` is hidden.
  float below(float left, float right) const;
  /// That of one column, counted from the left.
  float below(int column) const { return floors_[column]; }
  /// The height above which every pixel from `left` to `right` is hidden.
  float above(float left, float right) const;
  float above(int column) const { return ceilings_[column]; }
  /// The band in mid-air in which every pixel from `left` to `right` is hidden.
  Band between(float left, float right) const;
  Band between(int column) const { return middles_[column]; }
  bool hides(const Rect& rect) const {
    return rect.max.y <= below(rect.min.x, rect.max.x) || rect.min.y >= above(rect.min.x, rect.max.x);
  }
  /// Every pixel from `left` to `right` below `top` is painted opaquely.
  void hide(float left, float right, float top);
  /// Every pixel of one column, counted from the left, below `top` is painted opaquely.
  void hide(int column, float top);
  /// Every pixel of one column from `bottom` to `top` is painted opaquely: that hides more wherever it meets what is
  /// hidden already from the bottom of the view, or from its top, and is kept in mid-air otherwise, if it is the
  /// tallest there.
  void hide(int column, float bottom, float top);

  bool operator==(const Hidden& other) const {
    return floors_ == other.floors_ && ceilings_ == other.ceilings_ && middles_ == other.middles_;
  }

 private:
  /// Whatever meets what is hidden from the bottom or the top is hidden from there.
  void settle(int column);

  Rect view_;
  std::array<float, kColumns> floors_, ceilings_;
  std::array<Band, kColumns> middles_;
};

struct DrawContext {
  /// From the object's space to the world, where it is seen.
  Affine transform;
  /// The renderer's colour under every Tint above it.
  Color color;
  /// The part of the world that is on screen.
  Rect view;
  /// What the renderers in front hide; null for nothing.
  const Hidden* hidden = nullptr;
};

/// Drawn while it is live: by sorting layer, then order, then z (higher first), then creation.
/// A subclass is described with COMPONENT_OF(Class, Renderer, ...).
class Renderer : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  SortingLayer sorting_layer;
  int order = 0;
  Color color;
  bool additive = false;
  /// What it draws may first show a few frames late: a frame that would wait for a sheet of its pictures to be decoded
  /// leaves it out instead, while the sheet is decoded behind the scenes. For what appears where a late start cannot be
  /// seen.
  bool shows_when_ready = false;

  /// A rectangle in the world around all that it would draw. It is not drawn while that is out of view.
  virtual Rect bounds(const Affine& transform) = 0;
  /// The list takes world coordinates, and its blending is already set. Change no object here.
  virtual void draw(DrawList& list, const DrawContext& context) = 0;
  /// Adds to `hidden` what it paints opaquely, if it can tell cheaply. The context is as for draw, but for `hidden`.
  virtual void hide(Hidden&, const DrawContext&) const {}
  /// It is the one that draws its object's group.
  virtual bool draws_group() const { return false; }

 protected:
  /// An override must call these.
  void on_enable() override;
  void on_disable() override;

 private:
  /// Its place among the live renderers.
  size_t slot_ = 0;
};

/// Fades or tints everything on its object and below it.
class Tint : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  Color color;

 private:
  void on_enable() override;
  void on_disable() override;
};

/// The product of the Tints on an object and its ancestors.
Color tint_of(const Object& object);

/// Fires after the world is drawn, with the list in screen coordinates: the moment for screen canvases.
Signal<DrawList&>& drawing_screen();

/// Replaces the list's contents with what the player sees now.
void draw_frame(DrawList& list);

}  // namespace ink
