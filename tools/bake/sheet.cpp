// Splits an SVG sheet into one drawing for each picture.
#include <fmt/core.h>
#include <glib.h>
#include <libxml/parser.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "bakers.h"
#include "picture.h"

namespace bake {
namespace {

using Xml = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* xml_text(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
// A null pointer, as libxml2 gives for absent text, becomes an empty view.
std::string_view view_of(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }
std::string value_of(const xmlAttr* attribute) {
  return std::string(attribute && attribute->children ? view_of(attribute->children->content) : "");
}
// A missing attribute and an empty one both give an empty string; numbers asks xmlHasProp where
// the difference matters.
std::string attribute(xmlNode* node, const char* name) { return value_of(xmlHasProp(node, xml_text(name))); }

Xml parse(const std::string& text) {
  std::optional<ContentError> first_error;
  // The handler is called from C code, so it only notes the first real error, and parse throws it
  // afterwards. `auto` fits the parameter whether or not libxml2 declares it const.
  xmlSetStructuredErrorFunc(&first_error, [](void* context, auto* error) {
    auto& first = *static_cast<std::optional<ContentError>*>(context);
    const std::string message = error->message;
    if (!first && error->level >= XML_ERR_ERROR) first.emplace(error->line, message.substr(0, message.find('\n')));
  });
  Xml xml(xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES),
          xmlFreeDoc);
  // The handler holds the address of a local variable, so it must be gone before parse returns or
  // throws.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (first_error) throw *first_error;
  if (!xml || view_of(xmlDocGetRootElement(xml.get())->name) != "svg") throw ContentError(1, "not an SVG file");
  return xml;
}

/// Calls `visit` on an element and on every element below it.
void walk(xmlNode* element, const auto& visit) {
  visit(element);
  for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) walk(child, visit);
}

std::string serialise(xmlNode* element) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
  return std::string(view_of(xmlBufferContent(buffer.get())));
}

/// The ids that an element names, by `href="#id"` or `url(#id)`.
std::vector<std::string> references(xmlNode* element) {
  std::vector<std::string> ids;
  // The rules of a style element can hold `url(#id)` too, so its text is searched along with the
  // attributes.
  std::string values = view_of(element->name) == "style" ? serialise(element) : "";
  for (const xmlAttr* property = element->properties; property; property = property->next) {
    const std::string value = value_of(property);
    // The name comes without its prefix, so `xlink:href` counts as well. The comparison yields 1
    // or 0, the number of characters to skip: `#ring` gives `ring`, while a value without `#`
    // stays whole and gather looks it up as it is.
    if (view_of(property->name) == "href") ids.push_back(value.substr(value.starts_with('#')));
    values += value;
  }
  for (auto url = values.find("url("); url != std::string::npos; url = values.find("url(", url + 1)) {
    // Skips the quotes and the `#`, so `url('#glow')` gives `glow`. The bound keeps substr in
    // range when nothing follows the bracket.
    const auto begin = std::min(values.find_first_not_of("#'\" ", url + 4), values.size());
    ids.push_back(values.substr(begin, values.find_first_of(")'\" ", begin) - begin));
  }
  return ids;
}

/// An attribute of exactly `N` numbers, if the element has it.
template <std::size_t N>
std::optional<std::array<double, N>> numbers(xmlNode* element, const char* name) {
  if (!xmlHasProp(element, xml_text(name))) return std::nullopt;
  std::string text = attribute(element, name);
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::array<double, N> values{};
  for (double& value : values) stream >> value;
  // Fails on too few numbers, on text that is no number, and on anything left over: for four
  // numbers, `0,0,64,64` passes, and `0 0 64` and `0 0 64 64 1` do not.
  if (std::string rest; !stream || stream >> rest) {
    throw ContentError(xmlGetLineNo(element), fmt::format("{} takes {} number{}", name, N, N == 1 ? "" : "s"));
  }
  return values;
}

/// Takes away the translation that lays a picture out on the sheet, and keeps any transform that follows it.
void move_to_origin(xmlNode* group) {
  const std::string transform = attribute(group, "transform");
  if (!transform.starts_with("translate")) return;
  // Finds what follows the first closing bracket: `translate(200 80) scale(2)` leaves `scale(2)`,
  // and a lone translation leaves nothing, so the attribute goes.
  const auto rest = transform.find_first_not_of("), ", transform.find(')'));
  if (rest == std::string::npos) {
    xmlUnsetProp(group, xml_text("transform"));
  } else {
    xmlSetProp(group, xml_text("transform"), xml_text(transform.c_str() + rest));
  }
}

