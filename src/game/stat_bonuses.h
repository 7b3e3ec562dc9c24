// A stat as a sum of named parts. Each source of a bonus (a blessing, a skill, a talent, a beast, a status effect, the
// apothecary) keeps its own value and adds it to the stat's list once, under its name; when it goes it takes its parts
// away. The stat's setter adds up the list:
//
//   stats.加成(角色属性::攻击力).添加("天赋攻击力加成", *this, &角色_天赋::天赋攻击力加成);
//   stats.角色攻击力赋值();  // whenever the talent's value changes
#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace ink {

class Component;

class 加成列表 {
 public:
  /// Makes what `读取` reads of the source, a field of it or a function, a part of the stat. A name that is there
  /// already is replaced.
  template <class Source, std::invocable<const Source&> Read>
  void 添加(std::string_view 名称, Source& 来源, Read 读取) {
    insert(名称, 来源, [source = Handle<Source>(来源), 读取] {
      return source ? static_cast<double>(std::invoke(读取, *source)) : 0.0;
    });
  }
  /// Every part of that source.
  void 移除(const Component& 来源);

  /// Each part is cut to a whole number first, as an int stat takes them.
  int 整数合计() const;
  /// Added one by one to `起点`, in the order in which they came.
  float 合计(float 起点 = 0) const;

 private:
  struct Part {
    std::string_view name;
    const Component* source;
    std::function<double()> value;
  };
  void insert(std::string_view name, const Component& source, std::function<double()> value);

  std::vector<Part> parts_;
};

}  // namespace ink

/// Adds `source.field` to a list under the field's own name.
#define ADD_BONUS(list, source, field) (list).添加(#field, source, &std::remove_cvref_t<decltype(source)>::field)
