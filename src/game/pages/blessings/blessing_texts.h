// The pieces of text that the blessing and trading pages share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/pages/labels.h"

namespace ink {

struct 祝福;
struct 连携;

std::string in_yellow(std::string_view text);

std::string 祝福名称文本(const 祝福& 物品);
std::string 祝福描述文本(const 祝福& 物品);
/// What its value measures, and then `数值`.
std::string 祝福数值文本(const 祝福& 物品, std::string_view 数值);
/// Names the bonds of those pairs; empty for none.
std::string 形成羁绊文本(const std::vector<连携>& 列表);
/// The spirit held against a price, red when it falls short.
std::string 灵性与价格文本(int 价格);

}  // namespace ink
