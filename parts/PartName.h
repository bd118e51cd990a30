#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "parts/PartKind.h"

// The word each window puts into its picture names, in kind order.
using KindWords = std::array<std::string, kKindCount>;

// The mouth really is spelt "mouse"; the two windows differ in capitals.
inline const KindWords kPracticeKindWords{"Head", "eye", "nose", "mouse"};
inline const KindWords kGameKindWords{"head", "eye", "nose", "Mouse"};

// "img" + word + digit, e.g. imgHead3 or imgMouse5.
std::string PartName(const KindWords& words, PartKind kind, int variant);

// The last character of the name, unchecked; nullopt for an empty name.
std::optional<char> DigitOfName(std::string_view name);

// The first kind, in kind order, whose word occurs anywhere in the name.
std::optional<PartKind> KindOfName(const KindWords& words, std::string_view name);
