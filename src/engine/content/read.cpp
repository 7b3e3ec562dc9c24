/*
 * Reads content nodes into typed values through one read_field overload for each type; a node of
 * the wrong form fails with its place and what was expected. Compound types check their shape
 * first, then read each part through Node's accessors. check_limits is a separate step, for a
 * number that has already been read.
 */
#include "engine/content/read.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

#include <charconv>

namespace ink {
namespace {

const std::vector<Node>& numbers(const Node& node, size_t count, std::string_view form) {
  // The kind is checked first because items() takes an empty node as a list, and would refuse a
  // scalar without naming the form.
  if (!node.is_list() || node.items().size() != count) node.fail("expected " + std::string(form));
  return node.items();
}

}  // namespace

void check_limits(const Node& node, float number, const Limits& limits) {
  // The comparisons are negated so that NaN counts as too little. With above_least and a least of
  // 0, 0 itself fails.
  const bool too_little = limits.above_least ? !(number > limits.least) : !(number >= limits.least);
  if (!too_little && number <= limits.most) return;
  const std::string least = (limits.above_least ? "more than " : "at least ") + to_text(limits.least);
  node.fail(fmt::format("expected {} and at most {}, not {}", least, to_text(limits.most), to_text(number)));
}

void read_field(const Node& node, bool& value, const ReadContext&) { value = node.boolean(); }
void read_field(const Node& node, int& value, const ReadContext&) { value = node.integer(); }
void read_field(const Node& node, float& value, const ReadContext&) { value = node.number(); }
void read_field(const Node& node, Countdown& value, const ReadContext&) { value.start(node.number()); }
void read_field(const Node& node, Node& value, const ReadContext&) { value = node; }

void read_field(const Node& node, std::string& value, const ReadContext&) {
  value = node.is_nothing() ? "" : node.text();
}

void read_field(const Node& node, Vec2& value, const ReadContext&) {
  if (node.is_scalar()) {
    value = Vec2(node.number());
    return;
  }
  const auto& xy = numbers(node, 2, "[x, y]");
  value = {xy[0].number(), xy[1].number()};
}

void read_field(const Node& node, Rect& value, const ReadContext&) {
  const auto& sides = numbers(node, 4, "[left, bottom, right, top]");
  value = {{sides[0].number(), sides[1].number()}, {sides[2].number(), sides[3].number()}};
}

void read_field(const Node& node, Color& value, const ReadContext&) {
  constexpr const char* kForms = R"(a colour: "#rrggbb", "#rrggbbaa" (in quotes) or [r, g, b, a])";
  if (!node.is_scalar()) {
    const auto& rgba = numbers(node, 4, kForms);
    value = {rgba[0].number(), rgba[1].number(), rgba[2].number(), rgba[3].number()};
    return;
  }
  const std::string hex = node.text().size() == 7 ? node.text() + "ff" : node.text();
  std::uint32_t bits = 0;
  // Eight digits just fill the 32 bits. from_chars stops at the first character that is not a hex
  // digit, so ending early means a bad one.
  if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], bits, 16).ptr != &hex[9]) {
    node.fail(std::string("expected ") + kForms);
  }
  // "#ff8000" has become ff8000ff by now, so its channels are 1, 128 / 255, 0 and an opaque 1.
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace ink
