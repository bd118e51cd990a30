#pragma once

#include <array>

#include "parts/PartPicture.h"

// Right and bottom are exclusive.
struct LayoutRect {
    int left;
    int top;
    int right;
    int bottom;

    bool operator==(const LayoutRect&) const = default;
};

// Where each part picture (natural sizes, kind order) goes when a face is
// drawn at 0.4 scale, the parts stacked head first and overlapping by 2.
std::array<LayoutRect, kKindCount> LayoutFace(const std::array<PictureSize, kKindCount>& sizes);
