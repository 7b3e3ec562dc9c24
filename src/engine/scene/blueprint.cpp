/*
 * Turns a written template or scene into one blueprint and keeps it for the next request. A
 * description is applied entry by entry, what it extends first and its own entries after, so that
 * the nearer one wins. Once all of that is folded in, rows of characters are laid out through the
 * legend into child objects and tile cells. Fields, legends and rows stay pointers to the
 * content's nodes, which have to outlive the blueprint.
 */
#include "engine/scene/blueprint.h"

#include <fmt/core.h>

#include "engine/content/library.h"
#include "engine/core/per_game.h"

namespace ink {
namespace {

constexpr int kDeepestNesting = 64;
constexpr Limits kScale = limits::between(-1000, 1000);
/// Far more than any room, and far less than would stall the loading.
constexpr size_t kMostCellsInARow = 2000, kMostRows = 2000;

// The search begins at the second character: "Enemy#2" gives "Enemy", while a "#" in first place
// is kept.
std::string_view without_suffix(std::string_view key) { return key.substr(0, key.find('#', 1)); }

bool says_remove(const Node& node) { return node.is_scalar() && node.text() == "remove"; }

/// Replaces the entry with the same key, if there is one.
void put(std::vector<const Node*>& entries, const Node& entry) {
  const auto same = std::ranges::find(entries, entry.key(), &Node::key);
  // The new entry takes the old one's place, so the order of first appearance stays.
  same == entries.end() ? entries.push_back(&entry) : void(*same = &entry);
}

template <class Action>
void for_one_or_each(const Node& node, Action action) {
  if (!node.is_list()) return action(node);
  for (const Node& item : node.items()) action(item);
}

/// `offset` gains the position of each object on the way.
Blueprint& descend(Blueprint& from, std::string_view path, const Node& source, Vec2& offset) {
  Blueprint* reached = &from;
  for (const std::string& key : split(path, '/')) {
    const auto child = std::ranges::find(reached->children, key, &Blueprint::key);
    if (child == reached->children.end()) source.fail(fmt::format("\"{}\" has no child \"{}\"", reached->name, key));
    reached = &*child;
    // `from` itself is not counted: on the way "Body/Arm", with Body at (2, 0) and Arm at (1, 3),
    // the offset grows by (3, 3).
    offset += reached->position;
  }
  return *reached;
}

// Splits UTF-8: a byte of the form 10xxxxxx continues the character before it, so the two bytes of
// "é" make one cell.
std::vector<std::string_view> characters_of(std::string_view row) {
  std::vector<std::string_view> characters;
  while (!row.empty()) {
    size_t size = 1;
    while (size < row.size() && (row[size] & 0xc0) == 0x80) ++size;
    characters.push_back(row.substr(0, size));
    row.remove_prefix(size);
  }
  return characters;
}

/// Folds written descriptions into blueprints.
class Compiler {
 public:
  /// `is_template` puts the description's own name on the way, so that it cannot contain itself.
  Blueprint compile(const Node& description, bool is_template) {
    if (description.is_nothing()) description.fail(fmt::format("\"{}\" is empty", description.key()));
    if (is_template) way_.push_back(description.key());
    Blueprint blueprint{.key = description.key(), .name = description.key()};
    apply(blueprint, description);
    // Waits until everything is folded in, so that a description can still change the legend, the
    // rows or a child's position that it inherits.
    lay_out_rows(blueprint);
    return blueprint;
  }

 private:
  struct Nesting {
    int& depth;
    Nesting(int& counter, const Node& source) : depth(counter) {
      if (++depth > kDeepestNesting) source.fail(fmt::format("this nests more than {} deep", kDeepestNesting));
    }
    ~Nesting() { --depth; }
  };

  void apply(Blueprint& blueprint, const Node& description, std::initializer_list<std::string_view> skipped = {}) {
    const Nesting nesting(depth_, description);
    if (description.is_scalar()) return extend(blueprint, description);
    if (const Node* bases = description.find("extends")) {
      // Of two bases that set the same field, the one written later wins, and the entries below
      // win over both.
      for_one_or_each(*bases, [&](const Node& base) { extend(blueprint, base); });
    }
    for (const Node& entry : description.entries()) {
      if (entry.key() != "extends" && !is_one_of(entry.key(), skipped)) apply_entry(blueprint, entry);
    }
  }

