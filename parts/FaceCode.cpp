#include "parts/FaceCode.h"

#include <algorithm>

FaceCode JoinFaceCode(const RecordedDigits& digits)
{
    FaceCode code;
    for (const std::string& digit : digits) code += digit;
    return code;
}

bool IsFaceCode(std::string_view code)
{
    const auto isVariantDigit = [](char c) { return c >= '0' && c <= '7'; };
    return code.size() == kKindCount && std::all_of(code.begin(), code.end(), isVariantDigit);
}
