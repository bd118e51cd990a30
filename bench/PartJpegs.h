#pragma once
// The floor of picture decoding: the 32 part pictures, built into the floor programs as they are
// built into the game, decoded by libjpeg-turbo straight into RGB rows and nothing more.

#include <QImage>
#include <vector>

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rows;  // three bytes a pixel, no padding
};

// In kind order (head, eye, nose, mouth), digits 0 to 7 within each kind.
std::vector<RgbPicture> DecodePartJpegs();

// The decoded rows as a picture Qt draws.
QImage ToImage(const RgbPicture& picture);
