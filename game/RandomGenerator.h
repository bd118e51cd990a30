#pragma once

#include <cstdint>

#include "parts/FaceCode.h"

// Linear congruential generator; a given seed always yields the same faces.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }

    // Next number in 0..32767.
    int Draw();

private:
    std::uint32_t state_;
};

// Four draws, one digit (draw % 8) per kind in kind order.
FaceCode DrawFace(RandomGenerator& generator);
