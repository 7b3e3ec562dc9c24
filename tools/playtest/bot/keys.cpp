#include "playtest/bot/keys.h"

#include "engine/input/devices.h"

namespace ink::bot {
namespace {

/// In the order of Key.
constexpr const char* kControls[] = {"A", "D", "W", "S", "Space", "K", "J", "R", "H", "E", "Escape", "Q", "Down Arrow"};

}  // namespace

Keys::~Keys() {
  wanted_.reset();
  send();
}

void Keys::tap(Key key) {
  if (!down_.test(static_cast<size_t>(key))) hold(key);
}

void Keys::lean(float direction) {
  if (direction != 0) hold(direction < 0 ? Key::left : Key::right);
}

void Keys::send() {
  static_assert(std::size(kControls) == kCount);
  for (size_t i = 0; i < kCount; ++i) {
    if (wanted_[i] != down_[i]) wanted_[i] ? press_control(kControls[i]) : release_control(kControls[i]);
  }
  down_ = wanted_;
  wanted_.reset();
}

}  // namespace ink::bot
