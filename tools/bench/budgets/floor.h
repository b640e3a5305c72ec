#pragma once

/// Milliseconds of processor time, the median of a few draws on one core, and how much they spread.
struct Timing {
    double median = 0;
    double lowQuartile = 0, highQuartile = 0;
};

/// What a screen of pixels costs at the least: one plain layer of the window's size blended over another in memory, as
/// the renderer blends, eight pixels at a time where it fills spans so (one at a time where not); no page is read, and
/// nothing is worked out for each pixel but the blend.
Timing MeasureFloor(int width, int height);
/// A call that blends one see-through colour over the whole target, as the renderer draws it.
Timing MeasurePlainCall(int width, int height);
