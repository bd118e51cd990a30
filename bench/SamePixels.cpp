/*
 * Compares the program's and the floor's picture of a window and throws on any difference in size
 * or pixels. On a pixel difference it writes both pictures as binary PPM files to the temporary
 * directory and names the count, the first differing position and both colours in the message.
 */
#include "bench/SamePixels.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

std::string Colour(unsigned long pixel)
{
    char text[8];
    // Pixels hold red, green and blue in the low 24 bits, so 0xff0000 prints as "#ff0000"; the
    // buffer holds '#', six digits and the terminator.
    std::snprintf(text, sizeof text, "#%06lx", pixel);
    return text;
}

// A portable pixmap, which any picture viewer opens.
std::string Write(const WindowPicture& picture, const std::string& name)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream file(path, std::ios::binary);
    // P6 header: width, height and the largest channel value, followed by three bytes per pixel.
    file << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (const unsigned long pixel : picture.pixels)
        file << static_cast<char>(pixel >> 16) << static_cast<char>(pixel >> 8) << static_cast<char>(pixel);
    return path.string();
}

}  // namespace

void RequireSamePixels(const WindowPicture& program, const WindowPicture& floor, const std::string& window)
{
    if (program.width != floor.width || program.height != floor.height)
        throw std::runtime_error("the plain-Qt " + window + " is " + std::to_string(floor.width) + " x " +
                                 std::to_string(floor.height) + ", the program's " +
                                 std::to_string(program.width) + " x " + std::to_string(program.height));
    long differing = 0;
    std::size_t first = 0;
    // Sizes match here, so the same index is in range for both. The test differing++ == 0 holds
    // only at the first mismatch, so first keeps the earliest index while every mismatch is still
    // counted.
    for (std::size_t i = 0; i < program.pixels.size(); ++i)
        if (program.pixels[i] != floor.pixels[i] && differing++ == 0)
            first = i;
    if (differing == 0)
        return;
    std::string stem = "pipo-bench-" + window;
    // A window name with spaces gives file names without them.
    std::replace(stem.begin(), stem.end(), ' ', '-');
    const std::string programFile = Write(program, stem + "-program.ppm");
    const std::string floorFile = Write(floor, stem + "-plain.ppm");
    // Pixels are row by row, so index 1030 in a picture 342 wide is x 4, y 3.
    const auto x = static_cast<int>(first % static_cast<std::size_t>(program.width));
    const auto y = static_cast<int>(first / static_cast<std::size_t>(program.width));
    throw std::runtime_error("the plain-Qt " + window + " differs from the program's in " +
                             std::to_string(differing) + " pixels, the first at (" + std::to_string(x) +
                             ", " + std::to_string(y) + "): program " + Colour(program.pixels[first]) +
                             ", plain Qt " + Colour(floor.pixels[first]) + "; both written to " +
                             programFile + " and " + floorFile +
                             ". The floor must draw what the program draws to be a fair floor.");
}
