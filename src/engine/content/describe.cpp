/*
 * Turns the object references written in content into objects. A plain path is looked for below
 * the starting object, then below each ancestor in turn, and last among the roots, while paths
 * that begin with dots are followed exactly.
 */
#include "engine/content/describe.h"

#include "engine/core/type_name.h"

namespace ink::detail {
namespace {

/// Searches level by level below, and among, `level` for the start of the path.
Object* nearest(std::vector<Object*> level, std::string_view path, const Object* searched) {
  const size_t slash = path.find('/');
  for (size_t i = 0; i < level.size(); ++i) {
    // Indexed, because the insert below grows the list being walked; appending children at its end
    // is what makes the search go level by level.
    Object* candidate = level[i];
    if (candidate->name() == path.substr(0, slash)) {
      if (slash == path.npos) return candidate;
      // For "panel/title", a panel without a title is passed over and the search goes on to the
      // next panel.
      if (Object* found = candidate->child(path.substr(slash + 1))) return found;
    }
    if (candidate != searched)
      level.insert(level.end(), candidate->child_span().begin(), candidate->child_span().end());
  }
  return nullptr;
}

Object* find_from(Object& start, std::string_view path, const std::vector<Object*>* roots) {
  if (path == ".") return &start;
  if (path == "..") return start.parent();
  if (path.starts_with("./")) return start.child(path.substr(2));
  if (path.starts_with("../")) return start.parent() ? find_from(*start.parent(), path.substr(3), roots) : nullptr;

  Object* searched = nullptr;
  for (Object* scope = &start; scope; searched = scope, scope = scope->parent()) {
    if (Object* found = nearest(scope->children(), path, searched)) return found;
  }
  // The loop leaves the topmost ancestor in `searched`. Its own name can still match here, but its
  // children are not walked twice.
  return nearest(roots ? *roots : std::vector{searched}, path, searched);
}

}  // namespace

Object* resolve_object(const Node& node, const ReadContext& context) {
  if (node.is_nothing()) return nullptr;
  Object* object = context.object ? find_from(*context.object, node.text(), context.roots) : nullptr;
  if (!object) node.fail(fmt::format("there is no object \"{}\" here", node.text()));
  return object;
}

void fail_missing_component(const Node& node, const std::type_info& type) {
  node.fail(fmt::format("\"{}\" has no {}", node.text(), type_name(type)));
}

}  // namespace ink::detail
