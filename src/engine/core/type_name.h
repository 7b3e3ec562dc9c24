// A class's name as it is written in the code, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace ink {

std::string type_name(const std::type_info& type);

}  // namespace ink
