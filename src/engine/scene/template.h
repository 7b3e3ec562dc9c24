// Templates: objects described in content/templates, ready to be copied into the scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/read.h"
#include "engine/scene/object.h"

namespace ink {

/// Names a template, or none. In content, the template's name.
class Template {
 public:
  Template() = default;
  /// Throws a ContentError for an unknown name.
  static Template named(std::string_view name);
  /// None for an unknown name.
  static Template find(std::string_view name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  bool operator==(const Template&) const = default;

 private:
  std::string name_;
};
void read_field(const Node& node, Template& value, const ReadContext&);

struct Placement {
  Object* parent = nullptr;
  /// In the world. Without them the copy has the template's pose, relative to its parent.
  std::optional<Vec2> position = {};
  std::optional<float> rotation = {};
};

/// Makes a copy under the template's name. If that is active, on_create and on_enable run inside the call.
Handle<Object> spawn(const Template& source, const Placement& placement = {});
inline Handle<Object> spawn(const Template& source, Vec2 position) { return spawn(source, {.position = position}); }

/// Builds a template or a scene without running any of it, shows each root to `inspect`, and throws it away.
/// Mistakes in it are thrown as a ContentError.
void examine_template(std::string_view name, const std::function<void(Object&)>& inspect = {});
void examine_scene(std::string_view name, const std::function<void(Object&)>& inspect = {});

}  // namespace ink
