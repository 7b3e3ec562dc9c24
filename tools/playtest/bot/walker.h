// Takes the hero where she is wanted.
#pragma once

#include <functional>

#include "playtest/bot/keys.h"
#include "playtest/bot/routes.h"

namespace ink {
class 角色_通用操作;
}

namespace ink::bot {

/// For one hero in one room.
class Walker {
 public:
  Walker(const 角色_通用操作& hero, Keys& keys) : hero_(hero), keys_(keys) {}

  /// First in every frame.
  void look();

  struct Approach {
    Cell spot;
    /// Of the way there.
    float cost = 0;
    /// How far the thing still is from her when she stands there.
    float gap = 0;
  };
  /// The best spot to be had for getting at something; of those that `fits` likes, if it likes any. None before she
  /// has first stood on the ground.
  std::optional<Approach> approach(const Rect& thing, const std::function<bool(Vec2 feet)>& fits = {});

  /// Presses this frame's keys. True once she stands there.
  bool go_to(Cell goal);
  /// Somebody else steers her through the air.
  void abandon_leap() { flight_.reset(); }

  bool is_standing() const;
  bool is_leaping() const { return flight_.has_value(); }
  /// Where she stands or last stood.
  std::optional<Cell> spot() const { return spot_; }
  const Terrain& terrain() const { return terrain_; }

 private:
  struct Flight {
    Cell from;
    Leap leap;
    bool airborne = false;
    int frames = 0;
  };

  void follow(const Route& route);
  void take_off();
  void fly(const Leap& leap);
  void come_down();
  void judge_flight();

  const 角色_通用操作& hero_;
  Keys& keys_;
  Terrain terrain_;
  RouteFinder routes_{terrain_};
  std::optional<Cell> spot_;
  std::optional<Flight> flight_;
};

}  // namespace ink::bot
