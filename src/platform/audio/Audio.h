// Music and sound effects: one music track at a time, looping, and any number of overlapping effects.
//
// A machine without a sound device plays on in silence: every call works and reports nothing playing.
// The end of an effect is raised from poll(), on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/Signal.h"
#include "platform/io/IoReactor.h"

namespace dugout {

class Audio {
public:
    using EffectId = std::uint64_t;  // 0: nothing is playing

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const;

    // Starts the track from its beginning, replacing the one playing, at the current music volume.
    // False when it did not start (no device, or the file cannot be read: that is logged).
    bool playMusic(const std::filesystem::path& file, bool loop = true);
    void stopMusic();
    bool musicPlaying() const;
    // 0 (silent) to 1 (full); applies to the playing track and every later one.
    void setMusicVolume(double volume);
    double musicVolume() const;

    // Plays the file once at the given volume (0 to 1). The decoded sound is kept for the next play.
    // 0 when nothing plays: no device, no free channel, or a file that cannot be read (logged).
    EffectId playEffect(const std::filesystem::path& file, double volume = 1);
    void stopEffect(EffectId id);  // raises effectFinished for it
    void stopAllEffects();
    bool effectPlaying(EffectId id) const;

    // Delivers the ends of effects since the last poll.
    void poll();
    Signal<EffectId> effectFinished;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    IoReactor::Registration polled_{[this] { poll(); }};
};

}  // namespace dugout
