// The states of an animator, as read from content.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/picture.h"

namespace ink {

class Component;
class Object;

using ChannelSet = std::bitset<kChannelCount>;

/// An object at a path from the animator's, or one component of it.
struct AnimatedPart {
  /// Empty for the animator's own object.
  std::string path;
  std::string component;

  Object* find_object(Object& owner) const;
  Component* find_component(Object& object) const;
  bool operator==(const AnimatedPart&) const = default;
};

struct AnimatorState {
  Clip clip;
  std::vector<std::string> triggers;
  /// The states it may follow; empty for any.
  std::vector<std::string> from;
  /// Bools that lead to it by being true, and by being false.
  std::string when, unless;
  std::string next;
  /// What the clip sets on each part.
  std::vector<ChannelSet> keyed;
};

struct StateMachine {
  std::vector<AnimatedPart> parts;
  std::vector<Picture> pictures;
  std::vector<AnimatorState> states;

  const AnimatorState* find(std::string_view state) const;
};

}  // namespace ink
