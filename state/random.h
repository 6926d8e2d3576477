#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace quarnel {

// Uniform draws in [0, 1). Rules draw in the order their formulas name the letters.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;

    // The generator's whole state as text, so a saved game goes on with the
    // draws it would have made; nothing for a generator that cannot say.
    virtual std::optional<std::string> saveState() const { return std::nullopt; }
    // Takes a state saveState() gave; false (and nothing changed) for any other text.
    virtual bool restoreState(const std::string& state) {
        (void)state;
        return false;
    }
};

// The game's own generator, seeded from the clock unless a seed is given.
class SystemRandom : public Random {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;
    std::optional<std::string> saveState() const override;
    bool restoreState(const std::string& state) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quarnel
