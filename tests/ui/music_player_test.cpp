/*
 * Tests for MusicPlayer: rendering the bundled MIDI song to samples and checking its length and
 * loudness, turning a missing file into silence, and deciding whether a sound device can be
 * reached from a set of SoundPlaces. The render test is skipped when soundFont() finds nothing, so
 * a machine without a soundfont does not fail it.
 */
#include "platform/music_player.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

using namespace quarnel;

TEST(MusicPlayer, SongRendersToSound) {
    if (MusicPlayer::soundFont().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    constexpr int rate = 22050;
    const auto samples = MusicPlayer::render(QUARNEL_ASSETS_DIR "/song.mid", 60, rate);
    ASSERT_FALSE(samples.empty());
    // The sample count is divided by two and then by the rate, so two values make one instant of
    // sound; 1,984,500 values at 22050 give 45 seconds.
    const double seconds = static_cast<double>(samples.size()) / 2.0 / rate;
    // The tune runs between half a minute and fifty seconds, then the player stops.
    EXPECT_GT(seconds, 30);
    EXPECT_LT(seconds, 52);
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    // A largest magnitude above 1000 shows the output is more than near-silence.
    EXPECT_GT(std::abs(*loudest), 1000);
    const auto sounding =
        std::count_if(samples.begin(), samples.end(), [](int s) { return std::abs(s) > 100; });
    // More than half of all values must exceed 100 in magnitude, so sound runs through most of the
    // tune rather than in one short burst.
    EXPECT_GT(sounding, static_cast<long>(samples.size() / 2));
}

TEST(MusicPlayer, MissingFilesGiveSilence) {
    // A file that cannot be read renders to an empty vector instead of failing.
    EXPECT_TRUE(MusicPlayer::render("/nonexistent/song.mid", 5).empty());
    MusicPlayer player;
    player.setFile("/nonexistent/song.mid");
    player.play();
    // The player still counts as playing while nothing is audible, so playing() and audible() are
    // separate states; stop() clears playing.
    EXPECT_TRUE(player.playing());
    EXPECT_FALSE(player.audible());
    player.stop();
    EXPECT_FALSE(player.playing());
}

// FluidSynth is loaded for the music only where the sound can go.
TEST(MusicPlayer, ASoundDeviceIsLookedForBeforeTheSoundLibrary) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.filePath("runtime"), snd = dir.filePath("snd");
    QDir().mkpath(runtime + "/pulse");
    QDir().mkpath(snd);
    const auto touch = [](const QString& path) {
        QFile file(path);
        // The file is only opened for writing, which leaves an empty file; a failed ASSERT here
        // returns from the lambda alone.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(snd + "/pcmC0D0c");  // a microphone only
    touch(snd + "/controlC0");

    using Places = MusicPlayer::SoundPlaces;
    // All places empty: nothing is reachable.
    EXPECT_FALSE(MusicPlayer::soundDeviceReachable(Places{}));
    // A capture node and a control node alone are not enough.
    EXPECT_FALSE(MusicPlayer::soundDeviceReachable(Places{"", runtime, snd}));
    // A non-empty first place is enough by itself, with the other two empty.
    EXPECT_TRUE(MusicPlayer::soundDeviceReachable(Places{"unix:/run/sound", "", ""}));

    touch(snd + "/pcmC0D0p");
    // Once a playback node exists, the device directory counts.
    EXPECT_TRUE(MusicPlayer::soundDeviceReachable(Places{"", runtime, snd}));
    // The runtime directory without its pulse/native entry does not count.
    EXPECT_FALSE(MusicPlayer::soundDeviceReachable(Places{"", runtime, ""}));

    touch(runtime + "/pulse/native");
    EXPECT_TRUE(MusicPlayer::soundDeviceReachable(Places{"", runtime, ""}));
}
