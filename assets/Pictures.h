#pragma once
// The names under which the built-in pictures are compiled into the program. The part pictures
// lie under ":/parts/", named by kind and digit (see parts/PartPicture.h).

inline constexpr const char* kLifePicture = ":/icons/life.ico";
inline constexpr const char* kLostLifePicture = ":/icons/lost-life.ico";
inline constexpr const char* kProgramIcon = ":/icons/mainicon.ico";
inline constexpr const char* kTitlePicture = ":/title.bmp";
