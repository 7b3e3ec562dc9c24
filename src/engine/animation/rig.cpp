/*
 * Loads rigs by name on first use and answers questions about their bones, clips and pictures. A
 * `Rig` is a light handle to data kept once per game in `LoadedRigs`, and its queries go through
 * `data()`. A handle without a rig gets an empty one there, so lookups find nothing instead of
 * failing.
 */
#include <algorithm>
#include <map>

#include "engine/animation/rig_data.h"
#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/core/per_game.h"

namespace ink {
namespace {

struct LoadedRigs {
  // A map leaves its elements in place as it grows, which the pointers held by `Rig` depend on.
  std::map<std::string, RigData, std::less<>> by_name;
};

}  // namespace

int RigData::find_bone(std::string_view bone) const {
  const auto found = bone_numbers.find(bone);
  return found == bone_numbers.end() ? -1 : found->second;
}

const Clip* RigData::find_clip(std::string_view clip) const {
  const auto found = clip_numbers.find(clip);
  return found == clip_numbers.end() ? nullptr : &clips[found->second];
}

Picture RigData::find_picture(std::string_view picture) const {
  // A name with a slash is already complete. Otherwise the sheets are tried in order: "arm"
  // becomes "hero/arm" for the sheet "hero" and "hero_arm" for "hero_".
  if (picture.find('/') != std::string_view::npos) return Picture::find(picture);
  for (const std::string& sheet : sheets) {
    if (Picture found = Picture::find(fmt::format("{}{}{}", sheet, sheet.ends_with('_') ? "" : "/", picture))) {
      return found;
    }
  }
  return {};
}

Rig Rig::named(std::string_view name) {
  auto& loaded = per_game<LoadedRigs>().by_name;
  auto found = loaded.find(name);
  if (found == loaded.end()) {
    const Node* entry = find_entry("rigs", name);
    if (!entry) throw ContentError(fmt::format("unknown rig \"{}\"", name));
    // If reading throws, nothing is stored, and the next call tries again.
    found = loaded.emplace(name, read_rig(name, *entry)).first;
  }
  Rig rig;
  rig.data_ = &found->second;
  return rig;
}

std::vector<std::string> Rig::sheets_of(std::string_view name) {
  const auto& loaded = per_game<LoadedRigs>().by_name;
  // Uses a loaded rig if there is one, but does not load it just for its sheets.
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second.sheets;
  const Node* entry = find_entry("rigs", name);
  if (!entry) throw ContentError(fmt::format("unknown rig \"{}\"", name));
  return read_rig_sheets(*entry);
}

const RigData& Rig::data() const {
  static const RigData kNone;
  return data_ ? *data_ : kNone;
}

const std::string& Rig::name() const { return data().name; }

std::vector<std::string> Rig::clip_names() const {
  std::vector<std::string> names;
  for (const Clip& clip : data().clips) names.push_back(clip.name);
  return names;
}

bool Rig::has_clip(std::string_view clip) const { return data().find_clip(clip) != nullptr; }

float Rig::length(std::string_view clip) const {
  const Clip* found = data().find_clip(clip);
  // An unknown clip has the same length as an empty one; `has_clip` tells them apart.
  return found ? found->length : 0;
}

std::span<const ClipEvent> Rig::events(std::string_view clip) const {
  const Clip* found = data().find_clip(clip);
  return found ? found->events : std::span<const ClipEvent>();
}

bool Rig::has_event(std::string_view clip, std::string_view event) const {
  return std::ranges::count(events(clip), event, &ClipEvent::name) > 0;
}

Picture Rig::attachment(std::string_view name) const { return data().find_picture(name); }

void read_field(const Node& node, Rig& rig, const ReadContext&) {
  // Cleared first, so a node that holds nothing leaves no earlier rig behind.
  rig = {};
  if (node.is_nothing()) return;
  if (!has_entry("rigs", node.text())) node.fail(fmt::format("unknown rig \"{}\"", node.text()));
  rig = Rig::named(node.text());
}

}  // namespace ink
