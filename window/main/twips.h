#pragma once
// The window's places and sizes are given in twips, 15 to a device-independent pixel;
// Qt scales device-independent pixels on high-DPI screens.

#include <cmath>

namespace cap {

constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline float PixelsToTwips(int pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

inline int TwipsToPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

} // namespace cap
