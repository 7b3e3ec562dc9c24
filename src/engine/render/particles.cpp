#include "engine/render/particles.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace ink {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;
constexpr Rect kDiamond{{-0.08f, -0.05f}, {0.08f, 0.05f}};

float within(Vec2 range) { return cosmetic_dice().fraction(range.x, range.y); }
float around_zero(float width) { return within({-width / 2, width / 2}); }
/// Two units or more across and down: what is worth drawing by its columns. A picture whose columns paint under a
/// fifth of it, as a glint's hair-thin points do, is worth it from one unit.
constexpr float kLarge = 2, kLargeWhenThin = 1, kThin = 0.2f;

/// How much of its whole picture a sparse picture's columns paint.
float painted_share(Picture picture) {
  float painted = 0;
  for (const Picture::Column& column : picture.columns()) painted += column.painted.size().x * column.painted.size().y;
  return painted / (picture.size().x * picture.size().y);
}

}  // namespace

COMPONENT_OF(Particles, Renderer, picture, burst, rate, prewarm, area, lifetime, speed, direction, spread, gravity,
             drag, spin, align, size, end_size, end_color, fade_in, emit);

void Particles::emit(int wanted) {
  const Affine& transform = object().transform();
  for (; wanted > 0 && count() < kMostParticles; --wanted) {
    const Vec2 place{around_zero(area.x), around_zero(area.y)};
    const Vec2 heading = direction_of(direction + around_zero(spread));
    particles_.push_back({.position = transform.point(place),
                          .velocity = transform.vector(heading) * within(speed),
                          .angle = spin == Vec2() ? 0 : around_zero(360),
                          .spin = within(spin),
                          .size = within(size) * length(transform.y),
                          .lifetime = std::max(within(lifetime), kFrameLength)});
  }
}

void Particles::on_disable() {
  Renderer::on_disable();
  particles_.clear();
  begun_ = false;
  owed_ = 0;
}

void Particles::on_late_frame() {
  advance(frame_time());
  // Not in on_enable: whoever takes an effect from a pool may place it after switching it on.
  if (std::exchange(begun_, true)) return;
  for (float left = prewarm ? lifetime.y : 0; left > 0; left -= kPrewarmStep) advance(kPrewarmStep);
  emit(burst);
}

void Particles::advance(float seconds) {
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + kDown * (gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  owed_ += rate * seconds;
  const int due = to_int(owed_);
  owed_ -= due;
  if (due > 0) emit(due);
}

Rect Particles::shape() const { return picture ? picture.extent() : kDiamond; }

Rect Particles::bounds(const Affine& transform) {
  Rect bounds{transform.origin, transform.origin};
  float largest = 0;
  for (const Particle& particle : particles_) {
    bounds = including(bounds, particle.position);
    largest = std::max(largest, particle.size);
  }
  return grown(bounds, (length(shape().min) + length(shape().max)) * largest * std::max(end_size, 1.0f));
}

void Particles::draw(DrawList& list, const DrawContext& context) {
  const float large = picture.sparse() && painted_share(picture) < kThin ? kLargeWhenThin : kLarge;
  const auto is_large = [&](Vec2 size) { return size.x >= large && size.y >= large; };
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    Color shade = context.color * blend(kWhite, end_color, life);
    if (life < fade_in) shade.a *= life / fade_in;
    const Affine pose = Affine::of(particle.position, align ? angle_of(particle.velocity) : particle.angle,
                                   Vec2(particle.size * blend(1.0f, end_size, life)));
    if (picture.sparse() && is_large(pose.bounds(picture.extent()).size())) {
      // A ring that swells to fill the view is mostly clear inside; a small one is cheaper as one quad.
      list.by_columns(picture, pose, picture.extent(), shade);
    } else if (picture) {
      list.sprite(picture, pose, shade);
    } else {
      const auto tip = [&](float x, float y) { return Vertex{pose.point({x, y}), {}, shade}; };
      list.quad(nullptr,
                {tip(kDiamond.min.x, 0), tip(0, kDiamond.min.y), tip(kDiamond.max.x, 0), tip(0, kDiamond.max.y)});
    }
  }
}

}  // namespace ink
