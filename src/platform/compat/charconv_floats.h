#pragma once
// std::from_chars for float and double and the shortest std::to_chars for float, for C++
// libraries that have them for integers only (the web build's). The web build includes this
// ahead of every file; with a library that has them it only declares dt::compat's versions.
// Same contract as the standard's: no leading blanks or '+', the C locale's decimal point,
// no hexadecimal, the value left alone on an error, ptr past what was read.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace dt::compat {

template <class F>
std::from_chars_result fromCharsFloat(const char* first, const char* last, F& value) {
    if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    // "0x1p3" reads as 0 and stops at the x, as the standard's general format does.
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    errno = 0;
    char* end = nullptr;
    const F v = sizeof(F) == sizeof(float) ? F(std::strtof(text.c_str(), &end)) : F(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = v;
    return {ptr, std::errc{}};
}

// The fewest digits that read back as the same float.
inline std::to_chars_result toCharsShortest(char* first, char* last, float value) {
    char buf[32];
    int n = 0;
    for (int precision = 1; precision <= 9; ++precision) {
        n = std::snprintf(buf, sizeof buf, "%.*g", precision, double(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    if (n <= 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, std::errc{}};
}

}  // namespace dt::compat

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return dt::compat::fromCharsFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return dt::compat::fromCharsFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return dt::compat::toCharsShortest(first, last, value);
}
}  // namespace std
#endif
