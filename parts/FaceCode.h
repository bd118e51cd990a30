#pragma once

#include <array>
#include <string>

#include "parts/PartKind.h"

// One digit '0'-'7' per kind, in kind order, e.g. "3071".
// Two codes match only when the whole strings are equal.
using FaceCode = std::string;

// Each entry is the digit recorded for a kind, or empty when none was.
using RecordedDigits = std::array<std::string, kKindCount>;

// Empty entries simply drop out, so an incomplete board yields a code too
// short to equal any problem.
FaceCode JoinFaceCode(const RecordedDigits& digits);
