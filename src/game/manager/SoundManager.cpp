/*
 * A screen change arrives as a bus event, is turned into a track name and starts that track unless
 * the name is already current. Music goes through BgSound, which holds the volume, while effects
 * go straight to the output that both share. An effect with a music volume of its own is
 * remembered by id until the output reports its end, and the last one to end restores the base
 * volume. Neither screen changes nor effect ends are heard before init has run.
 */
#include "game/manager/SoundManager.h"

#include <algorithm>
#include <array>

#include "game/core/Config.h"
#include "game/utils/LocalStorage.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {

class DeviceSound : public SoundOutput {
public:
    // The callback captures a bare this; audio_ is a member, so it does not outlive the object the
    // callback points to.
    DeviceSound() {
        audio_.effectFinished.add(
            Callback<Audio::EffectId>::unowned([this](Audio::EffectId id) { effectFinished(id); }));
    }
    bool playMusic(const std::filesystem::path& file) override { return audio_.playMusic(file, true); }
    void stopMusic() override { audio_.stopMusic(); }
    void setMusicVolume(double volume) override { audio_.setMusicVolume(volume); }
    EffectId playEffect(const std::filesystem::path& file) override { return audio_.playEffect(file, 1); }
    void stopEffect(EffectId id) override { audio_.stopEffect(id); }

private:
    Audio audio_;
};

struct TrackGroup {
    const char* track;
    std::vector<int> views;
};

const std::array<TrackGroup, 3>& trackGroups() {
    static const std::array<TrackGroup, 3> groups{{
        {"loginandcreat", {99, 101, 102, 613}},
        {"gorsemoor-game-playing-bgm", {109, 108}},
        {"superfightBg", {103, 161, 610, 107, 702, 162, 129, 144, 156, 123}},
    }};
    return groups;
}

std::filesystem::path soundFile(const std::string& name) {
    return Config::localPath(Config::getMusicResourceUrl(name));
}

}  // namespace

void BgSound::playSound(const std::string& url) {
    // The output restarts the track itself when it ends; the volume is set before each start.
    out_.setMusicVolume(_currentVolume);
    playing_ = out_.playMusic(url);
    // Stays true through later stops and failed starts, because changeVolume only asks whether
    // some track has ever started.
    started_ = started_ || playing_;
}

void BgSound::stopSound() {
    out_.stopMusic();
    playing_ = false;
}

void BgSound::changeVolume(double volumeValue) {
    // Before the first successful start a change is dropped, so the first track plays at 0.4
    // whatever an earlier effect asked for.
    if (!started_ || volumeValue == _currentVolume) return;
    _currentVolume = volumeValue;
    out_.setMusicVolume(volumeValue);
}

// BgSound keeps a reference to *output_, so output_ must stay declared before bgSound_: members
// are built in that order and destroyed in reverse.
SoundManager::SoundManager(std::unique_ptr<SoundOutput> output)
    : output_(output ? std::move(output) : std::make_unique<DeviceSound>()),
      bgSound_(std::make_unique<BgSound>(*output_)),
      _soundBgOpen(LocalStorage::soundBgOpen()),
      _soundEffOpen(LocalStorage::soundEffOpen()) {}

SoundManager::~SoundManager() = default;

void SoundManager::init() {
    EventDrive::registerEvent(CHANGE_BG_SOUND, EventHandler(this, &SoundManager::onChangeBg));
    output_->effectFinished = Callback<SoundOutput::EffectId>(this, &SoundManager::onEffectFinished);
}

void SoundManager::destroy() {
    EventDrive::registerEvent(CHANGE_BG_SOUND, EventHandler(this, &SoundManager::onChangeBg));
}

// View 108 gives "gorsemoor-game-playing-bgm"; an id in no group, such as 500, gives the default
// track.
std::string SoundManager::trackFor(int viewId) {
    for (const auto& group : trackGroups()) {
        if (std::find(group.views.begin(), group.views.end(), viewId) != group.views.end()) return group.track;
    }
    return kDefaultTrack;
}

void SoundManager::onChangeBg(const EventPayload& par) {
    playOrStopBgSound(true, trackFor(payloadAs<int>(par, 0)), false);
}

void SoundManager::setSoundEffOpen(bool on) {
    _soundEffOpen = on;
    LocalStorage::setSoundEffOpen(on);
}

void SoundManager::setSoundBgOpen(bool on) {
    _soundBgOpen = on;
    LocalStorage::setSoundBgOpen(on);
}

// The name is stored even when the call then plays nothing. With `changeStaut` false a repeated
// name ends the call, so going from view 109 to 108 does not restart their common track; with true
// the same name is started or stopped again.
void SoundManager::playOrStopBgSound(bool isPlay, const std::string& url, bool changeStaut) {
    if (url != nowBgUrl_) {
        nowBgUrl_ = url;
    } else if (!changeStaut) {
        return;  // a screen of the same group keeps its music running
    }
    if (onBg || !_soundBgOpen) return;
    if (isPlay) {
        bgSound_->playSound(soundFile(url).string());
    } else {
        bgSound_->stopSound();
    }
}

void SoundManager::playSound(const std::string& name, double soundNum) {
    if (onBg || !_soundEffOpen) return;
    auto id = output_->playEffect(soundFile(name));
    // An effect that did not start must not enter the list: no end would be reported for it, and
    // the music would stay at the lowered volume.
    if (id == 0) {
        log::debug("SoundManager", "effect {} does not play", name);
        return;
    }
    // With effects at 0.2 and then 0.1 the music drops to 0.1 and returns to 1 only when both have
    // ended.
    if (soundNum != baseSoundNum) {
        bgSound_->changeVolume(soundNum);
        _channelNumarr.push_back(id);
    }
}

void SoundManager::onEffectFinished(SoundOutput::EffectId id) {
    auto it = std::find(_channelNumarr.begin(), _channelNumarr.end(), id);
    if (it == _channelNumarr.end()) return;  // not a ducking effect
    _channelNumarr.erase(it);
    if (_channelNumarr.empty()) bgSound_->changeVolume(baseSoundNum);
}

void SoundManager::soundBgHnadler(bool isOpen) {
    if (isOpen == _soundBgOpen) return;
    // The switch has to be set first, since playOrStopBgSound returns while it is off. The name is
    // unchanged, so the default `changeStaut` of true is what lets the track start.
    setSoundBgOpen(isOpen);
    if (isOpen) {
        playOrStopBgSound(true, nowBgUrl_);
    } else {
        bgSound_->stopSound();
    }
}

void SoundManager::soundEffHnadler(bool isOpen) {
    setSoundEffOpen(isOpen);
}

void SoundManager::onDeActivate() {
    if (_soundBgOpen) bgSound_->stopSound();
    onBg = true;
}

void SoundManager::onActivate() {
    onBg = false;
    if (_soundBgOpen && !nowBgUrl_.empty()) bgSound_->playSound(soundFile(nowBgUrl_).string());
}

void SoundManager::stopAllSound() {
    // The ids are taken out before the loop, so an end reported from within stopEffect finds an
    // empty list and cannot alter the vector being walked.
    auto playing = std::move(_channelNumarr);
    _channelNumarr.clear();
    for (auto id : playing) output_->stopEffect(id);
}

}  // namespace dugout
