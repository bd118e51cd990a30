#pragma once
// The built-in picture of each part and its size: all pictures of a kind are equally large, and
// the board's slots and the game's face layout are made for exactly these sizes.

#include <array>
#include <string>

#include "parts/PartKind.h"

struct PictureSize {
    int width;
    int height;
};

inline constexpr std::array<PictureSize, kKindCount> kPartPictureSizes{
    {{209, 89}, {209, 46}, {209, 36}, {209, 55}}};

constexpr PictureSize PartPictureSize(PartKind kind) { return kPartPictureSizes[IndexOf(kind)]; }

// The resource of one part's picture, e.g. ":/parts/nose3.jpg".
std::string PartPicture(PartKind kind, int digit);
