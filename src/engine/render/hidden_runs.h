// Neighbouring columns of the view that the renderers in front hide nearly alike, taken together.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ink {

/// Columns of the view from `first` to `end`, and what is hidden in every one of them.
struct HiddenRun {
  int first = 0, end = 0;
  float floor = 0, ceiling = 0;
  Hidden::Band middle;
};

/// The columns of the view that a stretch from `left` to `right` lies over, in runs of neighbours whose hidden heights
/// differ by no more than `slack`: narrower pieces cost a software painter more than the little more that they leave
/// out.
std::vector<HiddenRun> hidden_runs(const Hidden& hidden, float left, float right, float slack);

/// What is left of `place` without all that is hidden, column by column of the view, in upright rectangles that lie
/// across it: each as wide as what shows at its height, so that a software painter, which walks every row of every
/// piece, has the fewest rows for the area. Nothing hidden is in them.
std::vector<Rect> unhidden_across(const Hidden& hidden, const Rect& place);

}  // namespace ink