  void extend(Blueprint& blueprint, const Node& name) {
    const Node* base = find_entry("templates", name.text());
    if (!base) name.fail(fmt::format("unknown template \"{}\"", name.text()));
    // When A extends B and B extends A, the way holds A and B by now, and the message reads "A > B
    // > A".
    if (const auto met = std::ranges::find(way_, name.text()); met != way_.end()) {
      std::string way;
      for (auto step = met; step != way_.end(); ++step) way += *step + " > ";
      name.fail(fmt::format("\"{}\" contains itself: {}{}", name.text(), way, name.text()));
    }
    way_.push_back(name.text());
    apply(blueprint, *base);
    way_.pop_back();
  }

  void apply_entry(Blueprint& blueprint, const Node& entry) {
    const std::string& key = entry.key();
    if (key == "tag") {
      blueprint.tag = read_as<std::string>(entry);
    } else if (key == "layer") {
      blueprint.layer = read_as<Layer>(entry);
    } else if (key == "active") {
      blueprint.active = entry.boolean();
    } else if (key == "at") {
      const auto at = read_as<std::vector<float>>(entry);
      if (at.size() != 2 && at.size() != 3) entry.fail("expected [x, y] or [x, y, z]");
      blueprint.position = {at[0], at[1]};
      // Writing [3, 4] over an inherited [1, 2, 5] moves the object and leaves its z at 5.
      if (at.size() == 3) blueprint.z = at[2];
    } else if (key == "rotation") {
      blueprint.rotation = entry.number();
    } else if (key == "scale") {
      blueprint.scale = read_as<Vec2>(entry);
      check_limits(entry, blueprint.scale, kScale);
    } else if (key == "children") {
      for (const Node& child : entry.entries()) apply_child(blueprint, child);
    } else if (key == "legend") {
      for (const Node& meaning : entry.entries()) put(blueprint.legend, meaning);
    } else if (key == "rows") {
      blueprint.rows = &entry;
    } else {
      apply_component(blueprint, entry);
    }
  }

  void apply_child(Blueprint& blueprint, const Node& description) {
    const std::string_view path = description.key();
    const size_t slash = path.rfind('/');
    Vec2 unused;
    Blueprint& parent = slash == path.npos ? blueprint : descend(blueprint, path.substr(0, slash), description, unused);
    // Without a slash, `npos + 1` wraps round to 0 and the whole path is the key. In "Body/Arm",
    // Body has to exist already, while Arm may be new.
    const std::string key(path.substr(slash + 1));

    auto child = std::ranges::find(parent.children, key, &Blueprint::key);
    if (says_remove(description)) {
      if (child == parent.children.end()) description.fail(fmt::format("there is no \"{}\" to remove", key));
      parent.children.erase(child);
      return;
    }
    // A known key amends the child that is there. A new "Coin#2" keeps its suffix in the key, to
    // be told apart from "Coin", and loses it in the name.
    if (child == parent.children.end()) {
      child = parent.children.insert(child, {.key = key, .name = std::string(without_suffix(key))});
    }
    apply(*child, description);
  }

  static void apply_component(Blueprint& blueprint, const Node& fields) {
    auto piece = std::ranges::find(blueprint.components, fields.key(), &Blueprint::Piece::key);
    if (says_remove(fields)) {
      if (piece == blueprint.components.end()) fields.fail(fmt::format("there is no {} to remove", fields.key()));
      blueprint.components.erase(piece);
      return;
    }
    // The suffix is part of the key, so one type can be there twice. Describing a known piece
    // again adds or replaces single fields, and `source` stays the first description.
    if (piece == blueprint.components.end()) {
      const TypeInfo* type = find_type(without_suffix(fields.key()));
      if (!type || !type->make) fields.fail(fmt::format("unknown component \"{}\"", fields.key()));
      piece = blueprint.components.insert(piece, {fields.key(), type, &fields});
    }
    for (const Node& field : fields.entries()) put(piece->fields, field);
  }

  // What the rows place is among the children before the loop begins, so its own rows are laid out
  // too. `nesting` lasts until the children are done: a placed template has left the way by then,
  // so if its rows place it again, only the depth stops it.
  void lay_out_rows(Blueprint& blueprint) {
    std::optional<Nesting> nesting;
    if (blueprint.rows) {
      nesting.emplace(depth_, *blueprint.rows);
      place_cells(blueprint);
    }
    for (Blueprint& child : blueprint.children) lay_out_rows(child);
  }

