#include "game/FaceLayout.h"

namespace {

constexpr double kScale = 0.4;
constexpr int kLeft = -1;
constexpr int kOverlap = 2;

// static_cast truncates, never rounds: 209 * 0.4 = 83.6 must give 83.
int Scaled(int length) { return static_cast<int>(length * kScale); }

}  // namespace

std::array<LayoutRect, kKindCount> LayoutFace(const std::array<PictureSize, kKindCount>& sizes)
{
    std::array<LayoutRect, kKindCount> rects{};
    int previousBottom = 0;
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const PictureSize size = sizes[i];
        const bool isHead = i == 0;
        const int top = isHead ? 0 : previousBottom - kOverlap;
        // The sum is formed in double and only then truncated.
        const int bottom = static_cast<int>(previousBottom + size.height * kScale);
        rects[i] = {kLeft, top, Scaled(size.width), bottom};
        previousBottom = bottom;
    }
    return rects;
}
