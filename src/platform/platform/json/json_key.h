#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// A JSON key given as a template argument: ListPageStateModel<TaxModel, "taxes">.
template <std::size_t N> struct JsonKey {
    consteval JsonKey(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }

    char text[N];
};
