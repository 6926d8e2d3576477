#pragma once

#include <optional>
#include <string>

namespace quarnel {

// A number the game may never have set. An empty value counts as 0 in sums
// and comparisons, equals "", and adds nothing when joined into a text.
class Maybe {
public:
    constexpr Maybe() = default;
    constexpr Maybe(double v) : value_(v) {}

    bool empty() const { return !value_.has_value(); }
    double num() const { return value_.value_or(0.0); }
    void clear() { value_.reset(); }

    // "" when empty, otherwise the number in its plain written form.
    std::string text() const;

    Maybe& operator+=(double d) {
        value_ = num() + d;
        return *this;
    }
    Maybe& operator-=(double d) {
        value_ = num() - d;
        return *this;
    }

    friend bool operator==(const Maybe&, const Maybe&) = default;

private:
    std::optional<double> value_;
};

}  // namespace quarnel
