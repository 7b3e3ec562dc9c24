/*
 * Turns written clips into tracks, waves, flashes and events. `read_clip` takes the newest version
 * of an entry, and `read_draft` gathers it as moments in time order, copying other clips first
 * where it names them. `make_tracks` then spreads the settings of those moments over one track per
 * target and channel. The last setting for the same time wins, so inherited and posed values have
 * to come before a key's own. `reading_` is shared by this whole recursion to stop circles, while
 * the virtual methods turn names into targets and pictures.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>
#include <cctype>

#include "engine/content/describe.h"

namespace ink {

ENUM(Ease, smooth, linear, in, out, snap, back, bounce, step);

// A list may hold several for the same target and channel; the last one wins in `set_key`.
struct ClipReader::Setting {
  int target;
  Channel channel;
  float value;
  // Lets `make_tracks` bring channels other than motion, such as a tint, back to rest at
  // whole-body keys.
  bool from_pose = false;
};

/// One key as written.
struct ClipReader::Moment {
  float time = 0;
  // Unset, it leaves a new key with the default ease of `Track::Key`.
  std::optional<Ease> ease;
  // Such a key describes the whole figure, so posed channels that it leaves out go back to rest.
  bool whole_body = false;
  std::vector<Setting> settings;
  std::vector<Flash> flashes;
  std::vector<std::string> events;
  std::string mark;
};

struct ClipReader::Draft {
  /// Everything but the tracks, flashes and events, which the moments still hold.
  Clip clip;
  /// It ends as it began.
  bool closed = false;
  std::vector<Moment> moments;

  // Keeps the clip at least as long as its last moment. The reference holds only until another
  // moment is added.
  Moment& add_moment(float time) {
    clip.length = std::max(clip.length, time);
    moments.emplace_back().time = time;
    return moments.back();
  }
  // Scales moments and wave periods alike: going from 0.5 s to 1 s moves a key at 0.2 to 0.4.
  // Flashes keep their durations. A clip without length has nothing to scale by and stays as it
  // is.
  void stretch_to(float length) {
    if (clip.length <= 0) return;
    const float factor = length / clip.length;
    // Without the limit, rounding could put the last moment just past the end.
    for (Moment& moment : moments) moment.time = std::min(moment.time * factor, length);
    for (Wave& wave : clip.waves) wave.period *= factor;
    clip.length = length;
  }
};

namespace {

/// Keys nearer than this are one.
constexpr float kSameTime = 1e-3f;
/// How far each link of a chain lags behind the one before, in periods.
constexpr float kLinkLag = 0.12f;

// Looks at the first character alone and leaves the rest to `read_time`. The mask keeps a byte
// above 127 from reaching `isdigit` as a negative number, which it does not allow.
bool is_time(std::string_view key) { return !key.empty() && (std::isdigit(key[0] & 0xff) || key[0] == '.'); }

float read_time(const Node& node) {
  const float time = node.number();
  // Written as a negation so that NaN fails too.
  if (!(time >= 0 && time < 1e4f)) node.fail("expected a time in seconds");
  return time;
}

float time_of_key(const Node& entry) { return read_time(Node::made(Node::Kind::scalar, entry, entry.key())); }

/// Notes that a node is being read, for as long as it lives.
class Reading {
 public:
  Reading(std::vector<const Node*>& stack, const Node& node) : stack_(stack) {
    // Comes before the push, because a constructor that throws gets no destructor call to pop the
    // node.
    if (std::ranges::count(stack, &node) > 0) node.fail(fmt::format("\"{}\" is made from itself", node.key()));
    stack.push_back(&node);
  }
  ~Reading() { stack_.pop_back(); }

 private:
  std::vector<const Node*>& stack_;
};

// Needs calls in order of time, as it compares with the last key alone. A key at 0.5004 after one
// at 0.5 overwrites its value and stays at 0.5. This spacing also keeps `set_slopes` from dividing
// by zero.
void set_key(Track& track, float time, float value, std::optional<Ease> ease) {
  if (track.keys.empty() || time - track.keys.back().time >= kSameTime) track.keys.push_back({.time = time});
  track.keys.back().value = value;
  if (ease) track.keys.back().ease = *ease;
}

/// Slopes that carry the motion through a key without ever passing its neighbours.
void set_slopes(std::vector<Track::Key>& keys, bool closed) {
  const auto rise = [&](size_t i) { return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time); };
  // The harmonic mean of the rises on both sides: 1 and 3 give 2 * 3 / 4 = 1.5. Where the
  // direction turns or one side is flat the slope is 0, which also rules out a zero sum.
  const auto between = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; };
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = between(rise(i - 1), rise(i));
  // The first and last key of a closed clip are the same instant, so they share one slope and the
  // loop has no kink.
  if (closed && keys.size() > 2) keys.front().slope = keys.back().slope = between(rise(keys.size() - 2), rise(0));
}

}  // namespace

// A node that holds nothing hands out its items like a list instead of counting as one entry. The
// span points into the node, which has to outlive it.
std::span<const Node> one_or_many(const Node& node) {
  return node.is_list() || node.is_nothing() ? std::span(node.items()) : std::span(&node, 1);
}

// Keeps pointers to the nodes, so these must outlive it. A name that is added again after its
// removal starts afresh at the end, without its older versions.
void Layered::add(const Node& entry) {
  const auto found = std::ranges::find(entries_, entry.key(), &Entry::name);
  if (entry.is_scalar() && entry.text() == "remove") {
    if (found == entries_.end()) entry.fail(fmt::format("there is no \"{}\" to remove", entry.key()));
    entries_.erase(found);
  } else if (found == entries_.end()) {
    entries_.push_back({entry.key(), {&entry}});
  } else {
    found->versions.push_back(&entry);
  }
}

// The pointer goes into a vector, so it holds only until the next `add`.
const Layered::Entry* Layered::find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? nullptr : &*found;
}

std::optional<Wave::Kind> wave_kind(std::string_view word) {
  using enum Wave::Kind;
  static constexpr std::pair<std::string_view, Wave::Kind> kKinds[] = {
      {"sway", sway}, {"bob", bob}, {"shiver", shiver}, {"pulse", pulse}, {"flicker", flicker}, {"spin", spin}};
  for (const auto& [name, kind] : kKinds) {
    if (name == word) return kind;
  }
  return {};
}

// Numbers left out keep the defaults of `Wave`. With a lag of 0, three links get 0, 0.12 and 0.24.
void read_wave(const Node& node, Wave::Kind kind, const std::vector<int>& chain, std::vector<Wave>& waves) {
  const std::span<const Node> numbers = one_or_many(node);
  if (numbers.size() > 3) node.fail("expected [amount, period, lag]");
  Wave wave{.kind = kind};
  if (numbers.size() > 0) wave.amount = numbers[0].number();
  if (numbers.size() > 1) wave.period = numbers[1].number();
  if (numbers.size() > 2) wave.lag = numbers[2].number();
  if (!(wave.period > 0)) node.fail("a period must be above 0");
  for (int target : chain) {
    wave.target = target;
    // A target has one wave of a kind, so a new one replaces what was copied, and an amount of 0
    // just removes it.
    std::erase_if(waves, [&](const Wave& other) { return other.target == target && other.kind == kind; });
    if (wave.amount != 0) waves.push_back(wave);
    wave.lag += kLinkLag;
  }
}

bool ClipReader::belongs_in_clip(std::string_view key) {
  return is_time(key) || wave_kind(key) ||
         is_one_of(key, {"loop", "length", "like", "events", "ease", "fade", "airborne"});
}

Clip ClipReader::read_clip(const Layered::Entry& entry) {
  // Older versions count only if this one copies them by naming its own clip.
  Draft draft = read_draft(*entry.versions.back());
  Clip clip = draft.clip;
  clip.name = entry.name;
  clip.tracks = make_tracks(draft);
  for (const Moment& moment : draft.moments) {
    for (const std::string& event : moment.events) clip.events.push_back({moment.time, event});
    // The time comes from the moment, which copying or stretching may have shifted since the flash
    // was read.
    for (const Flash& flash : moment.flashes) clip.flashes.push_back({flash.target, moment.time, flash.duration});
  }
  return clip;
}

ClipReader::Draft ClipReader::read_draft(const Node& node) {
  const Reading reading(reading_, node);
  if (node.is_scalar() || node.is_list()) return read_copy(node, node);

  Draft draft;
  if (const Node* like = node.find("like")) {
    draft = read_copy(*like, node);
    // Stretches the copy before this clip's own keys are added, since those are already written in
    // the final time.
    if (const Node* length = node.find("length")) draft.stretch_to(read_time(*length));
  }
  const Node* default_ease = node.find("ease");
  for (const Node& entry : node.entries()) {
    if (!is_time(entry.key())) {
      read_word(entry, draft);
      continue;
    }
    Moment& moment = draft.add_moment(time_of_key(entry));
    // Set before the key is read, so that an ease in the key itself overrides it. Copied moments
    // keep theirs.
    if (default_ease) moment.ease = read_as<Ease>(*default_ease);
    read_key(entry, moment);
  }
  // Waits for the loop to finish, as "end" and the marks need the full length and all the keys.
  if (const Node* events = node.find("events")) read_extra_events(*events, draft);
  // Has to be stable: a copied moment stays ahead of an own one at the same time, which then
  // overrides it.
  std::ranges::stable_sort(draft.moments, {}, &Moment::time);
  return draft;
}

// Joins the named clips end to end. A single name keeps its looping, and no names give an empty
// draft.
ClipReader::Draft ClipReader::read_copy(const Node& names, const Node& clip) {
  std::optional<Draft> whole;
  for (const Node& name : one_or_many(names)) {
    const Layered::Entry* entry = clips_.find(name.text());
    if (!entry) name.fail(fmt::format("unknown clip \"{}\"", name.text()));
    // A clip that names itself means the version before it.
    const auto own = std::ranges::find(entry->versions, &clip);
    if (own == entry->versions.begin()) name.fail(fmt::format("there is no inherited clip \"{}\"", name.text()));
    // If `clip` is not among the versions, `own` is the end and this takes the newest one.
    // Otherwise it takes the one before `clip`.
    Draft part = read_draft(**std::prev(own));
    if (!whole) {
      whole = std::move(part);
      continue;
    }
    for (Moment& moment : part.moments) {
      // After a first part of 0.4 s, a moment at 0.1 in the second lands at 0.5.
      moment.time += whole->clip.length;
      whole->moments.push_back(std::move(moment));
    }
    whole->clip.length += part.clip.length;
    // The joined clip ends as its last part does, not as the first began. Waves, fade and the like
    // stay those of the first part.
    whole->closed = whole->clip.loops = false;
  }
  return whole.value_or(Draft{});
}

void ClipReader::read_word(const Node& entry, Draft& draft) {
  const std::string& word = entry.key();
  if (const auto kind = wave_kind(word)) {
    read_waves(entry, *kind, draft);
  } else if (word == "loop" && !is_time(entry.text())) {
    // A plain yes or no repeats the clip without making it closed, so no key is added to lead back
    // to the start.
    draft.clip.loops = entry.boolean();
  } else if (word == "loop" || word == "length") {
    // Can lengthen but not cut: `loop: 0.8` beside a key at 1.0 gives 1.0, whichever is read
    // first.
    draft.clip.length = std::max(draft.clip.length, read_time(entry));
    if (word == "loop") draft.closed = draft.clip.loops = true;
  } else if (word == "fade") {
    draft.clip.fade = read_time(entry);
  } else if (word == "airborne") {
    draft.clip.airborne = entry.boolean();
  } else if (!belongs_in_clip(word) && !owns_word(word)) {
    // The words `like`, `ease` and `events` pass without effect, as `read_draft` looks them up
    // itself.
    entry.fail(fmt::format("\"{}\" is neither a time nor a setting of a clip", word));
  }
}

void ClipReader::read_waves(const Node& entry, Wave::Kind kind, Draft& draft) {
  // Without a map the wave belongs to the whole figure; a map gives one for each named target.
  if (!entry.is_map()) return read_wave(entry, kind, chain("", entry), draft.clip.waves);
  for (const Node& each : entry.entries()) read_wave(each, kind, chain(each.key(), each), draft.clip.waves);
}

void ClipReader::read_extra_events(const Node& events, Draft& draft) {
  for (const Node& entry : events.entries()) {
    const std::string& when = entry.key();
    // Collected first, because `add_moment` below grows the very list that is searched for marks.
    // A mark that occurs twice gives the event twice.
    std::vector<float> times;
    if (is_time(when)) times.push_back(time_of_key(entry));
    if (when == "end") times.push_back(draft.clip.length);
    for (const Moment& moment : draft.moments) {
      if (moment.mark == when) times.push_back(moment.time);
    }
    if (times.empty()) entry.fail(fmt::format("\"{}\" is not a time, a mark of this clip or \"end\"", when));
    for (float time : times) read_events(entry, draft.add_moment(time));
  }
}

void ClipReader::read_events(const Node& names, Moment& moment) {
  for (const Node& name : one_or_many(names)) {
    use_event(name);
    moment.events.push_back(name.text());
  }
}

void ClipReader::read_key(const Node& key, Moment& moment) {
  moment.whole_body = key.is_scalar() || key.is_list() || key.find("pose") || key.find("mirror");
  // Poses go in before the key's own entries, so the latter override them. The flag is set in
  // between, while the list holds nothing else.
  read_poses(key, moment.settings);
  for (Setting& setting : moment.settings) setting.from_pose = true;
  if (!key.is_map()) return;

  for (const Node& entry : key.entries()) {
    if (entry.key() == "ease") {
      moment.ease = read_as<Ease>(entry);
    } else if (entry.key() == event_word_) {
      read_events(entry, moment);
    } else if (entry.key() == "mark") {
      moment.mark = entry.text();
    } else if (entry.key() == "flash") {
      read_flashes(entry, moment);
    } else {
      read_settings(entry, moment.settings);
    }
  }
}

void ClipReader::read_flashes(const Node& entry, Moment& moment) {
  // A map gives names with durations; a name or a list of names uses the default duration of
  // `Flash`.
  for (const Node& each : entry.is_map() ? std::span(entry.entries()) : one_or_many(entry)) {
    const std::vector<int> targets = chain(entry.is_map() ? each.key() : each.text(), each);
    if (targets.empty()) continue;
    Flash& flash = moment.flashes.emplace_back(Flash{.target = targets.front()});
    if (entry.is_map()) flash.duration = std::max(read_time(each), kSameTime);
  }
}

/// The named poses that a key or a pose starts from.
void ClipReader::read_poses(const Node& node, std::vector<Setting>& settings) {
  if (const Node* names = node.is_map() ? node.find("pose") : &node) {
    for (const Node& name : one_or_many(*names)) read_pose(name, settings);
  }
  if (const Node* names = node.is_map() ? node.find("mirror") : nullptr) {
    // Marks where the mirrored settings begin, so that those from `pose` keep their side.
    const size_t first = settings.size();
    for (const Node& name : one_or_many(*names)) read_pose(name, settings);
    for (Setting& setting : std::span(settings).subspan(first)) setting.target = opposite(setting.target);
  }
}

void ClipReader::read_pose(const Node& name, std::vector<Setting>& settings) {
  const Layered::Entry* pose = poses_.find(name.text());
  if (!pose) name.fail(fmt::format("unknown pose \"{}\"", name.text()));
  // Unlike a clip, a pose builds on all its versions: the inherited ones go first and later ones
  // override single channels.
  for (const Node* version : pose->versions) {
    const Reading reading(reading_, *version);
    read_poses(*version, settings);
    if (!version->is_map()) continue;
    for (const Node& entry : version->entries()) read_settings(entry, settings);
  }
}

/// One entry of a key or a pose: a channel of the whole figure, or a target and its channels.
void ClipReader::read_settings(const Node& entry, std::vector<Setting>& settings) {
  // Channel words are tried first, so a target named like one cannot be reached here. `read_poses`
  // has dealt with the other two.
  if (is_one_of(entry.key(), {"pose", "mirror"}) || read_channel(entry, "", settings)) return;
  if (entry.is_map()) {
    for (const Node& each : entry.entries()) {
      if (!read_channel(each, entry.key(), settings)) each.fail(fmt::format("\"{}\" cannot be keyed", each.key()));
    }
    return;
  }
  const std::vector<int> targets = chain(entry.key(), entry);
  const std::span<const Node> numbers = one_or_many(entry);
  if (numbers.size() != 1 && numbers.size() != 3) entry.fail("expected a turn, [turn, x, y] or a map");
  // Relies on turn, x and y being the first three channels: [10, 2, 0] sets a turn of 10 and a
  // move of (2, 0).
  for (size_t i = 0; i < numbers.size() && !targets.empty(); ++i) {
    use_channel(targets.front(), static_cast<Channel>(i), entry);
    settings.push_back({targets.front(), static_cast<Channel>(i), numbers[i].number()});
  }
}

bool ClipReader::read_channel(const Node& entry, std::string_view target_name, std::vector<Setting>& settings) {
  // Gives consecutive channels their values.
  const auto set = [&](Channel first, std::initializer_list<float> values) {
    const std::vector<int> targets = chain(target_name, entry);
    // The word was still understood, so a target that is gone drops the value without an error.
    if (targets.empty()) return true;
    use_channel(targets.front(), first, entry);
    int channel = static_cast<int>(first);
    for (float value : values) settings.push_back({targets.front(), static_cast<Channel>(channel++), value});
    return true;
  };
  const auto set_pair = [&](Channel first) {
    const Vec2 pair = read_as<Vec2>(entry);
    return set(first, {pair.x, pair.y});
  };

  const std::string& word = entry.key();
  if (word == "turn") return set(Channel::turn, {entry.number()});
  if (word == "move") return set_pair(Channel::x);
  if (word == "scale") return set_pair(Channel::scale_x);
  if (word == "size") return set_pair(Channel::width);
  if (word == "alpha") return set(Channel::alpha, {entry.number()});
  if (word == "fill") return set(Channel::fill, {entry.number()});
  if (word == "show") return set(Channel::show, {entry.boolean() ? 1.0f : 0.0f});
  if (word == "collider") return set(Channel::collider, {entry.boolean() ? 1.0f : 0.0f});
  if (word == "picture") return set(Channel::picture, {entry.is_nothing() ? kAtRest : float(picture(entry))});
  // False tells `read_settings` that the word is no channel, so it may be a target.
  if (word != "tint") return false;
  const Color tint = read_as<Color>(entry);
  return set(Channel::red, {tint.r, tint.g, tint.b});
}

// Finds all the channels in use first, since a whole-body key must also reset those that only a
// later key mentions.
std::vector<Track> ClipReader::make_tracks(const Draft& draft) {
  struct Plan {
    Track track;
    /// Every whole-body key sets it.
    bool posed = false;
  };
  std::map<std::pair<int, Channel>, Plan> plans;
  for (const Moment& moment : draft.moments) {
    for (const Setting& setting : moment.settings) {
      plans[{setting.target, setting.channel}].posed |= setting.from_pose || is_motion(setting.channel);
    }
  }
  for (const Moment& moment : draft.moments) {
    for (auto& [key, plan] : plans) {
      // Rest values go in first and the key's settings overwrite them below. An arm turned at 0
      // and missing from a whole-body key at 0.5 is thus back at rest by 0.5.
      if (moment.whole_body && plan.posed) set_key(plan.track, moment.time, Channels()[key.second], moment.ease);
    }
    for (const Setting& setting : moment.settings) {
      set_key(plans[{setting.target, setting.channel}].track, moment.time, setting.value, moment.ease);
    }
  }

  std::vector<Track> tracks;
  for (auto& [key, plan] : plans) {
    Track& track = tracks.emplace_back(std::move(plan.track));
    std::tie(track.target, track.channel) = key;
    // There is at least one key, as each plan stems from a setting. A late first key gets a rest
    // key before it, which stands as the real start only in a loop.
    if (track.keys.front().time >= kSameTime) {
      track.keys.insert(track.keys.begin(), {.value = Channels()[track.channel]});
      track.open = !draft.clip.loops;
    }
    track.keys.front().time = 0;
    // With a length of 0.8 and keys at 0 and 0.4, this adds one at 0.8 with the first value. A key
    // already at the end stays.
    if (draft.closed && draft.clip.length - track.keys.back().time >= kSameTime) {
      set_key(track, draft.clip.length, track.keys.front().value, track.keys.front().ease);
    }
    set_slopes(track.keys, draft.closed);
  }
  return tracks;
}

}  // namespace ink
