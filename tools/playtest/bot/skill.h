// How well the bot plays.
#pragma once

namespace ink::bot {

/// A fair player, or a newcomer: one who reacts a quarter of a second late, never parries, mistimes some dodges and
/// drinks potions that she does not yet need.
enum class Skill { fair, novice };

/// Added to each of a newcomer's reactions, in seconds.
inline constexpr float kNoviceLag = 0.25f;

}  // namespace ink::bot
