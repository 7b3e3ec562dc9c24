#include "portraits.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/mounts/mount_controller.h"

namespace ink {
namespace {

struct Family {
  const char* sheet;
  std::vector<std::string> beasts;
};

/// By sheet: a family's portraits are decoded together, and only where a page shows one of them.
const Family kFamilies[] = {
    {"azure_dragon", {"青龙幼仔", "小青龙", "青龙"}},
    {"tiger_jiao", {"虎蛟", "雷霆虎蛟", "混沌虎蛟"}},
    {"fire_dragon", {"火龙幼仔", "小火龙", "炎龙之王"}},
    {"qilin", {"麒麟幼仔", "小麒麟", "圣麒麟"}},
    {"chicken", {"鸡你太美", "雷霆战鸡", "鸡霸天下"}},
    {"deer", {"林间巡游者", "鹿神", "森林守护神"}},
    {"capybara", {"卡皮巴拉", "水豚行者", "天界卡皮巴拉"}},
    {"kun", {"鲲", "星辉鲲", "九天鲲鹏"}},
    {"taotie", {"饕餮"}},
};

/// The heroes whose figures stand in the hub, each on a sheet of its own, so that the hub decodes only those of the
/// heroes who have joined.
struct HeroFigure {
  const char* sheet;
  const char* hero;
};
const HeroFigure kHeroFigures[] = {
    {"heroine", "女主"}, {"war_clan_girl", "战族少女"}, {"mechanic", "机械师"}, {"sword_thirteen", "剑十三"}};
/// Apart from the ids of the hero's own sheets, which have a full-length figure of their own.
constexpr char kHeroFigureId[] = "standing";
/// What a hero draws of herself, her weapon and her aura; not the bars and bullets over her head.
constexpr char kHeroSheets[] = "hero/";

/// The longer side of a portrait is baked at about the size that the compendium's card shows it.
constexpr float kBakedSize = 280;
/// Between portraits on the sheet, in SVG units.
constexpr float kGap = 40;
/// A serpent's body lies along so many waves, each this high for its length: a short serpent and a long one coil alike.
constexpr float kWaves = 1.6f, kWaveHeight = 0.28f;

/// One picture of a beast as it is seen, in the world.
struct Part {
  Picture picture;
  Affine transform;
  Color color;
};

std::string number(float value) {
  if (std::abs(value) < 0.0005f) value = 0;
  std::string text = fmt::format("{:.3f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

/// Lays the body along a wave behind the neck, each segment its spacing from the one before and facing it, as the body
/// lies when the serpent swims.
void coil(坐骑_控制& serpent) {
  const float spacing = serpent.身体间距;
  if (spacing <= 0) return;
  const float length = spacing * static_cast<float>(serpent.身体部件.size()) / kWaves, height = length * kWaveHeight;
  const Vec2 neck = serpent.身体连接位置();
  const auto along = [&](float x) { return neck + Vec2(-x, -height * std::sin(x / length * 6.2831853f)); };
  Vec2 leader = neck;
  float x = 0;
  for (size_t i = 1; i < serpent.身体部件.size(); ++i) {
    Vec2 at = along(x);
    while (glm::distance(at, leader) < spacing) at = along(x += spacing / 50);
    const Vec2 gap = leader - at;
    leader = at;
    const Handle<Object>& segment = serpent.身体部件[i];
    if (!segment) continue;
    segment->set_position(at);
    const Vec2 size = glm::abs(segment->local_scale());
    segment->set_local_scale({gap.x < 0 ? -size.x : size.x, size.y});
    segment->set_rotation(to_degrees(std::atan2(gap.y, gap.x)) + (gap.x < 0 ? 180.0f : 0.0f));
  }
}

float depth_of(const Object& object) {
  float z = 0;
  for (const Object* each = &object; each; each = each->parent().get()) z += each->z();
  return z;
}

/// What the template draws at rest, in the order the world draws it; only the pictures of sheets whose names begin
/// with `sheets`.
std::vector<Part> pose_at_rest(const std::string& name, const std::string& sheets) {
  if (!Template::find(name)) throw ContentError(fmt::format("there is no template \"{}\"", name));
  Object& holder = make_object("portrait");
  holder.set_active(false);
  Object& mount = *spawn(Template::named(name), {.parent = &holder, .position = Vec2{}});
  holder.set_active(true);
  const Handle<Skeleton> head = mount.get<Skeleton>();
  if (!head) throw ContentError(fmt::format("\"{}\" has no Skeleton", name));
  // At rest, not entering: its entrance starts from nothing.
  head->events.clear();
  head->loop(head->clip.empty() ? "idle" : head->clip);
  head->advance(0);

  std::vector<Object*> roots{&holder};
  if (const Handle<坐骑_控制> serpent = mount.get<坐骑_控制>(); serpent && serpent->是否蛇身()) {
    if (serpent->身体部件.empty()) serpent->龙生成身体();
    coil(*serpent);
    for (const Handle<Object>& part : serpent->记录身体部件对象) {
      if (part) roots.push_back(part.get());
    }
  }

  std::set<Renderer*> seen;
  std::vector<Renderer*> renderers;
  for (Object* root : roots) {
    for (Renderer* renderer : root->all_in_children<Renderer>()) {
      if (renderer->live() && renderer->color.a > 0 && seen.insert(renderer).second) renderers.push_back(renderer);
    }
  }
  std::ranges::sort(renderers, {}, [](Renderer* renderer) {
    return std::tuple(renderer->sorting_layer.index, renderer->order, -depth_of(renderer->object()), renderer->id());
  });

  // Not its bubble, its bar or the taming arrows over it.
  const auto ours = [&](const Picture& picture) { return picture.name().starts_with(sheets); };
  std::vector<Part> parts;
  for (Renderer* renderer : renderers) {
    const Affine world = renderer->object().drawn_transform();
    if (auto* skeleton = dynamic_cast<Skeleton*>(renderer)) {
      for (const Skeleton::DrawnPart& part : skeleton->drawn_parts()) {
        if (ours(part.picture)) parts.push_back({part.picture, world * part.transform, renderer->color * part.color});
      }
    } else if (auto* sprite = dynamic_cast<Sprite*>(renderer); sprite && sprite->picture && ours(sprite->picture)) {
      if (sprite->mode != SpriteMode::stretched)
        throw ContentError(fmt::format("\"{}\" draws a sprite that is not stretched", name));
      // A size of its own stretches the picture about its pivot.
      const Vec2 scale = sprite->size ? *sprite->size / sprite->picture.size() : Vec2(1);
      const Affine fit{{scale.x, 0}, {0, scale.y}, {}};
      const Affine flipped{sprite->flip_x ? -world.x : world.x, world.y, world.origin};
      parts.push_back({sprite->picture, flipped * fit, renderer->color});
    }
  }
  for (Object* root : roots) root->destroy();
  if (parts.empty()) throw ContentError(fmt::format("\"{}\" draws nothing of its sheets", name));
  return parts;
}

// ----- The sheets that the parts come from.

using Xml = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

std::string_view view_of(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }
std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text(view_of(value));
  xmlFree(value);
  return text;
}

std::string serialise(xmlNode* element) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), element->doc, element, 2, 0);
  return std::string(view_of(xmlBufferContent(buffer.get())));
}

