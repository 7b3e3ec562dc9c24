// The bot's hands on the keyboard, following the player's bindings.
#pragma once

#include <array>
#include <bitset>
#include <string>

namespace ink::bot {

enum class Key {
  left,
  right,
  up,
  down,
  jump,
  dash,
  attack,
  interact,
  potion,
  buy,
  back,
  discard,
  skill,
  summon,
  next_entry
};
inline constexpr Key kConfirm = Key::jump;

/// Each frame says anew which keys are down.
class Keys {
 public:
  Keys() = default;
  Keys(const Keys&) = delete;
  Keys& operator=(const Keys&) = delete;
  /// Lets go of everything.
  ~Keys();

  void hold(Key key) { wanted_.set(static_cast<size_t>(key)); }
  /// A fresh press. Asked for in every frame, it comes in every other.
  void tap(Key key);
  /// Left for a negative number, right for a positive one.
  void lean(float direction);
  /// Hands this frame's changes to the game.
  void send();

 private:
  static constexpr size_t kCount = static_cast<size_t>(Key::next_entry) + 1;

  std::bitset<kCount> wanted_, down_;
  /// What each key pressed, which a page may have changed the meaning of since.
  std::array<std::string, kCount> pressed_;
};

}  // namespace ink::bot
