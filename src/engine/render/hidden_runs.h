// Neighbouring columns of the view that the renderers in front hide, taken together wherever that costs less.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ink {

/// Columns of the view from `first` to `end`, and what is hidden in every one of them, within the rectangle asked
/// about: it is painted from `floor` to `ceiling`, without the band `middle` when there is one.
struct HiddenRun {
  int first = 0, end = 0;
  float floor = 0, ceiling = 0;
  Hidden::Band middle;
};

/// What each piece costs a software painter besides its pixels, as so much more of its width painted over its height,
/// in columns of the view. Such a painter walks every row of every piece: at 1280 x 720, where a column is 3.3
/// pixels, a row of a narrow piece costs about as much as a dozen more pixels of texture painted unblended, and half a
/// dozen blended. These are less, so that what is hidden, which any painter pays for, stays little.
constexpr float kOpaquePieceColumns = 2, kBlendedPieceColumns = 1;

/// The columns of the view that `place` lies over, in runs that are each painted as one piece, or two about a band
/// hidden in mid-air, without what is hidden in all of the run's columns. Neighbours go together wherever painting
/// what lies hidden between them costs less than the piece that it saves, at `piece_columns` (above) a piece. Columns
/// in which nothing of it shows are in no run.
std::vector<HiddenRun> hidden_runs(const Hidden& hidden, const Rect& place, float piece_columns);

/// What is left of `place` without all that is hidden, column by column of the view, in upright rectangles that lie
/// across it: each as wide as what shows at its height, so that a software painter, which walks every row of every
/// piece, has the fewest rows for the area. Nothing hidden is in them.
std::vector<Rect> unhidden_across(const Hidden& hidden, const Rect& place);

}  // namespace ink
