/*
 * Maps a kind and digit to its picture resource, e.g. Eye and 2 give ":/parts/eye2.jpg".
 */
#include "parts/PartPicture.h"

std::string PartPicture(PartKind kind, int digit)
{
    static const std::array<const char*, kKindCount> files{"head", "eye", "nose", "mouth"};
    return std::string(":/parts/") + files[IndexOf(kind)] + std::to_string(digit) + ".jpg";
}
