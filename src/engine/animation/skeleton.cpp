/*
 * Plays a rig's clips and turns them into placed, coloured pictures. Time enters through
 * `advance`, which moves the playhead, fires events and endings, and only marks the results stale.
 * The rest is done on demand in two stages: update_pose works out the channels of the bones from
 * the clip, and place_bones adds the waves and composes transforms and colours for drawing, bounds
 * and bone lookups. Before either stage, fit_to_rig makes the per-bone vectors match `rig`, a
 * public field that may change between calls.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <set>

#include "engine/animation/rig_data.h"
#include "engine/animation/roster.h"
#include "engine/content/describe.h"
#include "engine/render/draw_list.h"

namespace ink {

COMPONENT_OF(Skeleton, Renderer, rig, clip, time_scale, real_time);

void note_where_clip_is_written(Skeleton& skeleton, const Node& node) { skeleton.clip_written_at_ = node.where(); }

namespace {

/// The rig may be written after the clip, or by another template, so the clip is checked once both are known.
[[maybe_unused]] const bool clip_sources_noted = [] {
  TypeInfo::Field& field = type_info_of(typeid(Skeleton)).fields.at("clip");
  // Wraps the reader that is already registered: the old one is captured by value and runs first,
  // then the place is noted.
  field.read = [read = field.read](void* self, const Node& node, const ReadContext& context) {
    read(self, node, context);
    note_where_clip_is_written(*static_cast<Skeleton*>(self), node);
  };
  return true;
}();

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Stands in for a clip that the rig lacks, so that whoever waits for its end is not left waiting.
const Clip kMissingClip;

struct MissingClips {
  std::set<std::pair<std::string, std::string>> reported;
};

}  // namespace

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::on_assembled() {
  // A clip set from code has no noted place and is let through here. It gets the warning in
  // `begin` instead.
  if (rig && !clip.empty() && !clip_written_at_.empty() && !rig.has_clip(clip)) {
    throw ContentError(fmt::format("{}: the rig \"{}\" has no clip \"{}\"", clip_written_at_, rig.name(), clip));
  }
}

void Skeleton::on_create() {
  // Serial 0 means that nothing has been started yet, so a clip played before creation is not
  // overridden.
  if (!clip.empty() && playhead_.serial() == 0) loop(clip);
}

void Skeleton::on_enable() {
  Renderer::on_enable();
  per_game<Roster<Skeleton>>().add(*this);
}

void Skeleton::on_disable() {
  Renderer::on_disable();
  per_game<Roster<Skeleton>>().remove(*this);
  advanced_ = false;
}

void Skeleton::play(std::string_view name, std::function<void()> on_complete) {
  begin(name, false, std::move(on_complete));
}

void Skeleton::loop(std::string_view name, std::function<void()> on_lap) {
  // Comes first because a changed rig restarts or drops the current clip, which the test below
  // looks at.
  fit_to_rig();
  if (playhead_.looping() && current() == name) {
    on_end_ = std::move(on_lap);
  } else {
    begin(name, true, std::move(on_lap));
  }
}

void Skeleton::begin(std::string_view name, bool looping, std::function<void()> on_end) {
  const Clip* next = rig.data().find_clip(name);
  // The set is kept per game, and `second` is true only when the pair is new, so playing a missing
  // clip again does not fill the log.
  if (!next && per_game<MissingClips>().reported.emplace(rig.name(), name).second) {
    log_warning("The rig \"{}\" has no clip \"{}\"", rig.name(), name);
  }
  // Must come before the playhead restarts: it brings the pose up to the old clip's present
  // moment, which is what the new clip fades from.
  update_pose();
  former_pose_ = pose_;
  // A figure that has only just appeared has no pose to come from.
  fade_ = next && advanced_ ? std::min(next->fade, next->length > 0 ? next->length : kInfinity) : 0;
  playhead_.start(next ? next : &kMissingClip, looping);
  on_end_ = std::move(on_end);
  pose_stale_ = placed_stale_ = true;
}

void Skeleton::clear() {
  // Works out the pose while there is still a clip to take it from. Without one, update_pose
  // leaves pose_ as it is.
  update_pose();
  playhead_.start(nullptr, false);
  on_end_ = {};
}

const std::string& Skeleton::current() const { return (playhead_.clip() ? *playhead_.clip() : kMissingClip).name; }

void Skeleton::advance(float seconds) {
  fit_to_rig();
  seconds = std::max(seconds, 0.0f);
  clock_ += seconds;
  advanced_ = true;
  // Callbacks in the loop may start another clip or end the skeleton's liveness, and either stops
  // the loop before more of the old clip fires. Liveness is compared with its former value, not
  // with true, so that a direct call also works on a skeleton that is not live.
  const std::uint32_t serial = playhead_.serial();
  const bool was_live = live();
  while (playhead_.serial() == serial && live() == was_live) {
    const Playhead::Stop stop = playhead_.advance(seconds);
    // Marked before the callbacks run, so that one asking for a bone sees the pose of that moment.
    pose_stale_ = placed_stale_ = true;
    if (stop == Playhead::Stop::spent) break;
    if (stop == Playhead::Stop::event) {
      events.emit(playhead_.event());
    } else if (on_end_) {
      // A copy, because it may well replace itself.
      guarded(typeid(Skeleton), std::function<void()>(on_end_));
    }
  }
}

void Skeleton::fit_to_rig() {
  if (fitted_rig_ == rig) return;
  // The first fit has nothing to carry over. After a change, the clip of the same name starts anew
  // if the new rig has it, attachments return to the bones' own pictures, and the fade is cut
  // because the former pose belongs to other bones.
  if (fitted_rig_) {
    const Clip* same = rig.data().find_clip(current());
    playhead_.start(same, playhead_.looping());
  }
  fitted_rig_ = rig;
  const std::vector<Bone>& bones = rig.data().bones;
  attachments_.clear();
  for (const Bone& bone : bones) attachments_.push_back(bone.picture);
  pose_.assign(bones.size(), {});
  placed_.resize(bones.size());
  fade_ = 0;
  pose_stale_ = placed_stale_ = true;
}

void Skeleton::update_pose() {
  fit_to_rig();
  const Clip* playing = playhead_.clip();
  // The flag is cleared even when there is no clip to pose. Then, as for the missing clip, the
  // last pose is held.
  if (!std::exchange(pose_stale_, false) || !playing || playing == &kMissingClip) return;
  std::ranges::fill(pose_, Channels{});
  playing->pose(playhead_, pose_);
  if (!playing->airborne) keep_feet_on_ground();
  if (playhead_.elapsed() < fade_) fade_from_former_pose();
}

void Skeleton::keep_feet_on_ground() {
  const RigData& data = rig.data();
  for (const Stance& stance : data.stances) {
    float lowest = kInfinity;
    for (int foot : stance.feet) {
      Vec2 point{};
      // Climbs from the foot up to and including the stance's bone, carrying the foot's origin
      // into the space that this bone hangs in. Waves are added later and do not count here.
      for (int bone = foot; bone >= stance.bone; bone = data.bones[bone].parent) {
        point = data.bones[bone].transform(pose_[bone]).point(point);
      }
      lowest = std::min(lowest, point.y);
    }
    // A lowest foot at -3 moves the bone by +3, and one at 5 moves it by -5, so that it comes to
    // rest at 0.
    pose_[stance.bone][Channel::y] -= lowest;
  }
}

void Skeleton::fade_from_former_pose() {
  // Runs only while the elapsed time is below fade_, so the divisor is above 0. Squaring lets the
  // old pose go quickly: a quarter of the way through, `left` is 0.75 and the old pose's share
  // 0.5625.
  const float left = 1 - playhead_.elapsed() / fade_;
  const float weight = left * left;
  for (size_t bone = 0; bone < pose_.size(); ++bone) {
    Channels& now = pose_[bone];
    const Channels& former = former_pose_[bone];
    now[Channel::turn] += angle_between(now[Channel::turn], former[Channel::turn]) * weight;
    for (int i = static_cast<int>(Channel::x); i <= static_cast<int>(Channel::alpha); ++i) {
      now.values[i] += (former.values[i] - now.values[i]) * weight;
    }
  }
}

void Skeleton::place_bones() {
  update_pose();
  if (!std::exchange(placed_stale_, false)) return;
  const RigData& data = rig.data();
  const PlacedBone figure{Affine::of({}, 0, Vec2(data.scale)), kWhite, {}};
  // Ascending numbers reach a parent before its children, so its entry in placed_ is already up to
  // date.
  for (int number = 0; number < std::ssize(data.bones); ++number) {
    const Bone& bone = data.bones[number];
    // A copy, so that waves do not build up in pose_. After set_attachment, for one, the bones are
    // placed again from the same pose.
    Channels pose = pose_[number];
    for (const Wave& wave : data.waves) {
      if (wave.target == number) wave.apply(clock_, pose);
    }
    const PlacedBone& parent = bone.parent < 0 ? figure : placed_[bone.parent];
    // A channel at rest leaves the choice to the rig's `hidden`; any other value shows the bone
    // when above 0.
    const bool shown = pose[Channel::show] == kAtRest ? !bone.hidden : pose[Channel::show] > 0;
    const int picture = static_cast<int>(pose[Channel::picture]);
    placed_[number] = {parent.transform * bone.transform(pose), shown ? parent.color * pose.color() : Color{0, 0, 0, 0},
                       picture < 0 ? attachments_[number] : data.pictures[picture]};
  }
}

std::optional<Vec2> Skeleton::find_bone(std::string_view bone) {
  const int number = rig.data().find_bone(bone);
  if (number < 0) return {};
  place_bones();
  return object().transform().point(placed_[number].transform.origin);
}

float Skeleton::bone_angle(std::string_view bone) {
  const std::optional<Vec2> tip = find_bone(bone);
  if (!tip) return 0;
  const RigData& data = rig.data();
  const int parent = data.bones[data.find_bone(bone)].parent;
  return angle_of(*tip - (parent < 0 ? position() : bone_position(data.bones[parent].name)));
}

void Skeleton::set_attachment(std::string_view slot, std::string_view name) {
  const int number = rig.data().find_bone(slot);
  if (number < 0) return log_error("Slot not found: {}", slot);
  const Picture picture = rig.attachment(name);
  if (!picture) return log_error("Attachment not found: {}", name);
  // Without this, the slot's number could lie outside attachments_ after a change of rig, and the
  // next fit would wipe the new picture.
  fit_to_rig();
  attachments_[number] = picture;
  placed_stale_ = true;
}

void Skeleton::clear_attachment(std::string_view slot) {
  const int number = rig.data().find_bone(slot);
  if (number < 0) return log_error("Slot not found: {}", slot);
  fit_to_rig();
  attachments_[number] = Picture();
  placed_stale_ = true;
}

Picture Skeleton::attachment(std::string_view slot) {
  fit_to_rig();
  const int number = rig.data().find_bone(slot);
  return number < 0 ? Picture() : attachments_[number];
}

Rect Skeleton::bounds(const Affine& transform) {
  place_bones();
  Rect whole;
  for (const PlacedBone& bone : placed_) {
    if (!bone.picture || bone.color.a <= 0) continue;
    const Rect part = bone.transform.bounds(bone.picture.extent());
    whole = {glm::min(whole.min, part.min), glm::max(whole.max, part.max)};
  }
  return transform.bounds(whole);
}

template <class Visit>
void Skeleton::each_drawn_part(const Visit& visit) {
  place_bones();
  const RigData& data = rig.data();
  for (int number : data.draw_order) {
    const PlacedBone& placed = placed_[number];
    if (!placed.picture || placed.color.a <= 0) continue;
    const Bone& bone = data.bones[number];
    // The tint is applied here and not in place_bones, where it would pass down to the bone's
    // children.
    visit({placed.picture, placed.transform, placed.color * bone.tint, bone.additive});
  }
}

std::vector<Skeleton::DrawnPart> Skeleton::drawn_parts() {
  std::vector<DrawnPart> parts;
  each_drawn_part([&](const DrawnPart& part) { parts.push_back(part); });
  return parts;
}

void Skeleton::draw(DrawList& list, const DrawContext& context) {
  each_drawn_part([&](const DrawnPart& part) {
    list.set_additive(additive || part.additive);
    const Affine transform = context.transform * part.transform;
    const Color color = context.color * part.color;
    part.picture.sparse() ? list.by_columns(part.picture, transform, part.picture.extent(), color)
                          : list.sprite(part.picture, transform, color);
  });
  list.set_additive(additive);
}

// Both parameters are by value, because the coroutine's frame then holds its own copies, where a
// reference could outlive what it refers to.
Routine play_through(Handle<Skeleton> skeleton, std::string clip) {
  const Alarm completed;
  skeleton->play(clip, [completed] { completed.ring(); });
  co_await completed;
}

}  // namespace ink
