#include "platform/music_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace quarnel;

TEST(MusicPlayer, SongRendersToSound) {
    if (MusicPlayer::soundFont().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    constexpr int rate = 22050;
    const auto samples = MusicPlayer::render(QUARNEL_ASSETS_DIR "/song.mid", 60, rate);
    ASSERT_FALSE(samples.empty());
    const double seconds = samples.size() / 2.0 / rate;
    // The tune runs between half a minute and fifty seconds, then the player stops.
    EXPECT_GT(seconds, 30);
    EXPECT_LT(seconds, 52);
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 1000);
    const auto sounding =
        std::count_if(samples.begin(), samples.end(), [](int s) { return std::abs(s) > 100; });
    EXPECT_GT(sounding, static_cast<long>(samples.size() / 2));
}

TEST(MusicPlayer, MissingFilesGiveSilence) {
    EXPECT_TRUE(MusicPlayer::render("/nonexistent/song.mid", 5).empty());
    MusicPlayer player;
    player.setFile("/nonexistent/song.mid");
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_FALSE(player.audible());
    player.stop();
    EXPECT_FALSE(player.playing());
}
