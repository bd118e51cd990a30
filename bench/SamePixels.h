#pragma once
// The plain-Qt floor is a fair floor only while it draws exactly what the program draws.

#include "bench/XScreen.h"

#include <string>

// Throws, naming the window, the first differing pixel and where both pictures were written,
// when the floor's picture of a window differs from the program's.
void RequireSamePixels(const WindowPicture& program, const WindowPicture& floor, const std::string& window);
