/*
 * Turns blueprints from the content library into live objects. Builder drafts the whole tree,
 * fills in the fields and assembles the components, but wakes nothing. Spawning then links the
 * draft into the scene, places it and refreshes its activity, while examining shows the draft to a
 * callback and discards it.
 */
#include "engine/scene/template.h"

#include "engine/content/library.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace ink {
namespace {

/// Makes every object and component before reading any field, since fields refer to them.
class Builder {
 public:
  // Three passes: a field may refer to an object made later, and assembling waits until the fields
  // of all components have been read. On failure every root made so far is discarded and the error
  // goes on to the caller.
  std::vector<Object*> build(std::span<const Blueprint> blueprints) {
    try {
      for (const Blueprint& blueprint : blueprints) make(blueprint, nullptr);
      for (const auto& [component, piece] : unread_) read_fields(*component, *piece);
      for (const auto& [component, piece] : unread_) World::assemble(*component);
    } catch (...) {
      for (Object* root : roots_) world_.discard(*root);
      throw;
    }
    return roots_;
  }

 private:
  void make(const Blueprint& blueprint, Object* parent) {
    Object& object = world_.draft(blueprint.name, parent);
    // Noted at once, so that an error further down in this tree still finds the root to discard.
    if (!parent) roots_.push_back(&object);
    object.set_tag(blueprint.tag);
    object.set_layer(blueprint.layer);
    object.set_local_position(blueprint.position);
    object.set_z(blueprint.z);
    object.set_local_rotation(blueprint.rotation);
    object.set_local_scale(blueprint.scale);
    if (!blueprint.active) object.set_active(false);

    for (const Blueprint::Piece& piece : blueprint.components) {
      std::unique_ptr<Tracked> made = piece.type->make();
      // Checked while `made` still owns the instance, so it is freed if fail throws.
      if (!dynamic_cast<Component*>(made.get())) piece.source->fail(piece.type->name + " is not a component");
      std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
      unread_.emplace_back(&world_.attach(object, std::move(component)), &piece);
    }
    for (const Blueprint& child : blueprint.children) make(child, &object);
  }

  void read_fields(Component& component, const Blueprint::Piece& piece) {
    // The roots are complete by now, so a field can be resolved against anything in the draft.
    const ReadContext context{&component.object(), &roots_};
    void* instance = dynamic_cast<void*>(&component);
    for (const Node* field : piece.fields) {
      // A switch that components share, set here and not passed on to the type's own reader.
      if (field->key() == "enabled") {
        component.set_enabled(field->boolean());
      } else {
        piece.type->read(instance, *field, context);
      }
    }
    // Runs after all the fields have been read, so the check sees their final values.
    piece.type->check_orders(instance, piece.fields, *piece.source);
  }

  World& world_ = World::current();
  std::vector<Object*> roots_;
  std::vector<std::pair<Component*, const Blueprint::Piece*>> unread_;
};

std::vector<Object*> draft_template(std::string_view name) {
  // A template is a single blueprint, so exactly one root comes back, and spawn can take the front
  // without checking.
  return Builder().build({&blueprint_of("templates", name), 1});
}

void examine(const std::vector<Object*>& roots, const std::function<void(Object&)>& inspect) {
  // The destructor discards the draft on every way out, including when `inspect` throws. Without a
  // callback, the build alone still shows whether the content loads.
  struct Discard {
    const std::vector<Object*>& roots;
    ~Discard() {
      for (Object* root : roots) World::current().discard(*root);
    }
  } discard{roots};
  if (!inspect) return;
  for (Object* root : roots) inspect(*root);
}

}  // namespace

Template Template::find(std::string_view name) {
  Template found;
  // An unknown name leaves the result empty; `named` turns that into an error.
  if (has_entry("templates", name)) found.name_ = name;
  return found;
}

Template Template::named(std::string_view name) {
  Template found = find(name);
  if (!found) throw ContentError(fmt::format("unknown template \"{}\"", name));
  return found;
}

void read_field(const Node& node, Template& value, const ReadContext&) {
  // An empty node is a valid way to say no template, while a name that is not found fails at the
  // node.
  value = node.is_nothing() ? Template() : Template::find(node.text());
  if (!value && !node.is_nothing()) node.fail(fmt::format("unknown template \"{}\"", node.text()));
}

Handle<Object> spawn(const Template& source, const Placement& placement) {
  if (!source) {
    log_warning("missing reference: there is no template to spawn");
    return {};
  }
  const std::vector<Object*> roots = draft_template(source.name());
  Object& object = *roots.front();
  World& world = World::current();
  // Linked first, because set_position and set_rotation convert world values through the parent.
  // What the placement leaves out keeps the template's local value.
  world.link(object, placement.parent);
  if (placement.position) object.set_position(*placement.position);
  if (placement.rotation) object.set_rotation(*placement.rotation);
  // Comes last, so that components waking here already see the final parent and pose.
  world.refresh_activity(object);
  return object;
}

std::vector<Object*> draft_scene(std::string_view name) {
  // The scene's top blueprint is only a container: its children become the roots, and no object is
  // made for it.
  return Builder().build(blueprint_of("scenes", name).children);
}

void examine_template(std::string_view name, const std::function<void(Object&)>& inspect) {
  examine(draft_template(name), inspect);
}

void examine_scene(std::string_view name, const std::function<void(Object&)>& inspect) {
  examine(draft_scene(name), inspect);
}

}  // namespace ink
