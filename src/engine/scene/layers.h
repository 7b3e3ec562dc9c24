// The physics layers and sorting layers that content/layers.yaml names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/read.h"

namespace ink {

/// The default is the first layer listed.
struct Layer {
  int index = 0;

  /// Throws a ContentError for an unknown name.
  static Layer named(std::string_view name);
  const std::string& name() const;
  bool operator==(const Layer&) const = default;
};

/// In content, a list of layer names.
struct LayerMask {
  std::uint32_t bits = 0;

  static LayerMask of(std::initializer_list<std::string_view> names);
  static constexpr LayerMask all() { return {~0u}; }
  bool contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
  friend LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
};

/// The layers whose colliders meet this layer's. The relation is symmetric.
LayerMask layers_met_by(Layer layer);

/// Higher layers are drawn later. The default is the one called "Default".
struct SortingLayer {
  int index = 0;

  static SortingLayer named(std::string_view name);
  bool operator==(const SortingLayer&) const = default;
};

void read_field(const Node& node, Layer& layer, const ReadContext&);
void read_field(const Node& node, LayerMask& mask, const ReadContext&);
void read_field(const Node& node, SortingLayer& layer, const ReadContext&);

}  // namespace ink
