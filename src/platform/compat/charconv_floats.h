#pragma once
// std::from_chars for float and double and the shortest std::to_chars for float, for C++
// libraries that have them for integers only (the web build's). The web build includes this ahead of every file; with a library that
// has them it adds nothing. Same contract as the standard's: no leading blanks or '+',
// the C locale's decimal point, the value left alone on an error, ptr past what was read.
#include <charconv>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

template <class F>
from_chars_result dtFromCharsFloat(const char* first, const char* last, F& value, F (*parse)(const char*, char**)) {
    if (first == last || isspace(static_cast<unsigned char>(*first)) || *first == '+')
        return {first, errc::invalid_argument};
    std::string text(first, last);
    // Hexadecimal only with chars_format::hex: "0x1p3" reads as 0 then stops.
    const size_t digits = text[0] == '-' ? 1 : 0;
    if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
        text.resize(digits + 1);
    errno = 0;
    char* end = nullptr;
    const F v = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = v;
    return {ptr, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return dtFromCharsFloat<double>(first, last, value, &strtod);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return dtFromCharsFloat<float>(first, last, value, &strtof);
}

// The fewest digits that read back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char buf[32];
    int n = 0;
    for (int precision = 1; precision <= 9; ++precision) {
        n = snprintf(buf, sizeof buf, "%.*g", precision, double(value));
        if (strtof(buf, nullptr) == value) break;
    }
    if (n <= 0 || n > last - first) return {last, errc::value_too_large};
    memcpy(first, buf, size_t(n));
    return {first + n, errc{}};
}

}  // namespace std
#endif
