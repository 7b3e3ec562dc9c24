/*
 * Turns the keys asked for in a frame into presses and releases of named controls. The asking
 * methods only mark keys in wanted_; send compares that with down_, the keys held since the last
 * send, and acts on the differences. It then forgets the requests, so a key not asked for again is
 * let go at the next send.
 */
#include "playtest/bot/keys.h"

#include "engine/input/devices.h"
#include "game/controls/player_input_system.h"
#include "game/hero/hero_controller.h"
#include "game/pages/page_common.h"

namespace ink::bot {
namespace {

/// In the order of Key.
constexpr const char* kControls[] = {"A", "D", "W",      "S", "Space", "K", "J",         "R",
                                     "H", "E", "Escape", "Q", "L",     "I", "Down Arrow"};

/// Only the hero's own actions can be rebound; pages always answer to the defaults.
std::string control_for(Key key) {
  const 角色_通用操作* hero = find_hero_controller();
  if (hero && !UI界面通用::是否打开UI界面) {
    const auto& actions = hero->输入.GamePlay;
    switch (key) {
      case Key::up: return actions.移动.binding_name(1);
      case Key::down: return actions.移动.binding_name(2);
      case Key::left: return actions.移动.binding_name(3);
      case Key::right: return actions.移动.binding_name(4);
      case Key::jump: return actions.跳跃.binding_name(0);
      case Key::dash: return actions.位移.binding_name(0);
      case Key::attack: return actions.攻击.binding_name(0);
      case Key::interact: return actions.确认.binding_name(0);
      case Key::potion: return actions.使用血瓶.binding_name(0);
      case Key::skill: return actions.技能1.binding_name(0);
      case Key::summon: return actions.技能2.binding_name(0);
      default: break;
    }
  }
  return kControls[static_cast<size_t>(key)];
}

}  // namespace

Keys::~Keys() {
  wanted_.reset();
  send();
}

void Keys::tap(Key key) {
  // A key already down is left unasked, so send lets it go and the next tap presses it anew.
  if (!down_.test(static_cast<size_t>(key))) hold(key);
}

void Keys::lean(float direction) {
  if (direction != 0) hold(direction < 0 ? Key::left : Key::right);
}

void Keys::send() {
  static_assert(std::size(kControls) == kCount);
  for (size_t i = 0; i < kCount; ++i) {
    if (wanted_[i] && !down_[i]) press_control(pressed_[i] = control_for(static_cast<Key>(i)));
    // Released by the name saved at the press: looked up again after a page opened, it could be
    // another, and the first would stay down.
    if (down_[i] && !wanted_[i]) release_control(pressed_[i]);
  }
  down_ = wanted_;
  wanted_.reset();
}

}  // namespace ink::bot
