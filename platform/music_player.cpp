#include "platform/music_player.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QTemporaryDir>
#include <cstring>
#include <optional>

namespace quarnel {

namespace {

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// FluidSynth renders a period of the sound device at a time: a long one wakes
// the program about ten times a second instead of hundreds, and background
// music has no use for a short delay. At 22,050 samples a second, half the
// usual rate, the music costs well under one percent of a core.
constexpr int kPeriodFrames = 2048;
constexpr double kSampleRate = 22050;

// The FluidSynth functions the player uses. The library is loaded the first
// time music or a rendering is wanted, not with the program: it and the
// libraries it brings in are not paid for before the first window is up.
// clang-format off
#define QUARNEL_FLUIDSYNTH_FUNCTIONS(X)  \
    X(fluid_set_log_function)            \
    X(new_fluid_settings)                \
    X(delete_fluid_settings)             \
    X(fluid_settings_setstr)             \
    X(fluid_settings_setint)             \
    X(fluid_settings_setnum)             \
    X(fluid_settings_getint)             \
    X(new_fluid_synth)                   \
    X(delete_fluid_synth)                \
    X(fluid_synth_sfload)                \
    X(fluid_synth_all_sounds_off)        \
    X(new_fluid_audio_driver)            \
    X(delete_fluid_audio_driver)         \
    X(new_fluid_player)                  \
    X(delete_fluid_player)               \
    X(fluid_player_add)                  \
    X(fluid_player_play)                 \
    X(fluid_player_stop)                 \
    X(fluid_player_get_status)           \
    X(new_fluid_file_renderer)           \
    X(fluid_file_renderer_process_block) \
    X(delete_fluid_file_renderer)
// clang-format on

struct FluidSynthLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a function and a member
#define QUARNEL_DECLARE(name) decltype(&::name) name = nullptr;
    QUARNEL_FLUIDSYNTH_FUNCTIONS(QUARNEL_DECLARE)
#undef QUARNEL_DECLARE
};

// The library, loaded once and silenced (it writes its warnings and errors to
// the terminal unless told otherwise); nullptr when it cannot be loaded.
const FluidSynthLibrary* fluid() {
    static const std::optional<FluidSynthLibrary> loaded = []() -> std::optional<FluidSynthLibrary> {
        QLibrary library(QStringLiteral(QUARNEL_FLUIDSYNTH_LIBRARY));
        if (!library.load()) return std::nullopt;
        FluidSynthLibrary f;
        bool complete = true;
#define QUARNEL_RESOLVE(name)                                            \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve(#name)); \
    complete = complete && f.name;
        QUARNEL_FLUIDSYNTH_FUNCTIONS(QUARNEL_RESOLVE)
#undef QUARNEL_RESOLVE
        if (!complete) return std::nullopt;
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            f.fluid_set_log_function(level, nullptr, nullptr);
        return f;
    }();
    return loaded ? &*loaded : nullptr;
}

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Without a screen nobody listens: offscreen runs (the tests, CI) stay silent.
bool hasAScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// The drivers tried, in order; JACK is left out, as it may try to start a sound server.
std::vector<const char*> audioDrivers() {
    std::vector<const char*> drivers{"pulseaudio"};
    if (QFileInfo::exists("/dev/snd")) drivers.push_back("alsa");
    drivers.push_back("sdl2");
    return drivers;
}

struct Synth {
    const FluidSynthLibrary& f;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    explicit Synth(const FluidSynthLibrary& library) : f(library) {}
    ~Synth() {
        if (synth) f.delete_fluid_synth(synth);
        if (settings) f.delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

}  // namespace

// The synthesizer with its soundfont stays loaded once made; the sound device
// (and its thread) is open only while a song plays.
struct MusicPlayer::Output {
    explicit Output(const FluidSynthLibrary& library) : synth(library) {}
    ~Output() { closeDevice(); }
    bool openDevice();
    void closeDevice();

