/*
 * Builds action sets from their descriptions and answers what each action's controls are doing. A
 * set owns maps, a map owns actions, and an action holds its bindings with the controls they
 * resolve to. Control values come from the InputDispatcher, which every set joins on construction
 * and which also carries out rebinding. The player's overrides sit beside the described paths, so
 * either can be in effect, and they travel to and from JSON by map, action and index.
 */
#include "engine/input/actions.h"

#include <utility>

#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/input/dispatcher.h"
#include "engine/storage/save_data.h"

namespace ink {
namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;

const std::string& read_path(const Node& node) {
  if (name_of_path(node.text()).empty()) node.fail(fmt::format("unknown control \"{}\"", node.text()));
  return node.text();
}

// Flattens the bindings into one list, where an empty path marks the head of a composite. Space
// followed by [w, s, a, d] becomes space, "", w, s, a, d, with the head at index 1.
std::vector<std::string> read_paths(const Node& action) {
  std::vector<std::string> paths;
  for (const Node& binding : action.items()) {
    if (!binding.is_list()) {
      paths.push_back(read_path(binding));
      continue;
    }
    if (binding.items().size() != 4) binding.fail("a composite is [up, down, left, right]");
    paths.emplace_back();
    for (const Node& part : binding.items()) paths.push_back(read_path(part));
  }
  return paths;
}

// Visits every binding with the identifier that its override is saved under.
template <class Visit>
void for_each_binding(const ActionSet& set, Visit visit) {
  for (const auto& map : set.maps()) {
    for (const auto& action : map->actions()) {
      for (int index = 0; index < std::ssize(action->bindings()); ++index) {
        // The index counts composite heads and their parts too, so reordering bindings in a
        // description makes a saved override land on a different one.
        visit(*action, index, fmt::format("{}/{}/{}", map->name(), action->name(), index));
      }
    }
  }
}

}  // namespace

InputAction::InputAction(std::string name, const std::vector<std::string>& paths) : name_(std::move(name)) {
  for (const std::string& path : paths) bindings_.push_back({path, {}});
  resolve();
}

// Must run after every change to a path. It keeps `controls_` parallel to `bindings_`, which
// composite() and first_control_binding() rely on.
void InputAction::resolve() {
  controls_.clear();
  all_controls_.reset();
  follows_pointer_ = false;
  for (const Binding& binding : bindings_) {
    all_controls_ |= controls_.emplace_back(controls_at(binding.effective_path()));
    // The pointer's path has no controls of its own, so a flag has to remember it.
    follows_pointer_ |= binding.effective_path() == kPointerPath;
  }
}

void InputAction::enable() {
  // Counts only changes from disabled to enabled; enabling twice in a row counts once.
  if (!std::exchange(enabled_, true)) ++times_enabled_;
}

void InputAction::disable() {
  enabled_ = false;
  // `held_` is cleared before the signal, so a subscriber sees the action released, and disabling
  // again from there does not fire it twice.
  if (std::exchange(held_, false)) cancelled.emit();
}

// Only a full diagonal is shortened: a stick pushed all the way, a little off its axis, must still read exactly 1.
Vec2 InputAction::composite(size_t head) const {
  const auto part = [&](size_t offset) { return InputDispatcher::get().value(controls_[head + offset]); };
  // Up and right count as positive. Two keys give (1, 1), shortened to about (0.71, 0.71), while
  // (1, 0.5) has the product 0.5 and stays as it is.
  const Vec2 direction{part(4) - part(3), part(1) - part(2)};
  return std::abs(direction.x * direction.y) == 1 ? direction * kDiagonal : direction;
}

Vec2 InputAction::vector() const {
  Vec2 strongest{};
  if (!enabled_) return strongest;
  if (follows_pointer_) return pointer_position();
  for (size_t i = 0; i < bindings_.size(); ++i) {
    // Only a head has an empty described path. Its parts are read through composite(), and plain
    // bindings add no direction.
    if (!bindings_[i].path.empty()) continue;
    const Vec2 direction = composite(i);
    // On a tie the composite described first wins.
    if (length(direction) > length(strongest)) strongest = direction;
  }
  return strongest;
}

std::string InputAction::binding_name(int index) const {
  return index >= 0 && index < std::ssize(bindings_) ? name_of_path(bindings_[index].effective_path()) : "";
}

