/*
 * Exercises the choice of background music, its ducking under effects and the stored switches,
 * with a Recorder in place of real audio output. show raises the view-change event, the sound
 * manager picks a track from the view id, and the recorder notes what would sound and at which
 * volume. LocalStorage and EventDrive are shared by the whole process, so both are cleared after a
 * test; storage also has to be empty before init, as the switches are kept there.
 */
#include "game/manager/SoundManager.h"

#include <gtest/gtest.h>

#include "game/core/Config.h"
#include "game/utils/LocalStorage.h"

namespace dugout {
namespace {

// Records what would sound; effects end when the test says so.
class Recorder : public SoundOutput {
public:
    bool playMusic(const std::filesystem::path& file) override {
        music.push_back(file.stem().string() + "@" + std::to_string(volume));
        return true;
    }
    void stopMusic() override { music.push_back("stop"); }
    void setMusicVolume(double v) override { volume = v; }
    // Ids count from 1 in playing order, which is how the tests know that the second and third
    // effects are 2 and 3.
    EffectId playEffect(const std::filesystem::path& file) override {
        effects.push_back(file.stem().string());
        return ++next;
    }
    void stopEffect(EffectId id) override { effectFinished(id); }
    std::vector<std::string> music;
    std::vector<std::string> effects;
    double volume = -1;
    EffectId next = 0;
};

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalStorage::clearShared();
        Config::init({"dugout", "0", "1.0.0", ""}, "Windows", "");
        auto out = std::make_unique<Recorder>();
        // Taken before the move: the manager owns the recorder from then on, and rec is good as
        // long as sound lives.
        rec = out.get();
        sound = std::make_shared<SoundManager>(std::move(out));
        sound->init();
    }
    void TearDown() override {
        EventDrive::destroy();
        LocalStorage::clearShared();
    }
    void show(int viewId) { EventDrive::doEvent(SoundManager::CHANGE_BG_SOUND, viewId); }
    Recorder* rec = nullptr;
    std::shared_ptr<SoundManager> sound;
};

TEST_F(SoundManagerTest, TheMusicFollowsTheScreenGroupsAndCutsOverOnlyBetweenGroups) {
    show(101);
    show(613);  // same group: no restart
    show(100);
    show(161);
    show(129);
    show(12345);
    EXPECT_EQ(rec->music, (std::vector<std::string>{"loginandcreat@0.400000", "mainFace_sound@0.400000",
                                                    "superfightBg@0.400000", "mainFace_sound@0.400000"}));
}

TEST_F(SoundManagerTest, DuckingHoldsTheMusicDownUntilTheLastDuckingEffectEnds) {
    show(100);
    sound->playSound("button_sound");
    EXPECT_EQ(rec->volume, 0.4);
    sound->playSound("card_chouka", 0.05);
    sound->playSound("card_tupo", 0.05);
    EXPECT_EQ(rec->volume, 0.05);
    // The button sound took id 1, so 2 and 3 are the two ducking effects; ending one leaves the
    // other holding the volume at 0.05.
    rec->effectFinished(2);
    EXPECT_EQ(rec->volume, 0.05);
    rec->effectFinished(3);
    // Back at full volume, not at the starting 0.4, for every later track.
    EXPECT_EQ(rec->volume, 1);
    show(101);
    EXPECT_EQ(rec->music.back(), "loginandcreat@1.000000");
}

TEST_F(SoundManagerTest, SwitchesAndTheBackgroundSilenceButRememberTheTrack) {
    show(100);
    sound->soundBgHnadler(false);
    EXPECT_FALSE(LocalStorage::soundBgOpen());
    show(101);  // remembered, not played
    sound->soundBgHnadler(false);
    rec->music.clear();
    sound->soundBgHnadler(true);
    EXPECT_EQ(rec->music, (std::vector<std::string>{"loginandcreat@0.400000"}));

    sound->onDeActivate();
    sound->playSound("button_sound");
    show(100);
    EXPECT_TRUE(rec->effects.empty());
    rec->music.clear();
    // While inactive, show(100) changed the remembered track, so coming back starts that one and
    // not the login music.
    sound->onActivate();
    EXPECT_EQ(rec->music, (std::vector<std::string>{"mainFace_sound@0.400000"}));

    sound->soundEffHnadler(false);
    sound->playSound("button_sound");
    EXPECT_TRUE(rec->effects.empty());
    EXPECT_FALSE(LocalStorage::soundEffOpen());
}

TEST_F(SoundManagerTest, AMusicSwitchedOffStaysOffForTheNextManager) {
    sound->soundBgHnadler(false);
    auto out = std::make_unique<Recorder>();
    Recorder* second = out.get();
    auto next = std::make_shared<SoundManager>(std::move(out));
    next->init();
    EXPECT_FALSE(next->soundBgOpen());
    show(100);
    EXPECT_TRUE(second->music.empty());
}

TEST_F(SoundManagerTest, TheViewChangeHandlerComesBackAfterATeardown) {
    show(100);
    EventDrive::destroy();
    // Order matters: clearing EventDrive drops the handler, and destroy registers it again. The
    // other way round, show would reach nobody.
    sound->destroy();
    show(101);
    EXPECT_EQ(rec->music.back(), "loginandcreat@0.400000");
}

}  // namespace
}  // namespace dugout
