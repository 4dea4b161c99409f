// The float parsing and printing the web build puts in place of its library's missing
// ones, held against this library's std::from_chars / std::to_chars.
#include "platform/compat/charconv_floats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Runs both parsers over the same characters and compares error code, stop position and value, so
// "12abc" must give 12 and stop after two characters in each.
template <class F>
void expectSameAsStandard(const std::string& text) {
    // Both start at -7, which no text in the list spells, so a parser that writes its result on a
    // failure shows up as a difference.
    F ours = F(-7), theirs = F(-7);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto a = dt::compat::fromCharsFloat(first, last, ours);
    const auto b = std::from_chars(first, last, theirs);
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
    // NaN is unequal to itself, so EXPECT_EQ would fail even when both read "nan" correctly.
    if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
    else EXPECT_EQ(ours, theirs) << '"' << text << '"';  // also: left alone on an error
}

TEST(CharconvFloats, ReadsWhatTheStandardReadsAndRefusesWhatItRefuses) {
    for (const char* text : {"0.2", "-1.5", "1e3", "2.5E-3", "12abc", "7.", ".5", "1e", "inf", "-infinity", "nan",
                             "", "+1", " 1", "abc", "-", "0x1p3", "-0x10", "1e999", "-1e999", "3.4e39"}) {
        expectSameAsStandard<double>(text);
        // The range differs by type: 3.4e39 fits a double but lies beyond the largest float, about
        // 3.4e38.
        expectSameAsStandard<float>(text);
    }
}

TEST(CharconvFloats, PrintsTheFewestDigitsThatReadBackAsTheSameFloat) {
    struct Case { float value; const char* text; };
    for (const Case c : {Case{0.2f, "0.2"}, Case{1.0f, "1"}, Case{-0.5f, "-0.5"}, Case{1.0f / 60, "0.016666668"},
                         Case{1e-7f, "1e-07"}, Case{16777216.0f, "16777216"}}) {
        char buf[32];
        const auto r = dt::compat::toCharsShortest(buf, buf + sizeof buf, c.value);
        ASSERT_EQ(r.ec, std::errc());
        // The end comes from r.ptr, since buf starts uninitialised.
        const std::string text(buf, r.ptr);
        float back = 0;
        std::from_chars(buf, r.ptr, back);
        EXPECT_EQ(back, c.value) << text;
        EXPECT_EQ(text, c.text);
    }
    char tiny[2];
    // "0.125" needs five characters and only two are given.
    EXPECT_EQ(dt::compat::toCharsShortest(tiny, tiny + sizeof tiny, 0.125f).ec, std::errc::value_too_large);
}

}  // namespace