int InputAction::first_control_binding() const {
  // Composite heads and the pointer's position have empty control sets and are passed over.
  const auto found = std::ranges::find_if(controls_, &ControlSet::any);
  return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

bool InputAction::override_binding(int index, std::string_view path) {
  // A composite head has no name, so it is refused here just like an index out of range.
  if (binding_name(index).empty() || (!path.empty() && name_of_path(path).empty())) return false;
  if (bindings_[index].override_path == path) return true;
  bindings_[index].override_path = path;
  resolve();
  // The control that held it may be bound no longer, and then its release would never be heard.
  if (held_ && InputDispatcher::get().value(all_controls_) == 0) {
    held_ = false;
    cancelled.emit();
  }
  return true;
}

void InputAction::rebind(int index, Tracked* owner, std::function<void()> done) {
  // Only notes the request, replacing one that was waiting; the binding itself is still unchanged
  // on return.
  InputDispatcher::get().rebinding = {.action = this, .index = index, .owner = owner, .done = std::move(done)};
}

bool ActionMap::enabled() const { return std::ranges::any_of(actions_, &InputAction::enabled); }

void ActionMap::enable() {
  for (const auto& action : actions_) action->enable();
}

void ActionMap::disable() {
  for (const auto& action : actions_) action->disable();
}

InputAction* ActionMap::find(std::string_view action) const {
  const auto found = std::ranges::find(actions_, action, &InputAction::name);
  return found == actions_.end() ? nullptr : found->get();
}

InputAction& ActionMap::operator[](std::string_view action) const {
  InputAction* found = find(action);
  if (!found) throw ContentError(fmt::format("the action map \"{}\" has no action \"{}\"", name_, action));
  return *found;
}

ActionSet::ActionSet(std::string_view description) {
  const Node* maps = find_entry("input", description);
  if (!maps) throw ContentError(fmt::format("no input actions are described as \"{}\"", description));
  for (const Node& actions : maps->entries()) {
    ActionMap& map = *maps_.emplace_back(std::make_unique<ActionMap>(actions.key()));
    for (const Node& action : actions.entries()) {
      map.actions_.push_back(std::make_unique<InputAction>(action.key(), read_paths(action)));
    }
  }
  // Comes last, so that a description that throws halfway never leaves a half-built set with the
  // dispatcher.
  InputDispatcher::get().add(*this);
}

ActionMap& ActionSet::map(std::string_view name) const {
  const auto found = std::ranges::find(maps_, name, &ActionMap::name);
  if (found == maps_.end()) throw ContentError(fmt::format("there is no action map \"{}\"", name));
  return **found;
}

InputAction* ActionSet::find(std::string_view action) const {
  for (const auto& map : maps_) {
    const std::string prefix = map->name() + "/";
    // With a map "Player", "Player/Jump" is looked up there as "Jump". A bare "Jump" is tried in
    // each map in turn.
    if (InputAction* found = map->find(action.starts_with(prefix) ? action.substr(prefix.size()) : action)) {
      return found;
    }
  }
  return nullptr;
}

void ActionSet::enable() {
  for (const auto& map : maps_) map->enable();
}

void ActionSet::disable() {
  for (const auto& map : maps_) map->disable();
}

std::string ActionSet::save_overrides() const {
  SaveData overrides;
  for_each_binding(*this, [&](const InputAction& action, int index, const std::string& id) {
    const std::string& path = action.bindings()[index].override_path;
    if (!path.empty()) overrides.set(id, path);
  });
  return overrides.to_json();
}

void ActionSet::load_overrides(std::string_view json) {
  const std::optional<SaveData> overrides = SaveData::parse(json);
  // Empty text means that nothing was saved, which deserves no warning.
  if (!overrides && !json.empty()) log_warning("the saved key bindings cannot be read");
  // Visits every binding, not just the saved ones: those without an entry get an empty path, which
  // removes their old override.
  for_each_binding(*this, [&](InputAction& action, int index, const std::string& id) {
    const std::string path = overrides ? overrides->get<std::string>(id).value_or("") : "";
    // An empty path fails only for a composite head, which has nothing to remove.
    if (action.override_binding(index, path) || path.empty()) return;
    log_warning("{} cannot be bound to \"{}\"", id, path);
    action.override_binding(index, "");
  });
}

}  // namespace ink
