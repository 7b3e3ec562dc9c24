// A jointed figure that plays the clips of a rig. See docs/animation.md.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace ink {

struct Channels;
struct RigData;

/// Names a rig of content/rigs, or none, and is as cheap as a pointer.
class Rig {
 public:
  Rig() = default;
  /// Throws a ContentError for an unknown or faulty rig.
  static Rig named(std::string_view name);
  /// The sheets of the rig of that name, read alone unless it is loaded already: finding what a scene can show need not
  /// read every rig that it names. Throws a ContentError for an unknown rig, or one that extends itself.
  static std::vector<std::string> sheets_of(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Rig&) const = default;
  const std::string& name() const;

  /// In written order, inherited ones first.
  std::vector<std::string> clip_names() const;
  bool has_clip(std::string_view clip) const;
  /// In seconds; 0 for a clip it lacks.
  float length(std::string_view clip) const;
  /// In the order they fire.
  std::span<const ClipEvent> events(std::string_view clip) const;
  bool has_event(std::string_view clip, std::string_view event) const;
  /// The picture of that name on the rig's sheets, or none.
  Picture attachment(std::string_view name) const;

  const RigData& data() const;

 private:
  const RigData* data_ = nullptr;
};
void read_field(const Node& node, Rig& rig, const ReadContext&);

/// Plays one clip at a time, on screen or not, while it is live. Its tint is `color`.
class Skeleton : public Renderer {
 public:
  Skeleton();
  ~Skeleton() override;

  Rig rig;
  /// Loops from creation, unless something was played before that.
  std::string clip;
  /// 0 freezes it.
  float time_scale = 1;
  /// Goes on while the game is paused.
  bool real_time = false;
  /// The name of each event that the clip passes. A subscriber may change the clip or destroy the object.
  Signal<const std::string&> events;

  /// Plays a clip once from its start, and then holds its last pose. Whatever was playing fires neither its later
  /// events nor its completion. A clip that the rig lacks is warned of once, and completes in the next update.
  void play(std::string_view name, std::function<void()> on_complete = {});
  /// The same, with an operation of a component that is skipped if that is gone by then.
  template <class Listener, class Owner>
  void play(std::string_view name, Listener* listener, void (Owner::*on_complete)()) {
    play(name, [listener = Handle<Listener>(listener), on_complete] {
      if (listener) (listener.get()->*on_complete)();
    });
  }
  /// A clip that is already looping just goes on. `on_lap` is called at the end of every lap.
  void loop(std::string_view name, std::function<void()> on_lap = {});
  /// Stops, and holds the present pose.
  void clear();
  /// The clip set last, finished or not; empty when cleared.
  const std::string& current() const;

  /// In the world; nothing for a bone that the rig lacks.
  std::optional<Vec2> find_bone(std::string_view bone);
  /// The world's origin for a bone that the rig lacks.
  Vec2 bone_position(std::string_view bone) { return find_bone(bone).value_or(Vec2{}); }
  /// The angle in the world of the line from the bone's parent to the bone; 0 for a bone that the rig lacks.
  float bone_angle(std::string_view bone);

  /// Every bone is a slot. From now on this one shows the picture `name` of the rig's sheets in place of its own.
  /// Logs the error "Slot not found: " or "Attachment not found: " and changes nothing when either is missing.
  void set_attachment(std::string_view slot, std::string_view name);
  /// From now on the slot shows nothing where no clip says otherwise.
  void clear_attachment(std::string_view slot);
  /// What the slot shows where no clip says otherwise.
  Picture attachment(std::string_view slot);

  /// Moves the clip on and fires its events. The frame loop does this for live skeletons.
  void advance(float seconds);

  /// A picture as `draw` paints it, in the skeleton's own space and under its own colour alone.
  struct DrawnPart {
    Picture picture;
    Affine transform;
    Color color;
    bool additive = false;
  };
  /// What `draw` would paint now, farthest first: for redrawing the figure elsewhere.
  std::vector<DrawnPart> drawn_parts();

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;

 private:
  /// A bone in the skeleton's own space, as it is seen.
  struct PlacedBone {
    Affine transform;
    Color color;
    Picture picture;
  };

  void on_assembled() override;
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  friend void note_where_clip_is_written(Skeleton& skeleton, const Node& node);

  void begin(std::string_view name, bool looping, std::function<void()> on_end);
  void fit_to_rig();
  void keep_feet_on_ground();
  void fade_from_former_pose();
  void update_pose();
  void place_bones();
  /// Calls `visit` with each part that is drawn, farthest first.
  template <class Visit>
  void each_drawn_part(const Visit& visit);

  /// "file:line" of the content that named `clip`, which is blamed when the rig lacks it.
  std::string clip_written_at_;
  Playhead playhead_;
  std::function<void()> on_end_;
  /// Drives the waves that run through every clip.
  float clock_ = 0;
  bool advanced_ = false;

  Rig fitted_rig_;
  std::vector<Picture> attachments_;
  std::vector<Channels> pose_;
  /// The pose that the clip fades in from, for `fade_` seconds.
  std::vector<Channels> former_pose_;
  float fade_ = 0;
  std::vector<PlacedBone> placed_;
  bool pose_stale_ = true;
  bool placed_stale_ = true;
};

/// Plays a clip once and waits for its completion: `co_await play_through(skeleton, "attack")`. The routine goes on
/// inside the completion, as a callback would. A clip that another cuts short never completes, so the routine waits
/// until it is stopped.
Routine play_through(Handle<Skeleton> skeleton, std::string clip);

}  // namespace ink