// Indexes a parsed sheet, then writes each picture out as a drawing that stands alone. The
// drawings hold their own text and may outlive the sheet.
class Sheet {
 public:
  explicit Sheet(const std::string& text) : xml_(parse(text)), root_(xmlDocGetRootElement(xml_.get())) {
    // All ids are known before any picture is written, so a reference may point further down the
    // sheet.
    walk(root_, [this](xmlNode* element) { remember(element); });
    for (xmlNode* child = xmlFirstElementChild(root_); child; child = xmlNextElementSibling(child)) {
      // Other elements at the top make no picture, but still reach one that refers to them.
      if (view_of(child->name) != "g" || attribute(child, "id").empty()) continue;
      // This changes the document itself, so it has to come before drawings serialises the groups.
      move_to_origin(child);
      pictures_.push_back(child);
    }
  }

  std::vector<Drawing> drawings() const {
    std::vector<Drawing> all;
    for (xmlNode* group : pictures_) all.push_back(drawing_of(group));
    return all;
  }

 private:
  void remember(xmlNode* element) {
    if (view_of(element->name) == "style") styles_.push_back(element);
    const std::string id = attribute(element, "id");
    if (id.empty()) return;
    // A repeated id would leave it open which element a reference means.
    if (const auto [first, fresh] = by_id_.emplace(id, element); !fresh) {
      throw ContentError(xmlGetLineNo(element),
                         fmt::format("the id '{}' is already used on line {}", id, xmlGetLineNo(first->second)));
    }
  }

  /// Appends to `definitions` whatever `top` refers to, directly or not, and is not yet `seen`.
  void gather(xmlNode* top, std::set<std::string>& seen, std::string& definitions) const {
    walk(top, [&](xmlNode* element) {
      for (const std::string& id : references(element)) {
        const auto found = by_id_.find(id);
        if (found == by_id_.end()) {
          throw ContentError(xmlGetLineNo(element), fmt::format("nothing on this sheet has the id '{}'", id));
        }
        // Marked before the recursion, so that elements that refer to each other in a circle end
        // it, and one that is used twice is defined once.
        if (!seen.insert(id).second) continue;
        definitions += serialise(found->second);
        gather(found->second, seen, definitions);
      }
    });
  }

  /// The root's attributes, for its pictures to inherit. Those that mean nothing on a group do no harm there.
  std::string inherited() const {
    std::string attributes;
    for (const xmlAttr* property = root_->properties; property; property = property->next) {
      // libxml2 hands values over with their entities resolved, so they are escaped again.
      g_autofree char* value = g_markup_escape_text(value_of(property).c_str(), -1);
      attributes += fmt::format(R"( {}="{}")", view_of(property->name), value);
    }
    return attributes;
  }

  // Builds a group with the root's attributes, holding the definitions and then the picture. Style
  // elements go into every drawing, with what they refer to, since their rules can apply to any
  // picture.
  Drawing drawing_of(xmlNode* group) const {
    std::set<std::string> seen;
    std::string definitions;
    for (xmlNode* style : styles_) {
      definitions += serialise(style);
      gather(style, seen, definitions);
    }
    gather(group, seen, definitions);

    Drawing drawing{attribute(group, "id"), xmlGetLineNo(group),
                    fmt::format("<g{}><defs>{}</defs>{}</g>", inherited(), definitions, serialise(group))};
    const auto require = [&](bool sound, const char* message) {
      if (!sound) throw ContentError(drawing.line, message);
    };
    // The group comes last, so its own scale replaces the sheet's: 2 on the root and 3 on the
    // group give 3. Only the final value is checked below.
    for (xmlNode* element : {root_, group}) {
      if (const auto scale = numbers<1>(element, "data-scale")) drawing.scale = scale->front();
    }
    require(drawing.scale > 0, "data-scale must be above 0");
    if (const std::string columns = attribute(group, "data-columns"); !columns.empty()) {
      require(columns == "narrow", "data-columns can only be narrow");
      drawing.narrow_columns = true;
    }
    if (const auto box = numbers<4>(group, "data-box")) {
      const auto [left, top, width, height] = *box;
      require(width > 0 && height > 0, "data-box needs a width and a height above 0");
      drawing.box = Box{left, top, width, height};
    }
    if (const auto slices = numbers<4>(group, "data-slice")) {
      const auto [left, top, right, bottom] = drawing.slices = *slices;
      require(drawing.box.has_value(), "data-slice needs a data-box");
      // Opposite slices may meet but not overlap: in a box 64 wide, 20 and 44 fit, and 20 and 50
      // do not.
      require(
          std::ranges::min(*slices) >= 0 && left + right <= drawing.box->width && top + bottom <= drawing.box->height,
          "data-slice does not fit the data-box");
    }
    return drawing;
  }

  // Declared before `root_`, because members are built in this order and the root is taken from
  // the document. It owns every node that the members below point to.
  Xml xml_;
  xmlNode* root_;
  std::map<std::string, xmlNode*> by_id_;
  std::vector<xmlNode*> styles_;
  std::vector<xmlNode*> pictures_;
};

}  // namespace

// Takes the default padding, which lets these pictures tile.
void bake_sheet(const fs::path& source, const fs::path& stem) {
  write_atlas(Sheet(read_file(source)).drawings(), stem);
}

}  // namespace bake
