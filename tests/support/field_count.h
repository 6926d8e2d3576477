#pragma once

// The number of fields of an aggregate, counted by the compiler: the longest
// brace list of "anything" values the type can be initialised from.

#include <cstddef>

namespace quarnel::test {

struct AnyValue {
    template <class T>
    operator T() const;  // never called: only asked whether it converts
};

template <class T, class... Values>
constexpr std::size_t fieldCount() {
    if constexpr (requires { T{Values{}..., AnyValue{}}; })
        return fieldCount<T, Values..., AnyValue>();
    else
        return sizeof...(Values);
}

}  // namespace quarnel::test
