// Seal icons: a frame, a family colour, and a brush character or a motif.
#include <fmt/format.h>
#include <glib.h>

#include <map>

#include "bakers.h"
#include "picture.h"
#include "table.h"

namespace bake {
namespace {

constexpr Box kSealBox{-64, -64, 128, 128};

struct Frame {
  std::string_view outline;
  double room;  ///< The scale at which the emblem fits inside.
};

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

template <typename Value>
const Value& choose(const std::map<std::string, Value>& choices, const YAML::Node& name, const char* what) {
  if (const auto found = choices.find(name.as<std::string>()); found != choices.end()) return found->second;
  std::string known;
  for (const auto& choice : choices) known += ' ' + choice.first;
  throw ContentError(line_of(name), fmt::format("unknown {} '{}' (known:{})", what, name.Scalar(), known));
}

std::string colour_of(const Row& row) {
  const YAML::Node colour = row.required("colour");
  if (g_regex_match_simple("^#[0-9a-fA-F]{6}$", colour.Scalar().c_str(), {}, {})) return colour.Scalar();
  return std::string(choose(kColours, colour, "colour"));
}

std::string emblem_of(const Row& row) {
  const YAML::Node glyph = row.fields["glyph"], motif = row.fields["motif"];
  if (bool(glyph) == bool(motif)) {
    throw ContentError(row.line, fmt::format("'{}' needs either a glyph or a motif", row.name));
  }
  if (motif) {
    if (!g_regex_match_simple(R"(^M[-+.,\d\smlhvcsqtaze]+$)", motif.Scalar().c_str(), G_REGEX_CASELESS, {})) {
      throw ContentError(line_of(motif), "a motif is the data of an SVG path");
    }
    return fmt::format(R"(<path fill-rule="evenodd" d="{}"/>)", motif.Scalar());
  }
  const char* character = glyph.Scalar().c_str();
  if (!g_utf8_validate(character, -1, nullptr) || g_utf8_strlen(character, -1) != 1) {
    throw ContentError(line_of(glyph), "a glyph is one character");
  }
  g_autofree char* escaped = g_markup_escape_text(character, -1);
  return fmt::format(R"(<text y="26" font-family="LXGW WenKai" font-size="74" text-anchor="middle">{}</text>)",
                     escaped);
}

}  // namespace

void bake_seals(const fs::path& source, const fs::path& stem) {
  std::vector<Drawing> drawings;
  for (const Row& row : read_table(read_file(source), {"frame", "colour", "glyph", "motif"})) {
    const Frame& frame = choose(kFrames, row.required("frame"), "frame");
    const std::string svg = fmt::format(kSeal, fmt::arg("outline", frame.outline), fmt::arg("room", frame.room),
                                        fmt::arg("colour", colour_of(row)), fmt::arg("emblem", emblem_of(row)),
                                        fmt::arg("seed", g_str_hash(row.name.c_str()) % 1000));
    drawings.push_back({row.name, row.line, svg, kSealBox});
  }
  write_atlas(drawings, stem);
}

}  // namespace bake
