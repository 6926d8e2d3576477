#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarnel {

// The background music (`SimpleMM2`): a MIDI file played through FluidSynth.
// Set the file, play, stop. It fails softly: without a sound device, a
// soundfont or the file itself the game is silent and goes on, with no box
// and no log output.
class MusicPlayer {
public:
    MusicPlayer();
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // The file to play next; a song playing now stops.
    void setFile(const QString& path);
    const QString& file() const { return file_; }

    // Plays the file from its start, unless it is already playing.
    void play();
    // While held, play() only remembers that the music is wanted; the sound
    // starts when the hold ends. The main window holds it until it has painted.
    void holdSound(bool held);
    void stop();

    // Told to play and not stopped since (true even when nothing can be heard).
    bool playing() const { return playing_; }
    // Sound is really going out.
    bool audible() const;

    // The General MIDI soundfont the game uses: Debian's default, else TimGM6mb;
    // empty when neither is installed.
    static QString soundFont();

    // Renders the first `seconds` of a MIDI file with that soundfont through
    // FluidSynth's file renderer, as fast as it can (not in real time); 16-bit
    // stereo samples, interleaved. Empty when the file or the soundfont is missing.
    static std::vector<std::int16_t> render(const QString& midiFile, double seconds, int sampleRate = 22050);

    // Where the sound could go: a sound server (PULSE_SERVER, or the socket
    // pulse/native in the user's runtime folder, which PipeWire serves too) or
    // an ALSA playback device in /dev/snd. FluidSynth is loaded for the music
    // only when one of them is there.
    struct SoundPlaces {
        QString pulseServer;  // the PULSE_SERVER variable
        QString runtimeDir;   // XDG_RUNTIME_DIR
        QString alsaDevices;  // /dev/snd
    };
    static SoundPlaces systemSoundPlaces();
    static bool soundDeviceReachable(const SoundPlaces& places);

private:
    struct Output;
    bool openOutput();
    void startSong();
    void stopSong();

    std::unique_ptr<Output> output_;
    bool outputTried_ = false;
    bool soundHeld_ = false;
    QString file_;
    bool playing_ = false;
};

}  // namespace quarnel
