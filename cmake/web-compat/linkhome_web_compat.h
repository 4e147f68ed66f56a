// Force-included into every web-build source: the parts of C++20's library that the toolchain's
// older C++ library lacks (std::bit_cast, floating-point to_chars and from_chars).
#pragma once
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace linkhome_compat {

// The fewest digits that read back as the same value, as printf writes them.
template <class F>
to_chars_result ShortestToChars(char* first, char* last, F value, const char* format) {
    constexpr int kMaxDigits = is_same_v<F, float> ? 9 : 17;
    char buffer[64];
    int n = 0;
    for (int precision = 0; precision <= kMaxDigits; ++precision) {
        n = snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
        if (n > 0 && static_cast<F>(strtod(buffer, nullptr)) == value) break;
    }
    if (n <= 0 || n > last - first) return {last, errc::value_too_large};
    memcpy(first, buffer, static_cast<size_t>(n));
    return {first + n, errc()};
}

template <class F>
from_chars_result FromChars(const char* first, const char* last, F& value) {
    // from_chars takes no leading space or plus sign, and reads "0x1" as 0 followed by "x1".
    if (first == last || *first == '+' || isspace(static_cast<unsigned char>(*first))) return {first, errc::invalid_argument};
    string text(first, last);
    size_t zero = text[0] == '-' ? 1 : 0;
    if (text.size() > zero + 1 && text[zero] == '0' && (text[zero + 1] == 'x' || text[zero + 1] == 'X'))
        text.resize(zero + 1);
    char* end = nullptr;
    errno = 0;
    double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // Subnormals are in range; only an overflow or an underflow to zero is not.
    F narrowed = static_cast<F>(parsed);
    bool tooBig = __builtin_isinf(narrowed) && (errno == ERANGE || !__builtin_isinf(parsed));
    bool tooSmall = narrowed == 0 && (errno == ERANGE || parsed != 0);
    if (tooBig || tooSmall) return {stop, errc::result_out_of_range};
    value = static_cast<F>(parsed);
    return {stop, errc()};
}

}  // namespace linkhome_compat

inline to_chars_result to_chars(char* first, char* last, double value) {
    return linkhome_compat::ShortestToChars(first, last, value, "%.*g");
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return linkhome_compat::ShortestToChars(first, last, value, "%.*g");
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return linkhome_compat::ShortestToChars(first, last, value, format == chars_format::scientific ? "%.*e" : "%.*g");
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return linkhome_compat::ShortestToChars(first, last, value, format == chars_format::scientific ? "%.*e" : "%.*g");
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return linkhome_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return linkhome_compat::FromChars(first, last, value);
}

}  // namespace std
#endif
#endif
