// Rows, columns and grids.
#pragma once

#include "engine/ui/widget.h"

namespace ink {

/// Places the widgets of its object's children, in order; those that are switched off, doomed or loose are skipped.
/// Its own widget's automatic size fits them.
class Layout : public Component, public WidgetContent {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  Vec2 gap{};
  Margins padding;
  /// Where the children gather when there is room to spare.
  Anchor align;

  static bool takes_part(const Widget& child);
  /// Brings the children's anchored positions up to date. Reading any of their positions does it.
  void arrange();
  /// The length that it imposes on a child, or kAuto.
  virtual float imposed_length(const Widget& child, Axis axis) const = 0;

 protected:
  Widget& widget() const { return Widget::of(object()); }
  std::vector<Widget*> members() const;
  /// The rectangle of that size that `align` picks inside the padding.
  Rect aligned(Vec2 size) const;

 private:
  void on_assembled() override;
  /// The top left corner of each member.
  virtual std::vector<Vec2> corners(const std::vector<Widget*>& members) const = 0;

  std::uint64_t pass_ = 0;
};

/// One child after another. A child whose anchor stretches across the line is as broad as the line.
class LineLayout : public Layout {
 public:
  float imposed_length(const Widget& child, Axis axis) const override;
  float natural_length(Axis axis) override;

 protected:
  explicit LineLayout(Axis along) : along_(along) {}

 private:
  std::vector<Vec2> corners(const std::vector<Widget*>& members) const override;
  float total_length(const std::vector<Widget*>& members) const;

  Axis along_;
};

/// From left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(kAxisX) {}
};

/// From the top down.
class Column : public LineLayout {
 public:
  Column() : LineLayout(kAxisY) { align = {{0.5f, 1}, {0.5f, 1}}; }
};

/// Equal cells, row by row from the top left.
class Grid : public Layout {
 public:
  Grid() { align = {{0, 1}, {0, 1}}; }

  Vec2 cell{100};
  /// 0 for as many as the widget's width holds.
  int columns = 0;

  float imposed_length(const Widget&, Axis axis) const override { return cell[axis]; }
  float natural_length(Axis axis) override;

 private:
  std::vector<Vec2> corners(const std::vector<Widget*>& members) const override;
  int column_count() const;
  float span(Axis axis, int cells) const;
};

}  // namespace ink
