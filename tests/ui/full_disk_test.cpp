// A full disk never leaves a saved game cut short: the old file stays whole
// and the message gives the system's reason.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/save_files.h"
#include "support/text_files.h"

using quarnel::test::fileText;
using quarnel::test::writeText;

namespace {

// For the life of the guard the system writes no file of this program past
// `bytes`, as on a disk with that much room left: a write that would go
// further stops there and the next one fails ("File too large").
class RoomOnDisk {
public:
    explicit RoomOnDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the program
        rlimit small = old_;
        small.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~RoomOnDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    RoomOnDisk(const RoomOnDisk&) = delete;
    RoomOnDisk& operator=(const RoomOnDisk&) = delete;
    bool set() const { return set_; }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
    bool set_ = false;
};

}  // namespace

using namespace quarnel;

// A save shorter than the file's buffer used to fail only when the buffer was
// written at the end, after which the cut file took the old one's place.
TEST(SaveFiles, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const struct {
        std::size_t text, room;
    } cases[] = {{15000, 4096}, {4097, 4096}, {40000, 4096}, {300000, 65536}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.text) + " bytes with room for " + std::to_string(c.room));
        QTemporaryDir folder;
        const QString path = folder.filePath("game.json");
        writeText(path, "the old game");
        QString fault;
        {
            RoomOnDisk room(c.room);
            ASSERT_TRUE(room.set());
            fault = writeFileAtomically(path, std::string(c.text, 'x'));
        }
        EXPECT_EQ(fault.toStdString(), std::strerror(EFBIG));
        EXPECT_EQ(fileText(path), "the old game");
        // Nothing is left beside it either.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.json"});
    }
}

// /dev/full takes no byte: every write, however short, gives the system's reason.
TEST(SaveFiles, AWriteToAFullDeviceGivesTheSystemsReason) {
    for (std::size_t size : {1u, 10u, 15000u, 100000u}) {
        SCOPED_TRACE(size);
        QFile full("/dev/full");
        if (!full.open(QIODevice::WriteOnly)) GTEST_SKIP() << "this system has no /dev/full";
        EXPECT_EQ(writeWholly(full, std::string(size, 'x')).toStdString(), std::strerror(ENOSPC));
    }
}
