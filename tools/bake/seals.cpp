// Seal icons: a frame, a family colour, and a brush character or a motif.
#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "bakers.h"
#include "picture.h"
#include "table.h"

namespace bake {
namespace {

// With a fixed box, render cuts each seal to the same square, whatever its frame or emblem: 128
// texels a side at scale 1.
constexpr Box kSealBox{-64, -64, 128, 128};
/// The screen that widgets are laid out on, one pixel to the SVG unit.
constexpr struct { double width = 1920, height = 1080; } kCanvas;

struct Frame {
  std::string_view outline;
  double room;  ///< The scale at which the emblem fits inside.
};

// An outline must leave room for its stroke: the hexagon reaches 60 units from the pivot, and half
// of the 6-unit stroke takes it to 63, just inside the box's edge at 64. Paint beyond that is cut
// off.
const std::map<std::string, Frame> kFrames = {
    {"round", {"M-59 0A59 59 0 1 1 59 0A59 59 0 1 1-59 0Z", 0.92}},
    {"square", {"M-44-58H44Q58-58 58-44V44Q58 58 44 58H-44Q-58 58-58 44V-44Q-58-58-44-58Z", 1.04}},
    {"diamond",
     {"M-9-56Q0-62 9-56Q37-37 56-9Q62 0 56 9Q37 37 9 56Q0 62-9 56Q-37 37-56 9Q-62 0-56-9Q-37-37-9-56Z", 0.76}},
    {"octagon", {"M-25-58H25L58-25V25L25 58H-25L-58 25V-25Z", 0.95}},
    {"hexagon", {"M0-60L54-30V30L0 60L-54 30V-30Z", 0.86}},
    {"shield", {"M0-60Q26-48 54-50V4Q52 42 0 60Q-52 42-54 4V-50Q-26-48 0-60Z", 0.84}},
    {"flower", {"M-33-33A34 34 0 0 1 33-33A34 34 0 0 1 33 33A34 34 0 0 1-33 33A34 34 0 0 1-33-33Z", 0.82}},
};

const std::map<std::string, std::string_view> kColours = {
    {"cinnabar", "#b8322b"}, {"ember", "#d0622a"}, {"gold", "#bd8a26"},   {"moss", "#5f8a35"},
    {"jade", "#2f8772"},     {"azure", "#3584b0"}, {"indigo", "#3d468f"}, {"violet", "#6f45a6"},
    {"rose", "#b84678"},     {"earth", "#7d5536"}, {"steel", "#5d6a7c"},  {"ink", "#342b40"},
};

// A format string: each name in braces is filled in by seal_drawings, and a literal brace would
// have to be doubled. The delimiter `svg` is needed because the text itself holds a bracket
// followed by a quote, which would end a plain raw string. The emblem is defined once and painted
// three times, as a lowered shadow, a dark rim and the pale face, so it must set no fill or stroke
// of its own.
constexpr std::string_view kSeal = R"svg(
<defs>
  <path id="frame" d="{outline}"/>
  <clipPath id="inside"><use href="#frame"/></clipPath>
  <radialGradient id="light" cx=".38" cy=".24" r=".9">
    <stop stop-color="#fff3d6" stop-opacity=".36"/><stop offset=".45" stop-color="#fff3d6" stop-opacity="0"/>
    <stop offset=".5" stop-color="#1c1622" stop-opacity="0"/><stop offset="1" stop-color="#1c1622" stop-opacity=".55"/>
  </radialGradient>
  <linearGradient id="gilt" x2=".4" y2="1">
    <stop stop-color="#fff0b0"/><stop offset=".45" stop-color="#e9b84a"/><stop offset="1" stop-color="#b07a26"/>
  </linearGradient>
  <filter id="grain" x="0" y="0" width="1" height="1">
    <feTurbulence type="fractalNoise" baseFrequency=".05 .3" numOctaves="2" seed="{seed}"/>
    <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  .7 0 0 0 -.27"/>
  </filter>
  <g id="emblem" transform="scale({room})" stroke-linejoin="round" stroke-linecap="round">{emblem}</g>
</defs>
<use href="#frame" fill="{colour}"/>
<g clip-path="url(#inside)"><rect x="-62" y="-62" width="124" height="124" filter="url(#grain)"/></g>
<g fill="none" stroke-linejoin="round">
  <use href="#frame" fill="url(#light)" stroke="#1c1622" stroke-width="6"/>
  <use href="#frame" transform="scale(.85)" stroke="#1c1622" stroke-opacity=".4" stroke-width="7.5"/>
  <use href="#frame" transform="scale(.86)" stroke="url(#gilt)" stroke-width="4"/>
</g>
<use href="#emblem" y="2.5" fill="#1c1622" stroke="#1c1622" stroke-width="7" opacity=".35"/>
<use href="#emblem" fill="#1c1622" stroke="#1c1622" stroke-width="6" opacity=".75"/>
<use href="#emblem" fill="#fbf1da" stroke="#fbf1da" stroke-width="1.6"/>
)svg";

// Looks a name up, or fails on its line with a list of the names that would do. The result refers
// into `choices`, so the map must outlive it, as the constant tables above do.
template <typename Value>
const Value& choose(const std::map<std::string, Value>& choices, const YAML::Node& name, const char* what) {
  if (const auto found = choices.find(name.as<std::string>()); found != choices.end()) return found->second;
  std::string known;
  for (const auto& choice : choices) known += ' ' + choice.first;
  throw ContentError(line_of(name), fmt::format("unknown {} '{}' (known:{})", what, name.Scalar(), known));
}

// Takes `#` with six hex digits as it stands, and looks anything else up by name. The short form
// `#abc` is therefore refused as an unknown colour.
std::string colour_of(const Row& row) {
  const YAML::Node colour = row.required("colour");
  if (g_regex_match_simple("^#[0-9a-fA-F]{6}$", colour.Scalar().c_str(), {}, {})) return colour.Scalar();
  return std::string(choose(kColours, colour, "colour"));
}

std::string emblem_of(const Row& row) {
  const YAML::Node glyph = row.fields["glyph"], motif = row.fields["motif"];
  // Equal when both are given or neither is, and each of those is an error.
  if (bool(glyph) == bool(motif)) {
    throw ContentError(row.line, fmt::format("'{}' needs either a glyph or a motif", row.name));
  }
  if (motif) {
    // The text goes into the attribute unescaped, so the pattern admits only path commands,
    // numbers, commas and white space, and no quote or bracket that would end the attribute.
    if (!g_regex_match_simple(R"(^M[-+.,\d\smlhvcsqtaze]+$)", motif.Scalar().c_str(), G_REGEX_CASELESS, {})) {
      throw ContentError(line_of(motif), "a motif is the data of an SVG path");
    }
    // With evenodd, a subpath inside another cuts a hole, whichever way it is drawn.
    return fmt::format(R"(<path fill-rule="evenodd" d="{}"/>)", motif.Scalar());
  }
  const char* character = glyph.Scalar().c_str();
  // Counts code points, not bytes: a Chinese character of three bytes passes, while a letter with
  // a separate combining accent counts as two. The text is validated first because g_utf8_strlen
  // expects valid UTF-8.
  if (!g_utf8_validate(character, -1, nullptr) || g_utf8_strlen(character, -1) != 1) {
    throw ContentError(line_of(glyph), "a glyph is one character");
  }
  // A single character can still be markup, such as `&` or `<`.
  g_autofree char* escaped = g_markup_escape_text(character, -1);
  return fmt::format(R"(<text y="26" font-family="LXGW WenKai" font-size="74" text-anchor="middle">{}</text>)",
                     escaped);
}

/// A table's rows as seals, `scale` texels to the unit.
std::vector<Drawing> seal_drawings(const std::string& table, double scale) {
  std::vector<Drawing> drawings;
  for (const Row& row : read_table(table, {"frame", "colour", "glyph", "motif"})) {
    const Frame& frame = choose(kFrames, row.required("frame"), "frame");
    // The seed comes from the name alone, so a seal keeps its grain from bake to bake and when
    // rows around it move, while a renamed seal gets another.
    const std::string svg = fmt::format(kSeal, fmt::arg("outline", frame.outline), fmt::arg("room", frame.room),
                                        fmt::arg("colour", colour_of(row)), fmt::arg("emblem", emblem_of(row)),
                                        fmt::arg("seed", g_str_hash(row.name.c_str()) % 1000));
    drawings.push_back({row.name, row.line, svg, kSealBox, {}, scale});
  }
  return drawings;
}

/// What a gathered sheet takes in: its seal tables, and the template that each takes its size from.
struct Gathering {
  struct Entry {
    std::vector<fs::path> tables;
    /// Where they are, when they are all the tables of a folder.
    fs::path folder;
    // The one template file that sets the widget's size.
    fs::path templates;
    std::string widget;
    /// Window pixels to the canvas pixel, for a window of its own; otherwise one.
    double window_scale = 1;
    // The entry's line in the gathering file, for errors about anything it brings in.
    long line;
  };
  std::vector<Entry> entries;
};

/// The folder that holds `art`, where the source lies.
fs::path content_of(const fs::path& source) {
  // Climbs from the source, so the nearest `art` wins: `content/art/seals/a.yaml` gives `content`.
  // The root has no relative path, which ends the climb there.
  for (fs::path folder = source.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "art") return folder.parent_path();
  }
  throw ContentError(1, "a gathered sheet lies under an art folder");
}

