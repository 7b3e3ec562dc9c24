/*
 * Reads the physics and sorting layers from layers.yaml and turns their names into numbers and
 * masks. The table is held through `per_game`, and the lookups go through it. A physics layer is
 * its place in the file, which is also its bit in a `LayerMask`; a sorting layer is its distance
 * from "Default".
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include <array>

#include "engine/content/library.h"
#include "engine/core/per_game.h"

namespace ink {
namespace {

constexpr size_t kMostLayers = 32;

// With a `source` the error is blamed on that node; without one, as for a name given in code, a
// ContentError carries the bare message.
int index_of(const std::vector<std::string>& names, std::string_view name, const Node* source) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  const std::string message = fmt::format("unknown layer \"{}\"", name);
  if (source) source->fail(message);
  throw ContentError(message);
}

struct Layers {
  std::vector<std::string> physics;
  std::array<LayerMask, kMostLayers> met{};
  std::vector<std::string> sorting;
  int default_sorting = 0;

  Layers() {
    const Node file = Node::load(content_folder() / "layers.yaml");
    file.allow_only({"physics", "sorting"});
    const Node& table = file.at("physics");
    for (const Node& layer : table.entries()) physics.push_back(layer.key());
    if (physics.empty() || physics.size() > kMostLayers) table.fail("there must be 1 to 32 layers");
    // A second pass, because a layer may name one that is listed below it. A pair written on one
    // side counts for both: if layer 0 lists layer 2, `met[0]` gains bit 2 and `met[2]` gains bit
    // 0.
    for (const Node& layer : table.entries()) {
      for (const Node& other : layer.items()) {
        const int a = index_of(physics, layer.key(), &layer);
        const int b = index_of(physics, other.text(), &other);
        met[a].bits |= 1u << b;
        met[b].bits |= 1u << a;
      }
    }
    sorting = read_as<std::vector<std::string>>(file.at("sorting"));
    default_sorting = index_of(sorting, "Default", &file.at("sorting"));
  }

  SortingLayer sorting_layer(std::string_view name, const Node* source) const {
    // If the file lists Back, Default and Front, they become -1, 0 and 1.
    return {index_of(sorting, name, source) - default_sorting};
  }
};

const Layers& layers() { return per_game<Layers>(); }

}  // namespace

Layer Layer::named(std::string_view name) { return {index_of(layers().physics, name, nullptr)}; }

const std::string& Layer::name() const { return layers().physics.at(index); }

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Layer::named(name).index;
  return mask;
}

LayerMask layers_met_by(Layer layer) { return layers().met[layer.index]; }

SortingLayer SortingLayer::named(std::string_view name) { return layers().sorting_layer(name, nullptr); }

void read_field(const Node& node, Layer& layer, const ReadContext&) {
  layer = {index_of(layers().physics, node.text(), &node)};
}

void read_field(const Node& node, LayerMask& mask, const ReadContext&) {
  mask = {};
  for (const Node& item : node.items()) mask.bits |= 1u << read_as<Layer>(item).index;
}

void read_field(const Node& node, SortingLayer& layer, const ReadContext&) {
  layer = layers().sorting_layer(node.text(), &node);
}

}  // namespace ink
