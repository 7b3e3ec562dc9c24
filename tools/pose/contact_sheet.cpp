/*
 * Draws a subject's clips by setting out many posed copies of it before one camera and taking
 * screenshots. save_contact_sheet() makes a Page for every three clips, and each row of a Page
 * holds eight Figures, posed at the times that choose_frames() picks and drawn at one scale. Each
 * page's pixels are added to one buffer, which becomes a single tall PNG.
 */
#include "contact_sheet.h"

#include <glm/common.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace ink {
namespace {

constexpr int kColumns = 8;
constexpr int kRowsInShot = 3;
/// The camera shows 100 canvas pixels to the unit.
const Vec2 kShotSize = kScreenSize / kPixelsPerUnit;
const Vec2 kCell = kShotSize / Vec2(kColumns, kRowsInShot);
/// Room above a figure for the clip's name, and below it for the time and events.
constexpr float kHeadroom = 0.45f, kFootroom = 0.62f;
// In units, so two canvas pixels.
constexpr float kLineWidth = 0.02f;
constexpr int kAboveAll = 10000;

constexpr Color kBackground{0.4f, 0.38f, 0.5f, 1};
constexpr Color kRuleColor{0.11f, 0.09f, 0.13f, 0.7f};
constexpr Color kEventColor{1, 0.85f, 0.35f, 1};
constexpr Color kColliderColor{0.4f, 1, 0.5f, 0.6f};

/// Ground lines and collider outlines.
class Rules : public Renderer {
 public:
  void add(const Rect& rect, Color line_color) { lines_.emplace_back(rect, line_color); }
  // Four thin bars laid inward from the edges.
  void outline(const Rect& rect, Color line_color) {
    add({rect.min, {rect.max.x, rect.min.y + kLineWidth}}, line_color);
    add({rect.min, {rect.min.x + kLineWidth, rect.max.y}}, line_color);
    add({{rect.min.x, rect.max.y - kLineWidth}, rect.max}, line_color);
    add({{rect.max.x - kLineWidth, rect.min.y}, rect.max}, line_color);
  }

  // The whole shot, since the lines are given in the page's coordinates and may lie anywhere on
  // it.
  Rect bounds(const Affine&) override { return Rect::around({}, kShotSize); }
  void draw(DrawList& list, const DrawContext&) override {
    for (const auto& [rect, line_color] : lines_) list.fill({}, rect, line_color);
  }

 private:
  std::vector<std::pair<Rect, Color>> lines_;
};

/// One copy of the subject, driven by hand.
class Figure {
 public:
  Figure(const std::string& subject, Object& parent) : holder_(make_object("figure", &parent)) {
    // A name that is both a rig and a template is taken as the rig, which needs no more than a
    // Skeleton on the holder.
    if (has_entry("rigs", subject)) {
      skeleton_ = holder_.add<Skeleton>();
      skeleton_->rig = Rig::named(subject);
      return;
    }
    if (!Template::find(subject)) throw ContentError(fmt::format("\"{}\" is no rig and no template", subject));
    // The holder stays off while the copy is made and searched, and goes on once something that
    // can be posed is found.
    holder_.set_active(false);
    Object& copy = *spawn(Template::named(subject), {.parent = &holder_, .position = Vec2{}});
    skeleton_ = copy.get<Skeleton>();
    // An Animator anywhere in the copy goes before a Skeleton on a child, but not before one on
    // the copy itself. From here on just one of the two handles is set, and the methods below rely
    // on that.
    if (!skeleton_) animator_ = copy.get_in_children<Animator>();
    if (!skeleton_ && !animator_) skeleton_ = copy.get_in_children<Skeleton>();
    if (!skeleton_ && !animator_) throw ContentError(fmt::format("\"{}\" has no Skeleton or Animator", subject));
    copy.set_active(true);
    holder_.set_active(true);
  }

  Object& holder() const { return holder_; }
  std::vector<std::string> clips() const { return skeleton_ ? skeleton_->rig.clip_names() : animator_->state_names(); }
  float length(const std::string& clip) const {
    return skeleton_ ? skeleton_->rig.length(clip) : animator_->length(clip);
  }
  std::vector<ClipEvent> events(const std::string& clip) const {
    if (!skeleton_) return animator_->events(clip);
    const auto events = skeleton_->rig.events(clip);
    return {events.begin(), events.end()};
  }

