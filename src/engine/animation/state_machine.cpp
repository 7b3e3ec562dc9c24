/*
 * Reads the written states of an animation into a StateMachine, and finds the objects and
 * components that its parts name. Shared animations and `extends` are followed first, so that a
 * node's own states are layered over its base's, and then each state is read as a clip with its
 * triggers and conditions. Where an owner is given, children, components and operations are
 * checked against it on the way; without one, those checks are skipped.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_reader.h"
#include "engine/content/library.h"
#include "engine/content/type_info.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace ink {
namespace {

// Bounds the recursion, so that a loop of names ends in an error. An `extends` by name uses two
// levels, one for the name and one for the entry it leads to, so a map at depth 0 can have eight
// in a row.
constexpr int kDeepestExtension = 16;

void require_operation(const Node& name, const Object* owner) {
  if (owner && !owner->has_operation(name.text())) {
    name.fail(fmt::format("\"{}\" has no operation \"{}\"", owner->name(), name.text()));
  }
}

class StateReader final : public ClipReader {
 public:
  explicit StateReader(Object* owner) : ClipReader("call"), owner_(owner) {}

  StateMachine read(const Node& node) {
    gather(node, 0);
    for (const Layered::Entry& entry : clips_.entries()) machine_.states.push_back(read_state(entry));
    // A second pass, because reading a state may add parts, and the `keyed` of each state must
    // cover them all.
    for (AnimatorState& state : machine_.states) note_keyed(state);
    return std::move(machine_);
  }

 private:
  void gather(const Node& node, int depth) {
    if (depth > kDeepestExtension) node.fail("this animation extends itself");
    if (node.is_scalar() || node.is_list()) {
      for (const Node& name : one_or_many(node)) {
        const Node* shared = find_entry("animations", name.text());
        if (!shared) name.fail(fmt::format("unknown animation \"{}\"", name.text()));
        gather(*shared, depth + 1);
      }
    } else if (std::ranges::any_of(node.entries(), belongs_in_clip, &Node::key)) {
      // One key that belongs in a clip makes the whole map a single clip. Otherwise each entry is
      // a state of its own.
      clips_.add(node);
    } else {
      if (const Node* base = node.find("extends")) gather(*base, depth + 1);
      for (const Node& entry : node.entries()) {
        if (entry.key() != "extends") clips_.add(entry);
      }
    }
  }

  AnimatorState read_state(const Layered::Entry& entry) {
    AnimatorState state;
    state.clip = read_clip(entry);
    state.triggers = {entry.name};
    // Only the last version is asked for the words below, so an `on` in a base does not carry over
    // to a state that is written again.
    const Node& node = *entry.versions.back();
    if (!node.is_map()) return state;

    if (const Node* on = node.find("on")) {
      // Replaces the state's own name, which must be listed too if it is to remain a trigger.
      state.triggers.clear();
      for (const Node& name : one_or_many(*on)) state.triggers.push_back(name.text());
    }
    if (const Node* from = node.find("from")) {
      for (const Node& name : one_or_many(*from)) state.from.push_back(state_name(name));
    }
    if (const Node* when = node.find("when")) state.when = when->text();
    if (const Node* unless = node.find("unless")) state.unless = unless->text();
    if (const Node* next = node.find("next")) state.next = state_name(*next);
    return state;
  }

  const std::string& state_name(const Node& name) const {
    // Asks clips_ and not the states, which are still being filled, so a state may name one that
    // is written after it.
    if (!clips_.find(name.text())) name.fail(fmt::format("unknown state \"{}\"", name.text()));
    return name.text();
  }

  void note_keyed(AnimatorState& state) const {
    state.keyed.resize(machine_.parts.size());
    const auto note = [&](int part, Channel channel) { state.keyed[part].set(static_cast<int>(channel)); };
    for (const Track& track : state.clip.tracks) note(track.target, track.channel);
    // Of the waves only flicker is noted, and it counts as keying alpha.
    for (const Wave& wave : state.clip.waves) {
      if (wave.kind == Wave::Kind::flicker) note(wave.target, Channel::alpha);
    }
    for (const Flash& flash : state.clip.flashes) {
      note(flash.target, Channel::show);
      note(flash.target, Channel::alpha);
    }
  }

  std::vector<int> chain(std::string_view name, const Node& where) override {
    // `body/hand@Sprite` gives the path `body/hand` and the component `Sprite`. A path of `.`
    // becomes the empty one, the owner itself, before the search, so that both spellings share one
    // number.
    const size_t split = name.find('@');
    AnimatedPart part{std::string(name.substr(0, split)),
                      std::string(split == name.npos ? "" : name.substr(split + 1))};
    if (part.path == ".") part.path.clear();

    const auto known = std::ranges::find(machine_.parts, part);
    const int number = static_cast<int>(known - machine_.parts.begin());
    // A known part was already checked against the owner when it was first added.
    if (known != machine_.parts.end()) return {number};
    if (owner_) {
      Object* object = part.find_object(*owner_);
      if (!object) where.fail(fmt::format("\"{}\" has no child \"{}\"", owner_->name(), part.path));
      if (!part.component.empty() && !part.find_component(*object)) {
        where.fail(fmt::format("\"{}\" has no {}", object->name(), part.component));
      }
    }
    machine_.parts.push_back(part);
    return {number};
  }

  void use_channel(int target, Channel channel, const Node& where) override {
    const AnimatedPart& part = machine_.parts[target];
    if (!part.component.empty() && channel != Channel::show) where.fail("a component has only \"show\"");
    if (!owner_) return;
    // The object is there, because `chain` refuses a path that the owner lacks before it hands out
    // a number.
    const Object& object = *part.find_object(*owner_);
    if ((channel == Channel::picture && !object.get<Sprite>() && !object.get<Image>()) ||
        (channel == Channel::fill && !object.get<Image>()) ||
        (channel == Channel::collider && !object.get<Collider>())) {
      where.fail(fmt::format("\"{}\" has no {}", object.name(), where.key()));
    }
  }

  int picture(const Node& name) override {
    machine_.pictures.push_back(read_as<Picture>(name));
    return static_cast<int>(machine_.pictures.size()) - 1;
  }

  void use_event(const Node& name) override { require_operation(name, owner_); }
  bool owns_word(std::string_view word) const override {
    return is_one_of(word, {"on", "from", "when", "unless", "next"});
  }

  Object* owner_;
  StateMachine machine_;
};

}  // namespace

Object* AnimatedPart::find_object(Object& owner) const { return path.empty() ? &owner : owner.child(path).get(); }

Component* AnimatedPart::find_component(Object& object) const {
  // An empty or unknown component name finds nothing. Otherwise the first component of that type,
  // or of one derived from it, is taken.
  const TypeInfo* type = component.empty() ? nullptr : find_type(component);
  for (Component* each : object.components()) {
    if (type && each->type().is_a(*type)) return each;
  }
  return nullptr;
}

const AnimatorState* StateMachine::find(std::string_view state) const {
  // The pointer leads into `states` and holds only while that vector is left alone.
  const auto found = std::ranges::find_if(states, [&](const AnimatorState& each) { return each.clip.name == state; });
  return found == states.end() ? nullptr : &*found;
}

void read_field(const Node& node, AnimatorClips& clips, const ReadContext& context) {
  // The machine is complete before it is assigned, so a read that throws leaves the former one in
  // place.
  clips.machine = std::make_shared<StateMachine>(StateReader(context.object).read(node));
}

void read_field(const Node& node, OwnOperation& operation, const ReadContext& context) {
  // Cleared first, so that writing nothing takes away an operation set earlier.
  operation.name.clear();
  if (node.is_nothing()) return;
  require_operation(node, context.object);
  operation.name = node.text();
}

}  // namespace ink
