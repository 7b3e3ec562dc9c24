// What the skill pages share: the terms of a skill, and the enchantment levels of a carried slot.
#pragma once

#include <string>
#include <vector>

#include "engine/content/terms.h"
#include "game/assets/assets.h"
#include "game/skills/hero_skills.h"

namespace ink {

inline std::string 技能名称术语(const 技能& 技能) { return "技能_" + 技能.技能名称; }
inline std::string 技能描述术语(const 技能& 技能) { return "技能_" + 技能.技能名称 + "_描述"; }
/// Its name and description in the player's language, or the asset's own words where no term has them.
inline std::string 技能名称文字(const 技能& 技能) { return translate_or(技能名称术语(技能), 技能.技能名称); }
inline std::string 技能描述文字(const 技能& 技能) { return translate_or(技能描述术语(技能), 技能.技能描述); }

/// The hero's levels for the sockets of slot 0, 1 or 2; null for any other slot.
inline std::vector<int>* 槽位附魔等级(角色_技能& 角色技能, int 技能序号) {
  switch (技能序号) {
    case 0: return &角色技能.附魔背包0等级;
    case 1: return &角色技能.附魔背包1等级;
    case 2: return &角色技能.附魔背包2等级;
    default: return nullptr;
  }
}

}  // namespace ink
