/*
 * Works out the size and position of widgets when they are asked for. A length comes from the
 * parent's layout, from stretching over the nearest widget above, or from the wanted size or the
 * contents, and is kept for the layout pass. A position is the anchor's place plus `anchored_`:
 * `refresh_pose` drives that sum into the object, and `position_written` works back from a written
 * position to the offset.
 */
#include "engine/ui/widget.h"

#include "engine/content/describe.h"
#include "engine/ui/layout.h"

namespace ink {

namespace {

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

constexpr float kMid = 0.5f;
const NamedAnchor kAnchors[] = {
    {"center", {{kMid, kMid}, {kMid, kMid}}}, {"left", {{0, kMid}, {0, kMid}}},
    {"right", {{1, kMid}, {1, kMid}}},        {"top", {{kMid, 1}, {kMid, 1}}},
    {"bottom", {{kMid, 0}, {kMid, 0}}},       {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},          {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill_x", {{0, kMid}, {1, kMid}}},       {"fill_y", {{kMid, 0}, {kMid, 1}}},
    {"fill_top", {{0, 1}, {1, 1}}},           {"fill_bottom", {{0, 0}, {1, 0}}},
    {"fill_left", {{0, 0}, {0, 1}}},          {"fill_right", {{1, 0}, {1, 1}}},
};

float read_length(const Node& node) { return node.text() == "auto" ? kAuto : node.number(); }

}  // namespace

void read_field(const Node& node, WidgetSize& size, const ReadContext&) {
  if (node.is_scalar()) {
    size.pixels = Vec2(read_length(node));
    return;
  }
  if (node.items().size() != 2) node.fail("expected [width, height]");
  size.pixels = {read_length(node.items()[0]), read_length(node.items()[1])};
}

void read_field(const Node& node, Anchor& anchor, const ReadContext&) {
  std::string names;
  for (const NamedAnchor& each : kAnchors) {
    if (each.name == node.text()) return void(anchor = each.anchor);
    names.append(" ").append(each.name);
  }
  node.fail("expected one of:" + names);
}

void read_field(const Node& node, Margins& margins, const ReadContext&) {
  if (node.is_list() && node.items().size() == 4) {
    const auto& sides = node.items();
    // The list runs left, top, right, bottom, but `low` holds left and bottom: [1, 2, 3, 4] gives
    // low (1, 4) and high (3, 2).
    margins = {{sides[0].number(), sides[3].number()}, {sides[2].number(), sides[1].number()}};
  } else {
    margins.low = margins.high = read_as<Vec2>(node);
  }
}

void read_field(const Node& node, Handle<Widget>& widget, const ReadContext& context) {
  Object* object = detail::resolve_object(node, context);
  // An object without a widget is given one here.
  widget = object ? &Widget::of(*object) : nullptr;
}

INK_DESCRIBE(Widget, describer.member("size", &Widget::wanted_size), anchor, pivot, margins, loose, blocks, clips,
             holds_room);

// The cast relies on widgets being the only pose drivers.
Widget* Widget::find(const Object& object) { return static_cast<Widget*>(object.pose_driver()); }

Widget& Widget::of(Object& object) {
  if (Widget* widget = find(object)) return *widget;
  // One that is still being assembled does not drive the pose yet.
  if (Widget* widget = object.get<Widget>()) return *widget;
  return object.add<Widget>();
}

void Widget::on_assembled() {
  // A second widget on the same object leaves the first in charge.
  if (find(object())) return;
  // Read before the widget takes over, so that a position set earlier lives on as the offset from
  // the anchor.
  anchored_ = object().local_position();
  object().set_pose_driver(this);
}

const Widget* Widget::frame() const {
  for (Object* above = object().parent(); above; above = above->parent()) {
    if (const Widget* widget = find(*above)) return widget;
  }
  return nullptr;
}

Layout* Widget::arranger() const {
  const Object* parent = object().parent();
  // Only the direct parent can arrange a widget, whereas `frame` looks past objects that have
  // none.
  const Widget* holder = parent ? find(*parent) : nullptr;
  if (!holder || !holder->contents_[WidgetContent::kLayout] || !Layout::takes_part(*this)) return nullptr;
  return static_cast<Layout*>(holder->contents_[WidgetContent::kLayout]);
}

float Widget::preferred_length(Axis axis) const {
  // A negative length means automatic, and the first content present then decides alone.
  if (wanted_size.pixels[axis] >= 0) return wanted_size.pixels[axis];
  for (WidgetContent* content : contents_) {
    if (content) return content->natural_length(axis);
  }
  return 0;
}

float Widget::work_out_length(Axis axis) const {
  if (const Layout* layout = arranger()) {
    const float imposed = layout->imposed_length(*this, axis);
    return imposed >= 0 ? imposed : preferred_length(axis);
  }
  const Widget* outer = anchor.stretches(axis) ? frame() : nullptr;
  // A frame of 400 with margins of 20 on both sides leaves 360. Without a frame, a stretched
  // widget falls back to its preferred length.
  return outer ? std::max(outer->length(axis) - margins.total()[axis], 0.0f) : preferred_length(axis);
}

float Widget::length(Axis axis) const {
  const LayoutPass pass;
  // The visit is marked before the work starts, so a length that leads back to itself within the
  // pass gets the last known value.
  if (pass.first_visit(size_pass_[axis])) known_size_[axis] = work_out_length(axis);
  return known_size_[axis];
}

Vec2 Widget::size() const {
  const LayoutPass pass;
  return {width(), height()};
}

Rect Widget::rect() const {
  const Vec2 extent = size();
  // The origin is the pivot: 100 by 40 with a pivot of (0.5, 0) spans (-50, 0) to (50, 40).
  const Vec2 corner = -extent * pivot_point();
  return {corner, corner + extent};
}

Rect Widget::world_rect() const {
  const LayoutPass pass;
  return object().transform().bounds(rect());
}

Vec2 Widget::anchor_position() const {
  const Widget* outer = frame();
  // A layout writes the whole position into `anchored_`, so an anchor's share would count twice.
  if (!outer || arranger()) return {};
  const Rect area = margins.inside(outer->rect());
  // The pivot picks its own share of the stretch, so the widget covers the area wherever its pivot
  // is: over 400, a pivot of 0.25 stands at 100, with the rect from -100 to 300 around it. Where
  // the anchor does not stretch, the pivot drops out.
  return area.min + area.size() * (anchor.min + (anchor.max - anchor.min) * pivot_point());
}

void Widget::refresh_pose() {
  const LayoutPass pass;
  if (!pass.first_visit(pose_pass_)) return;
  // Must come before the position is driven, since arranging rewrites `anchored_`.
  if (Layout* layout = arranger()) layout->arrange();
  object().drive_local_position(anchor_position() + anchored_);
}

void Widget::position_written() {
  const LayoutPass pass;
  // Counts as refreshed, so that reading the position back does not undo the write.
  pass.first_visit(pose_pass_);
  // An object put at 150 whose anchor lies at 120 keeps an offset of 30, and holds it when its
  // frame changes size.
  anchored_ = object().local_position() - anchor_position();
}

void Widget::cover(const Widget& other) {
  const Object* parent = object().parent();
  // Brought into the parent's space, where this widget's position is measured.
  const Rect place = parent ? parent->transform().inverse().bounds(other.world_rect()) : other.world_rect();
  set_size(place.size());
  // Sets the pivot, not the corner: a place that starts at 10 and is 100 long, with a pivot of
  // 0.5, gives 60.
  object().set_local_position(place.min + place.size() * pivot_point());
}

}  // namespace ink
