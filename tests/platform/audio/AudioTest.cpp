/*
 * Plays music and overlapping effects without sound hardware, by pointing SDL at its dummy driver
 * or at a driver name that does not exist. The tests write short silent WAV files to a temporary
 * directory and set the driver variable before they construct the Audio object, since the device
 * opens from that variable. Effects that end are reported through a signal the first test listens
 * to while it calls poll. Each test declares its Audio object after the directory and the
 * variable's scope, so it is destroyed before the variable is restored.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../io/TempDir.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

// Sets an environment variable for one scope: the audio driver is read when the device opens.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the setenv below may invalidate the
        // pointer that getenv returned.
        if (const char* was = std::getenv(name)) saved_ = was;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, since unset and empty are different
        // states.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the scope, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

// A mono 16-bit WAV of silence lasting `ms`.
std::vector<std::uint8_t> silentWav(int ms) {
    // For 30 ms this is 22050 * 30 / 1000 = 661 samples, rounded down, and 1322 bytes of data.
    const std::uint32_t rate = 22050, samples = rate * static_cast<std::uint32_t>(ms) / 1000, data = samples * 2;
    std::vector<std::uint8_t> w;
    // RIFF numbers are little-endian, so the low byte goes first whatever the host's order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        w.push_back(static_cast<std::uint8_t>(v));
        w.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    w.resize(w.size() + data, 0);
    return w;
}

TEST(Audio, EffectsOverlapAndReportTheirEnds) {
    test::TempDir dir;
    ASSERT_TRUE(files::write(dir / "short.wav", silentWav(30)));
    ASSERT_TRUE(files::write(dir / "long.wav", silentWav(5000)));
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");  // a device that plays in silence
    Audio audio;
    ASSERT_TRUE(audio.hasDevice());
    std::vector<Audio::EffectId> ended;
    audio.effectFinished.add(Callback<Audio::EffectId>::unowned([&](Audio::EffectId id) { ended.push_back(id); }));

    Audio::EffectId a = audio.playEffect(dir / "long.wav");
    Audio::EffectId b = audio.playEffect(dir / "short.wav", 0.5);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.effectPlaying(a));
    // The deadline is shorter than the five-second effect, so only the short one can end by itself
    // within the wait.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (ended.empty() && std::chrono::steady_clock::now() < until) {
        audio.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(ended, std::vector<Audio::EffectId>{b});
    EXPECT_TRUE(audio.effectPlaying(a));
    audio.stopEffect(a);
    audio.poll();
    EXPECT_EQ(ended, (std::vector<Audio::EffectId>{b, a}));
    EXPECT_FALSE(audio.effectPlaying(a));

    // An effect that cannot start has id 0 and reports no end, so the count stays at two.
    EXPECT_EQ(audio.playEffect(dir / "missing.wav"), 0u);
    audio.poll();
    EXPECT_EQ(ended.size(), 2u);
}

TEST(Audio, MusicLoopsStopsAndKeepsItsVolume) {
    test::TempDir dir;
    ASSERT_TRUE(files::write(dir / "track.wav", silentWav(200)));
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Audio audio;
    audio.setMusicVolume(0.4);
    ASSERT_TRUE(audio.playMusic(dir / "track.wav"));
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.4);
    // A volume above the range is clamped: 3 reads back as 1.
    audio.setMusicVolume(3);
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // longer than the track: it loops
    EXPECT_TRUE(audio.musicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_FALSE(audio.playMusic(dir / "missing.mp3"));
    EXPECT_FALSE(audio.musicPlaying());
}

TEST(Audio, WithoutADeviceEverythingPlaysInSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    test::TempDir dir;
    ASSERT_TRUE(files::write(dir / "a.wav", silentWav(30)));
    Audio audio;
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(audio.playMusic(dir / "a.wav"));
    EXPECT_EQ(audio.playEffect(dir / "a.wav"), 0u);
    // These calls return nothing to check; without a device they need only do no harm.
    audio.setMusicVolume(0.5);
    audio.stopMusic();
    audio.stopAllEffects();
    audio.poll();
    EXPECT_FALSE(audio.musicPlaying());
}

}  // namespace
}  // namespace dugout