    Synth synth;
    const char* driverName = nullptr;  // the sound device that worked, tried first next time
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
};

bool MusicPlayer::Output::openDevice() {
    if (driver) return true;
    const FluidSynthLibrary& f = synth.f;
    std::vector<const char*> drivers = audioDrivers();
    if (driverName) drivers.insert(drivers.begin(), driverName);
    for (const char* name : drivers) {
        f.fluid_settings_setstr(synth.settings, "audio.driver", name);
        driver = f.new_fluid_audio_driver(synth.settings, synth.synth);
        if (driver) {
            driverName = name;
            return true;
        }
    }
    return false;
}

void MusicPlayer::Output::closeDevice() {
    const FluidSynthLibrary& f = synth.f;
    if (player) {
        // fluid_player_stop only pauses: a player is used for one playing and then thrown away.
        f.fluid_player_stop(player);
        f.delete_fluid_player(player);
        player = nullptr;
    }
    if (driver) {
        f.delete_fluid_audio_driver(driver);
        driver = nullptr;
    }
    if (synth.synth) f.fluid_synth_all_sounds_off(synth.synth, -1);
}

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() {
    stopSong();
}

QString MusicPlayer::soundFont() {
    for (const char* path : kSoundFonts)
        if (isFile(path)) return QString::fromUtf8(path);
    return {};
}

bool MusicPlayer::audible() const {
    return output_ && output_->player;
}

void MusicPlayer::setFile(const QString& path) {
    stop();
    file_ = path;
}

void MusicPlayer::play() {
    if (playing_) return;
    playing_ = true;
    if (!soundHeld_) startSong();
}

void MusicPlayer::holdSound(bool held) {
    soundHeld_ = held;
    if (!soundHeld_ && playing_ && !audible()) startSong();
}

void MusicPlayer::stop() {
    playing_ = false;
    stopSong();
}

MusicPlayer::SoundPlaces MusicPlayer::systemSoundPlaces() {
    return {qEnvironmentVariable("PULSE_SERVER"), qEnvironmentVariable("XDG_RUNTIME_DIR"),
            QStringLiteral("/dev/snd")};
}

bool MusicPlayer::soundDeviceReachable(const SoundPlaces& places) {
    if (!places.pulseServer.isEmpty()) return true;
    if (!places.runtimeDir.isEmpty() && QFileInfo::exists(places.runtimeDir + "/pulse/native")) return true;
    // ALSA names its playback devices pcmC<card>D<device>p (a c ends a capture device).
    return !places.alsaDevices.isEmpty() &&
           !QDir(places.alsaDevices)
                .entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files)
                .isEmpty();
}

bool MusicPlayer::openOutput() {
    if (outputTried_) return output_ != nullptr;
    outputTried_ = true;
    if (!hasAScreen() || !soundDeviceReachable(systemSoundPlaces())) return false;
    const QString font = soundFont();
    if (font.isEmpty()) return false;
    const FluidSynthLibrary* f = fluid();
    if (!f) return false;

    auto out = std::make_unique<Output>(*f);
    out->synth.settings = f->new_fluid_settings();
    if (!out->synth.settings) return false;
    f->fluid_settings_setint(out->synth.settings, "audio.period-size", kPeriodFrames);
    f->fluid_settings_setnum(out->synth.settings, "synth.sample-rate", kSampleRate);
    out->synth.synth = f->new_fluid_synth(out->synth.settings);
    if (!out->synth.synth) return false;
    if (!out->openDevice()) return false;  // no sound device: silence
    if (f->fluid_synth_sfload(out->synth.synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED)
        return false;
    output_ = std::move(out);
    return true;
}

void MusicPlayer::startSong() {
    // FluidSynth's player accepts a file that is not there, so look first.
    if (!isFile(file_) || !openOutput() || !output_->openDevice()) return;
    const FluidSynthLibrary& f = output_->synth.f;
    fluid_player_t* player = f.new_fluid_player(output_->synth.synth);
    if (!player) return;
    if (f.fluid_player_add(player, file_.toLocal8Bit().constData()) != FLUID_OK ||
        f.fluid_player_play(player) != FLUID_OK) {
        f.delete_fluid_player(player);
        return;
    }
    output_->player = player;
}

void MusicPlayer::stopSong() {
    // With the music off nothing of it runs: the sound device and its thread close.
    if (output_) output_->closeDevice();
}

std::vector<std::int16_t> MusicPlayer::render(const QString& midiFile, double seconds, int sampleRate) {
    std::vector<std::int16_t> samples;
    const QString font = soundFont();
    const FluidSynthLibrary* library = fluid();
    if (!isFile(midiFile) || font.isEmpty() || !library) return samples;
    const FluidSynthLibrary& f = *library;
    QTemporaryDir dir;
    if (!dir.isValid()) return samples;
    const QByteArray rawFile = dir.filePath("song.raw").toLocal8Bit();

    Synth s(f);
    s.settings = f.new_fluid_settings();
    if (!s.settings) return samples;
    f.fluid_settings_setstr(s.settings, "audio.file.name", rawFile.constData());
    f.fluid_settings_setstr(s.settings, "audio.file.type", "raw");
    f.fluid_settings_setstr(s.settings, "audio.file.format", "s16");
    f.fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    f.fluid_settings_setint(s.settings, "synth.lock-memory", 0);
    f.fluid_settings_setnum(s.settings, "synth.sample-rate", sampleRate);
    s.synth = f.new_fluid_synth(s.settings);
    if (!s.synth || f.fluid_synth_sfload(s.synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED)
        return samples;

    fluid_player_t* player = f.new_fluid_player(s.synth);
    if (!player) return samples;
    fluid_file_renderer_t* renderer = nullptr;
    if (f.fluid_player_add(player, midiFile.toLocal8Bit().constData()) == FLUID_OK &&
        f.fluid_player_play(player) == FLUID_OK)
        renderer = f.new_fluid_file_renderer(s.synth);
    if (renderer) {
        int period = 64;
        f.fluid_settings_getint(s.settings, "audio.period-size", &period);
        const long frames = static_cast<long>(seconds * sampleRate);
        for (long done = 0; done < frames && f.fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
             done += period)
            if (f.fluid_file_renderer_process_block(renderer) != FLUID_OK) break;
        f.delete_fluid_file_renderer(renderer);  // flushes and closes the file
    }
    f.delete_fluid_player(player);

    QFile raw(QString::fromLocal8Bit(rawFile));
    if (raw.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = raw.readAll();
        samples.resize(static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(std::int16_t));
    }
    return samples;
}

}  // namespace quarnel