/// A sheet's definitions and pictures, to be used from another sheet.
struct SourceSheet {
  /// The root's attributes that its pictures inherit, as written on an element.
  std::string inherited;
  /// Its definitions, and its pictures standing on their pivots, by id in the sheet's order.
  std::vector<std::pair<std::string, std::string>> definitions;
  std::set<std::string> ids;
};

SourceSheet read_sheet(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw ContentError(fmt::format("there is no sheet {}", file.string()));
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  Xml xml(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
  if (!xml) throw ContentError(fmt::format("{} is not an SVG file", file.string()));
  xmlNode* root = xmlDocGetRootElement(xml.get());
  SourceSheet sheet;
  for (const xmlAttr* property = root->properties; property; property = property->next) {
    const std::string_view name = view_of(property->name);
    if (name == "width" || name == "height" || name == "viewBox" || name.starts_with("data-")) continue;
    sheet.inherited += fmt::format(R"( {}="{}")", name, attribute(root, std::string(name).c_str()));
  }
  for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
    const std::string_view tag = view_of(child->name);
    if (tag == "defs") {
      for (xmlNode* each = xmlFirstElementChild(child); each; each = xmlNextElementSibling(each)) {
        sheet.ids.insert(attribute(each, "id"));
        sheet.definitions.emplace_back(attribute(each, "id"), "    " + serialise(each) + "\n");
      }
      continue;
    }
    const std::string id = attribute(child, "id");
    if (tag != "g" || id.empty()) continue;
    // Its translation only lays it out on its sheet.
    const std::string transform = attribute(child, "transform");
    if (transform.starts_with("translate")) {
      const auto rest = transform.find_first_not_of("), ", transform.find(')'));
      if (rest == std::string::npos) {
        xmlUnsetProp(child, reinterpret_cast<const xmlChar*>("transform"));
      } else {
        xmlSetProp(child, reinterpret_cast<const xmlChar*>("transform"),
                   reinterpret_cast<const xmlChar*>(transform.c_str() + rest));
      }
    }
    sheet.ids.insert(id);
    sheet.definitions.emplace_back(id, "    " + serialise(child) + "\n");
  }
  return sheet;
}

