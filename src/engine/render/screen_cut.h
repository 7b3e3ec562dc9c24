// Cutting a batch's triangles down to the part of the screen that it shows in. For engine/render only.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace ink {

/// Puts in `kept` the indices of what `indices` draws within `clip`, in the vertices' own pixels. A quad, two triangles
/// that make up an upright rectangle whose colour and texture change evenly along it, becomes the part of it within,
/// with new corners added to `vertices`. A triangle wholly outside goes, and any other stays whole.
///
/// A software OpenGL driver sends each run of triangles that has a corner off the screen through a slower general path
/// that paints them all as triangles. It paints rectangles on its fast path only when they come as pairs of triangles
/// that begin at every sixth index, so a lone triangle kept is followed by one of no area, and so is the end.
/// True when all that is kept are quads.
bool cut_to(const SDL_FRect& clip, std::vector<SDL_Vertex>& vertices, std::span<const int> indices,
            std::vector<int>& kept);

}  // namespace ink
