// Sparks, petals and embers. They are only seen: no rule may depend on them.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace ink {

/// Moves on in its late frame, by game time, and starts afresh at each activation. A particle leaves along the
/// object's axes, at the object's scale, and then stays in the world when the object moves.
/// Each Vec2 but `area` is a range, [least, most], to draw from; in content one number stands for both.
class Particles : public Renderer {
 public:
  /// Without one, each particle is a small diamond.
  Picture picture;
  /// How many appear at once on activation, and how many in each second.
  int burst = 0;
  float rate = 0;
  /// Starts as though `rate` had long been running.
  bool prewarm = false;
  /// The size of the box around the object in which they appear.
  Vec2 area{};

  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  /// Degrees: the middle of the fan that they leave in, and its whole width.
  float direction = 90;
  float spread = 360;
  /// Units a second gained downward in each second; negative rises.
  float gravity = 0;
  /// How quickly they slow: at 1, to about a third in a second.
  float drag = 0;
  /// Degrees a second. Those that spin start at any angle.
  Vec2 spin{};
  /// Points the picture's right side along the flight.
  bool align = false;

  /// A factor on the picture's size, and a further one that is reached at the end of life.
  Vec2 size{1, 1};
  float end_size = 1;
  /// Over a life, the colour is multiplied by a blend from white to this.
  Color end_color{1, 1, 1, 0};
  /// The fraction of a life that is spent fading in.
  float fade_in = 0;

  void emit(int count);
  int count() const { return static_cast<int>(particles_.size()); }

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, lifetime;
    float age = 0;
  };

  void on_disable() override;
  void on_late_frame() override;
  void advance(float seconds);
  Rect shape() const;

  std::vector<Particle> particles_;
  bool begun_ = false;
  /// The part of a particle that `rate` has not yet let out.
  float owed_ = 0;
};

}  // namespace ink
