#pragma once
// Who made the game and where to reach them; the title and About windows show these lines.

inline constexpr const char* kCreditLine = "© 2026 ピポ吉開発チーム";
inline constexpr const char* kMailLine = "pipokichi@example.org";
inline constexpr const char* kWebLine = "https://pipokichi.example.org/";
