// The texts that every weapon page shows of a weapon: its name, its stats, and what it says of itself.
#pragma once

#include <string>

namespace ink {

struct 枪;

/// Its name in the player's language.
std::string 武器名称文本(const 枪& 武器);
/// Attack, critical rate, armour piercing and life steal, one a line, and for a Mechanic's gun its handling too.
std::string 武器属性文本(const 枪& 武器);
/// What the weapon says of itself, in the player's language.
std::string 武器描述文本(const 枪& 武器);

}  // namespace ink
