/*
 * Turns the written form of a rig into a RigData, in passes that each lean on the one before. The
 * rigs it extends are layered under it, each remaining bone becomes a draft (a chain, one per
 * link), and the drafts are placed and numbered. Only then can the draw order, waves, feet and
 * clips refer to bones by index. A removed bone takes its descendants with it, and later mentions
 * of them are skipped, not refused.
 */
#include <fmt/core.h>

#include <algorithm>

#include <map>
#include <set>

#include "engine/animation/clip_reader.h"
#include "engine/animation/rig_data.h"
#include "engine/content/library.h"

namespace ink {
namespace {

constexpr std::string_view kFarSuffix = "_far";
constexpr int kMostLinks = 64;
/// Each link of a chain is drawn just behind the one before.
constexpr float kLinkDepth = 0.001f;

/// Hands `take` a rig after each that it extends, and each of those after its own. One that is reached twice counts
/// once. `gathered` holds those reached, and whether they are taken.
template <class Take>
void after_bases(const Node& node, std::map<const Node*, bool>& gathered, const Take& take) {
  // False marks a rig whose bases are still being walked, so finding it again still false means a
  // cycle. When a extends b and c, which both extend d, the order taken is d, b, c, a: c finds d
  // already true and passes on.
  gathered[&node] = false;
  for (const Node& name : node.find("extends") ? one_or_many(node.at("extends")) : std::span<const Node>()) {
    const Node* base = find_entry("rigs", name.text());
    if (!base) name.fail(fmt::format("unknown rig \"{}\"", name.text()));
    if (!gathered.contains(base)) after_bases(*base, gathered, take);
    if (!gathered[base]) name.fail(fmt::format("\"{}\" extends itself", name.text()));
  }
  gathered[&node] = true;
  take(node);
}

/// A rig's own sheets stand in for those it inherits.
void take_sheets(const Node& sheet, std::vector<std::string>& sheets) {
  sheets.clear();
  for (const Node& each : one_or_many(sheet)) sheets.push_back(each.text());
}

/// A bone as written, before it has its place among the others.
struct BoneDraft {
  Bone bone;
  const Node* source = nullptr;
  std::string parent;
  std::optional<float> z;
  float z_from_parent = 0;
  const Node* picture = nullptr;
  /// The pictures to try after the one of its own name.
  std::vector<std::string> likes;
  std::vector<const Node*> waves;
  int links = 1;
  Vec2 step{};
  float taper = 1;
  float curl = 0;

  enum class Progress { waiting, placing, placed, dropped } progress = Progress::waiting;
  int number = -1;
};

// Runs once for each layered version of a bone, over the same draft. A key that a version leaves
// out keeps its earlier value, `picture` and `like` are replaced, and waves pile up. Errors found
// later point at the last version read.
void read_bone(const Node& node, BoneDraft& draft) {
  node.allow_only({"parent", "at",   "turn",  "scale", "z",    "picture", "like",   "tint",  "additive", "hidden",
                   "links",  "step", "taper", "curl",  "sway", "bob",     "shiver", "pulse", "flicker",  "spin"});
  const auto take = [&](std::string_view key, auto& field) {
    if (const Node* value = node.find(key)) read_field(*value, field, ReadContext{});
  };
  draft.source = &node;
  take("parent", draft.parent);
  take("at", draft.bone.at);
  take("turn", draft.bone.turn);
  take("scale", draft.bone.scale);
  take("z", draft.z);
  take("tint", draft.bone.tint);
  take("additive", draft.bone.additive);
  take("hidden", draft.bone.hidden);
  take("links", draft.links);
  take("step", draft.step);
  take("taper", draft.taper);
  take("curl", draft.curl);
  if (draft.links < 1 || draft.links > kMostLinks) node.fail(fmt::format("a chain has 1 to {} links", kMostLinks));
  for (const Node& entry : node.entries()) {
    if (entry.key() == "picture") draft.picture = &entry;
    if (entry.key() == "like") draft.likes = {entry.text()};
    if (wave_kind(entry.key())) draft.waves.push_back(&entry);
  }
}

std::string link_name(std::string_view first, int link) {
  return link == 1 ? std::string(first) : fmt::format("{}{}", first, link);
}

class RigReader final : public ClipReader {
 public:
  RigReader() : ClipReader("event") {}

  // Works once per reader, since the result is moved out at the end. All bones are drafted before
  // the first is placed, because a parent may be written after its child. Clips come last, because
  // `chain` can only name bones that have their numbers.
  RigData read(std::string_view name, const Node& entry) {
    rig_.name = name;
    gather(entry);
    for (const Layered::Entry& bone : bones_.entries()) draft_chain(bone);
    if (drafts_.empty()) entry.fail("a rig needs a bone");
    for (BoneDraft& draft : drafts_) place(draft);
    order_drawing();
    read_bone_waves();
    read_stances();
    if (sheet_ && std::ranges::none_of(rig_.bones, [](const Bone& bone) { return bool(bone.picture); })) {
      sheet_->fail("no bone has a picture on this sheet");
    }
    for (const Layered::Entry& clip : clips_.entries()) {
      rig_.clip_numbers[clip.name] = static_cast<int>(rig_.clips.size());
      rig_.clips.push_back(read_clip(clip));
    }
    return std::move(rig_);
  }

