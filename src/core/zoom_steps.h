#pragma once

#include <functional>

namespace discora {

// The sizes the game window can be shown at, in per cent of its layout.
inline constexpr int kZoomSteps[] = {100, 125, 150, 175, 200};
inline constexpr int kActualSize = 100;

bool IsZoomStep(int percent);

// The next step up from `percent` that `fits` allows; `percent` itself when there is none.
int ZoomedIn(int percent, const std::function<bool(int percent)>& fits);
// The next step down from `percent`; `percent` itself at actual size.
int ZoomedOut(int percent);
// The largest step up to `percent` that `fits` allows; actual size when none does.
int LargestFittingZoom(int percent, const std::function<bool(int percent)>& fits);

}  // namespace discora
