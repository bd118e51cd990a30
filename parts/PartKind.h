#pragma once

#include <array>
#include <cstddef>

// The order is shared by the palette pages, the board slots (top to bottom)
// and the characters of a face code.
enum class PartKind { Head, Eye, Nose, Mouth };

inline constexpr std::size_t kKindCount = 4;
inline constexpr int kVariantCount = 8;

inline constexpr std::array<PartKind, kKindCount> kAllKinds{PartKind::Head, PartKind::Eye, PartKind::Nose,
                                                            PartKind::Mouth};

constexpr std::size_t IndexOf(PartKind kind) { return static_cast<std::size_t>(kind); }