// Both gathered_inputs and bake_gathered_seals read the file through here, so the inputs reported
// are those that get baked.
Gathering read_gathering(const fs::path& source) {
  const YAML::Node root = YAML::Load(read_file(source));
  if (!root.IsMap() || root.size() == 0) throw ContentError(1, "a gathered sheet maps tables to the size of a widget");
  Gathering gathering;
  for (const auto& entry : root) {
    const long line = line_of(entry.first);
    const fs::path from = source.parent_path() / entry.first.Scalar();
    // The reference holds for the whole turn, as nothing else is appended before the next one.
    Gathering::Entry& taken = gathering.entries.emplace_back();
    taken.line = line;
    if (fs::is_directory(from)) {
      taken.folder = from;
      // Only the folder itself is searched, not the folders below it.
      for (const fs::directory_entry& file : fs::directory_iterator(from)) {
        if (file.path().string().ends_with(".seals.yaml")) taken.tables.push_back(file.path());
      }
      // A directory is listed in no set order. Sorting gives write_atlas the same sequence each
      // time, and settles which of two tables counts as the earlier.
      std::ranges::sort(taken.tables);
    } else if (fs::is_regular_file(from) && from.string().ends_with(".seals.yaml")) {
      taken.tables.push_back(from);
    }
    // Reached by a path that does not exist, a file with another ending, and a folder without
    // tables.
    if (taken.tables.empty()) {
      throw ContentError(line,
                         fmt::format("'{}' is neither a table of seals nor a folder of them", entry.first.Scalar()));
    }
    const YAML::Node where = entry.second;
    // The count of keys refuses any key beyond these three, such as a misspelt `window`.
    if (!where.IsMap() || !where["template"] || !where["widget"] || where.size() != 2 + (where["window"] ? 1 : 0)) {
      throw ContentError(line, "the size is that of a widget: {template: FILE, widget: NAME, window: [WIDTH, HEIGHT]}");
    }
    taken.templates = content_of(source) / "templates" / (where["template"].Scalar() + ".yaml");
    taken.widget = where["widget"].Scalar();
    if (const YAML::Node window = where["window"]) {
      if (!window.IsSequence() || window.size() != 2 || window[0].as<double>() <= 0 || window[1].as<double>() <= 0) {
        throw ContentError(line_of(window), "a window is [WIDTH, HEIGHT] in pixels");
      }
      // The tighter side decides, so that the whole canvas fits: a window of 960 by 720 gives the
      // smaller of 0.5 and 0.667, which is 0.5.
      taken.window_scale = std::min(window[0].as<double>() / kCanvas.width, window[1].as<double>() / kCanvas.height);
    }
  }
  return gathering;
}

