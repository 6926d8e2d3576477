#include "platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace quarnel {

namespace {

struct FontReader {
    std::thread thread;
    // A program that ends before its first window still waits for the reader.
    ~FontReader() { finish(); }
    void finish() {
        if (thread.joinable()) thread.join();
    }
};

FontReader& fontReader() {
    static FontReader reader;
    return reader;
}

}  // namespace

void startReadingFonts() {
    FontReader& reader = fontReader();
    if (reader.thread.joinable()) return;
    try {
        // fontconfig keeps what it read as its current configuration, which
        // Qt's font database then takes as it is.
        reader.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when it needs it.
    }
}

void finishReadingFonts() {
    fontReader().finish();
}

}  // namespace quarnel
