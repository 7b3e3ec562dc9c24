// A rig with its inheritance worked out, shared by every skeleton that uses it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/strings.h"
#include "engine/render/picture.h"

namespace ink {

struct Bone {
  std::string name;
  /// Comes before it in the list; -1 for the first bone.
  int parent = -1;
  Vec2 at{};
  float turn = 0;
  Vec2 scale{1, 1};
  Picture picture;
  Color tint;
  bool additive = false;
  bool hidden = false;

  /// From its space to its parent's.
  Affine transform(const Channels& pose) const {
    return Affine::of(at + pose.move(), turn + pose[Channel::turn], scale * pose.scale());
  }
};

/// A bone that is moved up or down until the lowest of its feet is on the ground.
struct Stance {
  int bone = 0;
  std::vector<int> feet;
};

struct RigData {
  std::string name;
  std::vector<std::string> sheets;
  float scale = 1;
  std::vector<Bone> bones;
  StringMap<int> bone_numbers;
  /// Farthest first.
  std::vector<int> draw_order;
  std::vector<Stance> stances;
  /// These run through every clip.
  std::vector<Wave> waves;
  std::vector<Clip> clips;
  StringMap<int> clip_numbers;
  /// Those that clips switch to.
  std::vector<Picture> pictures;

  /// -1 for a bone it lacks.
  int find_bone(std::string_view bone) const;
  const Clip* find_clip(std::string_view clip) const;
  Picture find_picture(std::string_view picture) const;
};

/// Throws a ContentError for a faulty rig.
RigData read_rig(std::string_view name, const Node& entry);
/// Its `sheets` alone, without reading its bones and clips. Throws a ContentError only for what it extends that is
/// unknown, or extends it.
std::vector<std::string> read_rig_sheets(const Node& entry);

}  // namespace ink
