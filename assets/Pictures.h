#pragma once
// The names under which the built-in pictures are compiled into the program.

#include "parts/PartKind.h"

#include <string>

inline constexpr const char* kLifePicture = ":/icons/life.ico";
inline constexpr const char* kLostLifePicture = ":/icons/lost-life.ico";
inline constexpr const char* kProgramIcon = ":/icons/mainicon.ico";
inline constexpr const char* kTitlePicture = ":/title.bmp";

// The picture of one part, e.g. ":/parts/nose3.jpg".
std::string PartPicture(PartKind kind, int digit);
