// The texts that every weapon page shows of a weapon: its name, its stats, and what it says of itself.
#pragma once

#include <string>
#include <string_view>

namespace ink {

struct 枪;

/// Its name in the player's language.
std::string 武器名称文本(const 枪& 武器);
/// Attack, critical rate, armour piercing and life steal, one a line, and for a Mechanic's gun its handling too.
std::string 武器属性文本(const 枪& 武器);
/// What the weapon says of itself, in the player's language.
std::string 武器描述文本(const 枪& 武器);
/// What forging `原武器` into `新武器` will change, asked before it is done: the upgrades that it rules out for good,
/// and the parts it costs where there is a price. `询问` is the term of the question, which the gun workshop words its
/// own way.
std::string 锻造询问文本(const 枪& 原武器, const 枪& 新武器, int 零件 = 0, std::string_view 询问 = "锻造_询问");

}  // namespace ink