 private:
  /// Takes in a rig after those it extends.
  void gather(const Node& entry) {
    after_bases(entry, gathered_, [this](const Node& node) { take(node); });
  }

  // Called base first, so the last rig to write `sheet`, `scale` or `feet` decides it whole, while
  // bones, poses and clips are layered entry by entry.
  void take(const Node& node) {
    node.allow_only({"extends", "sheet", "scale", "bones", "feet", "poses", "clips"});
    if (const Node* sheet = node.find("sheet")) {
      sheet_ = sheet->is_nothing() ? nullptr : sheet;
      take_sheets(*sheet, rig_.sheets);
    }
    if (const Node* scale = node.find("scale")) rig_.scale = scale->number();
    if (const Node* feet = node.find("feet")) feet_ = feet;
    for (auto [key, layers] : {std::pair{"bones", &bones_}, {"poses", &poses_}, {"clips", &clips_}}) {
      if (!node.find(key)) continue;
      for (const Node& entry : node.at(key).entries()) {
        layers->add(entry);
        // A bone that cannot be found right after its entry was added has been removed by that
        // entry. Its name is kept so that children and clips that still mention it are not
        // reported as unknown.
        if (layers == &bones_ && !bones_.find(entry.key())) dropped_.insert(entry.key());
      }
    }
  }

  BoneDraft* find_draft(std::string_view name) {
    const auto found = std::ranges::find_if(drafts_, [&](const BoneDraft& draft) { return draft.bone.name == name; });
    return found == drafts_.end() ? nullptr : &*found;
  }

  void draft_chain(const Layered::Entry& entry) {
    // An entry such as `tail2` may already have been drafted as a link of `tail`, with its own
    // lines read over the link's defaults.
    if (find_draft(entry.name)) return;
    BoneDraft first;
    first.bone.name = entry.name;
    for (const Node* version : entry.versions) read_bone(*version, first);
    drafts_.push_back(first);

    for (int number = 2; number <= first.links; ++number) {
      BoneDraft link;
      link.source = first.source;
      // Brings along tint and additive, which children do not inherit when drawn. Place, turn and
      // scale are then set relative to the previous link and so build up: with a taper of 0.9 the
      // third link has 0.9 * 0.9 = 0.81 of the first one's size.
      link.bone = first.bone;
      link.bone.name = link_name(entry.name, number);
      link.bone.at = first.step;
      link.bone.turn = first.curl;
      link.bone.scale = Vec2(first.taper);
      // Hiding does pass down, since a hidden bone multiplies its children's colour by zero. The
      // links vanish with the first one unmarked.
      link.bone.hidden = false;
      link.parent = link_name(entry.name, number - 1);
      link.z_from_parent = -kLinkDepth;
      link.picture = first.picture;
      link.likes = first.likes;
      link.likes.insert(link.likes.begin(), entry.name);
      if (const Layered::Entry* own = bones_.find(link.bone.name)) {
        for (const Node* version : own->versions) read_bone(*version, link);
      }
      if (!find_draft(link.bone.name)) drafts_.push_back(link);
    }
  }

  /// Adds a bone after its parent. False when it went with a removed ancestor.
  bool place(BoneDraft& draft) {
    using enum BoneDraft::Progress;
    if (draft.progress == placing) draft.source->fail(fmt::format("\"{}\" hangs from itself", draft.bone.name));
    if (draft.progress != waiting) return draft.progress == placed;
    draft.progress = placing;

    // The first draft is the root and gets no parent. Bones that name no parent hang from it.
    if (&draft != &drafts_.front()) {
      BoneDraft* parent = draft.parent.empty() ? &drafts_.front() : find_draft(draft.parent);
      if (!parent && !was_dropped(draft.parent)) draft.source->fail(fmt::format("unknown bone \"{}\"", draft.parent));
      // Placing the parent first gives it the lower number, which read_stances here and the
      // skeleton's loops over bones count on. References into drafts_ are held throughout the
      // recursion, so nothing may be added to it meanwhile.
      if (!parent || !place(*parent)) {
        dropped_.insert(draft.bone.name);
        draft.progress = dropped;
        return false;
      }
      draft.bone.parent = parent->number;
      // With the first link at depth 2, the second gets 1.999 and the third 1.998. An ordinary
      // bone adds 0 and shares its parent's depth.
      if (!draft.z) draft.z = parent->z.value_or(0) + draft.z_from_parent;
    }
    draft.bone.picture = picture_of(draft);
    draft.number = rig_.bone_numbers[draft.bone.name] = static_cast<int>(rig_.bones.size());
    rig_.bones.push_back(draft.bone);
    draft.progress = placed;
    return true;
  }

  /// A removed bone, or a link of one.
  bool was_dropped(std::string_view name) const {
    // Digits at the end are cut off, so `tail3` is also looked up as `tail`. For a name of digits
    // alone the search gives npos, npos + 1 wraps to 0, and the name shortens to nothing.
    return dropped_.contains(name) || dropped_.contains(name.substr(0, name.find_last_not_of("0123456789") + 1));
  }

