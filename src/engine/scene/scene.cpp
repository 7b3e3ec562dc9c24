/*
 * Thin access to the current World: requests for a scene are noted there, and lookups read its
 * indexes of active objects and its set of roots.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace ink {
namespace {

// The sets pair ids with objects, and ids grow with each object made, so the first entry is the
// oldest.
Object* oldest(const StringMap<World::ObjectSet>& index, std::string_view key) {
  const auto found = index.find(key);
  return found == index.end() || found->second.empty() ? nullptr : found->second.begin()->second;
}

std::vector<Object*> listed(const World::ObjectSet& set) {
  std::vector<Object*> objects;
  for (const auto& [id, object] : set) objects.push_back(object);
  return objects;
}

}  // namespace

// Only notes the name; nothing is replaced inside the call, and a second request before the load
// overwrites the first.
void load_scene(std::string_view name) { World::current().requested_scene = name; }
const std::string& scene_name() { return World::current().scene; }
std::uint64_t scene_serial() { return World::current().scene_serial; }
Signal<const std::string&>& scene_loaded() { return World::current().scene_loaded; }

Object& make_object(std::string_view name, Object* parent) {
  Object& object = World::current().draft(name, nullptr);
  World::current().admit({&object}, parent);
  return object;
}

Handle<Object> find_object(std::string_view name) { return oldest(World::current().active_by_name, name); }
Handle<Object> find_tagged(std::string_view tag) { return oldest(World::current().active_by_tag, tag); }

std::vector<Object*> find_all_tagged(std::string_view tag) {
  // A tag not seen before gets an empty set in the index here, which is why `oldest` also checks
  // for empty sets.
  return listed(World::current().active_by_tag[std::string(tag)]);
}

std::vector<Object*> root_objects() { return listed(World::current().roots); }
int object_count() { return World::current().object_count(); }

}  // namespace ink