  void pose(const std::string& clip, float time) {
    if (skeleton_) {
      skeleton_->events.clear();
      skeleton_->play(clip);
      skeleton_->advance(time);
    } else {
      animator_->enter(clip);
      animator_->advance(time);
    }
  }

  /// Around all that it shows, and its origin.
  Rect bounds() const {
    Rect whole;
    for (Renderer* renderer : holder_.all_in_children<Renderer>()) {
      if (!renderer->live()) continue;
      const Rect part = renderer->bounds(renderer->object().transform());
      whole = {glm::min(whole.min, part.min), glm::max(whole.max, part.max)};
    }
    return whole;
  }

 private:
  Object& holder_;
  Handle<Skeleton> skeleton_;
  Handle<Animator> animator_;
};

struct Frame {
  float time = 0;
  std::string events;
};

/// Evenly spaced, but the frame nearest to an event is moved onto it.
std::vector<Frame> choose_frames(float length, const std::vector<ClipEvent>& events) {
  // Just short of the end, where an effect takes itself away.
  const float last = (length > 0 ? length : 1) - 0.002f;
  std::vector<Frame> frames(kColumns);
  // A clip of 1.402 s has `last` at 1.4, so its eight frames lie 0.2 s apart, from 0 to 1.4.
  for (int i = 0; i < kColumns; ++i) frames[i].time = last * i / (kColumns - 1);
  for (const ClipEvent& event : events) {
    // In that clip an event at 0.45 s gives 2.25, so frame 2 moves from 0.4 to 0.45. The clamp
    // keeps an event beyond the end in the last cell.
    Frame& frame = frames[std::clamp(round_to_int(event.time / last * (kColumns - 1)), 0, kColumns - 1)];
    // Only the first event in a cell moves its frame; later ones just add their names.
    if (frame.events.empty()) frame.time = std::min(event.time, last);
    frame.events += (frame.events.empty() ? "" : " ") + event.name;
  }
  return frames;
}

/// As many rows as one screenshot holds.
class Page {
 public:
  explicit Page(const std::string& subject)
      : subject_(subject), root_(make_object("page")), rules_(root_.add<Rules>()) {
    rules_.order = kAboveAll;
  }
  // Turned off so that its figures do not show in the next page's screenshot.
  ~Page() { root_.set_active(false); }

  void add_row(const std::string& clip, float length, const std::vector<ClipEvent>& events) {
    const std::vector<Frame> frames = choose_frames(length, events);
    std::vector<Figure> figures;
    // Starting from a small box keeps the size above zero for a clip that shows nothing, as the
    // scale divides by it.
    Rect reach = Rect::around({}, Vec2(0.2f));
    for (const Frame& frame : frames) {
      // A figure for each frame, as all eight stand in one screenshot. They are measured unscaled
      // at the page's origin, before place() moves them, and share one reach, so the subject keeps
      // its size along the row.
      figures.emplace_back(subject_, root_).pose(clip, frame.time);
      const Rect bounds = figures.back().bounds();
      reach = {glm::min(reach.min, bounds.min), glm::max(reach.max, bounds.max)};
    }
    // Neighbours may overlap a little: it is seldom that both are at their widest.
    const Vec2 room{kCell.x * 1.15f, kCell.y - kHeadroom - kFootroom};
    // A reach twice as wide as the room gives at most 0.5; a small figure grows no more than 1.3
    // times.
    const float scale = std::min({room.x / reach.size().x, room.y / reach.size().y, 1.3f});

    // The row's lower left corner. Counting up first puts row one a cell's height below the top
    // edge, and append_to() later reads the same count.
    const Vec2 corner{-kShotSize.x / 2, kShotSize.y / 2 - kCell.y * ++rows_};
    rules_.add({corner, corner + Vec2(kShotSize.x, kLineWidth * 2)}, kRuleColor);
    label(fmt::format("{}   {:.2f} s", clip, length), corner + Vec2(0.1f, kCell.y - 0.22f), 30, kWhite, kShotSize.x);
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 cell = corner + Vec2(kCell.x * column, 0);
      // Puts the middle of the reach over the middle of the cell and its lowest point at
      // kFootroom. With a reach from -0.5 to 1.5 across and a scale of 0.5, the origin lies 0.25
      // left of the middle.
      const Vec2 origin = cell + Vec2(kCell.x / 2 - reach.center().x * scale, kFootroom - reach.min.y * scale);
      place(figures[column].holder(), origin, scale, cell.x);
      label(fmt::format("{:.2f}", frames[column].time), cell + Vec2(0.1f, 0.46f), 20, kWhite, kCell.x);
      label(frames[column].events, cell + Vec2(0.1f, 0.2f), 24, kEventColor, kCell.x - 0.15f);
    }
  }

