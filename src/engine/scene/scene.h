// The scene: loading it, and finding what is in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ink {

/// At the beginning of the next frame, replaces everything that is not kept across scenes.
/// A scene that is unknown or faulty is a breakdown (platform.h), and the present one stays.
void load_scene(std::string_view name);
const std::string& scene_name();
/// Counts up each time any scene is loaded, the same one again included: which load the present scene came from.
std::uint64_t scene_serial();
/// Fires once a new scene's objects are created, before they start.
Signal<const std::string&>& scene_loaded();

/// An active object with nothing on it.
Object& make_object(std::string_view name, Object* parent = nullptr);

/// The oldest active object with exactly that name, or that tag.
Handle<Object> find_object(std::string_view name);
Handle<Object> find_tagged(std::string_view tag);
/// Oldest first.
std::vector<Object*> find_all_tagged(std::string_view tag);

/// That object's `T`; empty when there is no such object.
template <class T>
Handle<T> find_object(std::string_view name) {
  Object* object = find_object(name);
  return object ? object->get<T>() : Handle<T>();
}
template <class T>
Handle<T> find_tagged(std::string_view tag) {
  Object* object = find_tagged(tag);
  return object ? object->get<T>() : Handle<T>();
}

std::vector<Object*> root_objects();
/// Active or not.
int object_count();

/// Every `T` on an active object. Walks the whole scene.
template <class T>
std::vector<T*> find_all() {
  std::vector<T*> found;
  for (Object* root : root_objects()) {
    for (T* component : root->all_in_children<T>()) {
      if (component->object().active()) found.push_back(component);
    }
  }
  return found;
}

}  // namespace ink