/// The size at which the template shows a picture: the shorter side of its widget, which keeps the picture's aspect.
double widget_size(const Gathering::Entry& entry) {
  if (!fs::exists(entry.templates)) {
    throw ContentError(entry.line, fmt::format("no template file {}", entry.templates.filename().string()));
  }
  const YAML::Node size = YAML::Load(read_file(entry.templates))[entry.widget]["Widget"]["size"];
  if (size.IsScalar()) return size.as<double>();
  // A seal is square, so a widget of 96 by 64 shows it at 64.
  if (size.IsSequence() && size.size() == 2) return std::min(size[0].as<double>(), size[1].as<double>());
  throw ContentError(
      entry.line, fmt::format("'{}' in {} sets no size of its own", entry.widget, entry.templates.filename().string()));
}

}  // namespace

// Here the source is itself a table, baked at one texel to the unit.
void bake_seals(const fs::path& source, const fs::path& stem) {
  // The game holds it in bands of rows, so that a page that shows a few seals holds only theirs.
  write_atlas(seal_drawings(read_file(source), 1), stem, kTilePadding, true);
}

// Lists what a bake reads besides the source itself. Templates count, since a new widget size
// changes the scale of the seals. A template that two entries share is listed twice.
std::vector<fs::path> gathered_inputs(const fs::path& source) {
  std::vector<fs::path> inputs;
  for (const Gathering::Entry& entry : read_gathering(source).entries) {
    // A table added to the folder or taken from it changes the folder too.
    if (!entry.folder.empty()) inputs.push_back(entry.folder);
    std::ranges::copy(entry.tables, std::back_inserter(inputs));
    inputs.push_back(entry.templates);
  }
  return inputs;
}

void bake_gathered_seals(const fs::path& source, const fs::path& stem) {
  std::vector<Drawing> drawings;
  std::set<std::string> ids;
  for (const Gathering::Entry& entry : read_gathering(source).entries) {
    // A widget of 96 in a window at 0.5 shows 48 pixels, so the scale is 48 / 128 = 0.375 texels
    // to the unit.
    const double scale = widget_size(entry) * entry.window_scale / kSealBox.width;
    for (const fs::path& table : entry.tables) {
      const std::string name = fs::relative(table, source.parent_path()).generic_string();
      try {
        for (Drawing& drawing : seal_drawings(read_file(table), scale)) {
          // Names must be unique over all the tables, since they share one atlas. The error still
          // carries the table's own line, which the handler below relies on.
          if (!ids.insert(drawing.id).second) {
            throw ContentError(drawing.line, fmt::format("'{}' is on an earlier table too", drawing.id));
          }
          // From here on, errors are reported against the gathering file, where a line of the
          // table would point at the wrong place.
          drawing.line = entry.line;
          drawings.push_back(std::move(drawing));
        }
      } catch (const ContentError& error) {
        // An error carries only a line, so the table's name and line move into the message, and
        // the entry's line takes their place.
        throw ContentError(entry.line, fmt::format("{}:{}: {}", name, error.line(), error.what()));
      }
    }
  }
  // As small as they are, and held wherever a blessing can act, they are packed as tightly as filtering allows.
  write_atlas(drawings, stem, kFilterPadding);
}

}  // namespace bake