  void place_cells(Blueprint& room) {
    std::vector<std::string> rows = split(room.rows->text(), '\n');
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (rows.size() > kMostRows) room.rows->fail(fmt::format("more than {} rows", kMostRows));
    // Counts up from the last row that is not empty: of three rows, the first gets 2 and the last
    // 0.
    int y = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
      --y;
      int x = -1;
      // A mistake in a row is blamed on the row's own line.
      const Node line = room.rows->line_of_text(static_cast<int>(rows.size()) - 1 - y);
      const std::vector<std::string_view> characters = characters_of(row);
      if (characters.size() > kMostCellsInARow) {
        line.fail(fmt::format("a row of {} cells, more than {}", characters.size(), kMostCellsInARow));
      }
      for (const std::string_view character : characters) {
        ++x;
        if (character == "." || character == " ") continue;
        const auto meaning = std::ranges::find(room.legend, character, &Node::key);
        if (meaning == room.legend.end()) line.fail(fmt::format("\"{}\" is not in the legend", character));
        for_one_or_each(**meaning, [&](const Node& thing) { place(room, thing, x, y); });
      }
    }
  }

  void place(Blueprint& room, const Node& thing, int x, int y) {
    const auto option = [&](std::string_view key) { return thing.is_map() ? thing.find(key) : nullptr; };
    Vec2 offset{};
    if (const Node* tiles = option("tiles")) {
      thing.allow_only({"tiles"});
      return add_cell(descend(room, tiles->text(), *tiles, offset), *tiles, x, y);
    }

    const Node* name = thing.is_scalar() ? &thing : option("name") ? option("name") : option("extends");
    if (!name) thing.fail("expected a template, \"tiles\", \"extends\" or \"name\"");
    Blueprint child{.key = name->text(), .name = name->text()};
    // These two direct the placing and would otherwise be looked up as components.
    apply(child, thing, {"name", "under"});
    const Node* under = option("under");
    Blueprint& parent = under ? descend(room, under->text(), *under, offset) : room;
    // The middle of the cell's lower edge, added to any "at" of the thing's own. The offset is
    // taken off so that the place stays the room's: cell (3, 1) under an object at (2, 0) gives
    // (1.5, 1).
    child.position += Vec2(x + 0.5f, y) - offset;
    // Added even when the key is taken, so that a legend entry can be placed many times; a path
    // then finds the first.
    parent.children.push_back(std::move(child));
  }

  static void add_cell(Blueprint& map, const Node& source, int x, int y) {
    // The first cell makes the list and sets it as the "cells" field, in place of one that was
    // written; later cells grow the same node. Being shared, it keeps its address when the
    // blueprint is moved, so the field's pointer holds.
    if (!map.cells) {
      const auto piece = std::ranges::find(map.components, "Tilemap", &Blueprint::Piece::key);
      if (piece == map.components.end()) source.fail(fmt::format("\"{}\" has no Tilemap", map.name));
      map.cells = std::make_shared<Node>(Node::made(Node::Kind::list, source));
      map.cells->set_key("cells");
      put(piece->fields, *map.cells);
    }
    Node cell = Node::made(Node::Kind::list, source);
    for (const int coordinate : {x, y}) cell.append(Node::made(Node::Kind::scalar, source, to_text(coordinate)));
    map.cells->append(std::move(cell));
  }

  int depth_ = 0;
  /// The templates being applied, outermost first.
  std::vector<std::string> way_;
};

struct Blueprints {
  std::unordered_map<const Node*, Blueprint> by_description;
};

}  // namespace

const Blueprint& blueprint_of(std::string_view folder, std::string_view name) {
  const Node* description = find_entry(folder, name);
  if (!description) throw ContentError(fmt::format("there is no \"{}\" among the {}", name, folder));
  auto& compiled = per_game<Blueprints>().by_description;
  if (const auto found = compiled.find(description); found != compiled.end()) return found->second;
  // A description that fails to compile throws before anything is stored. References into an
  // unordered_map survive later insertions, so the one returned stays good while others are
  // compiled.
  return compiled.emplace(description, Compiler().compile(*description, folder == "templates")).first->second;
}

}  // namespace ink
