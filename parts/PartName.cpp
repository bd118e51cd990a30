/*
 * Builds a part's picture name from a window's kind words, and reads a name back into its kind and
 * its final character.
 */
#include "parts/PartName.h"

#include "parts/Text.h"

std::string PartName(const KindWords& words, PartKind kind, int variant)
{
    // A variant of 3 with the practice words and Head gives "imgHead3"; only 0 to 9 stay one
    // digit.
    return "img" + words[IndexOf(kind)] + static_cast<char>('0' + variant);
}

std::optional<char> DigitOfName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    return name.back();
}

std::optional<PartKind> KindOfName(const KindWords& words, std::string_view name)
{
    // Kind order decides, not the position in the name.
    for (const PartKind kind : kAllKinds) {
        // Any positive position counts as found.
        if (Pos(words[IndexOf(kind)], name) > 0)
            return kind;
    }
    return std::nullopt;
}
