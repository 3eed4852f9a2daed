#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace dugout {

namespace {

constexpr int kChannels = 32;
constexpr std::string_view kTag = "audio";

// The mixer reports finished channels from its own thread through a plain function; this is where they
// wait for the main thread. Only one Audio has the device at a time.
std::mutex gFinishedMutex;
std::vector<Audio::EffectId> gFinished;
Audio::EffectId gChannelIds[kChannels] = {};

void onChannelFinished(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    std::lock_guard lock(gFinishedMutex);
    if (gChannelIds[channel] != 0) gFinished.push_back(gChannelIds[channel]);
    gChannelIds[channel] = 0;
}

int mixVolume(double v) {
    return static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5);
}

}  // namespace

struct Audio::Impl {
    bool device = false;
    Mix_Music* music = nullptr;
    double musicVolume = 1;
    std::map<std::string, Mix_Chunk*> chunks;
    EffectId nextId = 0;

    void freeMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
};

Audio::Audio() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(kTag, "no sound: {}", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::info(kTag, "no sound device: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    impl_->device = true;
    Mix_AllocateChannels(kChannels);
    {
        std::lock_guard lock(gFinishedMutex);
        gFinished.clear();
        std::fill(std::begin(gChannelIds), std::end(gChannelIds), 0);
    }
    Mix_ChannelFinished(&onChannelFinished);
}

Audio::~Audio() {
    if (!impl_->device) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    impl_->freeMusic();
    for (auto& [path, chunk] : impl_->chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(gFinishedMutex);
    gFinished.clear();
}

bool Audio::hasDevice() const {
    return impl_->device;
}

bool Audio::playMusic(const std::filesystem::path& file, bool loop) {
    if (!impl_->device) return false;
    impl_->freeMusic();
    impl_->music = Mix_LoadMUS(file.string().c_str());
    if (!impl_->music) {
        log::info(kTag, "cannot play {}: {}", file.string(), Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(mixVolume(impl_->musicVolume));
    if (Mix_PlayMusic(impl_->music, loop ? -1 : 1) != 0) {
        log::info(kTag, "cannot play {}: {}", file.string(), Mix_GetError());
        impl_->freeMusic();
        return false;
    }
    // Some decoders reset the volume when a track starts.
    Mix_VolumeMusic(mixVolume(impl_->musicVolume));
    return true;
}

void Audio::stopMusic() {
    if (impl_->device) impl_->freeMusic();
}

bool Audio::musicPlaying() const {
    return impl_->device && impl_->music && Mix_PlayingMusic();
}

void Audio::setMusicVolume(double volume) {
    impl_->musicVolume = std::clamp(volume, 0.0, 1.0);
    if (impl_->device) Mix_VolumeMusic(mixVolume(impl_->musicVolume));
}

double Audio::musicVolume() const {
    return impl_->musicVolume;
}

Audio::EffectId Audio::playEffect(const std::filesystem::path& file, double volume) {
    if (!impl_->device) return 0;
    std::string key = file.string();
    Mix_Chunk*& chunk = impl_->chunks[key];
    if (!chunk) {
        chunk = Mix_LoadWAV(key.c_str());
        if (!chunk) {
            log::info(kTag, "cannot play {}: {}", key, Mix_GetError());
            impl_->chunks.erase(key);  // tried again at the next play
            return 0;
        }
    }
    // The id goes on a free channel before it starts, so the mixer's thread can never finish an effect
    // whose id is not yet known. A channel is free once the mixer has reported its end, which clears its
    // id; the mixer is not asked under this lock, as it reports ends holding its own.
    int channel = -1;
    EffectId id = ++impl_->nextId;
    {
        std::lock_guard lock(gFinishedMutex);
        for (int c = 0; c < kChannels && channel < 0; ++c) {
            if (gChannelIds[c] == 0) channel = c;
        }
        if (channel < 0) return 0;
        gChannelIds[channel] = id;
    }
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        log::info(kTag, "cannot play {}: {}", key, Mix_GetError());
        std::lock_guard lock(gFinishedMutex);
        gChannelIds[channel] = 0;
        return 0;
    }
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (!impl_->device || id == 0) return;
    int channel = -1;
    {
        std::lock_guard lock(gFinishedMutex);
        for (int c = 0; c < kChannels; ++c) {
            if (gChannelIds[c] == id) channel = c;
        }
    }
    if (channel >= 0) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (impl_->device) Mix_HaltChannel(-1);
}

bool Audio::effectPlaying(EffectId id) const {
    if (id == 0) return false;
    std::lock_guard lock(gFinishedMutex);
    return std::find(std::begin(gChannelIds), std::end(gChannelIds), id) != std::end(gChannelIds);
}

void Audio::poll() {
    std::vector<EffectId> done;
    {
        std::lock_guard lock(gFinishedMutex);
        done.swap(gFinished);
    }
    for (EffectId id : done) effectFinished.emit(id);
}

}  // namespace dugout
