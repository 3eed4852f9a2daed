// The game's sound: one music track at a time, chosen by the screen on show, and one-shot effects by
// name. The music and effect switches are kept per device; some effects hold the music down while they
// play; nothing sounds while the application is in the background.
//
// The track name follows the screens also while the music is off or the application is away, so that
// switching on or coming back plays what belongs to the screen now shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "platform/core/Callback.h"

namespace dugout {

class Audio;

// Where the sound goes: the device in the game, a recorder in tests.
class SoundOutput {
public:
    using EffectId = std::uint64_t;  // 0: nothing plays
    virtual ~SoundOutput() = default;
    // Starts the file from its beginning, looping, replacing the track playing.
    virtual bool playMusic(const std::filesystem::path& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual EffectId playEffect(const std::filesystem::path& file) = 0;
    virtual void stopEffect(EffectId id) = 0;
    // Called with the id of every effect that has played to its end.
    Callback<EffectId> effectFinished;
};

// The music player: the track playing and the volume every later start uses.
class BgSound {
public:
    explicit BgSound(SoundOutput& out) : out_(out) {}
    void playSound(const std::string& url);
    void stopSound();
    // Acts only once some track has started, and only on a change.
    void changeVolume(double volumeValue);
    double currentVolume() const { return _currentVolume; }
    bool playing() const { return playing_; }

private:
    SoundOutput& out_;
    double _currentVolume = 0.4;
    bool started_ = false;
    bool playing_ = false;
};

class SoundManager : public BaseManager {
public:
    static constexpr const char* CHANGE_BG_SOUND = "CHANGE_BG_SOUND";
    static constexpr const char* kDefaultTrack = "mainFace_sound";

    // Plays on the device when `output` is null.
    explicit SoundManager(std::unique_ptr<SoundOutput> output = nullptr);
    ~SoundManager() override;

    // The bus handler and the effect watch need the manager held by a shared pointer.
    void init();

    bool soundEffOpen() const { return _soundEffOpen; }
    void setSoundEffOpen(bool on);
    bool soundBgOpen() const { return _soundBgOpen; }
    void setSoundBgOpen(bool on);

    void playOrStopBgSound(bool isPlay, const std::string& url = kDefaultTrack, bool changeStaut = true);
    // Plays an effect once; a `soundNum` other than 1 is the music volume held while it plays.
    void playSound(const std::string& name, double soundNum = 1);
    // The settings screen's switches.
    void soundBgHnadler(bool isOpen);
    void soundEffHnadler(bool isOpen);
    void onActivate();
    void onDeActivate();
    void stopAllSound();
    // Hears the view changes again after a teardown cleared the bus; everything else lives on.
    void destroy() override;

    // The track of a view id.
    static std::string trackFor(int viewId);

    const std::string& nowBgUrl() const { return nowBgUrl_; }
    const BgSound& bgSound() const { return *bgSound_; }
    std::size_t duckingEffects() const { return _channelNumarr.size(); }

    const double baseSoundNum = 1;

private:
    void onChangeBg(const EventPayload& par);
    void onEffectFinished(SoundOutput::EffectId id);

    std::unique_ptr<SoundOutput> output_;
    std::unique_ptr<BgSound> bgSound_;
    std::string nowBgUrl_;
    std::vector<SoundOutput::EffectId> _channelNumarr;
    bool onBg = false;
    bool _soundBgOpen = true;
    bool _soundEffOpen = true;
};

}  // namespace dugout
