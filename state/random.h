#pragma once

#include <cstdint>
#include <random>

namespace quarnel {

// Uniform draws in [0, 1). Rules draw in the order their formulas name the letters.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// The game's own generator, seeded from the clock unless a seed is given.
class SystemRandom : public Random {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quarnel
