// Only regular files are opened as saved games and logos: a folder, a named
// pipe or a device is refused with a message that says what it is, unopened,
// as opening a named pipe or a device can keep the game waiting for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <vector>

#include "app/start_game.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "state/save_game.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

std::string shown(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// A folder holding a folder, a named pipe and a link to a device, each under
// a name a player might give a saved game or a logo.
struct NotFiles {
    QTemporaryDir dir;
    QString folder = dir.filePath("folder.json");
    QString pipe = dir.filePath("pipe.json");
    QString device = dir.filePath("device.png");

    NotFiles() {
        QDir().mkpath(folder);
        mkfifo(QFile::encodeName(pipe).constData(), 0600);
        QFile::link("/dev/zero", device);
    }
    struct Case {
        QString path;
        const char* kind;
    };
    std::vector<Case> cases() const {
        return {{folder, "a folder"}, {pipe, "a named pipe"}, {device, "a device"}};
    }
};

}  // namespace

// A folder used to be "larger than any saved game can be (9223372036854775807
// bytes)", and a named pipe or a device kept the game waiting in open().
TEST(OnlyRegularFiles, AreOpenedAsSavedGames) {
    test::TestSession t;
    t.state().currentDay = 12;
    const std::string before = saveGameText({t.state()});
    const NotFiles notFiles;
    for (const auto& c : notFiles.cases()) {
        SCOPED_TRACE(c.kind);
        t.dialogs->clear();
        EXPECT_FALSE(openGameAtStart(*t, c.path));
        EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"The saved game \"" + shown(c.path) +
                                                               "\" could not be opened: it is " + c.kind +
                                                               ", not a file. The game goes on as it was."});
        EXPECT_EQ(saveGameText({t.state()}), before);
    }
}

TEST(OnlyRegularFiles, AreTakenAsLogos) {
    test::TestSession t;
    auto* main = new FrmMainGame(*t);
    t->adopt(main);
    auto* registration = new FrmStartUp(*t);
    t->adopt(registration);
    const NotFiles notFiles;
    for (const auto& c : notFiles.cases()) {
        SCOPED_TRACE(c.kind);
        t.dialogs->clear();
        registration->chooseLogo(c.path);
        EXPECT_EQ(t.dialogs->texts(),
                  std::vector<std::string>{"The logo \"" + shown(c.path) + "\" cannot be used: it is " +
                                           c.kind + ", not a picture file."});
        EXPECT_EQ(registration->logoFile(), "");
        EXPECT_TRUE(registration->Image2->pixmap().isNull());

        // A saved game's logo that has since become one shows no logo.
        main->loadLogo(c.path);
        EXPECT_TRUE(main->Image19->pixmap().isNull());
    }
    // A picture is still taken.
    registration->chooseLogo(t->assetPath("icon.png"));
    EXPECT_EQ(registration->logoFile(), t->assetPath("icon.png"));
}
