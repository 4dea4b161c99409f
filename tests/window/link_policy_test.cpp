/*
 * Runs a table of links through isOpenableLink: http and https pass in either letter case, but
 * need "//" and a host, and a space or control character refuses the link.
 */
#include <gtest/gtest.h>

#include "platform/sdl/link_policy.h"

TEST(LinkPolicy, OnlyHttpAndHttpsLinksWithAHostOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/apps?id=1", true},
        {"https://play.example.com/store/apps/details?id=com.doubletake.game", true},
        {"", false},
        {"example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"https://example.org/\x7f", false},
        {" https://example.org", false},
        {"-https://example.org", false},
    };
    // The quotes around the link keep an empty one, or one with a leading space, readable in a
    // failure message.
    for (const Case& c : cases) EXPECT_EQ(dt::sdl::isOpenableLink(c.url), c.opens) << '"' << c.url << '"';
}
