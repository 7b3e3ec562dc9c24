// Turns written clips into playable ones, for rigs and animators alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/content/node.h"

namespace ink {

/// The items of a list, or the node itself.
std::span<const Node> one_or_many(const Node& node);

/// Named entries in the order first written, each with every version of it, inherited ones first.
class Layered {
 public:
  struct Entry {
    std::string name;
    std::vector<const Node*> versions;
  };

  /// An entry that reads "remove" drops the inherited one.
  void add(const Node& entry);
  const Entry* find(std::string_view name) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

std::optional<Wave::Kind> wave_kind(std::string_view word);
/// The same wave on each link of a chain, lagging more and more.
void read_wave(const Node& node, Wave::Kind kind, const std::vector<int>& chain, std::vector<Wave>& waves);

/// A subclass says what the names in a clip mean.
class ClipReader {
 public:
  virtual ~ClipReader() = default;

  /// Whether it is a time, or one of the words that stand beside a clip's keys.
  static bool belongs_in_clip(std::string_view key);

 protected:
  /// `event_word` is what a key's events are written under.
  explicit ClipReader(std::string_view event_word) : event_word_(event_word) {}

  Clip read_clip(const Layered::Entry& entry);

  Layered poses_;
  Layered clips_;

 private:
  struct Setting;
  struct Moment;
  struct Draft;

  /// The target that `name` means ("" is the whole figure), and the links that follow it. Empty for one that is gone.
  virtual std::vector<int> chain(std::string_view name, const Node& where) = 0;
  /// Fails unless the target has that channel.
  virtual void use_channel(int target, Channel channel, const Node& where) = 0;
  /// The number of the picture that the node names.
  virtual int picture(const Node& name) = 0;
  /// The limb on the other side.
  virtual int opposite(int target) const { return target; }
  virtual void use_event(const Node& /*name*/) {}
  /// Whether a word beside a clip's keys is the subclass's to read.
  virtual bool owns_word(std::string_view /*word*/) const { return false; }

  Draft read_draft(const Node& node);
  Draft read_copy(const Node& names, const Node& clip);
  void read_word(const Node& entry, Draft& draft);
  void read_waves(const Node& entry, Wave::Kind kind, Draft& draft);
  void read_extra_events(const Node& events, Draft& draft);
  void read_events(const Node& names, Moment& moment);
  void read_key(const Node& key, Moment& moment);
  void read_flashes(const Node& entry, Moment& moment);
  void read_poses(const Node& node, std::vector<Setting>& settings);
  void read_pose(const Node& name, std::vector<Setting>& settings);
  void read_settings(const Node& entry, std::vector<Setting>& settings);
  bool read_channel(const Node& entry, std::string_view target_name, std::vector<Setting>& settings);
  static std::vector<Track> make_tracks(const Draft& draft);

  std::string_view event_word_;
  /// The clips and poses being read, to catch one that is made from itself.
  std::vector<const Node*> reading_;
};

}  // namespace ink
