// How well the bot plays.
#pragma once

namespace ink::bot {

/// A fair player, or a newcomer: one who reacts a quarter of a second late, never parries, mistimes some dodges and
/// drinks potions that she does not yet need.
enum class Skill { fair, novice };

/// How keen she is on her beast: now and then she calls it up and rides it, or in every fight that she can afford it
/// in, riding it each time.
enum class Riding { now_and_then, often };

/// Added to each of a newcomer's reactions, in seconds.
inline constexpr float kNoviceLag = 0.25f;

}  // namespace ink::bot
