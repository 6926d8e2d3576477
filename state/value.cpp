/*
 * An empty Maybe is written as nothing, any other as its plain number.
 */
#include "state/value.h"

#include "state/numbers.h"

namespace quarnel {

std::string Maybe::text() const {
    return empty() ? std::string() : plainNumber(num());
}

}  // namespace quarnel
