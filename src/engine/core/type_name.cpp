/*
 * Demangles a type's name and strips every "ink::" and "*" from it.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"

namespace ink {

std::string type_name(const std::type_info& type) {
  // The demangled text is malloc'ed, hence std::free. Null means failure; the raw name then
  // serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return replaced(replaced(name ? name.get() : type.name(), "ink::", ""), "*", "");
}

}  // namespace ink
