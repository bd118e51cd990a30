#include "parts/Text.h"

int Pos(std::string_view word, std::string_view text)
{
    // An empty word would otherwise be "found" at the start of every text.
    if (word.empty() || text.empty())
        return 0;
    const auto index = text.find(word);
    return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}
