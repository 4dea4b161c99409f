/*
 * Builds SdlDevice with two callbacks, one for log lines and one that opens a link, so the tests
 * can record what would reach the system without opening anything.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_device.h"

using dt::sdl::SdlDevice;

TEST(SdlDevice, HandsOnlyHttpLinksToTheSystemAndLogsRefusalsSafely) {
    std::vector<std::string> reports, opened;
    SdlDevice device([&](const std::string& l) { reports.push_back(l); },
                     [&](const std::string& url) { opened.push_back(url); return true; });
    EXPECT_TRUE(device.openUrl("https://example.org/privacy"));
    // Refused links must leave a report and never reach the opener, which is why opened holds one
    // entry below.
    EXPECT_FALSE(device.openUrl("file:///home/player/.ssh/id_rsa"));
    EXPECT_FALSE(device.openUrl("https://example.org/\nforged log line"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("file:///home/player/.ssh/id_rsa"), std::string::npos);
    EXPECT_EQ(reports[1].find('\n'), std::string::npos) << "a refused link cannot add lines to the log";
}

TEST(SdlDevice, WithoutHapticsVibrationShakesTheViewAndSharingShowsTheNotice) {
    SdlDevice device([](const std::string&) {}, [](const std::string&) { return true; });
    device.vibrate(3.0);
    // Effects take the time as an argument: this looks 0.05 seconds after the vibration began.
    EXPECT_NE(device.effects().shakeOffset(3.05), dt::Vec2{});
    device.share("https://example.org/game", 4.0);
    EXPECT_EQ(device.effects().notice(), "Link copied");
    EXPECT_GT(device.effects().noticeAlpha(5.0), 0);
}
