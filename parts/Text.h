#pragma once

#include <string_view>

// 1-based byte position of the first occurrence of `word` in `text`
// (case told apart); 0 when it is absent or when either string is empty.
int Pos(std::string_view word, std::string_view text);
