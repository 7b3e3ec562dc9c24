// The kinds of pooled object, and what a copy can be given as it is taken: all that a header needs to name a kind
// for the pool (object_pool.h) to hand out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/read.h"
#include "engine/scene/component.h"

namespace ink {

/// The kinds of pooled object. In content, the kind's name.
enum class 池 : std::uint8_t {
#define POOL_KIND(name, traits) name,
#include "game/pool/kinds.inc"
#undef POOL_KIND
};
std::string_view name_of(池 kind);
const std::vector<池>& all_pool_kinds();
/// In content, a kind that has no template fails at load.
void read_field(const Node& node, 池& kind, const ReadContext&);

/// What a copy can be given as it is taken; kinds.inc notes which kind expects what.
struct 取用参数 {
  /// For its mover, 自动移动.
  std::optional<float> 移动角度 = {};
  /// Its scale.
  std::optional<float> 尺寸 = {};
  std::optional<float> 旋转角度 = {};
  /// Where a 光球 flies.
  Handle<Object> 传入目标位置 = {};
  /// What a 伤害文本 shows.
  std::optional<std::string> 传入文本 = {};
};

}  // namespace ink