std::string hex(Color color) {
  const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

/// One picture of the sheet: a figure at rest, under its id.
struct Posed {
  std::string id;
  std::vector<Part> parts;
  /// Where in the world its pivot lies; the middle of all it draws if none.
  std::optional<Vec2> pivot = {};
};

/// The SVG of a sheet of figures at rest, side by side; `about` says whose they are.
std::string figures_sheet(std::string_view about, const std::vector<Posed>& figures,
                          const std::filesystem::path& content_art) {
  std::map<std::string, SourceSheet> sources;
  std::set<std::string> tints;
  std::string portraits;
  float left = kGap, tallest = 0;
  for (const auto& [figure, parts, pivot] : figures) {
    Rect whole = parts.front().transform.bounds(parts.front().picture.extent());
    for (const Part& part : parts) {
      const Rect each = part.transform.bounds(part.picture.extent());
      whole = {glm::min(whole.min, each.min), glm::max(whole.max, each.max)};
    }
    // SVG units, y down.
    const Vec2 size = whole.size() * 100.0f, centre = pivot.value_or(whole.center());
    const float scale = std::min(1.0f, std::round(kBakedSize / std::max(size.x, size.y) * 100) / 100);
    portraits += fmt::format("  <g id=\"{}\" transform=\"translate({} {})\" data-scale=\"{}\">\n", figure,
                             number(left + (centre.x - whole.min.x) * 100),
                             number(kGap + (whole.max.y - centre.y) * 100), number(scale));
    // Each run of parts from sheets of one style is a group that wears it.
    std::optional<std::string> inherited;
    for (const Part& part : parts) {
      const std::string& name = part.picture.name();
      const std::string sheet = name.substr(0, name.rfind('/')), id = name.substr(name.rfind('/') + 1);
      if (!sources.contains(sheet)) sources.emplace(sheet, read_sheet(content_art / (sheet + ".svg")));
      const SourceSheet& source = sources.at(sheet);
      if (!source.ids.contains(id)) throw ContentError(fmt::format("the sheet {} has no picture \"{}\"", sheet, id));
      if (inherited != source.inherited) {
        if (inherited) portraits += "    </g>\n";
        inherited = source.inherited;
        portraits += fmt::format("    <g{}>\n", *inherited);
      }
      const Affine& t = part.transform;
      std::string extra;
      if (hex(part.color) != "ffffff") {
        tints.insert(hex(part.color));
        extra += fmt::format(" filter=\"url(#tint-{})\"", hex(part.color));
      }
      if (part.color.a < 0.999f) extra += fmt::format(" opacity=\"{}\"", number(part.color.a));
      portraits += fmt::format("      <use href=\"#{}\" transform=\"matrix({} {} {} {} {} {})\"{}/>\n", id,
                               number(t.x.x), number(-t.x.y), number(-t.y.x), number(t.y.y),
                               number((t.origin.x - centre.x) * 100), number(-(t.origin.y - centre.y) * 100), extra);
    }
    portraits += "    </g>\n  </g>\n";
    left += size.x + kGap;
    tallest = std::max(tallest, size.y);
  }

  // A gradient that two sheets share is defined once; two different things of one id are a fault.
  std::string definitions;
  std::map<std::string, std::string> defined;
  for (const auto& [sheet, source] : sources) {
    definitions += fmt::format("    <!-- {} -->\n", sheet);
    for (const auto& [id, text] : source.definitions) {
      const auto [there, fresh] = defined.emplace(id, text);
      if (fresh) definitions += text;
      if (!fresh && there->second != text) {
        throw ContentError(fmt::format("the id \"{}\" means two things on the sheets of {}", id, about));
      }
    }
  }
  for (const std::string& tint : tints) {
    const auto channel = [&](int at) { return number(std::stoi(tint.substr(at, 2), nullptr, 16) / 255.0f); };
    definitions += fmt::format(
        "    <filter id=\"tint-{}\" color-interpolation-filters=\"sRGB\"><feColorMatrix type=\"matrix\" values=\"{} 0 "
        "0 "
        "0 0 0 {} 0 0 0 0 0 {} 0 0 0 0 0 1 0\"/></filter>\n",
        tint, channel(0), channel(2), channel(4));
  }
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\">\n"
      "  <!-- {}, drawn from their templates at rest by the pose tool's portraits option: draw them again rather "
      "than edit them. -->\n  <defs>\n{}  </defs>\n{}</svg>\n",
      number(std::ceil(left)), number(std::ceil(tallest + 2 * kGap)), about, definitions, portraits);
}

