// The window's stroll to the desktop pet's scene and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/overlay.h"

namespace ink {

/// From the town through the market street's signpost into the desktop pet's scene, a few seconds there, the recall
/// key, and a moment back in town; then the window closes. A dialogue that comes up in the town on the way, such as
/// the word that a hero has joined, she reads to its end by its key, as a player does, and walks on once it has gone.
/// Says how the overlay went and what the way back cost.
class PetStroll {
 public:
  /// Once a frame of the game.
  void step();
  std::string json() const;

  bool visited() const { return visited_; }
  bool back_in_town() const { return back_.has_value(); }

 private:
  static constexpr float kLook = 2, kSettle = 0.3f, kReading = 0.3f;

  void press(std::string_view key);
  /// Whether a dialogue is on top in the town: its key goes on with it now and then, and the stroll waits.
  bool reading();

  std::string scene_;
  int frames_ = 0, reading_frames_ = 0;
  bool visited_ = false;
  std::string_view release_;
  OverlayState seen_;
  std::optional<OverlayState> back_;
  int decoded_before_return_ = 0;
};

}  // namespace ink
