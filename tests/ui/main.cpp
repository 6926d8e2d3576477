#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/font_warm_up.h"
#include "platform/line_chart.h"
#include "platform/window_look.h"

namespace {

// Every test starts with nothing remembered from the tests before it.
class ForgetPreferences : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QSettings("quarnelgame", "quarnelgame").clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each run has a home of its own: what the tests save and remember never
    // meets the player's files, nor another test's running alongside.
    QTemporaryDir home;
    if (home.isValid()) qputenv("HOME", QFile::encodeName(home.path()));
    quarnel::startReadingFonts();  // as the game starts
    QApplication app(argc, argv);
    // Autosaves of the games played here go to Qt's test folders, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    quarnel::setChartsLibraryPath(QUARNEL_CHARTS_PATH);  // the one built with the tests
    quarnel::useGameText();                              // as the game draws its text
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetPreferences);
    return RUN_ALL_TESTS();
}
