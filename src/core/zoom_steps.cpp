/*
 * Searches the table of zoom steps, which must be in ascending order, for the next size up or down
 * or the largest that fits.
 */
#include "core/zoom_steps.h"

#include <algorithm>
#include <iterator>

namespace discora {

bool IsZoomStep(int percent) {
    return std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) != std::end(kZoomSteps);
}

int ZoomedIn(int percent, const std::function<bool(int)>& fits) {
    // Passes over an equal step: 125 gives 150, and so does 130.
    const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return next != std::end(kZoomSteps) && fits(*next) ? *next : percent;
}

int ZoomedOut(int percent) {
    // Finds the first step not below percent, so the one before it is smaller: 150 gives 125.
    const auto at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return at == std::begin(kZoomSteps) ? percent : *std::prev(at);
}

int LargestFittingZoom(int percent, const std::function<bool(int)>& fits) {
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step)
        if (*step <= percent && fits(*step)) return *step;
    return kActualSize;
}

}  // namespace discora