  Picture picture_of(const BoneDraft& draft) const {
    if (draft.picture) return draft.picture->is_nothing() ? Picture() : required_picture(*draft.picture);
    Picture picture = rig_.find_picture(draft.bone.name);
    for (size_t i = 0; !picture && i < draft.likes.size(); ++i) picture = rig_.find_picture(draft.likes[i]);
    return picture;
  }

  /// A body plan has no sheet yet, and may name any picture.
  Picture required_picture(const Node& name) const {
    const Picture picture = rig_.find_picture(name.text());
    if (!picture && sheet_) name.fail(fmt::format("the rig \"{}\" has no picture \"{}\"", rig_.name, name.text()));
    return picture;
  }

  void order_drawing() {
    std::vector<std::pair<float, int>> depths;
    for (const BoneDraft& draft : drafts_) {
      if (draft.number >= 0) depths.emplace_back(draft.z.value_or(0), draft.number);
    }
    // Stable, so bones of equal depth keep the order of their drafts. The lowest z comes first and
    // is painted under the rest.
    std::ranges::stable_sort(depths, {}, &std::pair<float, int>::first);
    for (const auto& [z, number] : depths) rig_.draw_order.push_back(number);
  }

  void read_bone_waves() {
    for (const BoneDraft& draft : drafts_) {
      for (const Node* wave : draft.waves) {
        read_wave(*wave, *wave_kind(wave->key()), chain(draft.bone.name, *wave), rig_.waves);
      }
    }
  }

  void read_stances() {
    if (!feet_) return;
    for (const Node& entry : feet_->entries()) {
      const std::vector<int> bone = chain(entry.key(), entry);
      if (bone.empty()) continue;
      Stance stance{bone.front(), {}};
      for (const Node& name : one_or_many(entry)) {
        const std::vector<int> foot = chain(name.text(), name);
        if (foot.empty()) continue;
        // Parents have lower numbers, so the climb either lands on the stance's bone or passes it.
        // With hip 0, leg 1, foot 2 and an arm 3 on the hip, the foot climbs from 2 to 1 and is
        // below the leg, while the arm goes from 3 to 0 and is refused.
        int above = foot.front();
        while (above > stance.bone) above = rig_.bones[above].parent;
        if (above != stance.bone) name.fail(fmt::format("\"{}\" is not below \"{}\"", name.text(), entry.key()));
        stance.feet.push_back(foot.front());
      }
      // A stance without feet would leave the lowest point at infinity when the skeleton grounds
      // it.
      if (!stance.feet.empty()) rig_.stances.push_back(stance);
    }
  }

  // No name means the root. A dropped bone gives an empty list, and only a name that was never
  // written fails.
  std::vector<int> chain(std::string_view name, const Node& where) override {
    if (name.empty()) return {0};
    const BoneDraft* draft = find_draft(name);
    if (!draft && !was_dropped(name)) where.fail(fmt::format("the rig \"{}\" has no bone \"{}\"", rig_.name, name));
    std::vector<int> links;
    for (int link = 1; draft && draft->number >= 0 && link <= draft->links; ++link) {
      if (const int bone = rig_.find_bone(link_name(name, link)); bone >= 0) links.push_back(bone);
    }
    return links;
  }

  void use_channel(int, Channel channel, const Node& where) override {
    if (channel == Channel::width || channel == Channel::fill || channel == Channel::collider) {
      where.fail(fmt::format("a bone has no {}", where.key()));
    }
  }

  int picture(const Node& name) override {
    rig_.pictures.push_back(required_picture(name));
    return static_cast<int>(rig_.pictures.size()) - 1;
  }

  // `arm` and `arm_far` are each other's opposite. A bone without a counterpart answers itself.
  int opposite(int target) const override {
    const std::string& name = rig_.bones[target].name;
    const int other = rig_.find_bone(name.ends_with(kFarSuffix) ? name.substr(0, name.size() - kFarSuffix.size())
                                                                : name + std::string(kFarSuffix));
    return other >= 0 ? other : target;
  }

  RigData rig_;
  /// True once a rig is wholly taken in.
  std::map<const Node*, bool> gathered_;
  // Null while no sheet is set, or once a rig has written it as nothing. Picture names that are
  // not found are then let through.
  const Node* sheet_ = nullptr;
  const Node* feet_ = nullptr;
  Layered bones_;
  std::vector<BoneDraft> drafts_;
  std::set<std::string, std::less<>> dropped_;
};

}  // namespace

RigData read_rig(std::string_view name, const Node& entry) { return RigReader().read(name, entry); }

// Takes the same walk as the full reader, so both agree on which rig's sheets win, but reads no
// bones or clips.
std::vector<std::string> read_rig_sheets(const Node& entry) {
  std::vector<std::string> sheets;
  std::map<const Node*, bool> gathered;
  after_bases(entry, gathered, [&sheets](const Node& node) {
    if (const Node* sheet = node.find("sheet")) take_sheets(*sheet, sheets);
  });
  return sheets;
}

}  // namespace ink