/// The SVG of one family's sheet.
std::string family_sheet(const Family& family, const std::filesystem::path& content_art) {
  std::vector<Posed> figures;
  for (const std::string& beast : family.beasts) {
    figures.push_back({beast, pose_at_rest("坐骑_" + beast, fmt::format("beasts/{}/", family.sheet))});
  }
  return figures_sheet(fmt::format("The {} family's portraits", family.sheet), figures, content_art);
}

/// The SVG of a hero's figure in the hub, as she stands in the world: its pivot is at her feet, where her template's
/// is.
std::string hero_figure_sheet(const HeroFigure& hero, const std::filesystem::path& content_art) {
  return figures_sheet(fmt::format("The hub's figure of {}", hero.sheet),
                       {{kHeroFigureId, pose_at_rest(hero.hero, kHeroSheets), Vec2{}}}, content_art);
}

}  // namespace

void save_beast_portraits(const std::filesystem::path& content_art, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const Family& family : kFamilies) {
    const std::string text = family_sheet(family, content_art);
    std::ofstream(folder / (std::string(family.sheet) + ".svg")) << text;
  }
}

void save_hero_figures(const std::filesystem::path& content_art, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const HeroFigure& hero : kHeroFigures) {
    const std::string text = hero_figure_sheet(hero, content_art);
    std::ofstream(folder / (std::string(hero.sheet) + ".svg")) << text;
  }
}

}  // namespace ink
