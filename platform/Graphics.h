#pragma once
// Pictures and the canvas. A picture is a cheap, shared, read-only image: copying one by
// assignment never copies pixels, so the board's slots and the markers can take copies freely.

#include "platform/Types.h"

#include <memory>
#include <string>

struct NativeImage;

class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&);
    TPicture& operator=(const TPicture&);

    // Loads a picture built into the program (":/parts/head0.jpg", ":/icons/life.ico", ...).
    // Each resource is decoded once per process; later loads share the decoded image.
    static TPicture FromResource(const std::string& resource);

    void Clear();
    bool Empty() const;
    int Width() const;
    int Height() const;

    const NativeImage* Native() const { return image_.get(); }  // only the layer sees inside
    explicit TPicture(std::shared_ptr<const NativeImage> image);

private:
    std::shared_ptr<const NativeImage> image_;
};

class TPaintBox;

// Drawing onto a paint box goes to the screen at once; nothing keeps it (see TPaintBox).
class TCanvas {
public:
    explicit TCanvas(TPaintBox& box) : box_(box) {}
    // Scales the picture into the rectangle (right and bottom exclusive), clipped to the box.
    void StretchDraw(const TRect& rect, const TPicture& picture);

private:
    TPaintBox& box_;
};
