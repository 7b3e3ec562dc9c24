/*
 * Carries objects from draft to destruction and runs their components' callbacks on the way.
 * Drafts stay out of `roots` and the name and tag indexes until admit links them, spreads activity
 * down each tree and passes the components to wake, which runs on_create before on_enable.
 * Components that go live wait in unstarted_ for run_starts, then move through joining_ into
 * running_, which the step and frame phases walk by id. Callbacks can re-enter all this, so flags
 * change before the callback they belong to, and newcomers gather in separate lists.
 */
#include "engine/scene/world.h"

#include "engine/content/type_info.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"
#include "engine/scene/blueprint.h"

namespace ink {
namespace {

void call(Component& component, void (Component::*callback)()) {
  guarded(typeid(component), [&] { (component.*callback)(); });
}

bool older(const Handle<Component>& a, const Handle<Component>& b) { return a->id() < b->id(); }

}  // namespace

World& World::current() { return per_game<World>(); }

Object& World::draft(std::string_view name, Object* parent) {
  const std::uint64_t id = next_id_++;
  Object& object = *(objects_[id] = std::unique_ptr<Object>(new Object(id, name)));
  // A drafted root stays unlinked, even from `roots`; admit links it later.
  if (parent) link(object, parent);
  return object;
}

Component& World::attach(Object& object, std::unique_ptr<Component> component) {
  Component& attached = *object.owned_components_.emplace_back(std::move(component));
  object.components_.push_back(&attached);
  attached.object_ = &object;
  attached.type_ = &type_info_of(typeid(attached));
  attached.id_ = next_id_++;
  return attached;
}

void World::admit(const std::vector<Object*>& drafts, Object* parent) {
  std::vector<Component*> affected;
  for (Object* root : drafts) {
    link(*root, parent);
    if (root->active_self_ && (!parent || parent->active_)) spread_activity(*root, true, affected);
  }
  // Runs after the loop, so that an on_create in the first root can already find active objects of
  // the last one by name.
  wake(std::move(affected));
}

// Each child unlinks itself from children_, which is what ends the loop. Erasing from objects_
// frees the object, so it comes last.
void World::discard(Object& object) {
  while (!object.children_.empty()) discard(*object.children_.back());
  if (object.active_) index(object, false);
  unlink(object);
  objects_.erase(object.id_);
}

void World::link(Object& object, Object* parent) {
  object.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&object);
  } else {
    roots[object.id_] = &object;
  }
  object.mark_moved();
}

void World::unlink(Object& object) {
  if (Object* parent = std::exchange(object.parent_, nullptr)) {
    std::erase(parent->children_, &object);
  } else {
    roots.erase(object.id_);
  }
}

void World::index(Object& object, bool listed) {
  const auto update = [&](ObjectSet& set) { listed ? void(set[object.id_] = &object) : void(set.erase(object.id_)); };
  update(active_by_name[object.name_]);
  if (!object.tag_.empty()) update(active_by_tag[object.tag_]);
}

void World::refresh_activity(Object& object) {
  const bool active = object.active_self_ && (!object.parent_ || object.parent_->active_);
  if (active == object.active_) return;
  std::vector<Component*> affected;
  spread_activity(object, active, affected);
  if (active) return wake(std::move(affected));
  // Every routine in the subtree stops before the first on_disable runs.
  for (Component* component : affected) component->stop_routines();
  for (Component* component : affected) refresh_life(*component);
}

void World::spread_activity(Object& object, bool active, std::vector<Component*>& affected) {
  object.active_ = active;
  index(object, active);
  affected.insert(affected.end(), object.components_.begin(), object.components_.end());
  for (Object* child : object.children_) {
    // A child switched off by itself is inactive already, and so is all below it.
    if (child->active_self_) spread_activity(*child, active, affected);
  }
}

void World::wake(std::vector<Component*> components) {
  // Stable, so components of equal priority keep the order of spread_activity: parents before
  // children.
  std::ranges::stable_sort(components, {}, [](const Component* each) { return each->type_->create_priority; });
  for (Component* component : components) {
    // Checked again for each component, since an earlier on_create may have switched this object
    // off or doomed it. One skipped here gets its on_create when its object next becomes active.
    if (component->created_ || !component->object_->active_ || component->object_->doomed()) continue;
    component->created_ = true;
    call(*component, &Component::on_create);
  }
  for (Component* component : components) refresh_life(*component);
}

