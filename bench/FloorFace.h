#pragma once
// The floor of drawing a problem face: the same four scaled QPainter drawings into a kept
// picture, each put on the screen at once, in a bare dialog with a box of the problem box's size
// and place.

#include "bench/PartJpegs.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <random>
#include <vector>

class FloorFace : public QDialog {
public:
    FloorFace();
    void DrawRandomFace();

private:
    struct Box;
    Box* box_;
    std::vector<QImage> parts_;  // kind order, eight variants each
    std::mt19937 random_{20260101};
};
