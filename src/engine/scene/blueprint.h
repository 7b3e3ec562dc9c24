// A template or scene with everything that it extends folded in. For the engine only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/scene/object.h"

namespace ink {

struct Blueprint {
  struct Piece {
    /// As written, with any "#…".
    std::string key;
    const TypeInfo* type = nullptr;
    const Node* source = nullptr;
    std::vector<const Node*> fields = {};
  };

  std::string key;
  std::string name;
  std::string tag = {};
  Layer layer = {};
  bool active = true;
  Vec2 position{};
  float z = 0;
  float rotation = 0;
  Vec2 scale{1, 1};
  std::vector<Piece> components = {};
  std::vector<Blueprint> children = {};

  std::vector<const Node*> legend = {};
  const Node* rows = nullptr;
  /// The cells that rows gave to this object's tile map.
  std::shared_ptr<Node> cells = {};
};

/// `folder` is "templates" or "scenes". Throws a ContentError.
const Blueprint& blueprint_of(std::string_view folder, std::string_view name);

/// The roots of a scene, with their fields set, waiting for World::admit. Throws a ContentError.
std::vector<Object*> draft_scene(std::string_view name);

}  // namespace ink
