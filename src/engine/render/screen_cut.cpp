#include "engine/render/screen_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace ink {

namespace {

/// Texture coordinates that differ by no more than this change evenly along a quad.
constexpr float kEvenTexture = 1e-6f;

enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

/// What a vertex carries besides its position: texture coordinates, then colour, each as a number that may change
/// evenly along a quad.
using Carried = std::array<float, 6>;

/// An upright rectangle drawn whole by two triangles, in pixels, y down.
struct Quad {
  float left, top, right, bottom;
  std::array<int, 4> corners;
  /// What each corner carries.
  std::array<Carried, 4> carried;
};

bool same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a;
}

Carried carried_by(const SDL_Vertex& vertex) {
  return {vertex.tex_coord.x,    vertex.tex_coord.y,    float(vertex.color.r),
          float(vertex.color.g), float(vertex.color.b), float(vertex.color.a)};
}

/// Whether six indices make an upright rectangle of two triangles that meet along a diagonal, and where its corners
/// are.
std::optional<Quad> as_quad(const std::vector<SDL_Vertex>& vertices, std::span<const int> six) {
  Quad quad{vertices[six[0]].position.x,
            vertices[six[0]].position.y,
            vertices[six[0]].position.x,
            vertices[six[0]].position.y,
            {-1, -1, -1, -1}};
  for (const int index : six) {
    const SDL_FPoint& at = vertices[index].position;
    quad.left = std::min(quad.left, at.x), quad.right = std::max(quad.right, at.x);
    quad.top = std::min(quad.top, at.y), quad.bottom = std::max(quad.bottom, at.y);
  }
  if (!(quad.left < quad.right && quad.top < quad.bottom)) return std::nullopt;
  std::array<int, 2> left_out{};
  for (int triangle = 0; triangle < 2; ++triangle) {
    std::array<bool, 4> has{};
    for (int k = 0; k < 3; ++k) {
      const int index = six[3 * triangle + k];
      const SDL_FPoint& at = vertices[index].position;
      if ((at.x != quad.left && at.x != quad.right) || (at.y != quad.top && at.y != quad.bottom)) return std::nullopt;
      const int corner = (at.x == quad.right ? 1 : 0) + (at.y == quad.bottom ? 2 : 0);
      if (has[corner]) return std::nullopt;
      has[corner] = true;
      int& known = quad.corners[corner];
      if (known < 0) known = index;
      if (!same(vertices[known], vertices[index])) return std::nullopt;
    }
    left_out[triangle] = int(std::find(has.begin(), has.end(), false) - has.begin());
  }
  // Each triangle leaves out the corner that the other covers alone.
  if (left_out[0] + left_out[1] != kTopRight + kBottomLeft) return std::nullopt;
  for (int corner = 0; corner < 4; ++corner) quad.carried[corner] = carried_by(vertices[quad.corners[corner]]);
  return quad;
}

/// Whether what the quad's corners carry changes evenly along it, so that any part of it can be drawn alike.
bool changes_evenly(const Quad& quad) {
  const auto& [top_left, top_right, bottom_left, bottom_right] = quad.carried;
  for (size_t i = 0; i < top_left.size(); ++i) {
    const float across_top = top_right[i] - top_left[i], across_bottom = bottom_right[i] - bottom_left[i];
    if (std::abs(across_top - across_bottom) > (i < 2 ? kEvenTexture : 0)) return false;
  }
  return true;
}

/// The vertex at a point of the quad.
SDL_Vertex vertex_at(const Quad& quad, float x, float y) {
  const float across = (x - quad.left) / (quad.right - quad.left), down = (y - quad.top) / (quad.bottom - quad.top);
  const auto& [top_left, top_right, bottom_left, bottom_right] = quad.carried;
  Carried value{};
  for (size_t i = 0; i < value.size(); ++i) {
    value[i] = std::lerp(std::lerp(top_left[i], top_right[i], across),
                         std::lerp(bottom_left[i], bottom_right[i], across), down);
  }
  const auto byte = [](float channel) { return Uint8(std::clamp(std::lround(channel), 0L, 255L)); };
  return {{x, y}, {byte(value[2]), byte(value[3]), byte(value[4]), byte(value[5])}, {value[0], value[1]}};
}

bool outside(const SDL_FRect& clip, std::span<const SDL_FPoint, 3> corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return right <= clip.x || left >= clip.x + clip.w || bottom <= clip.y || top >= clip.y + clip.h;
}

/// Pads what is kept with a triangle of no area, up to the next sixth index.
void align(std::vector<int>& kept, int index) {
  if (kept.size() % 6 != 0) kept.insert(kept.end(), {index, index, index});
}

}  // namespace

bool cut_to(const SDL_FRect& clip, std::vector<SDL_Vertex>& vertices, std::span<const int> indices,
            std::vector<int>& kept) {
  kept.clear();
  bool only_quads = true;
  const float left = clip.x, top = clip.y, right = clip.x + clip.w, bottom = clip.y + clip.h;
  for (size_t i = 0; i + 2 < indices.size();) {
    const std::optional<Quad> quad = i + 6 <= indices.size() ? as_quad(vertices, indices.subspan(i, 6)) : std::nullopt;
    if (quad && (changes_evenly(*quad) ||
                 (quad->left >= left && quad->right <= right && quad->top >= top && quad->bottom <= bottom))) {
      const float cut_left = std::max(quad->left, left), cut_right = std::min(quad->right, right);
      const float cut_top = std::max(quad->top, top), cut_bottom = std::min(quad->bottom, bottom);
      if (cut_left < cut_right && cut_top < cut_bottom) {
        align(kept, indices[i]);
        if (cut_left == quad->left && cut_right == quad->right && cut_top == quad->top && cut_bottom == quad->bottom) {
          kept.insert(kept.end(), indices.begin() + i, indices.begin() + i + 6);
        } else {
          const int first = int(vertices.size());
          vertices.push_back(vertex_at(*quad, cut_left, cut_top));
          vertices.push_back(vertex_at(*quad, cut_right, cut_top));
          vertices.push_back(vertex_at(*quad, cut_right, cut_bottom));
          vertices.push_back(vertex_at(*quad, cut_left, cut_bottom));
          kept.insert(kept.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
      }
      i += 6;
      continue;
    }
    const std::array<SDL_FPoint, 3> corners{vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                            vertices[indices[i + 2]].position};
    if (!outside(clip, corners)) {
      kept.insert(kept.end(), indices.begin() + i, indices.begin() + i + 3);
      only_quads = false;
    }
    i += 3;
  }
  if (!kept.empty()) align(kept, kept.back());
  return only_quads;
}

}  // namespace ink
