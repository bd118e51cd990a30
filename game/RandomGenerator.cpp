/*
 * Advances a 32-bit linear congruential state and turns its draws into face digits.
 */
#include "game/RandomGenerator.h"

int RandomGenerator::Draw()
{
    // Unsigned arithmetic: the product must wrap modulo 2^32.
    state_ = state_ * 22695477u + 1u;
    // Keeps bits 16 to 30 of the new state, so the result is always in 0..32767.
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

FaceCode DrawFace(RandomGenerator& generator)
{
    FaceCode code;
    for (std::size_t i = 0; i < kKindCount; ++i) {
        code += static_cast<char>('0' + generator.Draw() % kVariantCount);
    }
    return code;
}