  void append_to(std::vector<Pixel>& pixels) const {
    const Screenshot shot = take_screenshot();
    // Keeps only the rows in use, counted from the top of the shot: a last page with one clip adds
    // a third of its height.
    const auto count = Screenshot::kWidth * (Screenshot::kHeight / kRowsInShot) * rows_;
    pixels.insert(pixels.end(), shot.pixels.begin(), shot.pixels.begin() + count);
  }

 private:
  void place(Object& figure, Vec2 origin, float scale, float left) {
    figure.set_position(origin);
    figure.set_local_scale(Vec2(scale));
    const float right = left + kCell.x - 0.1f;
    rules_.add({{left + 0.1f, origin.y - kLineWidth}, {right, origin.y}}, kRuleColor);
    // Ticks stand one of the subject's own units apart, in step with its origin. With the origin
    // 1.0 from the cell's left edge and a scale of 0.3, three whole units fit, and the first tick
    // is 0.1 in.
    for (float x = origin.x - std::floor((origin.x - left) / scale) * scale; x < right; x += scale) {
      rules_.add({{x, origin.y - 0.1f}, {x + kLineWidth, origin.y}}, kRuleColor);
    }
    // Read after the figure is moved and scaled, as the outlines are drawn in the page's
    // coordinates.
    for (Collider* collider : figure.all_in_children<Collider>()) {
      if (collider->live()) rules_.outline(collider->bounds(), kColliderColor);
    }
  }

  void label(const std::string& words, Vec2 left, float size, Color color, float width) {
    Object& object = make_object("label", &root_);
    Text& text = object.add<Text>();
    text.set_text(words);
    text.size = size;
    text.color = color;
    text.order = kAboveAll;
    text.wrap = false;
    text.align = {{0, 0.5f}, {0, 0.5f}};
    text.widget().set_width(width * kPixelsPerUnit);
    // The position is the middle of the label, so half its width is added to start the words at
    // `left`.
    object.set_position(left + Vec2(width / 2, 0));
  }

  // A reference, so the caller's string must outlive the page.
  const std::string& subject_;
  Object& root_;
  Rules& rules_;
  int rows_ = 0;
};

}  // namespace

void save_contact_sheet(const std::string& subject, std::vector<std::string> clips, const std::filesystem::path& file) {
  Object& shelf = make_object("shelf");
  // Only asked for clip names, lengths and events; its shelf is turned off to keep it out of the
  // pictures.
  const Figure model(subject, shelf);
  shelf.set_active(false);
  const std::vector<std::string> known = model.clips();
  if (clips.empty()) clips = known;
  if (clips.empty()) throw ContentError(fmt::format("\"{}\" has no clips", subject));

  Camera& camera = make_object("camera").add<Camera>();
  camera.size = kShotSize.y / 2;
  camera.clear_color = kBackground;

  std::vector<Pixel> pixels;
  // Seven clips make pages of three, three and one.
  for (size_t first = 0; first < clips.size(); first += kRowsInShot) {
    Page page(subject);
    for (size_t i = first; i < std::min(first + kRowsInShot, clips.size()); ++i) {
      const std::string& clip = clips[i];
      // Checked as each row comes up, but still before save_png(), so an unknown clip leaves no
      // picture written.
      if (std::ranges::count(known, clip) == 0) throw ContentError(fmt::format("unknown clip \"{}\"", clip));
      page.add_row(clip, model.length(clip), model.events(clip));
    }
    page.append_to(pixels);
  }
  save_png(file, std::move(pixels), Screenshot::kWidth);
}

}  // namespace ink
