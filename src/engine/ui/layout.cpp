/*
 * Works out where a layout's children go and how long the layout itself would like to be.
 * `arrange` collects the members, has the subclass turn them into top left corners, and writes
 * those as anchored positions. The natural lengths serve the widget's automatic size and use the
 * same members and gaps, so the two results agree.
 */
#include "engine/ui/layout.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT(Layout, gap, padding, align);
COMPONENT_OF(Row, Layout);
COMPONENT_OF(Column, Layout);
COMPONENT_OF(Grid, Layout, cell, columns);

void Layout::on_assembled() { widget().set_content(kLayout, this); }

bool Layout::takes_part(const Widget& child) {
  const Object& object = child.object();
  // A child that is only doomed with its parent keeps its place for the last frame.
  return !child.loose && object.active_self() && (!object.doomed() || object.parent()->doomed());
}

std::vector<Widget*> Layout::members() const {
  std::vector<Widget*> members;
  for (const Object* child : object().child_span()) {
    Widget* member = Widget::find(*child);
    if (member && takes_part(*member)) members.push_back(member);
  }
  return members;
}

Rect Layout::aligned(Vec2 size) const {
  const Rect room = padding.inside(widget().rect());
  // The spare room is shared out by `align`: 300 of room, 100 of size and a middle of 0.5 put the
  // corner 100 in. A size beyond the room makes the spare negative, and the overflow is shared the
  // same way.
  const Vec2 corner = room.min + (room.size() - size) * align.middle();
  return {corner, corner + size};
}

void Layout::arrange() {
  const LayoutPass pass;
  // Reading any child's position comes here, so a repeated call within the pass must not place
  // them all again.
  if (!pass.first_visit(pass_)) return;
  const std::vector<Widget*> children = members();
  const std::vector<Vec2> places = corners(children);
  for (size_t i = 0; i < children.size(); ++i) {
    const Rect rect = children[i]->rect();
    // The rect is measured from the child's pivot. A 100 by 40 child with its pivot in the middle
    // has its top left at (-50, 20), so a place of (0, 0) gives (50, -20).
    children[i]->set_anchored_position(places[i] - Vec2(rect.min.x, rect.max.y));
  }
}

float LineLayout::imposed_length(const Widget& child, Axis axis) const {
  if (axis == along_ || !child.anchor.stretches(axis)) return kAuto;
  // Held at 0, because the child takes a negative length to mean that none is imposed.
  return std::max(widget().length(axis) - padding.total()[axis], 0.0f);
}

float LineLayout::total_length(const std::vector<Widget*>& members) const {
  // Starts one gap short, as the last member has none after it: three of 50 with a gap of 10 give
  // -10 + 3 * 60 = 170.
  float total = members.empty() ? 0 : -gap[along_];
  for (const Widget* member : members) total += member->length(along_) + gap[along_];
  return total;
}

float LineLayout::natural_length(Axis axis) {
  if (axis == along_) return total_length(members()) + padding.total()[axis];
  float broadest = 0;
  // Not `length`: that of a stretched child is taken from this widget's, which is being worked out
  // here.
  for (const Widget* member : members()) broadest = std::max(broadest, member->preferred_length(axis));
  return broadest + padding.total()[axis];
}

std::vector<Vec2> LineLayout::corners(const std::vector<Widget*>& members) const {
  const float total = total_length(members);
  const Vec2 forward = along_ == kAxisX ? kRight : kDown;
  std::vector<Vec2> corners;
  float travelled = 0;
  for (const Widget* member : members) {
    Vec2 strip_size = member->size();
    // Aligned as if it were as long as the whole line, so that the members share one start along
    // it but settle across it by their own breadth.
    strip_size[along_] = total;
    const Rect strip = aligned(strip_size);
    corners.push_back(Vec2(strip.min.x, strip.max.y) + forward * travelled);
    travelled += member->length(along_) + gap[along_];
  }
  return corners;
}

int Grid::column_count() const {
  if (columns > 0) return columns;
  // The extra gap stands for the one that the last column lacks: 320 of room, cells of 100 and a
  // gap of 10 give 330 / 110 = 3. At least 1, since others divide by it.
  return std::max(to_int((widget().width() - padding.total().x + gap.x) / (cell.x + gap.x)), 1);
}

float Grid::span(Axis axis, int cells) const { return cells > 0 ? cells * (cell[axis] + gap[axis]) - gap[axis] : 0; }

float Grid::natural_length(Axis axis) {
  const int count = static_cast<int>(members().size());
  // An automatic width must not ask `column_count`, which reads that same width.
  if (axis == kAxisX) return span(axis, columns > 0 ? columns : count) + padding.total().x;
  return span(axis, (count + column_count() - 1) / column_count()) + padding.total().y;
}

std::vector<Vec2> Grid::corners(const std::vector<Widget*>& members) const {
  const int count = static_cast<int>(members.size());
  const int across = column_count();
  // Counts only the columns in use, so two children in a grid of five are aligned as a block of
  // two. Rows round up: 7 children in 3 columns take 3.
  const Rect block = aligned({span(kAxisX, std::min(across, count)), span(kAxisY, (count + across - 1) / across)});
  std::vector<Vec2> corners;
  for (int i = 0; i < count; ++i) {
    corners.push_back(Vec2(block.min.x, block.max.y) + Vec2(i % across, -(i / across)) * (cell + gap));
  }
  return corners;
}

}  // namespace ink
