#include "platform/music_player.h"

#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstring>

namespace quarnel {

namespace {

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// FluidSynth writes its warnings and errors to the terminal unless told otherwise.
void silenceFluidSynth() {
    static const bool silenced = [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)silenced;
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
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

}  // namespace

struct MusicPlayer::Output {
    Synth synth;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    ~Output() {
        if (player) delete_fluid_player(player);
        if (driver) delete_fluid_audio_driver(driver);
    }
};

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
    startSong();
}

void MusicPlayer::stop() {
    playing_ = false;
    stopSong();
}

bool MusicPlayer::openOutput() {
    if (outputTried_) return output_ != nullptr;
    outputTried_ = true;
    if (!hasAScreen()) return false;
    const QString font = soundFont();
    if (font.isEmpty()) return false;

    silenceFluidSynth();
    auto out = std::make_unique<Output>();
    out->synth.settings = new_fluid_settings();
    if (!out->synth.settings) return false;
    out->synth.synth = new_fluid_synth(out->synth.settings);
    if (!out->synth.synth) return false;
    for (const char* driver : audioDrivers()) {
        fluid_settings_setstr(out->synth.settings, "audio.driver", driver);
        out->driver = new_fluid_audio_driver(out->synth.settings, out->synth.synth);
        if (out->driver) break;
    }
    if (!out->driver) return false;  // no sound device: silence
    if (fluid_synth_sfload(out->synth.synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED) return false;
    output_ = std::move(out);
    return true;
}

void MusicPlayer::startSong() {
    // FluidSynth's player accepts a file that is not there, so look first.
    if (!isFile(file_) || !openOutput()) return;
    fluid_player_t* player = new_fluid_player(output_->synth.synth);
    if (!player) return;
    if (fluid_player_add(player, file_.toLocal8Bit().constData()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return;
    }
    output_->player = player;
}

void MusicPlayer::stopSong() {
    if (!output_ || !output_->player) return;
    // fluid_player_stop only pauses: a player is used for one playing and then thrown away.
    fluid_player_stop(output_->player);
    delete_fluid_player(output_->player);
    output_->player = nullptr;
    fluid_synth_all_sounds_off(output_->synth.synth, -1);
}

std::vector<std::int16_t> MusicPlayer::render(const QString& midiFile, double seconds, int sampleRate) {
    std::vector<std::int16_t> samples;
    const QString font = soundFont();
    if (!isFile(midiFile) || font.isEmpty()) return samples;
    QTemporaryDir dir;
    if (!dir.isValid()) return samples;
    const QByteArray rawFile = dir.filePath("song.raw").toLocal8Bit();

    silenceFluidSynth();
    Synth s;
    s.settings = new_fluid_settings();
    if (!s.settings) return samples;
    fluid_settings_setstr(s.settings, "audio.file.name", rawFile.constData());
    fluid_settings_setstr(s.settings, "audio.file.type", "raw");
    fluid_settings_setstr(s.settings, "audio.file.format", "s16");
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    fluid_settings_setint(s.settings, "synth.lock-memory", 0);
    fluid_settings_setnum(s.settings, "synth.sample-rate", sampleRate);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth || fluid_synth_sfload(s.synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED)
        return samples;

    fluid_player_t* player = new_fluid_player(s.synth);
    if (!player) return samples;
    fluid_file_renderer_t* renderer = nullptr;
    if (fluid_player_add(player, midiFile.toLocal8Bit().constData()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK)
        renderer = new_fluid_file_renderer(s.synth);
    if (renderer) {
        int period = 64;
        fluid_settings_getint(s.settings, "audio.period-size", &period);
        const long frames = static_cast<long>(seconds * sampleRate);
        for (long done = 0; done < frames && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
             done += period)
            if (fluid_file_renderer_process_block(renderer) != FLUID_OK) break;
        delete_fluid_file_renderer(renderer);  // flushes and closes the file
    }
    delete_fluid_player(player);

    QFile raw(QString::fromLocal8Bit(rawFile));
    if (raw.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = raw.readAll();
        samples.resize(static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(std::int16_t));
    }
    return samples;
}

}  // namespace quarnel