void World::refresh_life(Component& component) {
  const bool live = component.created_ && component.enabled_ && component.object_->active_;
  // A doomed object's components can still go from live to not live, but never the other way.
  if (live == component.live_ || (live && component.object_->doomed())) return;
  component.live_ = live;
  if (live) component.started_ ? schedule(component) : unstarted_.push_back(&component);
  call(component, live ? &Component::on_enable : &Component::on_disable);
}

void World::schedule(Component& component) {
  const bool wanted = component.wants_step_ || component.wants_frame_ || component.wants_late_frame_;
  if (wanted && !std::exchange(component.scheduled_, true)) joining_.push_back(&component);
}

void World::load_requested_scene() {
  if (!requested_scene) return;
  // Cleared before anything runs, so a scene requested by a callback during this load is kept for
  // the next call, and a broken one is not tried again.
  const std::string name = *std::exchange(requested_scene, std::nullopt);
  std::vector<Object*> drafts;
  try {
    // Drafted before the old scene is destroyed: a ContentError leaves the present objects in
    // place.
    drafts = draft_scene(name);
  } catch (const ContentError& error) {
    return break_down(error.what());
  }
  destroy_roots([](const Object& root) { return !root.persistent_; });
  scene = name;
  static std::uint64_t loads = 0;
  scene_serial = ++loads;
  admit(drafts, nullptr);
  scene_loaded.emit(name);
}

void World::run_starts() {
  // These may yet be carried to safety.
  std::vector<Handle<Component>> doomed;
  while (!unstarted_.empty()) {
    auto batch = std::exchange(unstarted_, {});
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {},
                      [](const Component* each) { return std::pair(each->type_->start_priority, each->id_); });
    for (Component* component : batch) {
      // Enabled, disabled and enabled again before its start, a component is listed twice;
      // started_ lets only the first entry through.
      if (component->started_ || !component->live_) continue;
      if (component->object_->doomed()) {
        // Held apart until the loop ends: put back into unstarted_ at once, it would keep the loop
        // going forever.
        doomed.push_back(component);
        continue;
      }
      component->started_ = true;
      schedule(*component);
      call(*component, &Component::on_start);
    }
  }
  unstarted_ = std::move(doomed);
}

void World::run_step() { run_phase(&Component::wants_step_, &Component::on_step); }
void World::run_frame() { run_phase(&Component::wants_frame_, &Component::on_frame); }
void World::run_late_frame() { run_phase(&Component::wants_late_frame_, &Component::on_late_frame); }

void World::run_phase(bool Component::*wanted, void (Component::*callback)()) {
  const auto leaves = [](Component* each) {
    if (!each) return true;
    // Clearing the flag as a component leaves lets schedule add it again later.
    each->scheduled_ = each->live_ && (each->wants_step_ || each->wants_frame_ || each->wants_late_frame_);
    return !each->scheduled_;
  };
  std::erase_if(running_, leaves);
  std::erase_if(joining_, leaves);
  std::ranges::sort(joining_, older);
  const auto first_joined = running_.insert(running_.end(), joining_.begin(), joining_.end());
  // Both halves are sorted by id: with 3 and 9 running and 5 joining, the order becomes 3, 5, 9.
  std::inplace_merge(running_.begin(), first_joined, running_.end(), older);
  joining_.clear();

  for (Component* component : running_) {
    // An earlier callback may have disabled this one. Those it enabled are in joining_ and wait
    // for the next phase.
    if (component->live_ && component->*wanted) call(*component, callback);
  }
}

void World::destroy_doomed() {
  while (!doomed_.empty()) {
    for (const Handle<Object>& object : std::exchange(doomed_, {})) {
      // Empty when an earlier entry took this object along, as when a parent and its child were
      // both doomed.
      if (object) destroy(*object);
    }
  }
}

void World::destroy(Object& object) {
  // A callback may switch the object on again, move a child to safety or move a newcomer in.
  for (bool told = true; std::exchange(told, false);) {
    object.set_active(false);
    for (Component* component : object.all_in_children<Component>()) {
      if (!component->created_ || !component->object_->doomed()) continue;
      // With created_ cleared, refresh_life can only take the component out of life, so a live one
      // gets on_disable before on_destroy.
      component->created_ = false;
      refresh_life(*component);
      call(*component, &Component::on_destroy);
      told = true;
    }
  }
  discard(object);
}

void World::destroy_all() {
  destroy_roots([](const Object&) { return true; });
}

void World::destroy_roots(const std::function<bool(const Object&)>& chosen) {
  // What is spawned on the way out goes too.
  do {
    destroy_doomed();
    for (const auto& [id, root] : roots) {
      if (chosen(*root)) root->destroy();
    }
  } while (!doomed_.empty());
}

}  // namespace ink
