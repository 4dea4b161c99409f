#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_audio.h"
#include "test_pictures.h"

using dt::AudioClip;
using dt::sdl::SdlAudio;

namespace {
struct Audio {
    std::vector<std::string> reports;
    SdlAudio audio;
    explicit Audio(const TempFolder& tmp)
        : audio([&tmp](const std::string& p) { return p == "missing.wav" ? std::string() : tmp.file(p); },
                [this](const std::string& l) { reports.push_back(l); }) {}
};
}  // namespace

// SDL's dummy audio driver mixes without a sound card, so voices really play.
TEST(SdlAudio, VoicesLoopStopAndNeverStopAnotherVoice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder tmp;
    writeWav(tmp.file("music.wav"), 200);
    Audio a(tmp);
    ASSERT_TRUE(a.audio.open()) << (a.reports.empty() ? "" : a.reports.front());

    const int music = a.audio.play(AudioClip{"music.wav"}, /*loop=*/true, 0.5f);
    ASSERT_GT(music, 0);
    EXPECT_TRUE(a.audio.isPlaying(music));
    a.audio.stop(music);
    EXPECT_FALSE(a.audio.isPlaying(music));

    // The next play may take the same mixer channel; the old handle must not reach it.
    const int again = a.audio.play(AudioClip{"music.wav"}, true, 1);
    ASSERT_GT(again, 0);
    EXPECT_NE(again, music);
    a.audio.stop(music);
    EXPECT_TRUE(a.audio.isPlaying(again));

    a.audio.setListenerVolume(0.25f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
    a.audio.setListenerVolume(7);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_TRUE(a.reports.empty());
}

TEST(SdlAudio, LongLoopsStreamOneAtATimeUnderTheListenerVolume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder tmp;
    writeWav(tmp.file("music.wav"), 30000);  // 1.3 MB: streamed rather than held decoded
    writeWav(tmp.file("ambience.wav"), 30000);
    writeWav(tmp.file("click.wav"), 50);
    Audio a(tmp);
    a.audio.setListenerVolume(0.5f);
    // The first play opens the device (on a worker): its voice is given at once and plays
    // once the device is open; one stopped before that never plays.
    const int music = a.audio.play(AudioClip{"music.wav"}, true, 0.5f);
    ASSERT_GT(music, 0);
    EXPECT_TRUE(a.audio.isPlaying(music));
    const int click = a.audio.play(AudioClip{"click.wav"}, false, 1);
    ASSERT_GT(click, 0);
    a.audio.stop(click);
    ASSERT_TRUE(a.audio.open()) << (a.reports.empty() ? "" : a.reports.front());
    EXPECT_FALSE(a.audio.isPlaying(click));
    EXPECT_EQ(Mix_Playing(-1), 0) << "no channel plays the stopped click";
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(a.audio.isPlaying(music));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4) << "its own volume times the listener's";
    a.audio.setListenerVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // A second long loop while the first streams still plays (decoded, on a channel).
    const int second = a.audio.play(AudioClip{"ambience.wav"}, true, 1);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(a.audio.isPlaying(second));
    a.audio.stop(second);
    EXPECT_TRUE(a.audio.isPlaying(music));
    a.audio.stop(music);
    EXPECT_FALSE(a.audio.isPlaying(music));
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(a.reports.empty());
}

TEST(SdlAudio, MissingClipIsReportedOnceAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder tmp;
    Audio a(tmp);
    EXPECT_EQ(a.audio.play(AudioClip{"missing.wav"}, false, 1), -1);
    EXPECT_EQ(a.audio.play(AudioClip{"missing.wav"}, false, 1), -1);
    EXPECT_EQ(a.audio.play(AudioClip{}, false, 1), -1);
    ASSERT_EQ(a.reports.size(), 1u);
    EXPECT_NE(a.reports[0].find("missing.wav"), std::string::npos);
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAfterOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempFolder tmp;
    writeWav(tmp.file("click.wav"), 50);
    Audio a(tmp);
    // Plays asked for while the device is looked for hold a voice that never plays.
    std::vector<int> voices;
    for (int i = 0; i < 3; ++i) voices.push_back(a.audio.play(AudioClip{"click.wav"}, false, 1));
    EXPECT_FALSE(a.audio.open());
    for (int voice : voices) EXPECT_FALSE(a.audio.isPlaying(voice)) << voice;
    EXPECT_EQ(a.audio.play(AudioClip{"click.wav"}, false, 1), -1);
    a.audio.stop(voices[0]);
    a.audio.setListenerVolume(0.5f);
    ASSERT_EQ(a.reports.size(), 1u);
    EXPECT_NE(a.reports[0].find("runs silent"), std::string::npos);
    unsetenv("SDL_AUDIODRIVER");
}
